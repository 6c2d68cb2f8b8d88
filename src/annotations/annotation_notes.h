// Showing and saving the note of an entry: what the list pages do with the
// store for the entry they show. The key is the entry's name in lower case;
// one name has one note, whichever page shows it.
#pragma once

#include <cstddef>

class AnnotationStore;

// The key buffer: a key of at most 99 characters and its terminator.
inline constexpr std::size_t kAnnotationKeySize = 100;

// The key of an entry name: the name lower-cased into key (size bytes).
// 0, with key empty, for no name, an empty one or one longer than 99
// characters: a cut key could be another entry's.
int AnnotationKey(const char* entryName, char* key, std::size_t size);

// The note to show for an entry: the stored one, or an empty text when
// there is no store, no usable key or no note under it. The text lives in
// the store's buffer until its next Get.
const char* NoteOfEntry(AnnotationStore* store, const char* entryName);

// Stores text as the entry's note. 1 when it was stored whole, and for an
// empty text where the entry has no note (nothing is written then); 0
// without a store or a usable key, and when the store refused it (Put).
int SaveNoteOfEntry(AnnotationStore* store, const char* entryName, const char* text);
