#include "base/path_util.h"
#include "content/source_text.h"

#include <cstdio>

void SplitSourceLines(const char* bytes, std::size_t size, const std::string& shownPath,
                      std::vector<std::string>* lines, Problems* problems) {
  lines->clear();
  std::size_t start = 0;
  int lineNumber = 0;
  while (start < size) {
    std::size_t end = start;
    while (end < size && bytes[end] != '\n') ++end;
    ++lineNumber;
    std::size_t stop = end;
    if (stop > start && bytes[stop - 1] == '\r') --stop;  // CR LF
    std::string line(bytes + start, stop - start);
    int reported = 0;
    for (std::size_t i = 0; i < line.size() && reported < 3; ++i) {
      unsigned char c = static_cast<unsigned char>(line[i]);
      if (c >= 0x20 && c <= 0x7E) continue;
      ++reported;
      const char* what = c == '\t' ? "a tab" : c == '\r' ? "a carriage return" :
                         c > 0x7E ? "a byte above 126" : "a control character";
      problems->Error(At(shownPath, lineNumber),
                      Format("column %zu: %s (0x%02X); only printable ASCII is allowed", i + 1, what, c));
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    lines->push_back(std::move(line));
    start = end + 1;
  }
}

int ReadWholeFile(const std::string& hostPath, std::string* bytes) {
  bytes->clear();
  std::FILE* file = std::fopen(hostPath.c_str(), "rb");
  if (!file) return 0;
  char chunk[65536];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes->append(chunk, n);
  int ok = !std::ferror(file);
  std::fclose(file);
  return ok;
}

int ReadSourceFile(const std::string& hostPath, const std::string& shownPath,
                   std::vector<std::string>* lines, Problems* problems) {
  std::string bytes;
  if (!ReadWholeFile(hostPath, &bytes)) {
    problems->Error(shownPath, "cannot be read");
    return 0;
  }
  SplitSourceLines(bytes.data(), bytes.size(), shownPath, lines, problems);
  return 1;
}

std::string Trim(const std::string& text) {
  std::size_t a = 0, b = text.size();
  while (a < b && text[a] == ' ') ++a;
  while (b > a && text[b - 1] == ' ') --b;
  return text.substr(a, b - a);
}

std::vector<std::string> SplitTrimmed(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (;;) {
    std::size_t at = text.find(separator, start);
    pieces.push_back(Trim(text.substr(start, at == std::string::npos ? std::string::npos : at - start)));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return pieces;
}

std::string Lower(const std::string& text) {
  std::string out = text;
  LowerInPlace(out);
  return out;
}

int CompareLower(const std::string& a, const std::string& b) {
  std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char ca = static_cast<unsigned char>(LowerAscii(a[i]));
    const unsigned char cb = static_cast<unsigned char>(LowerAscii(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}
