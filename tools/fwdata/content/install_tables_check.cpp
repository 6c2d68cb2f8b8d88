// The tables of one product line: columns, records, id columns pointing at
// rows, names within the limits of the lists and hyperwords.
#include <cmath>
#include <set>

#include "content/install_check.h"
#include "content/source_text.h"
#include "tables/datafile_core.h"

namespace {
std::string Row(const TableView& t, int r) {
  return Format("row %d (%s)", r + 1, Quoted(t.keys[static_cast<std::size_t>(r)]).c_str());
}

// The columns the program names must be there.
int RequireColumns(const TableView& t, std::initializer_list<const char*> names, Problems* problems) {
  if (!t.loaded) return 0;
  int ok = 1;
  for (const char* n : names)
    if (t.Column(n) < 0) {
      problems->Error(t.place, Format("no column %s", Quoted(n).c_str()));
      ok = 0;
    }
  return ok;
}

void CheckRowLimit(const TableView& t, Problems* problems) {
  if (!t.loaded) return;
  if (!t.binary) {
    // More rows than the text reader keeps come back as its message.
    problems->Warning(t.place, "in text form; the installation ships tables in binary form");
  }
}

// Consecutive rows with one key text form a record; a record the list
// shows twice, or one longer than a binary record holds, is an error.
void CheckRecords(const TableView& t, Problems* problems) {
  std::set<std::string> seen;
  for (int r = 0; r < t.Rows();) {
    int n = 1;
    while (r + n < t.Rows() && t.keys[static_cast<std::size_t>(r + n)] == t.keys[static_cast<std::size_t>(r)]) ++n;
    if (!seen.insert(Lower(t.keys[static_cast<std::size_t>(r)])).second)
      problems->Error(t.place, Row(t, r) + ": the name occurs in two records");
    if (!t.binary && n > kMaxRecordRows) problems->Error(t.place, Row(t, r) + Format(": a record of %d rows (at most %d)", n, kMaxRecordRows));
    r += n;
  }
}

void CheckNames(const TableView& t, std::size_t maxChars, Problems* problems) {
  for (int r = 0; r < t.Rows(); ++r) {
    const std::string& k = t.keys[static_cast<std::size_t>(r)];
    if (k.empty()) problems->Error(t.place, Format("row %d: an empty name", r + 1));
    else if (k.size() > maxChars) problems->Error(t.place, Row(t, r) + Format(": %zu characters (at most %zu)", k.size(), maxChars));
    if (k.find('_') != std::string::npos || k.find('\\') != std::string::npos || k.find('>') != std::string::npos)
      problems->Error(t.place, Row(t, r) + ": a name may not hold '_', '\\' or '>'");
  }
}

// Values of an id column must name a row of the target: 0 (none) or 1 to
// its row count.
void CheckIdColumn(const TableView& t, const char* column, const TableView& target, const char* targetFile,
                   Problems* problems) {
  int c = t.Column(column);
  if (c < 0 || !target.loaded) return;
  for (int r = 0; r < t.Rows(); ++r) {
    double v = t.values[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    if (v > target.Rows())
      problems->Error(t.place, Row(t, r) + Format(": %s %g is no row of %s (it has %d)", column, v, targetFile, target.Rows()));
  }
}

std::map<std::string, int> NameRows(const TableView& t) {
  std::map<std::string, int> out;
  for (int r = 0; r < t.Rows(); ++r) out.emplace(Lower(t.keys[static_cast<std::size_t>(r)]), r + 1);
  return out;
}
}  // namespace

void CheckLineTables(const InstallView&, LineView* line, Problems* problems) {
  for (TableView* t : {&line->herb, &line->region, &line->indication, &line->action, &line->dictionary, &line->product,
                       &line->component, &line->label, &line->nutrient, &line->rda})
    CheckRowLimit(*t, problems);

  // Herbs: one record per herb, one HerbID per record.
  const TableView& herb = line->herb;
  if (RequireColumns(herb, {"HerbID", "IndID", "SysID", "RegID", "ActID"}, problems)) {
    CheckRecords(herb, problems);
    CheckNames(herb, 35, problems);
    int id = herb.Column("HerbID");
    std::map<int, std::string> owner;
    for (int r = 0; r < herb.Rows(); ++r) {
      int v = static_cast<int>(herb.values[static_cast<std::size_t>(r)][static_cast<std::size_t>(id)]);
      const std::string& k = herb.keys[static_cast<std::size_t>(r)];
      if (v == 0) problems->Error(herb.place, Row(herb, r) + ": HerbID 0");
      auto [it, fresh] = owner.emplace(v, k);
      if (!fresh && it->second != k)
        problems->Error(herb.place, Row(herb, r) + Format(": HerbID %d is also the id of %s", v, Quoted(it->second).c_str()));
      auto [hit, first] = line->herbIds.emplace(Lower(k), v);
      if (!first && hit->second != v) problems->Error(herb.place, Row(herb, r) + ": two HerbIDs in one record");
    }
    CheckIdColumn(herb, "IndID", line->indication, "indid.fwd", problems);
    CheckIdColumn(herb, "ActID", line->action, "actid.fwd", problems);
    int reg = herb.Column("RegID");
    std::set<int> regionIds;
    int regIdColumn = line->region.Column("RegID");
    if (regIdColumn >= 0)
      for (const auto& row : line->region.values) regionIds.insert(static_cast<int>(row[static_cast<std::size_t>(regIdColumn)]));
    if (line->region.loaded)
      for (int r = 0; r < herb.Rows(); ++r) {
        int v = static_cast<int>(herb.values[static_cast<std::size_t>(r)][static_cast<std::size_t>(reg)]);
        if (v && !regionIds.count(v)) problems->Error(herb.place, Row(herb, r) + Format(": RegID %d is no RegID of regid.fwd", v));
      }
  }
  for (const auto& [name, id] : line->herbIds) line->herbNames.emplace(name, id);

  if (RequireColumns(line->region, {"RegID"}, problems)) {
    CheckNames(line->region, 35, problems);
    CheckRecords(line->region, problems);
    std::set<int> ids;
    int c = line->region.Column("RegID");
    for (int r = 0; r < line->region.Rows(); ++r) {
      int v = static_cast<int>(line->region.values[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
      if (v == 0 || !ids.insert(v).second) problems->Error(line->region.place, Row(line->region, r) + Format(": RegID %d is 0 or used twice", v));
    }
  }
  for (TableView* t : {&line->indication, &line->action, &line->component, &line->dictionary}) {
    CheckNames(*t, 35, problems);
    CheckRecords(*t, problems);
  }
  line->indications = NameRows(line->indication);
  line->actions = NameRows(line->action);
  line->regions = NameRows(line->region);
  line->components = NameRows(line->component);
  line->terms = NameRows(line->dictionary);
  // Every indication and action pops up its dictionary definition.
  if (line->dictionary.loaded)
    for (const TableView* t : {&line->indication, &line->action})
      for (int r = 0; r < t->Rows(); ++r)
        if (!line->terms.count(Lower(t->keys[static_cast<std::size_t>(r)])))
          problems->Error(t->place, Row(*t, r) + ": no row of dictid.fwd (the definition pop-up finds nothing)");

  // Labels: the band where the product name goes.
  const TableView& label = line->label;
  if (RequireColumns(label, {"Top", "Bottom", "TextColor"}, problems)) {
    int top = label.Column("Top"), bottom = label.Column("Bottom"), colour = label.Column("TextColor");
    for (int r = 0; r < label.Rows(); ++r) {
      const std::vector<double>& v = label.values[static_cast<std::size_t>(r)];
      double t = v[static_cast<std::size_t>(top)], b = v[static_cast<std::size_t>(bottom)];
      if (!(t >= 0 && t < b && b <= 1)) problems->Error(label.place, Row(label, r) + Format(": Top %g and Bottom %g must lie 0 <= Top < Bottom <= 1", t, b));
      double c = v[static_cast<std::size_t>(colour)];
      if (c != 0 && c != 1) problems->Warning(label.place, Row(label, r) + Format(": TextColor %g (0 white, 1 black)", c));
    }
  }

  // Products: ids of herbs, components and labels; the nutrient row.
  const TableView& product = line->product;
  const TableView& nutrient = line->nutrient;
  int lpxNutrient = nutrient.Column("LPXID");
  if (nutrient.loaded && lpxNutrient != 0) problems->Error(nutrient.place, "the first value column must be 'LPXID'");
  if (product.present && RequireColumns(product, {"HerbID", "VitID", "Label", "Take", "LPXID"}, problems)) {
    CheckRecords(product, problems);
    CheckNames(product, 32, problems);
    CheckIdColumn(product, "VitID", line->component, "vitid.fwd", problems);
    CheckIdColumn(product, "Label", label, "labelid.fwd", problems);
    std::set<int> herbIds;
    for (const auto& [name, id] : line->herbIds) herbIds.insert(id);
    int h = product.Column("HerbID"), lpx = product.Column("LPXID");
    std::map<int, std::string> nutrientRows;
    if (lpxNutrient >= 0)
      for (int r = 0; r < nutrient.Rows(); ++r) {
        int v = static_cast<int>(nutrient.values[static_cast<std::size_t>(r)][static_cast<std::size_t>(lpxNutrient)]);
        if (!nutrientRows.emplace(v, nutrient.keys[static_cast<std::size_t>(r)]).second)
          problems->Error(nutrient.place, Row(nutrient, r) + Format(": LPXID %d twice", v));
      }
    for (int r = 0; r < product.Rows(); ++r) {
      const std::vector<double>& v = product.values[static_cast<std::size_t>(r)];
      int herbId = static_cast<int>(v[static_cast<std::size_t>(h)]);
      if (herbId && line->herb.loaded && !herbIds.count(herbId))
        problems->Error(product.place, Row(product, r) + Format(": HerbID %d is no herb of herbid.fwd", herbId));
      int id = static_cast<int>(v[static_cast<std::size_t>(lpx)]);
      auto it = nutrientRows.find(id);
      if (nutrient.loaded && lpxNutrient >= 0) {
        if (it == nutrientRows.end())
          problems->Error(product.place, Row(product, r) + Format(": LPXID %d has no row in vitabdat.fwd", id));
        else if (it->second != product.keys[static_cast<std::size_t>(r)])
          problems->Error(product.place, Row(product, r) + Format(": LPXID %d is the nutrient row of %s", id, Quoted(it->second).c_str()));
      }
    }
  }

  // The allowance grid: 17 population rows, each header the beginning of
  // exactly one nutrient column.
  const TableView& rda = line->rda;
  if (rda.loaded) {
    if (rda.Rows() != 17) problems->Error(rda.place, Format("%d rows; the calculator reads exactly 17", rda.Rows()));
    if (nutrient.loaded)
      for (std::size_t j = 1; j < rda.columns.size(); ++j) {
        const std::string& head = rda.columns[j];
        int matches = 0;
        for (std::size_t c = 2; c < nutrient.columns.size(); ++c)
          if (nutrient.columns[c].size() >= head.size() && CompareLower(nutrient.columns[c].substr(0, head.size()), head) == 0)
            ++matches;
        if (matches != 1)
          problems->Error(rda.place, Format("column %s begins %d nutrient columns of vitabdat.fwd (it must begin one)",
                                            Quoted(head).c_str(), matches));
      }
  }
}
