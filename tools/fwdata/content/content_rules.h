// The rules across a whole content folder: names, references between
// entries and tables, the markup of every body, the limits of the program's
// readers and buffers, and media file names that must not meet.
#pragma once

#include "content/content_index.h"
#include "content/content_model.h"
#include "content/problems.h"

void CheckContent(const Content& content, const ContentIndex& index, Problems* problems);

// The rules for one entry body on their own (markup, size, hyperword names).
// kind names the entry kind in messages.
void CheckBody(const EntryBase& entry, const ContentIndex& index, Problems* problems);

// Limits the rules enforce.
inline constexpr int kMaxNameChars = 35;
inline constexpr int kMaxProductNameChars = 32;
inline constexpr std::size_t kMaxBodyChars = 20000;
inline constexpr std::size_t kMaxBodyLines = 2000;
inline constexpr int kMaxHyperWordsPerEntry = 200;
inline constexpr std::size_t kMaxHypertextBytes = 875000;
inline constexpr int kMaxHypertextRecords = 3999;
inline constexpr std::size_t kMaxRecordRowsContent = 299;
inline constexpr std::size_t kMaxTableRows = 15499;
inline constexpr std::size_t kMaxIndexNames = 3999;
inline constexpr std::size_t kMaxDefinitionChars = 300;
