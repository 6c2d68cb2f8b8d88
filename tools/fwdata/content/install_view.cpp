#include "content/install_view.h"

#include <filesystem>
#include <system_error>

#include "content/source_text.h"
#include "base/reporter.h"
#include "tables/datafile.h"

namespace fs = std::filesystem;

int TableView::Column(const char* name) const {
  for (std::size_t i = 1; i < columns.size(); ++i)
    if (columns[i] == name) return static_cast<int>(i) - 1;
  return -1;
}

namespace {
template <class Table>
void Copy(Table& table, TableView* view) {
  table.Load();
  int columns = table.ColumnCount();
  view->loaded = columns > 0;
  view->binary = table.IsBinary();
  if (!view->loaded) return;
  view->columns.push_back(table.KeyColumnName() ? table.KeyColumnName() : "");
  for (int i = 0; i + 1 < columns; ++i) {
    const char* name = table.ColumnName(i);
    view->columns.push_back(name ? name : "");
  }
  for (int r = 0; r < table.RowCount(); ++r) {
    const char* key = table.GetText(r);
    view->keys.push_back(key ? key : "");
    std::vector<double> row;
    for (int i = 0; i + 1 < columns; ++i) row.push_back(static_cast<double>(table.GetValue(r, i)));
    view->values.push_back(std::move(row));
  }
}
}  // namespace

void LoadTableView(const std::string& hostPath, const std::string& place, int real, TableView* view,
                   Problems* problems) {
  *view = TableView();
  view->place = place;
  std::error_code ec;
  view->present = fs::is_regular_file(hostPath, ec) ? 1 : 0;
  if (!view->present) return;
  CapturingReporter captured;
  {
    ScopedReporter scope(&captured);
    if (real) {
      RealDataFile table("table", kOpenOptional);
      table.SetHostPath(hostPath.c_str());
      table.SetWritesBinaryCopy(0);
      Copy(table, view);
    } else {
      DataFile table("table", kOpenOptional);
      table.SetHostPath(hostPath.c_str());
      table.SetWritesBinaryCopy(0);
      Copy(table, view);
    }
  }
  for (const CapturingReporter::Message& m : captured.messages) {
    std::string text = m.text;
    for (char& c : text)
      if (c == '\n') c = ' ';
    problems->Error(place, "the table engine says: " + m.caption + ": " + text);
  }
  if (!view->loaded) problems->Error(place, "the table engine read no columns from it");
}

FolderListing::FolderListing(const std::string& hostFolder) {
  std::error_code ec;
  exists_ = fs::is_directory(hostFolder, ec) ? 1 : 0;
  fs::directory_iterator it(hostFolder, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    entries_.emplace(Lower(name), name);
  }
}

std::string FolderListing::Find(const std::string& name) const {
  auto it = entries_.find(Lower(name));
  return it == entries_.end() ? std::string() : it->second;
}
