#include "annotations/memory_annotation_files.h"

#include <cstring>

namespace {

class MemoryFile : public AnnotationFile {
 public:
  MemoryFile(MemoryAnnotationFiles* owner, std::string path, int writable)
      : owner_(owner), path_(std::move(path)), writable_(writable) {}
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  long Size() override {
    std::string* bytes = Bytes();
    return bytes ? static_cast<long>(bytes->size()) : -1;
  }

  long ReadAt(long offset, void* buffer, long n) override {
    std::string* bytes = Bytes();
    if (!bytes || !buffer || offset < 0 || n < 0) return -1;
    long size = static_cast<long>(bytes->size());
    if (offset >= size) return 0;
    long got = n < size - offset ? n : size - offset;
    std::memcpy(buffer, bytes->data() + offset, static_cast<std::size_t>(got));
    return got;
  }

  int WriteAt(long offset, const void* data, long n) override {
    std::string* bytes = Bytes();
    if (!bytes || !writable_ || !data || offset < 0 || n < 0) return 0;
    if (offset > kMaxAnnotationFileOffset - n) return 0;
    std::size_t end = static_cast<std::size_t>(offset + n);
    if (bytes->size() < end) bytes->resize(end, '\0');
    std::memcpy(bytes->data() + offset, data, static_cast<std::size_t>(n));
    return 1;
  }

  int Flush() override { return Bytes() ? 1 : 0; }

  int Close() override {
    int ok = Bytes() ? 1 : 0;
    owner_ = nullptr;
    return ok;
  }

 private:
  // The file's bytes, or none once closed or removed.
  std::string* Bytes() {
    if (!owner_) return nullptr;
    auto it = owner_->files.find(path_);
    return it == owner_->files.end() ? nullptr : &it->second;
  }

  MemoryAnnotationFiles* owner_;
  std::string path_;
  int writable_;
};

}  // namespace

std::unique_ptr<AnnotationFile> MemoryAnnotationFiles::Open(const char* path, AnnotationFileMode mode) {
  if (!path || !*path || lockedFiles.count(path)) return nullptr;
  const int exists = files.count(path) != 0;
  const int fileWritable = !readOnlyFiles.count(path);
  switch (mode) {
    case AnnotationFileMode::Read:
      if (!exists) return nullptr;
      return std::make_unique<MemoryFile>(this, path, 0);
    case AnnotationFileMode::Update:
      if (!exists || !fileWritable) return nullptr;
      return std::make_unique<MemoryFile>(this, path, 1);
    case AnnotationFileMode::Replace:
      if (exists ? !fileWritable : readOnlyFolder) return nullptr;
      files[path].clear();
      return std::make_unique<MemoryFile>(this, path, 1);
  }
  return nullptr;
}

int MemoryAnnotationFiles::CreateNew(const char* path) {
  if (!path || !*path || readOnlyFolder || files.count(path) || lockedFiles.count(path)) return 0;
  files[path].clear();
  return 1;
}

int MemoryAnnotationFiles::Exists(const char* path) {
  return path && (files.count(path) || lockedFiles.count(path)) ? 1 : 0;
}

int MemoryAnnotationFiles::Remove(const char* path) {
  if (!path || readOnlyFolder || lockedFiles.count(path)) return 0;
  return files.erase(path) ? 1 : 0;
}

int MemoryAnnotationFiles::Rename(const char* from, const char* to) {
  if (!from || !to || readOnlyFolder || lockedFiles.count(from) || lockedFiles.count(to)) return 0;
  auto it = files.find(from);
  if (it == files.end()) return 0;
  std::string bytes = std::move(it->second);
  files.erase(it);
  files[to] = std::move(bytes);
  return 1;
}
