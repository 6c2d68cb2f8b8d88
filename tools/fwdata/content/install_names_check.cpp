// The name sources of a product line, synonym.fwd and genus.fwd: one line
// per herb, "Name,Name,...>Herb", read as the name indexes read them.
#include <set>

#include "content/install_check.h"
#include "content/source_text.h"

namespace {
constexpr std::size_t kIndexCapacity = 4000;  // names one index holds

void CheckSource(const InstallView& install, LineView* line, const char* file, Problems* problems) {
  std::string place = line->folder + "/" + file;
  std::string bytes;
  if (!ReadWholeFile(install.root + "/" + place, &bytes)) {
    problems->Warning(place, "missing: the herb list shows no such names");
    return;
  }
  CheckNameSourceText(bytes, place, line, problems);
}
}  // namespace

void CheckNameSourceText(const std::string& bytes, const std::string& place, LineView* line, Problems* problems) {
  std::vector<std::string> lines;
  Problems ascii;
  SplitSourceLines(bytes.data(), bytes.size(), place, &lines, &ascii);
  for (const Problem& p : ascii.All()) problems->Add(p.severity, p.place, p.text);
  std::size_t names = 0;
  std::set<std::string> herbsSeen, namesSeen;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& text = lines[i];
    std::string where = Format("line %zu: ", i + 1);
    if (text.empty()) continue;
    std::size_t gt = text.find('>');
    if (gt == std::string::npos) {
      problems->Error(place, where + "no '>' before the herb's name; the line is read as part of the next");
      continue;
    }
    if (text.find('>', gt + 1) != std::string::npos) problems->Error(place, where + "a stray '>' in the herb's name");
    std::string herb = Lower(Trim(text.substr(gt + 1)));
    if (!line->herbIds.count(herb)) problems->Error(place, where + "no herb " + Quoted(herb) + " in herbid.fwd; the line adds nothing");
    if (!herbsSeen.insert(herb).second) problems->Warning(place, where + "a second line for " + Quoted(herb) + ": only the first line's names show in its lists");
    int herbId = line->herbIds.count(herb) ? line->herbIds[herb] : 0;
    for (const std::string& raw : SplitTrimmed(text.substr(0, gt), ',')) {
      ++names;
      if (raw.empty()) {
        problems->Warning(place, where + "an empty name (never shown)");
        continue;
      }
      if (raw.size() > 35) problems->Warning(place, where + Quoted(raw) + " is longer than a hyperword (35 characters)");
      if (!namesSeen.insert(Lower(raw)).second) problems->Error(place, where + Quoted(raw) + " twice");
      if (line->herbIds.count(Lower(raw))) problems->Error(place, where + Quoted(raw) + " is the name of a herb");
      line->herbNames.emplace(Lower(raw), herbId);
    }
  }
  if (names > kIndexCapacity)
    problems->Error(place, Format("%zu names; the name index holds %zu", names, kIndexCapacity));
  else if (names == kIndexCapacity)
    problems->Warning(place, Format("%zu names: the prepared index file is only used below %zu, so every start parses the names",
                                    names, kIndexCapacity));
}

void CheckNameSources(const InstallView& install, LineView* line, Problems* problems) {
  CheckSource(install, line, "synonym.fwd", problems);
  CheckSource(install, line, "genus.fwd", problems);
}
