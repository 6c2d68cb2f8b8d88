// The media list the build hands to scripts/make-media: one line per file,
// "KIND|PATH|key=value|...", PATH relative to the installation with forward
// slashes. Kinds: plant, part, background, texture, label, sound, movie.
// The script draws each file from its line alone, so a line that did not
// change names a file that need not be drawn again.
#pragma once

#include <string>
#include <vector>

#include "content/content_index.h"

struct MediaItem {
  std::string kind;
  std::string path;  // "bitmap/aloe.bmp"
  std::vector<std::pair<std::string, std::string>> hints;
};

// Every media file of the installation, in a fixed order.
std::vector<MediaItem> PlanMedia(const ContentIndex& index);
std::string MediaListText(const std::vector<MediaItem>& items);

// A stable number for a name, for drawing variations that must not change
// when other entries do.
unsigned long NameSeed(const std::string& name);
