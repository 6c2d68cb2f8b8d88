#include "content/markup_scan.h"

#include <cstring>

namespace {
const char* const kDocumented[] = {
    "Synonyms:", "Family:", "Genus Species:", "Type:", "Part Used:", "Location:", "Actions:",
    "Indications:", "Nutrients:", "Preparation & Dosages:", "Note:", "Specific indications:",
    "Combinations:", "Dose:", "Recommendation:", "Uses:", "Preparation:", "Source:",
    "Structure:", "Functions:", "Safety:", "Description:", "Typical Analysis:", "Class:",
    "Order:", "Contains:", "Homeopathy:", "Signs of Deficiency:", "Signs of Toxicity:", "RDA:",
    "Application:", "Excipients:", "Oral Doses:", "Large Doses:", "Warnings:", "Warning:",
    "Contraindications:", "Drug Interactions:", "Side Effects:", nullptr};

// Whether text is one whole item of a colon-ended list.
int WholeItem(const char* list, const std::string& text) {
  const char* p = list;
  while (*p) {
    const char* colon = std::strchr(p, ':');
    if (!colon) break;
    std::size_t n = static_cast<std::size_t>(colon - p) + 1;
    if (n == text.size() && std::strncmp(p, text.c_str(), n) == 0) return 1;
    p = colon + 1;
  }
  return 0;
}

int IsClosing(char c) { return c == ',' || c == '.' || c == ')' || c == '!' || c == '\''; }
int IsWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-' || c == '\'';
}
}  // namespace

int IsDocumentedHeading(const std::string& text) {
  for (const char* const* h = kDocumented; *h; ++h)
    if (text == *h) return 1;
  return 0;
}

HeadingKind LineHeadingOf(const std::string& line, std::string* candidate, int* whole) {
  candidate->clear();
  *whole = 0;
  std::string shown = line + " ";  // the reader puts a blank before every line end
  int colon = HeadingColon(shown.c_str(), kLayoutColonLimit);
  if (colon < 0) return HeadingKind::kNone;
  *candidate = shown.substr(0, static_cast<std::size_t>(colon) + 1);
  HeadingKind kind = ClassifyHeading(candidate->c_str(), colon + 1);
  if (kind != HeadingKind::kNone)
    *whole = WholeItem(kHeadingList, *candidate) || WholeItem(kWarningList, *candidate);
  return kind;
}

int CountItalicCodes(const std::string& line) {
  int n = 0;
  for (std::size_t i = 0; i + 1 < line.size(); ++i)
    if (line[i] == '\\') {
      if (line[i + 1] == '~') ++n;
      ++i;
    }
  return n;
}

void ScanMarkupLine(const std::string& line, std::vector<HyperWordUse>* words,
                    std::vector<MarkupIssue>* issues) {
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] != '\\') {
      ++i;
      continue;
    }
    int column = static_cast<int>(i) + 1;
    if (i + 1 >= line.size()) {
      issues->push_back({Severity::Error, column, "a backslash at the end of the line"});
      return;
    }
    char code = line[i + 1];
    i += 2;
    if (code == '~' || code == '_' || code == '|') continue;
    if (std::strchr("hirav", code)) {
      issues->push_back({Severity::Error, column, Format("\\%c: write the code letter in upper case (\\%c)", code, code - 32)});
      // Scanned as a hyperword all the same, so its word is checked too.
    } else if (!std::strchr("HIRAV", code)) {
      issues->push_back({Severity::Error, column, Format("\\%c is no markup code (only \\H \\I \\R \\A \\V \\~ \\_ \\|)", code)});
      continue;
    }
    std::size_t end = line.find(' ', i);
    if (end == std::string::npos) end = line.size();
    HyperWordUse use;
    use.type = code;
    use.column = column;
    use.written = line.substr(i, end - i);
    i = end;
    if (use.written.empty()) {
      issues->push_back({Severity::Error, column, Format("\\%c is followed by no word", code)});
      continue;
    }
    std::size_t slash = use.written.find('\\');
    if (slash != std::string::npos) {
      issues->push_back({Severity::Error, column, "hyperword " + Quoted(use.written) +
                                                       ": nothing may touch its end (put a blank before the next code)"});
      use.written = use.written.substr(0, slash);
      if (use.written.empty()) continue;
    }
    use.recorded = use.written;
    char last = use.recorded.back();
    if (static_cast<unsigned char>(last) < '0') {
      if (!IsClosing(last))
        issues->push_back({Severity::Error, column, "hyperword " + Quoted(use.written) + " ends in " +
                                                         Quoted(std::string(1, last)) + " (only one of , . ) ! ' may close it)"});
      use.recorded.pop_back();
    }
    if (use.recorded.empty()) continue;
    char before = use.recorded.back();
    if (!IsWordChar(before) || before == '\'' || before == '-') {
      issues->push_back({Severity::Error, column, "hyperword " + Quoted(use.written) + ": " +
                                                       Quoted(std::string(1, before)) + " would become part of the word"});
    } else {
      for (char c : use.recorded)
        if (!IsWordChar(c)) {
          issues->push_back({Severity::Error, column, "hyperword " + Quoted(use.written) + ": " +
                                                           Quoted(std::string(1, c)) + " inside the word"});
          break;
        }
    }
    if (use.recorded.size() > static_cast<std::size_t>(kMaxHyperWordChars))
      issues->push_back({Severity::Error, column, Format("hyperword '%s' has %zu characters (at most %d)",
                                                         use.written.c_str(), use.recorded.size(), kMaxHyperWordChars)});
    use.name = use.recorded;
    for (char& c : use.name)
      if (c == '_') c = ' ';
    words->push_back(use);
  }
}
