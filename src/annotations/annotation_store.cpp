#include "annotations/annotation_store.h"

#include <cstring>

#include "base/le_bytes.h"
#include "base/path_util.h"
#include "base/settings.h"

namespace {

// A key file larger than this is not taken for one (10,000 notes need 1 MB).
constexpr long kMaxIndexBytes = 64L << 20;
// Record sizes outside these bounds mark a damaged header. A record of one
// byte could hold nothing but an empty text.
constexpr int kMinRecordSize = 2;
constexpr int kMaxKeyRecordSize = 1 << 16;
constexpr int kMaxTextRecordSize = 1 << 16;

struct Header {
  std::uint32_t magic = 0;
  char tag[4] = {};
  std::int32_t recordSize = 0;
  std::int32_t count = 0;
};

void PutLe32(unsigned char* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>((v >> (8 * i)) & 0xFF);
}

void MakeHeader(unsigned char* out, const char* tag, int recordSize, int count) {
  PutLe32(out, kAnnotationMagic);
  std::memcpy(out + 4, tag, 4);
  PutLe32(out + 8, static_cast<std::uint32_t>(recordSize));
  PutLe32(out + 12, static_cast<std::uint32_t>(count));
}

Header ReadHeader(const unsigned char* p) {
  Header h;
  h.magic = ReadLe32(p);
  std::memcpy(h.tag, p + 4, 4);
  h.recordSize = ReadLeS32(p + 8);
  h.count = ReadLeS32(p + 12);
  return h;
}

// 1 when the header has the magic, the tag and a record size in bounds.
// The key file's count is checked against its size by the caller; the text
// file's count governs nothing (it is rewritten with each new record).
int SoundHeader(const Header& h, const char* tag, int maxRecordSize) {
  return h.magic == kAnnotationMagic && std::memcmp(h.tag, tag, 4) == 0 && h.recordSize >= kMinRecordSize &&
         h.recordSize <= maxRecordSize;
}

// Where record i starts, or -1 when a record of that size there would not
// end within the files' 2 GB.
long RecordOffset(int record, int recordSize) {
  long long start = kAnnotationHeaderSize + static_cast<long long>(record) * recordSize;
  if (record < 0 || recordSize <= 0 || start + recordSize > kMaxAnnotationFileOffset) return -1;
  return static_cast<long>(start);
}

int CanUpdate(AnnotationFiles& files, const char* path) {
  std::unique_ptr<AnnotationFile> file = files.Open(path, AnnotationFileMode::Update);
  return file && file->Close();
}

}  // namespace

AnnotationStore::AnnotationStore() {
  Settings& settings = TheSettings();
  if (!settings.dataFolder[0]) ResolveFolders();
  Init(settings.dataFolder, nullptr);
}

AnnotationStore::AnnotationStore(const char* dataFolder, AnnotationFiles* files) { Init(dataFolder, files); }

void AnnotationStore::Init(const char* dataFolder, AnnotationFiles* files) {
  files_ = files ? files : &PlatformAnnotationFiles();
  // A data folder too long for a file name after it gives no paths at all:
  // a cut path would name some other file.
  pathsFit_ = dataFolder && dataFolder[0] && CopyText(keyPath_, sizeof keyPath_, dataFolder) &&
              AppendText(keyPath_, sizeof keyPath_, kKeyFileName) &&
              CopyText(textPath_, sizeof textPath_, dataFolder) &&
              AppendText(textPath_, sizeof textPath_, kTextFileName) &&
              CopyText(orphanPath_, sizeof orphanPath_, dataFolder) &&
              AppendText(orphanPath_, sizeof orphanPath_, kOrphanTextFileName);
  if (!pathsFit_) keyPath_[0] = textPath_[0] = orphanPath_[0] = 0;
  Reload();
}

void AnnotationStore::Reload() {
  std::vector<unsigned char>().swap(index_);
  indexSize_ = 0;
  keyRecordSize_ = kKeyRecordSize;
  recordCount_ = 0;
  textRecordSize_ = kTextRecordSize;
  readOnly_ = 0;
  if (!pathsFit_) {
    readOnly_ = 1;
    return;
  }
  LoadKeys();
  LoadTextHeader();
}

void AnnotationStore::LoadKeys() {
  std::unique_ptr<AnnotationFile> file = files_->Open(keyPath_, AnnotationFileMode::Read);
  if (!file) {
    // No key file: the folder must take one, or no note could ever be saved.
    // One that is there but cannot be read is not to be replaced either.
    if (files_->Exists(keyPath_) || !files_->CreateNew(keyPath_)) readOnly_ = 1;
    else files_->Remove(keyPath_);
    return;
  }
  const long size = file->Size();
  if (size != 0) {
    // A key file that cannot be read whole, or whose header or count does
    // not hold, cannot say which note is whose: nothing is read from it and
    // nothing is written over it.
    if (size < kAnnotationHeaderSize || size > kMaxIndexBytes) {
      readOnly_ = 1;
      return;
    }
    index_.resize(static_cast<std::size_t>(size));
    Header h;
    if (file->ReadAt(0, index_.data(), size) == size) h = ReadHeader(index_.data());
    const long last = h.count > 0 ? RecordOffset(h.count - 1, h.recordSize) : 0;
    if (!SoundHeader(h, "INDX", kMaxKeyRecordSize) || h.count < 0 || last < 0 || last >= size) {
      std::vector<unsigned char>().swap(index_);
      readOnly_ = 1;
      return;
    }
    indexSize_ = size;
    keyRecordSize_ = h.recordSize;
    recordCount_ = h.count;
  }
  file->Close();
  if (!CanUpdate(*files_, keyPath_)) readOnly_ = 1;
}

void AnnotationStore::LoadTextHeader() {
  std::unique_ptr<AnnotationFile> file = files_->Open(textPath_, AnnotationFileMode::Read);
  if (!file) {
    // Missing, notes read empty and a save makes the store afresh; there but
    // unreadable, it may still hold them.
    if (files_->Exists(textPath_)) readOnly_ = 1;
    return;
  }
  const long size = file->Size();
  unsigned char bytes[kAnnotationHeaderSize] = {};
  const long got = size > 0 ? file->ReadAt(0, bytes, kAnnotationHeaderSize) : 0;
  file->Close();
  const Header h = ReadHeader(bytes);
  if (got == kAnnotationHeaderSize && SoundHeader(h, "DATA", kMaxTextRecordSize)) {
    textRecordSize_ = h.recordSize;
  } else if (size < 0 || size > kAnnotationHeaderSize) {
    // Notes behind a damaged header are read as well as they can be (with
    // its record size when that is plausible) but never written over. A
    // file no longer than a header holds no note and is simply replaced.
    if (got >= 12 && h.recordSize >= kMinRecordSize && h.recordSize <= kMaxTextRecordSize)
      textRecordSize_ = h.recordSize;
    readOnly_ = 1;
  }
  if (!CanUpdate(*files_, textPath_)) readOnly_ = 1;
}

int AnnotationStore::TextRecordSize() const {
  return textRecordSize_ < kNoteBufferSize ? textRecordSize_ : kNoteBufferSize;
}

int AnnotationStore::Find(const char* key) const {
  const std::size_t n = std::strlen(key);
  for (int i = 0; i < recordCount_; ++i) {
    const long start = kAnnotationHeaderSize + static_cast<long>(i) * keyRecordSize_;
    const long room = indexSize_ - start < keyRecordSize_ ? indexSize_ - start : keyRecordSize_;
    if (static_cast<long>(n) >= room) continue;
    const unsigned char* record = index_.data() + start;
    if (record[n] == 0 && std::memcmp(record, key, n) == 0) return i;
  }
  return -1;
}

const char* AnnotationStore::KeyAt(int record) const {
  if (record < 0 || record >= recordCount_) return nullptr;
  const long start = kAnnotationHeaderSize + static_cast<long>(record) * keyRecordSize_;
  const long room = indexSize_ - start < keyRecordSize_ ? indexSize_ - start : keyRecordSize_;
  const unsigned char* key = index_.data() + start;
  return std::memchr(key, 0, static_cast<std::size_t>(room)) ? reinterpret_cast<const char*>(key) : nullptr;
}

const char* AnnotationStore::NoteAt(int record) {
  if (record < 0 || record >= recordCount_) return nullptr;
  note_[0] = 0;
  std::unique_ptr<AnnotationFile> file = files_->Open(textPath_, AnnotationFileMode::Read);
  const long start = RecordOffset(record, textRecordSize_);
  if (!file || start < 0) return note_;
  // One record, but never more than the buffer holds.
  const long got = file->ReadAt(start, note_, TextRecordSize());
  const long end = got < 0 ? 0 : got;
  note_[end < kNoteBufferSize ? end : kNoteBufferSize - 1] = 0;
  return note_;
}

const char* AnnotationStore::Get(const char* key) {
  if (!key) return nullptr;
  const int record = Find(key);
  return record < 0 ? nullptr : NoteAt(record);
}

int AnnotationStore::Put(const char* key, const char* note) {
  if (!key || readOnly_) return 0;
  if (!note) note = "";
  // Both are copied first: either may point into the store's own memory
  // (KeyAt, Get), which a reload replaces.
  const std::size_t keyLength = std::strlen(key);
  if (keyLength > static_cast<std::size_t>(kMaxAnnotationKey)) return 0;
  char ownKey[kMaxAnnotationKey + 1];
  std::memcpy(ownKey, key, keyLength + 1);
  const std::size_t noteLength = std::strlen(note);
  char ownNote[kNoteBufferSize];
  const int kept = noteLength < sizeof ownNote - 1 ? static_cast<int>(noteLength) : static_cast<int>(sizeof ownNote - 1);
  std::memcpy(ownNote, note, static_cast<std::size_t>(kept));
  ownNote[kept] = 0;
  // A note longer than its record is stored cut at the record's end and
  // reported as not stored whole.
  auto fit = [&](int room) { return kept < room ? kept : room; };

  if (recordCount_ > 0) {
    std::unique_ptr<AnnotationFile> text = files_->Open(textPath_, AnnotationFileMode::Update);
    if (!text) {
      // Only a text file that is not there may be made afresh; one that is
      // there but cannot be opened still holds the notes.
      if (files_->Exists(textPath_)) return 0;
    } else {
      unsigned char bytes[kAnnotationHeaderSize] = {};
      const long size = text->Size();
      const long got = size > 0 ? text->ReadAt(0, bytes, kAnnotationHeaderSize) : 0;
      const Header h = ReadHeader(bytes);
      if (got == kAnnotationHeaderSize && SoundHeader(h, "DATA", kMaxTextRecordSize) &&
          h.recordSize == textRecordSize_) {
        const int length = fit(TextRecordSize() - 1);
        const int record = Find(ownKey);
        const int stored = record >= 0 ? UpdateNote(text.get(), record, ownKey, ownNote, length)
                                       : AppendNote(text.get(), ownKey, ownNote, length);
        return stored && static_cast<std::size_t>(length) == noteLength;
      }
      // A text file changed since the last reload is not written blind; a
      // stub that holds no note is made afresh with the store.
      text->Close();
      if (size < 0 || size > kAnnotationHeaderSize) {
        Reload();
        return 0;
      }
    }
  }
  const int length = fit(kTextRecordSize - 1);
  return CreateStore(ownKey, ownNote, length) && static_cast<std::size_t>(length) == noteLength;
}

int AnnotationStore::UpdateNote(AnnotationFile* text, int record, const char* key, const char* note, int length) {
  const long start = RecordOffset(record, textRecordSize_);
  char bytes[kNoteBufferSize];
  std::memcpy(bytes, note, static_cast<std::size_t>(length));
  bytes[length] = 0;
  int ok = start >= 0 && text->WriteAt(start, bytes, length + 1) && text->Flush();
  ok = text->Close() && ok;
  return ok ? 1 : Stored(key, note, length);
}

int AnnotationStore::AppendNote(AnnotationFile* text, const char* key, const char* note, int length) {
  const int keyLength = static_cast<int>(std::strlen(key));
  if (keyLength + 1 > keyRecordSize_) {
    text->Close();
    return 0;
  }
  std::unique_ptr<AnnotationFile> keys = files_->Open(keyPath_, AnnotationFileMode::Update);
  if (!keys) {
    text->Close();
    return 0;
  }
  // The key file must still be the one read, or the new record could land
  // on a record another instance added.
  unsigned char header[kAnnotationHeaderSize] = {};
  if (keys->ReadAt(0, header, kAnnotationHeaderSize) != kAnnotationHeaderSize ||
      std::memcmp(header, index_.data(), kAnnotationHeaderSize) != 0) {
    text->Close();
    keys->Close();
    Reload();
    return 0;
  }
  const int record = recordCount_;
  const long textStart = RecordOffset(record, textRecordSize_);
  const long keyStart = RecordOffset(record, keyRecordSize_);
  char bytes[kNoteBufferSize];
  std::memcpy(bytes, note, static_cast<std::size_t>(length));
  bytes[length] = 0;
  unsigned char count[4];
  PutLe32(count, static_cast<std::uint32_t>(record + 1));

  // The note, the key and the text file's count go first, each flushed
  // before the next; the key file's count, written last, makes the record
  // part of the store. Stopped anywhere before it, the files hold the old
  // store with unused bytes past its last record.
  int ok = textStart >= 0 && keyStart >= 0 && record < 0x7FFFFFFF && text->WriteAt(textStart, bytes, length + 1) &&
           text->Flush() && keys->WriteAt(keyStart, key, keyLength + 1) && keys->Flush() &&
           text->WriteAt(12, count, 4) && text->Flush() && keys->WriteAt(12, count, 4) && keys->Flush();
  ok = text->Close() && ok;
  ok = keys->Close() && ok;
  if (!ok) return Stored(key, note, length);
  Reload();
  return 1;
}

int AnnotationStore::CreateStore(const char* key, const char* note, int length) {
  // Notes whose keys are gone are still the user's: a text file that holds
  // more than a header goes aside, never under the new store.
  if (recordCount_ == 0 && files_->Exists(textPath_)) {
    std::unique_ptr<AnnotationFile> old = files_->Open(textPath_, AnnotationFileMode::Read);
    const long size = old ? old->Size() : -1;
    if (old) old->Close();
    if ((size < 0 || size > kAnnotationHeaderSize) &&
        (files_->Exists(orphanPath_) || !files_->Rename(textPath_, orphanPath_))) {
      Reload();
      return 0;
    }
  }
  const int keyLength = static_cast<int>(std::strlen(key));
  unsigned char keyBytes[kAnnotationHeaderSize + kKeyRecordSize] = {};
  MakeHeader(keyBytes, "INDX", kKeyRecordSize, 1);
  std::memcpy(keyBytes + kAnnotationHeaderSize, key, static_cast<std::size_t>(keyLength) + 1);
  unsigned char textBytes[kAnnotationHeaderSize + kTextRecordSize] = {};
  MakeHeader(textBytes, "DATA", kTextRecordSize, 1);
  std::memcpy(textBytes + kAnnotationHeaderSize, note, static_cast<std::size_t>(length));
  textBytes[kAnnotationHeaderSize + length] = 0;

  // The key file first: while the text file is still the old one (missing
  // or a stub) the new key reads as an empty note, never as another's.
  std::unique_ptr<AnnotationFile> keys = files_->Open(keyPath_, AnnotationFileMode::Replace);
  int ok = keys && keys->WriteAt(0, keyBytes, kAnnotationHeaderSize + keyLength + 1) && keys->Flush();
  ok = keys && keys->Close() && ok;
  if (ok) {
    std::unique_ptr<AnnotationFile> text = files_->Open(textPath_, AnnotationFileMode::Replace);
    ok = text && text->WriteAt(0, textBytes, kAnnotationHeaderSize + length + 1) && text->Flush();
    ok = text && text->Close() && ok;
  }
  if (!ok) return Stored(key, note, length);
  Reload();
  return 1;
}

int AnnotationStore::Stored(const char* key, const char* note, int length) {
  Reload();
  if (!key) return 0;
  const char* text = Get(key);
  return text && std::strlen(text) == static_cast<std::size_t>(length) &&
                 std::memcmp(text, note, static_cast<std::size_t>(length)) == 0
             ? 1
             : 0;
}
