#include "content/problems.h"

#include <cstdarg>

void Problems::Add(Severity severity, const std::string& place, const std::string& text) {
  if (!seen_.insert(place + '\n' + text).second) return;
  all_.push_back({severity, place, text});
}

int Problems::Count(Severity severity) const {
  int n = 0;
  for (const Problem& p : all_)
    if (p.severity == severity) ++n;
  return n;
}

void Problems::Print(std::FILE* out) const {
  for (const Problem& p : all_) {
    const char* kind = p.severity == Severity::Warning ? "warning: " : "";
    std::fprintf(out, "%s: %s%s\n", p.place.c_str(), kind, p.text.c_str());
  }
}

std::string At(const std::string& file, int line) {
  if (line <= 0) return file;
  return file + ":" + std::to_string(line);
}

std::string Format(const char* format, ...) {
  char buffer[1024];
  va_list args;
  va_start(args, format);
  int n = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  if (n < 0) return std::string();
  if (static_cast<std::size_t>(n) < sizeof buffer) return std::string(buffer, n);
  std::string big(static_cast<std::size_t>(n) + 1, '\0');
  va_start(args, format);
  std::vsnprintf(big.data(), big.size(), format, args);
  va_end(args);
  big.resize(static_cast<std::size_t>(n));
  return big;
}

std::string Quoted(const std::string& name) { return "'" + name + "'"; }
