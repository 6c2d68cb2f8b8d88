// fwdata check INSTALL: validates an installation the way the program
// reads it (tables through the table engine, hypertext files through the
// hypertext reader, bitmaps through the bitmap reader, media names through
// the program's name rules) and reports every problem at its place.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/install_view.h"
#include "content/problems.h"

struct InstallCheckOptions {
  std::string install;  // host path
  int media = 1;        // check pictures, sounds, labels, textures and the movie
};

void CheckInstallation(const InstallCheckOptions& options, Problems* problems);

// What the checks of one product line folder share.
struct LineView {
  std::string code;
  std::string folder;  // "data/LARKSPUR"
  TableView herb, region, indication, action, dictionary, product, component, label, nutrient, rda;
  // Lower-cased names the hyperwords may name.
  std::map<std::string, int> herbNames;     // herb list: herbs, synonyms, genus names -> HerbID (0 for unknown)
  std::map<std::string, int> herbIds;       // herb name -> HerbID
  std::map<std::string, int> indications, actions, regions, components, terms;
};

struct InstallView {
  std::string root;  // host path
  std::vector<std::unique_ptr<LineView>> lines;
  LineView* main = nullptr;  // the default line, else the first
};

// The parts of the check, each in its own file.
void CheckLineTables(const InstallView& install, LineView* line, Problems* problems);
void CheckNameSources(const InstallView& install, LineView* line, Problems* problems);
// One name source's text ("Name,Name>Herb" lines) against the line's herbs;
// adds its names to line->herbNames.
void CheckNameSourceText(const std::string& bytes, const std::string& place, LineView* line, Problems* problems);
void CheckHypertextFiles(const InstallView& install, Problems* problems);
void CheckMedia(const InstallView& install, Problems* problems);
void CheckShortNames(const InstallView& install, Problems* problems);
