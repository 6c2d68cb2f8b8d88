// Pictures, backgrounds, textures, labels, sounds and the movie, found by
// the program's name rules (without regard to case, as Windows finds
// files) and read by the program's bitmap reader; and the 8.3 names of
// everything in the installation.
#include <filesystem>
#include <system_error>

#include "content/install_check.h"
#include "content/media_plan.h"
#include "content/source_text.h"
#include "hypertext/media_names.h"
#include "base/dib.h"
#include "base/reporter.h"
#include "base/textures.h"

namespace fs = std::filesystem;

namespace {
// The first candidate of an entry name that exists in the folder: its real
// name, or empty.
std::string FindMedia(const FolderListing& folder, const std::string& entry, const char* extension) {
  for (const std::string& c : MediaCandidates(entry, extension)) {
    std::string found = folder.Find(c);
    if (!found.empty()) return found;
  }
  return std::string();
}

// Reads a picture with the program's reader and checks its layout.
void CheckBitmap(const InstallView& install, const std::string& place, Problems* problems) {
  std::string host = install.root + "/" + place;
  PackedDib dib;
  CapturingReporter captured;
  int ok;
  {
    ScopedReporter scope(&captured);
    ok = ReadBitmapFile(host.c_str(), &dib);
  }
  if (!ok) {
    problems->Error(place, "does not read as a bitmap (\"Bitmap Load Failed\")");
    return;
  }
  DibLayout layout;
  if (!DibCheckLayout(dib.View(), &layout)) {
    problems->Error(place, "its header, colour table or pixels do not fit the file");
    return;
  }
  if (layout.width <= 0 || layout.height == 0) problems->Error(place, "a bitmap without pixels");
}

void CheckWave(const InstallView& install, const std::string& place, Problems* problems) {
  std::string bytes;
  if (!ReadWholeFile(install.root + "/" + place, &bytes) || bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 ||
      bytes.compare(8, 4, "WAVE") != 0)
    problems->Error(place, "not a wave file");
}

void CheckHerbPictures(const InstallView& install, const LineView& line, Problems* problems) {
  FolderListing bitmaps(install.root + "/bitmap"), backgrounds(install.root + "/bkgnd");
  std::map<std::string, std::string> pictureOwner, backgroundOwner;
  for (const auto& [name, id] : line.herbIds) {
    std::string picture = FindMedia(bitmaps, name, ".bmp");
    if (picture.empty()) {
      problems->Error("bitmap", "no plant picture for " + Quoted(name) + " (" + FirstMediaName(name, ".bmp") + ")");
      continue;
    }
    auto [it, fresh] = pictureOwner.emplace(Lower(picture), name);
    if (!fresh) problems->Error("bitmap/" + picture, "the plant picture of both " + Quoted(it->second) + " and " + Quoted(name));
    CheckBitmap(install, "bitmap/" + picture, problems);
  }
  for (const auto& [name, id] : line.herbIds) {
    std::string picture = FindMedia(bitmaps, name, ".bmp");
    if (picture.empty()) continue;
    std::string partUsed = PartUsedName(picture);
    std::string found = bitmaps.Find(partUsed);
    if (found.empty()) continue;
    auto owner = pictureOwner.find(Lower(found));
    if (owner != pictureOwner.end())
      problems->Error("bitmap/" + found, "the part-used picture of " + Quoted(name) + " is the plant picture of " + Quoted(owner->second));
    else
      CheckBitmap(install, "bitmap/" + found, problems);
  }
  for (const auto& [name, id] : line.herbIds) {
    std::string bg = FindMedia(backgrounds, name, ".bmp");
    if (bg.empty()) continue;
    auto [it, fresh] = backgroundOwner.emplace(Lower(bg), name);
    if (!fresh) problems->Warning("bkgnd/" + bg, "the background of both " + Quoted(it->second) + " and " + Quoted(name));
  }
}

void CheckSounds(const InstallView& install, const LineView& line, Problems* problems) {
  FolderListing sounds(install.root + "/sound");
  std::map<std::string, std::string> owner;
  for (const std::map<std::string, int>* names : {&line.herbIds, &line.components, &line.terms}) {
    for (const auto& [name, id] : *names) {
      std::string sound = FindMedia(sounds, name, ".wav");
      if (sound.empty()) continue;
      auto [it, fresh] = owner.emplace(Lower(sound), name);
      if (!fresh && it->second != name)
        problems->Warning("sound/" + sound, "the sound of both " + Quoted(it->second) + " and " + Quoted(name));
    }
  }
  for (const auto& [lower, name] : sounds.Entries())
    if (lower.size() > 4 && lower.compare(lower.size() - 4, 4, ".wav") == 0) CheckWave(install, "sound/" + name, problems);
}
}  // namespace

void CheckMedia(const InstallView& install, Problems* problems) {
  const LineView& main = *install.main;
  CheckHerbPictures(install, main, problems);
  CheckSounds(install, main, problems);

  FolderListing backgrounds(install.root + "/bkgnd");
  for (int i = 0; i < kTextureCount; ++i) {
    const Texture* t = TextureAt(i);
    if (!t) continue;
    std::string found = backgrounds.Find(t->file);
    if (found.empty()) problems->Error(std::string("bkgnd/") + t->file, "missing: the texture " + Quoted(t->name) + " of the options");
  }
  for (const char* folder : {"bitmap", "bkgnd", "labels"}) {
    FolderListing listing(install.root + "/" + folder);
    for (const auto& [lower, name] : listing.Entries())
      if (lower.size() > 4 && lower.compare(lower.size() - 4, 4, ".bmp") == 0)
        CheckBitmap(install, std::string(folder) + "/" + name, problems);
  }
  FolderListing labels(install.root + "/labels");
  for (const auto& line : install.lines)
    for (const std::string& file : line->label.keys)
      if (labels.Find(file).empty()) problems->Error(line->label.place, "the label picture " + Quoted(file) + " is not in labels");

  FolderListing movies(install.root + "/AVI");
  std::string movie = movies.Find("RIZUVED2.AVI");
  std::string bytes;
  if (movie.empty())
    problems->Warning("AVI/RIZUVED2.AVI", "missing: the movie button stays away");
  else if (!ReadWholeFile(install.root + "/AVI/" + movie, &bytes) || bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 ||
           bytes.compare(8, 4, "AVI ") != 0)
    problems->Error("AVI/" + movie, "not an AVI file");
}

void CheckShortNames(const InstallView& install, Problems* problems) {
  std::error_code ec;
  fs::recursive_directory_iterator it(install.root, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    std::string rel = fs::relative(it->path(), install.root, ec).generic_string();
    if (!IsShortFileName(name)) problems->Error(rel, "not an 8.3 name");
  }
  for (const char* folder : {"labels", "sound", "bitmap", "bkgnd", "AVI"})
    if (!fs::is_directory(install.root + "/" + folder, ec)) problems->Warning(folder, "missing folder");
}
