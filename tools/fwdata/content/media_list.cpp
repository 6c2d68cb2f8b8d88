#include "content/media_list.h"

#include "content/media_plan.h"
#include "content/source_text.h"
#include "base/textures.h"

unsigned long NameSeed(const std::string& name) {
  unsigned long h = 2166136261u;  // FNV-1a, 32 bits
  for (char c : Lower(name)) {
    h ^= static_cast<unsigned char>(c);
    h = (h * 16777619u) & 0xFFFFFFFFu;
  }
  return h % 1000000u;
}

namespace {
// Plant pictures alternate between 8-bit palette and 24-bit files by a rule
// of their name; a part-used picture takes the other depth.
int PlantDepth(const std::string& name) { return NameSeed(name) % 2 ? 24 : 8; }

MediaItem Item(const char* kind, const std::string& path, const std::string& seedName) {
  MediaItem item{kind, path, {}};
  item.hints.push_back({"seed", std::to_string(NameSeed(seedName))});
  return item;
}
}  // namespace

std::vector<MediaItem> PlanMedia(const ContentIndex& index) {
  const Content& c = index.content;
  std::vector<MediaItem> items;
  for (const Herb* h : index.herbs) {
    std::string picture = FirstMediaName(h->name, ".bmp");
    int depth = PlantDepth(h->name);
    MediaItem plant = Item("plant", "bitmap/" + picture, h->name);
    plant.hints.push_back({"depth", std::to_string(depth)});
    plant.hints.push_back({"habit", h->plant.habit});
    plant.hints.push_back({"leaf", h->plant.leafShape});
    plant.hints.push_back({"leafcolour", h->plant.leafColour});
    plant.hints.push_back({"flower", h->plant.flowerShape});
    plant.hints.push_back({"flowercolour", h->plant.flowerColour});
    items.push_back(plant);
    if (h->partUsed.given) {
      MediaItem part = Item("part", "bitmap/" + PartUsedName(picture), h->name);
      part.hints.push_back({"depth", depth == 8 ? "24" : "8"});
      part.hints.push_back({"kind", h->partUsed.kind});
      part.hints.push_back({"colour", h->partUsed.colour});
      // A leaf or flower taken alone is drawn in the plant's own shape.
      part.hints.push_back({"leaf", h->plant.leafShape});
      part.hints.push_back({"flower", h->plant.flowerShape});
      part.hints.push_back({"flowercolour", h->plant.flowerColour});
      items.push_back(part);
    }
    if (h->background.given) {
      MediaItem bg = Item("background", "bkgnd/" + picture, h->name);
      bg.hints.push_back({"depth", "8"});
      bg.hints.push_back({"pattern", h->background.pattern});
      bg.hints.push_back({"colour", h->background.colour});
      items.push_back(bg);
    }
  }
  for (int i = 0; i < kTextureCount; ++i) {
    const Texture* t = TextureAt(i);
    if (!t) continue;
    MediaItem tex = Item("texture", std::string("bkgnd/") + t->file, t->file);
    tex.hints.push_back({"depth", "8"});
    tex.hints.push_back({"name", t->name});
    items.push_back(tex);
  }
  for (const LabelRow& l : c.labels) {
    MediaItem label = Item("label", "labels/" + Lower(l.file), l.file);
    label.hints.push_back({"depth", PlantDepth(l.file) == 8 ? "8" : "24"});
    label.hints.push_back({"top", l.topText});
    label.hints.push_back({"bottom", l.bottomText});
    label.hints.push_back({"text", l.textColour ? "black" : "white"});
    label.hints.push_back({"colour", l.colour});
    label.hints.push_back({"style", l.style});
    items.push_back(label);
  }
  auto sound = [&](const EntryBase& e) {
    if (e.pronounce.empty()) return;
    MediaItem s{"sound", "sound/" + FirstMediaName(e.name, ".wav"), {}};
    s.hints.push_back({"say", e.pronounce});
    items.push_back(s);
  };
  for (const Herb* h : index.herbs) sound(*h);
  for (const Component* v : index.components) sound(*v);
  for (const Term* t : index.terms) sound(*t);
  MediaItem movie{"movie", "AVI/RIZUVED2.AVI", {}};
  movie.hints.push_back({"title", "Fernwise"});
  movie.hints.push_back({"subtitle", "Medicinal herbs and nutrition"});
  items.push_back(movie);
  return items;
}

std::string MediaListText(const std::vector<MediaItem>& items) {
  std::string out;
  for (const MediaItem& item : items) {
    out += item.kind + "|" + item.path;
    for (const auto& [key, value] : item.hints) out += "|" + key + "=" + value;
    out += "\n";
  }
  return out;
}
