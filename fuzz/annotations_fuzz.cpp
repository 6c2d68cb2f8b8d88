// Fuzzes the annotation store with arbitrary bytes as User.IDX and User.FWD
// in a memory folder. Input: one byte of flags (bit 0: there is a key file,
// bit 1: there is a text file, the rest picks the key saved), two bytes of
// key-file length (little-endian), the key file, then the text file; the
// note saved is the input's last bytes.
//
// Beyond not crashing or overrunning: every text given is shorter than its
// buffer, a read-only store changes no byte, a saved note reads back, and
// no other entry's note changes (one that read empty, its text file gone,
// may go with a fresh store).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>

#include "annotations/annotation_store.h"
#include "annotations/memory_annotation_files.h"

namespace {

constexpr char kFolder[] = "F:\\fw\\data\\LARKSPUR\\";
const char kNone[] = "<none>";

std::string Bytes(const char* text) { return text ? std::string(text) : std::string(kNone); }

// Every key's note (the first record of a key is the one found), checking
// the lengths on the way.
std::map<std::string, std::string> Notes(AnnotationStore& store) {
  std::map<std::string, std::string> out;
  const int shown = store.RecordCount() < 200 ? store.RecordCount() : 200;
  for (int i = 0; i < shown; ++i) {
    const char* key = store.KeyAt(i);
    const char* note = store.NoteAt(i);
    if (!note || std::strlen(note) >= static_cast<std::size_t>(kNoteBufferSize)) __builtin_trap();
    if (!key || out.count(key)) continue;
    const char* found = store.Get(key);
    if (!found) __builtin_trap();
    out.emplace(key, found);
  }
  return out;
}

void CheckOthers(const std::map<std::string, std::string>& before, const std::map<std::string, std::string>& after,
                 const std::string& key, bool complete) {
  for (const auto& [k, was] : before) {
    if (k == key) continue;
    auto it = after.find(k);
    const std::string now = it == after.end() ? kNone : it->second;
    if (now != was && !(was.empty() && now == kNone && complete)) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const unsigned flags = data[0];
  std::size_t keyBytes = static_cast<std::size_t>(data[1] | (data[2] << 8));
  if (keyBytes > size - 3) keyBytes = size - 3;
  MemoryAnnotationFiles files;
  const std::string keyPath = std::string(kFolder) + kKeyFileName;
  const std::string textPath = std::string(kFolder) + kTextFileName;
  if (flags & 1) files.files[keyPath].assign(reinterpret_cast<const char*>(data + 3), keyBytes);
  if (flags & 2) files.files[textPath].assign(reinterpret_cast<const char*>(data + 3 + keyBytes), size - 3 - keyBytes);

  AnnotationStore store(kFolder, &files);
  if (store.TextRecordSize() < 2 || store.TextRecordSize() > kNoteBufferSize) __builtin_trap();
  const auto before = Notes(store);

  // The key: one of the store's own, or a new one; the note: the input's
  // tail, which may be longer than the record.
  std::string key = "fuzz key";
  if (store.RecordCount() > 0 && (flags & 4)) {
    const char* own = store.KeyAt(static_cast<int>((flags >> 3) % static_cast<unsigned>(store.RecordCount())));
    if (own) key = own;
  }
  const std::size_t tail = size > 64 ? 64 : size;
  std::string note(reinterpret_cast<const char*>(data + size - tail), tail);
  note = note.c_str();
  if (flags & 0x80) note.append(5000, 'n');

  const bool readOnly = store.IsReadOnly();
  const auto filesBefore = files.files;
  const int saved = store.Put(key.c_str(), note.c_str());
  if (readOnly && (saved || files.files != filesBefore)) __builtin_trap();
  if (saved && Bytes(store.Get(key.c_str())) != note) __builtin_trap();
  if (saved && note.size() >= static_cast<std::size_t>(kNoteBufferSize)) __builtin_trap();

  // What the program would find when started again.
  AnnotationStore again(kFolder, &files);
  const auto after = Notes(again);
  CheckOthers(before, after, key, true);
  if (saved && Bytes(again.Get(key.c_str())) != note) __builtin_trap();
  const std::string got = Bytes(again.Get(key.c_str()));
  if (!saved && !readOnly && got != kNone) {
    // Cut to fit or refused: the note is a start of the one given, or the old one.
    auto it = before.find(key);
    const bool old = it != before.end() && it->second == got;
    if (!old && note.compare(0, got.size(), got) != 0) __builtin_trap();
  }
  return 0;
}
