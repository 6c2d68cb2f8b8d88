// The problems found in content sources or in an installation, each tied to
// the place it was found ("herbs/aloe.txt:12", "data/HyprHerb.fwd: record
// 'aloe'"), printed one per line as "PLACE: TEXT".
#pragma once

#include <cstdio>
#include <set>
#include <string>
#include <vector>

enum class Severity {
  Error,    // the file breaks a rule of its format or a limit of the program
  Pending,  // refers to an entry that is not written yet; the build goes on
  Warning,  // allowed, but probably not what was meant
};

struct Problem {
  Severity severity;
  std::string place;
  std::string text;
};

class Problems {
 public:
  // Adds a problem; one already added (same place and text) is not repeated.
  void Add(Severity severity, const std::string& place, const std::string& text);
  void Error(const std::string& place, const std::string& text) { Add(Severity::Error, place, text); }
  void Pending(const std::string& place, const std::string& text) { Add(Severity::Pending, place, text); }
  void Warning(const std::string& place, const std::string& text) { Add(Severity::Warning, place, text); }

  int Count(Severity severity) const;
  const std::vector<Problem>& All() const { return all_; }
  // Prints every problem: errors and pending ones as "PLACE: TEXT", warnings
  // as "PLACE: warning: TEXT".
  void Print(std::FILE* out) const;

 private:
  std::vector<Problem> all_;
  std::set<std::string> seen_;  // the same problem found twice is reported once
};

// "file:line", or just the file when line is 0.
std::string At(const std::string& file, int line);
// printf-style formatting into a string.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Puts a name in single quotes for messages.
std::string Quoted(const std::string& name);
