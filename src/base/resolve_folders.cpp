#include <cstdio>
#include <cstring>

#include "base/path_util.h"
#include "base/process_state.h"
#include "base/settings.h"
#include "base/settings_store.h"

int IsSafeProductCode(const char* code) {
  if (!code || !*code) return 0;
  std::size_t n = std::strlen(code);
  if (n > 8) return 0;
  if (std::strchr(code, '\\') || std::strchr(code, '/') || std::strchr(code, ':')) return 0;
  if (std::strstr(code, "..")) return 0;
  if (std::strcmp(code, ".") == 0) return 0;
  return 1;
}

namespace {
void UseDefaultProductLine(Settings& s) {
  CopyText(s.Product, sizeof s.Product, kDefaultProduct);
  CopyText(s.ProductFile, sizeof s.ProductFile, kDefaultProductFile);
  CopyText(s.ProductURL, sizeof s.ProductURL, kDefaultProductURL);
}

void SetFolder(char (&folder)[256], const char* start, const char* name) {
  std::snprintf(folder, sizeof folder, "%s%s", start, name);
}
}  // namespace

void ResolveFolders() {
  Settings& s = TheSettings();
  if (s.resolved && s.dataFolder[0] && s.labelsFolder[0]) return;
  s.resolved = 1;

  ProcessState& ps = Process();
  if (!ps.startFolder[0]) CurrentFolder(ps.startFolder, sizeof ps.startFolder);
  const char* start = ps.startFolder;
  SetFolder(s.dataFolder, start, "\\data\\");
  SetFolder(s.labelsFolder, start, "\\labels\\");
  SetFolder(s.soundFolder, start, "\\sound\\");
  SetFolder(s.picturesFolder, start, "\\bitmap\\");
  SetFolder(s.backgroundFolder, start, "\\bkgnd\\");
  SetFolder(s.movieFolder, start, "\\AVI\\");

  {
    StoreKey path(StoreRoot::Classes, kPathKey, StoreAccess::Read);
    if (path.IsOpen()) {
      s.Product[0] = s.ProductFile[0] = s.ProductURL[0] = 0;
      path.ReadText("Product", s.Product, sizeof s.Product);
      path.ReadText("ProductFile", s.ProductFile, sizeof s.ProductFile);
      path.ReadText("ProductURL", s.ProductURL, sizeof s.ProductURL);
    } else {
      s.ProductFile[0] = 0;
    }
  }
  // A stored code is a folder name under data\; anything that could lead the
  // data folder elsewhere is not taken.
  if (!IsSafeProductCode(s.ProductFile)) UseDefaultProductLine(s);
  AppendText(s.dataFolder, sizeof s.dataFolder, s.ProductFile);
  AppendText(s.dataFolder, sizeof s.dataFolder, "\\");
}
