#include "content/media_plan.h"

#include <cstring>

#include "content/source_text.h"
#include "hypertext/media_names.h"

std::vector<std::string> MediaCandidates(const std::string& entryName, const char* extension) {
  MediaNames names;
  MakeMediaNames(entryName.c_str(), extension, &names);
  std::vector<std::string> out;
  for (int i = 0; i < names.count; ++i) out.push_back(names.names[i]);
  return out;
}

std::string FirstMediaName(const std::string& entryName, const char* extension) {
  std::vector<std::string> c = MediaCandidates(entryName, extension);
  return c.empty() ? std::string() : c[0];
}

std::string PartUsedName(const std::string& plantPictureName) {
  std::string path = "bitmap\\" + plantPictureName;
  char out[kMediaPathSize];
  if (!MakePartUsedPath(path.c_str(), out, sizeof out)) return std::string();
  const char* slash = std::strrchr(out, '\\');
  return Lower(slash ? slash + 1 : out);
}

int IsShortFileName(const std::string& name) {
  std::size_t dot = name.find('.');
  std::string base = name.substr(0, dot);
  std::string ext = dot == std::string::npos ? std::string() : name.substr(dot + 1);
  if (base.empty() || base.size() > 8 || ext.size() > 3) return 0;
  if (dot != std::string::npos && ext.empty()) return 0;
  for (char c : base + ext) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) continue;
    if (!std::strchr("!#$%&'()-@^_`{}~", c)) return 0;
  }
  return 1;
}
