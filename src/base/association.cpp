#include "base/association.h"

#include <cstring>

#include "base/settings_store.h"

namespace {

// Longer than any command or file type name the registry holds for a
// program; a longer value is not read.
constexpr std::size_t kLongestCommand = 1024;

// The first value of the key at path; "" when the key or value is missing.
std::string FirstValue(SettingsStore& store, const std::string& path, int* keyExists) {
  StoreKey key(store, StoreRoot::Classes, path.c_str(), StoreAccess::Read);
  if (keyExists) *keyExists = key.IsOpen();
  char text[kLongestCommand] = {};
  if (!key.IsOpen() || !key.ReadFirstText(text, sizeof text)) return std::string();
  return text;
}

// The file type an extension names: its key's unnamed value.
std::string FileTypeOf(SettingsStore& store, const char* extension) {
  StoreKey key(store, StoreRoot::Classes, extension, StoreAccess::Read);
  char text[kLongestCommand] = {};
  if (!key.IsOpen() || !key.ReadText("", text, sizeof text)) return std::string();
  return text;
}

}  // namespace

std::string FindAssociation(SettingsStore& store, const char* extension, int nameOnly, int preferPlay) {
  if (!extension || !extension[0]) return std::string();
  const std::string type = FileTypeOf(store, extension);
  if (type.empty()) return std::string();
  if (preferPlay) {
    const std::string play = FirstValue(store, type + "\\shell\\play\\command", nullptr);
    // A play command's name is taken as it stands, a leading quote and all.
    if (!play.empty()) return nameOnly ? AssociationProgramName(play.c_str(), 0) : play;
  }
  int openExists = 0;
  std::string command = FirstValue(store, type + "\\shell\\open\\command", &openExists);
  if (!openExists) command = FirstValue(store, type + "\\Protocol\\StdFileEditing\\server", nullptr);
  if (command.empty()) return std::string();
  return nameOnly ? AssociationProgramName(command.c_str(), 1) : command;
}

std::string FindAssociation(const char* extension, int nameOnly, int preferPlay) {
  return FindAssociation(ProgramStore(), extension, nameOnly, preferPlay);
}

std::string AssociationProgramName(const char* command, int dropQuote) {
  if (!command) return std::string();
  const char* text = command;
  if (dropQuote && *text == '"') ++text;
  const std::size_t end = std::strcspn(text, "%/ \"");
  std::size_t start = 0;
  for (std::size_t i = 0; i < end; ++i)
    if (text[i] == '\\') start = i + 1;
  return std::string(text + start, end - start);
}

std::string AssociationProgramPath(const char* command) {
  if (!command) return std::string();
  if (*command == '"') ++command;
  std::string path(command, std::strcspn(command, "\"%"));
  while (!path.empty() && path.back() == ' ') path.pop_back();
  return path;
}

std::string ViewInMenuText(const char* programName) {
  if (!programName || !programName[0]) return std::string();
  std::string text = "View in ";
  for (const char* p = programName; *p; ++p) {
    text += *p;
    if (*p == '&') text += '&';
  }
  return text;
}

int AssociationCommandLine(const char* command, const char* argument, std::string* line) {
  if (!command || !command[0] || !line) return 0;
  if (!argument) argument = "";
  if (std::strchr(argument, '"')) return 0;
  std::string text = command;
  std::size_t at = text.find('%');
  if (at == std::string::npos) {
    text += " %s";
    at = text.size() - 2;
  }
  // The '%' and the character after it, whatever that is.
  const std::size_t length = at + 1 < text.size() ? 2 : 1;
  std::size_t quotes = 0;
  for (std::size_t i = 0; i < at; ++i)
    if (text[i] == '"') ++quotes;
  const int quoted = quotes % 2 == 1;
  std::string put = quoted ? std::string(argument) : "\"" + std::string(argument) + "\"";
  text.replace(at, length, put);
  *line = std::move(text);
  return 1;
}
