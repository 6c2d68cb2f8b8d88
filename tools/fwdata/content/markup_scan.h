// What the view will make of one line of marked-up text: its hyperwords as
// the layout records them, codes it does not know, hyperword endings that
// would become part of the word, and whether the line is drawn as a heading.
// Used on content bodies and on the records of an installation alike.
#pragma once

#include <string>
#include <vector>

#include "content/problems.h"
#include "hypertext/layout_headings.h"

struct HyperWordUse {
  char type = 0;         // the code letter as written
  std::string written;   // after the code letter up to the next blank
  std::string recorded;  // what the layout records: one closing character < '0' dropped
  std::string name;      // recorded with underscores read as blanks
  int column = 0;        // 1-based column of the backslash
};

struct MarkupIssue {
  Severity severity;
  int column;  // 1-based; 0 for the whole line
  std::string text;
};

// Scans one line. Hyperwords with a usable name go to words (also those with
// issues about their ending, so a count of hyperwords stays right).
void ScanMarkupLine(const std::string& line, std::vector<HyperWordUse>* words,
                    std::vector<MarkupIssue>* issues);

// The layout's heading rule applied to one line as the reader hands it out
// (with a blank before its line end): the kind, the candidate text through
// the colon, and whether the candidate is one whole heading of the lists
// rather than a piece of one.
HeadingKind LineHeadingOf(const std::string& line, std::string* candidate, int* whole);

// Whether text is one of the headings the content may use (the documented
// headings and warning headings).
int IsDocumentedHeading(const std::string& text);

// Counts "\~" codes; an odd count leaves italics on after the entry.
int CountItalicCodes(const std::string& line);

inline constexpr int kMaxHyperWordChars = 35;
