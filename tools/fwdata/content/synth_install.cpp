#include "base/path_util.h"
#include "content/synth_install.h"

#include <filesystem>
#include <system_error>

#include "content/install_plan.h"
#include "content/install_writer.h"
#include "hypertext/scramble.h"
#include "base/settings.h"
#include "tables/datafile_core.h"

namespace fs = std::filesystem;

int LongTableBinaryForm(const std::string& header, const std::vector<std::string>& rows, int real,
                        const std::string& place, std::string* binary, Problems* problems) {
  if (rows.size() > 65535) {
    problems->Error(place, "more rows than the binary form counts");
    return 0;
  }
  // The key text of a row: up to its first comma.
  auto key = [&](std::size_t i) { return rows[i].substr(0, rows[i].find(',')); };
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start < rows.size() || parts.empty()) {
    std::size_t end = std::min(rows.size(), start + static_cast<std::size_t>(kTextRowLimit));
    // Back to a record boundary, so no record is split between parts.
    if (end < rows.size())
      while (end > start + 1 && key(end) == key(end - 1)) --end;
    std::string text = header + "\n";
    for (std::size_t i = start; i < end; ++i) text += rows[i] + "\n";
    std::string part;
    if (!TableBinaryForm(text, real, place, &part, problems)) return 0;
    parts.push_back(part);
    start = end;
    if (rows.empty()) break;
  }
  // Header: magic, row count, column count, the column names.
  std::size_t headerSize = 8;
  std::size_t columns = static_cast<unsigned char>(parts[0][6]) | (static_cast<unsigned char>(parts[0][7]) << 8);
  for (std::size_t c = 0; c < columns; ++c) headerSize = parts[0].find('\0', headerSize) + 1;
  *binary = parts[0];
  for (std::size_t p = 1; p < parts.size(); ++p) binary->append(parts[p], headerSize, std::string::npos);
  (*binary)[4] = static_cast<char>(rows.size() & 0xFF);
  (*binary)[5] = static_cast<char>((rows.size() >> 8) & 0xFF);
  return 1;
}

namespace {
std::string Num(int v, int width) {
  std::string s = std::to_string(v);
  while (static_cast<int>(s.size()) < width) s = "0" + s;
  return s;
}

// Names padded to the 35-character limit now and then, so the limit is met.
std::string HerbName(int i) {
  std::string n = "Herb " + Num(i, 4);
  if (i % 500 == 0) {
    n += " Longest";
    while (n.size() < 35) n += 'x';
  }
  return n;
}
std::string Underscored(std::string s) {
  for (char& c : s)
    if (c == ' ') c = '_';
  return s;
}
std::string Lowered(std::string s) {
  LowerInPlace(s);
  return s;
}

// Records of a hypertext file padded so the whole file reaches target bytes.
std::string PaddedRecords(const std::vector<std::string>& keys, const std::vector<std::string>& bodies, std::size_t target) {
  std::size_t base = 0;
  for (std::size_t i = 0; i < keys.size(); ++i) base += 1 + keys[i].size() + 1 + bodies[i].size() + 1;
  std::size_t spare = target > base ? target - base : 0;
  std::size_t each = keys.empty() ? 0 : spare / keys.size();
  std::size_t extra = keys.empty() ? 0 : spare % keys.size();
  static const char kFiller[] = "Plain words fill this entry to the size the reader is meant to hold. ";
  std::string out;
  out.reserve(target + 16);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    out += ">" + keys[i] + "\n" + bodies[i];
    std::size_t n = each + (i < extra ? 1 : 0);
    if (n) {
      // A filler line of n characters including its line end.
      std::string line;
      while (line.size() + 1 < n) line += kFiller[line.size() % (sizeof kFiller - 1)];
      while (!line.empty() && line.back() == ' ') line.back() = '.';
      out += line + "\n";
    } else {
      out += "";
    }
    out += "\n";
  }
  return out;
}

std::string Scrambled(std::string text) {
  if (!text.empty()) Scramble(text.data(), text.size());
  return text;
}
}  // namespace

int WriteSynthInstallation(const std::string& out, const SynthSizes& z, Problems* problems) {
  std::vector<PlannedFile> files;
  std::string line = std::string("data/") + kDefaultProductFile + "/";
  auto table = [&](const std::string& path, const std::string& text, int real) {
    std::string binary;
    if (TableBinaryForm(text, real, path, &binary, problems)) files.push_back({path, binary});
  };

  // Herbs: the first record takes the 299 rows a record holds; the rest share
  // what is left of the 65,535 rows.
  std::vector<std::string> herbRows;
  int rest = z.herbRows - kMaxRecordRows;
  for (int h = 1; h <= z.herbs; ++h) {
    int n = h == 1 ? kMaxRecordRows : rest / (z.herbs - 1) + ((h - 2) < rest % (z.herbs - 1) ? 1 : 0);
    for (int r = 0; r < n; ++r)
      herbRows.push_back(HerbName(h) + "," + std::to_string(h) + "," + std::to_string(1 + (h + r) % z.indications) + "," +
                         std::to_string(1 + r % 11) + "," + std::to_string(1 + (h * 7 + r) % z.regions) + "," +
                         std::to_string(1 + (h + 3 * r) % z.actions));
  }
  std::string herbBinary;
  if (LongTableBinaryForm("Herb,HerbID,IndID,SysID,RegID,ActID", herbRows, 0, line + "herbid.fwd", &herbBinary, problems))
    files.push_back({line + "herbid.fwd", herbBinary});

  // Regions in text form, at the text reader's row limit.
  std::string regions = "Region,RegID\n";
  for (int r = 1; r <= z.regions; ++r) regions += "Region " + Num(r, 5) + "," + std::to_string(r) + "\n";
  files.push_back({line + "regid.fwd", regions});

  std::string ind = "Indication\n", act = "Action\n", vit = "Component\n", dict = "Term\n";
  std::vector<std::string> termNames;
  for (int i = 1; i <= z.indications; ++i) ind += "Indication " + Num(i, 4) + "\n";
  for (int i = 1; i <= z.actions; ++i) act += "Action " + Num(i, 4) + "\n";
  for (int i = 1; i <= z.actions; ++i) termNames.push_back("Action " + Num(i, 4));
  for (int i = 1; i <= z.indications; ++i) termNames.push_back("Indication " + Num(i, 4));
  for (const std::string& t : termNames) dict += t + "\n";
  for (int i = 1; i <= z.components; ++i) vit += "Component " + Num(i, 4) + "\n";
  table(line + "indid.fwd", ind, 0);
  table(line + "actid.fwd", act, 0);
  table(line + "vitid.fwd", vit, 0);
  table("data/dictid.fwd", dict, 0);
  table(line + "labelid.fwd", "Label,Top,Bottom,TextColor\nlabel1.bmp,0.1,0.3,0\nlabel2.bmp,0.6,0.9,1\n", 1);

  static const char* const kNutrients[] = {"Vitamin A", "Vitamin C", "Vitamin D", "Vitamin E", "Thiamin",
                                           "Riboflavin", "Niacin", "Calcium", "Iron", "Zinc"};
  std::string rda = "Group";
  for (const char* n : kNutrients) rda += std::string(",") + n;
  rda += "\n";
  for (int r = 0; r < 17; ++r) {
    rda += "Group " + Num(r + 1, 2);
    for (int n = 0; n < 10; ++n) rda += "," + std::to_string(10 * (n + 1) + r);
    rda += "\n";
  }
  table(line + "rda.fwd", rda, 1);

  std::string products = "Product,HerbID,VitID,Label,Take,LPXID\n", nutrients = "Product,LPXID";
  for (const char* n : kNutrients) nutrients += std::string(",") + n;
  nutrients += "\n";
  std::vector<std::string> productKeys, productBodies;
  for (int p = 1; p <= z.products; ++p) {
    std::string name = "Product " + Num(p, 4);
    for (int r = 0; r < 2; ++r)
      products += name + "," + std::to_string(1 + (p + r) % z.herbs) + "," + std::to_string(1 + (p * 3 + r) % z.components) +
                  "," + std::to_string(p % 3) + ",2," + std::to_string(p) + "\n";
    nutrients += name + "," + std::to_string(p);
    for (int n = 0; n < 10; ++n) nutrients += "," + std::to_string((p + n) % 50) + ".5";
    nutrients += "\n";
    productKeys.push_back(Lowered(name));
    productBodies.push_back("Contains: \\H" + Underscored(HerbName(1 + p % z.herbs)) + " and \\VComponent_" +
                            Num(1 + p % z.components, 4) + ".\n");
  }
  table(line + "prodid.fwd", products, 0);
  table(line + "vitabdat.fwd", nutrients, 1);

  // Name sources: one synonym and one genus name per herb.
  std::string synonyms, genus;
  for (int h = 1; h <= z.herbs; ++h) {
    synonyms += "Synonym " + Num(h, 4) + ">" + HerbName(h) + "\n";
    genus += "Genus" + Num(h, 4) + " species>" + HerbName(h) + "\n";
  }
  files.push_back({line + "synonym.fwd", synonyms});
  files.push_back({line + "genus.fwd", genus});

  // Hypertext: herbs, components, dictionary and products.
  std::vector<std::string> keys, bodies;
  for (int h = 1; h <= z.herbs; ++h) {
    keys.push_back(Lowered(HerbName(h)));
    std::string body = "Synonyms: \\HSynonym_" + Num(h, 4) + "\n";
    body += "Genus Species: \\HGenus" + Num(h, 4) + "_species\n";
    body += "Indications: \\IIndication_" + Num(1 + h % z.indications, 4) + ", \\AAction_" + Num(1 + h % z.actions, 4) + ".\n";
    body += "Location: \\RRegion_" + Num(1 + h % z.regions, 5) + "\n";
    if (h == 1) {
      // More hyperwords than the view records in one pass.
      body += "Combinations:";
      for (int w = 0; w < z.crowdedHyperwords; ++w) body += " \\HHerb_" + Num(2 + w % (z.herbs - 1), 4);
      body += "\n";
    }
    bodies.push_back(body);
  }
  files.push_back({"data/HyprHerb.fwd", Scrambled(PaddedRecords(keys, bodies, z.hypertextBytes))});
  keys.clear();
  bodies.clear();
  for (int v = 1; v <= z.components; ++v) {
    keys.push_back("component " + Num(v, 4));
    bodies.push_back("Description: works with \\VComponent_" + Num(1 + v % z.components, 4) + ".\n");
  }
  files.push_back({"data/HyprVita.fwd", Scrambled(PaddedRecords(keys, bodies, z.hypertextBytes))});
  keys.clear();
  bodies.clear();
  for (const std::string& t : termNames) {
    keys.push_back(Lowered(t));
    bodies.push_back("A generated term that stands for " + t + ".\n");
  }
  files.push_back({"data/hyprdict.fwd", Scrambled(PaddedRecords(keys, bodies, z.hypertextBytes))});
  files.push_back({line + "hyprprod.fwd", Scrambled(PaddedRecords(productKeys, productBodies, z.hypertextBytes))});
  files.push_back({"data/bibliog.fwd", Scrambled("Bibliography\nGenerated for limit tests.\n")});

  if (problems->Count(Severity::Error)) return 0;
  std::error_code ec;
  for (const char* folder : {"labels", "sound", "bitmap", "bkgnd", "AVI"}) fs::create_directories(out + "/" + folder, ec);
  for (const PlannedFile& f : files)
    if (!WriteWholeFile(out + "/" + f.path, f.bytes)) {
      problems->Error(f.path, "cannot be written");
      return 0;
    }
  return 1;
}
