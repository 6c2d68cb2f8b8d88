// The user's notes, keyed by lower-case entry name, in two files of
// fixed-size records in the data folder: "User.IDX" holds the keys and
// "User.FWD" the texts, and key record i belongs to text record i. Both
// files start with the same 16-byte little-endian header: the magic
// 0x09051996, the tag "INDX" or "DATA", the record size and the record
// count; record i starts at 16 + i x record size. Only a key or note and its
// NUL are written; the rest of a record keeps whatever bytes were there.
//
// The notes are the one thing the program holds that cannot be made again,
// so the store never writes where a note could land in another entry's
// record or a saved note could be lost:
// - a new key is committed by the key file's record count, written last,
//   after the note, the key and the text file's count are flushed; a save
//   that fails or stops before it leaves the old notes as they were;
// - a key file or text file that is damaged, or there but not writable,
//   makes the store read-only rather than be replaced;
// - a text file whose keys are gone is kept as "User.OLD" before a new store
//   is made over it.
#pragma once

#include <cstdint>
#include <vector>

#include "annotations/annotation_files.h"

inline constexpr std::uint32_t kAnnotationMagic = 0x09051996u;
inline constexpr int kAnnotationHeaderSize = 16;
inline constexpr int kKeyRecordSize = 100;
inline constexpr int kTextRecordSize = 2048;
// Keys are entry names; a longer key is refused, since a cut one could
// equal another entry's key.
inline constexpr int kMaxAnnotationKey = 99;
// The buffer Get returns; a record is never read past it.
inline constexpr int kNoteBufferSize = 4096;

inline constexpr char kKeyFileName[] = "User.IDX";
inline constexpr char kTextFileName[] = "User.FWD";
inline constexpr char kOrphanTextFileName[] = "User.OLD";

class AnnotationStore {
 public:
  // The store of the program's data folder (resolving the installation
  // folders first when that is still empty), on the platform's files.
  AnnotationStore();
  // The store of dataFolder (program form, ending in a backslash) through
  // files (the platform's when none).
  explicit AnnotationStore(const char* dataFolder, AnnotationFiles* files = nullptr);
  ~AnnotationStore() = default;
  AnnotationStore(const AnnotationStore&) = delete;
  AnnotationStore& operator=(const AnnotationStore&) = delete;

  // Reads the key file into memory and the text record size from the text
  // file, and works out whether notes can be saved here.
  void Reload();

  // The note stored for key (compared exactly; callers lower-case it): none
  // when the key has no record, an empty text when the text file cannot be
  // read. The text lives in the store's buffer until the next Get.
  const char* Get(const char* key);

  // Stores note under key. 1 when the whole note is stored; 0 when nothing
  // changed (read-only store, key longer than 99 characters or than its
  // record, a write that failed), and 0 too when a note longer than
  // TextRecordSize() - 1 characters was stored cut to fit its record.
  int Put(const char* key, const char* note);

  // 1 when no note can be saved: the key file is missing and cannot be
  // made, a file is there but not writable, or a file is damaged.
  int IsReadOnly() const { return readOnly_; }

  // The longest note plus one that saves and reads back whole: the text
  // record size, but at most the Get buffer's 4,096 bytes. The annotation
  // editor's text limit is this minus one.
  int TextRecordSize() const;

  // The records as the key file holds them, for listings: a key (none when
  // the record holds no NUL-ended key) and its note (as Get gives it).
  int RecordCount() const { return recordCount_; }
  const char* KeyAt(int record) const;
  const char* NoteAt(int record);

  const char* KeyFilePath() const { return keyPath_; }
  const char* TextFilePath() const { return textPath_; }

 private:
  void Init(const char* dataFolder, AnnotationFiles* files);
  void LoadKeys();
  void LoadTextHeader();
  int Find(const char* key) const;
  int UpdateNote(AnnotationFile* text, int record, const char* key, const char* note, int length);
  int AppendNote(AnnotationFile* text, const char* key, const char* note, int length);
  int CreateStore(const char* key, const char* note, int length);
  // After a save that did not finish: reloads and tells whether the note
  // reached the files after all.
  int Stored(const char* key, const char* note, int length);

  std::vector<unsigned char> index_;  // the whole key file; empty when it is empty or missing
  long indexSize_ = 0;
  int keyRecordSize_ = kKeyRecordSize;
  int recordCount_ = 0;
  int textRecordSize_ = kTextRecordSize;
  char keyPath_[256] = {};
  char textPath_[256] = {};
  int readOnly_ = 0;

  char orphanPath_[256] = {};
  int pathsFit_ = 0;  // 0 when the data folder left no room for a file name
  AnnotationFiles* files_ = nullptr;
  char note_[kNoteBufferSize] = {};
};
