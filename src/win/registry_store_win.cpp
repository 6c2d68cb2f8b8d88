// The settings store of the program: the registry. The per-user root is
// HKEY_CURRENT_USER. The classes root is HKEY_CLASSES_ROOT, the merged view
// of the machine's and the user's classes; keys are looked up in the user's
// half (HKEY_CURRENT_USER\Software\Classes) first, as that view does, and
// written there when machine-wide classes cannot be written (no rights, or
// a system that does not merge the two).
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <map>

#include "base/path_util.h"
#include "base/settings_store.h"

namespace {

constexpr DWORD kLongestValue = 1 << 20;  // far beyond any value the program reads

class RegistryStore : public SettingsStore {
 public:
  StoreHandle Open(StoreRoot root, const char* path, StoreAccess access) override {
    HKEY key = root == StoreRoot::User ? OpenUser(HKEY_CURRENT_USER, path, access) : OpenClasses(path, access);
    if (!key) return 0;
    if (++next_ == 0) ++next_;
    open_[next_] = key;
    return next_;
  }

  void Close(StoreHandle handle) override {
    auto it = open_.find(handle);
    if (it == open_.end()) return;
    RegCloseKey(it->second);  // nothing to do if closing fails
    open_.erase(it);
  }

  int Read(StoreHandle handle, const char* name, char* buf, std::size_t size) override {
    HKEY key = Find(handle);
    if (!key || !buf || size == 0) return 0;
    DWORD type = 0, bytes = 0;
    if (RegQueryValueExA(key, name, nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS) return 0;
    if ((type != REG_SZ && type != REG_EXPAND_SZ) || bytes > kLongestValue) return 0;
    // The reported size may exceed the text (the system may count wide
    // characters), and the stored text may lack its zero: read into a block
    // of our own and measure the text there, so buf changes only on success.
    char* data = static_cast<char*>(std::calloc(bytes + 1, 1));
    if (!data) return 0;
    DWORD got = bytes;
    int ok = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(data), &got) == ERROR_SUCCESS &&
             got <= bytes && CopyOut(data, got, buf, size);
    std::free(data);
    return ok;
  }

  // The longest name and value the key holds size the buffers of the
  // enumeration, which is read the same way as Read. An expandable value
  // (commands such as %SystemRoot%\notepad.exe %1) comes with its
  // environment variables expanded; one that no longer fits is not read.
  int ReadFirst(StoreHandle handle, char* buf, std::size_t size) override {
    HKEY key = Find(handle);
    if (!key || !buf || size == 0) return 0;
    DWORD values = 0, longestName = 0, longestValue = 0;
    if (RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, &longestName,
                         &longestValue, nullptr, nullptr) != ERROR_SUCCESS)
      return 0;
    if (values == 0 || longestName >= kLongestValue || longestValue > kLongestValue) return 0;
    char* name = static_cast<char*>(std::calloc(longestName + 1, 1));
    char* data = static_cast<char*>(std::calloc(longestValue + 1, 1));
    int ok = 0;
    DWORD type = 0;
    if (name && data) {
      DWORD nameLength = longestName + 1, got = longestValue;
      ok = RegEnumValueA(key, 0, name, &nameLength, nullptr, &type, reinterpret_cast<BYTE*>(data), &got) ==
               ERROR_SUCCESS &&
           (type == REG_SZ || type == REG_EXPAND_SZ) && got <= longestValue;
      if (ok) ok = type == REG_EXPAND_SZ ? CopyExpanded(data, buf, size) : CopyOut(data, got, buf, size);
    }
    std::free(name);
    std::free(data);
    return ok;
  }

  int Write(StoreHandle handle, const char* name, const char* text) override {
    HKEY key = Find(handle);
    if (!key) return 0;
    if (!text) text = "";
    std::size_t length = std::strlen(text);
    if (length >= kLongestValue) return 0;
    return RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                          static_cast<DWORD>(length + 1)) == ERROR_SUCCESS;
  }

 private:
  // The text of a value read into data (got bytes, maybe without its zero)
  // into buf, when it fits.
  static int CopyOut(const char* data, DWORD got, char* buf, std::size_t size) {
    const std::size_t length = strnlen(data, got);
    if (length >= size) return 0;
    std::memcpy(buf, data, length);
    buf[length] = 0;
    return 1;
  }

  static int CopyExpanded(const char* data, char* buf, std::size_t size) {
    const DWORD needed = ExpandEnvironmentStringsA(data, nullptr, 0);
    if (needed == 0 || needed > kLongestValue) return 0;
    char* expanded = static_cast<char*>(std::calloc(needed + 1, 1));
    if (!expanded) return 0;
    const DWORD n = ExpandEnvironmentStringsA(data, expanded, needed + 1);
    const int ok = n > 0 && n <= needed + 1 && CopyOut(expanded, n, buf, size);
    std::free(expanded);
    return ok;
  }

  static REGSAM Rights(StoreAccess access) {
    switch (access) {
      case StoreAccess::Read: return KEY_READ;
      case StoreAccess::Write: return KEY_WRITE;
      case StoreAccess::ReadWrite: return KEY_READ | KEY_WRITE;
    }
    return KEY_READ;
  }

  static HKEY OpenExisting(HKEY root, const char* path, StoreAccess access) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, path, 0, Rights(access), &key) != ERROR_SUCCESS) return nullptr;
    return key;
  }

  static HKEY OpenUser(HKEY root, const char* path, StoreAccess access) {
    if (access == StoreAccess::Read) return OpenExisting(root, path, access);
    HKEY key = nullptr;
    if (RegCreateKeyExA(root, path, 0, nullptr, REG_OPTION_NON_VOLATILE, Rights(access), nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
      return nullptr;
    return key;
  }

  static HKEY OpenClasses(const char* path, StoreAccess access) {
    char userPath[512];
    CopyText(userPath, sizeof userPath, "Software\\Classes\\");
    if (!AppendText(userPath, sizeof userPath, path)) return nullptr;
    // The user's half hides the machine's, as in the merged view.
    if (HKEY key = OpenExisting(HKEY_CURRENT_USER, userPath, access)) return key;
    if (access == StoreAccess::Read) return OpenExisting(HKEY_CLASSES_ROOT, path, access);
    if (HKEY key = OpenUser(HKEY_CLASSES_ROOT, path, access)) return key;
    return OpenUser(HKEY_CURRENT_USER, userPath, access);
  }

  HKEY Find(StoreHandle handle) const {
    auto it = open_.find(handle);
    return it == open_.end() ? nullptr : it->second;
  }

  std::map<StoreHandle, HKEY> open_;
  StoreHandle next_ = 0;
};

}  // namespace

SettingsStore& DefaultProgramStore() {
  static RegistryStore store;
  return store;
}
