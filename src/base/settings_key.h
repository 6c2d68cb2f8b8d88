// Reading and writing typed values on an open key of the settings store. A
// read that fails (missing value, value longer than its buffer) changes
// nothing; writers return 1 on success and 0 on failure and report nothing,
// so each caller shows its own message.
#pragma once

#include <cstddef>

#include "base/settings_store.h"

// Opens Software\FernwiseI under the per-user root for reading and writing,
// creating it when missing. Check IsOpen(); the key closes with the object.
StoreKey OpenProgramKey();

int ReadTextValue(const StoreKey& key, const char* name, char* buf, std::size_t size);
int WriteTextValue(const StoreKey& key, const char* name, const char* text);

// Flags are read with a buffer of 20 bytes, numbers with one of 50.
int ReadFlag(const StoreKey& key, const char* name, int* flag);
int WriteFlag(const StoreKey& key, const char* name, int flag);
int ReadNumber(const StoreKey& key, const char* name, int* number);
int WriteNumber(const StoreKey& key, const char* name, int number);
