#include "annotations/annotation_notes.h"

#include <cstring>

#include "annotations/annotation_store.h"
#include "base/path_util.h"

int AnnotationKey(const char* entryName, char* key, std::size_t size) {
  if (!key || size == 0) return 0;
  key[0] = 0;
  if (!entryName || !entryName[0] || std::strlen(entryName) > static_cast<std::size_t>(kMaxAnnotationKey)) return 0;
  if (!CopyText(key, size, entryName)) {
    key[0] = 0;
    return 0;
  }
  LowerInPlace(key);
  return 1;
}

const char* NoteOfEntry(AnnotationStore* store, const char* entryName) {
  char key[kAnnotationKeySize];
  if (!store || !AnnotationKey(entryName, key, sizeof key)) return "";
  const char* note = store->Get(key);
  return note ? note : "";
}

int SaveNoteOfEntry(AnnotationStore* store, const char* entryName, const char* text) {
  char key[kAnnotationKeySize];
  if (!store || !AnnotationKey(entryName, key, sizeof key)) return 0;
  if (!text) text = "";
  // An empty text for an entry without a note leaves no empty record behind.
  if (!text[0] && !store->Get(key)) return 1;
  return store->Put(key, text);
}
