#include "base/settings_key.h"

#include "base/settings_values.h"

StoreKey OpenProgramKey() { return StoreKey(StoreRoot::User, kProgramKey, StoreAccess::ReadWrite); }

int ReadTextValue(const StoreKey& key, const char* name, char* buf, std::size_t size) {
  return key.ReadText(name, buf, size);
}

int WriteTextValue(const StoreKey& key, const char* name, const char* text) {
  return key.WriteText(name, text);
}

int ReadFlag(const StoreKey& key, const char* name, int* flag) {
  char text[20];
  if (!flag || !key.ReadText(name, text, sizeof text)) return 0;
  *flag = ParseFlag(text);
  return 1;
}

int WriteFlag(const StoreKey& key, const char* name, int flag) {
  return key.WriteText(name, FlagText(flag));
}

int ReadNumber(const StoreKey& key, const char* name, int* number) {
  char text[50];
  if (!number || !key.ReadText(name, text, sizeof text)) return 0;
  *number = ParseNumber(text);
  return 1;
}

int WriteNumber(const StoreKey& key, const char* name, int number) {
  char text[16];
  if (!NumberText(number, text, sizeof text)) return 0;
  return key.WriteText(name, text);
}
