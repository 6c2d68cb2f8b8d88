// The full-text search: an expression of terms joined by AND (a blank or
// '&') and OR ('|'), evaluated strictly from left to right, over every
// record of one hypertext file. The titles of the matching records go to
// the results list in file order; the terms go to the hypertext window's
// document, so that the entries opened next show them highlighted.
#pragma once

#include "hypertext/hyper_document.h"
#include "hypertext/hyperfile.h"
#include "tables/list_control.h"

inline constexpr int kMaxSearchTerms = 50;
inline constexpr int kSearchTermSize = 50;    // 49 characters and the terminator
inline constexpr int kSearchTitleSize = 200;  // 199 characters and the terminator

enum SearchOperator : unsigned char { kSearchAnd = 0, kSearchOr = 1 };

// The tables of the last search, shared by the whole program (one search
// runs at a time). The operator of term i (i >= 1) joins it to the result
// so far; that of term 0 is not used. The found flags are those of the
// record examined last; a term whose flag could not change that record's
// result was not looked for and has 0.
struct SearchTables {
  char terms[kMaxSearchTerms][kSearchTermSize] = {};
  unsigned char operators[kMaxSearchTerms] = {};
  unsigned char found[kMaxSearchTerms] = {};
  int termCount = 0;
  char title[kSearchTitleSize] = {};
};
SearchTables& TheSearchTables();

// Lower-cases the expression in place and parses it into the term and
// operator tables; returns the number of terms (0 for an empty or missing
// expression). Blanks separate terms; a term in double quotes runs to the
// closing quote, blanks included; '|' and '&' are operators only where they
// stand apart. Other control characters and bytes above 0x7F outside a
// term count as blanks. Terms past the 50th are dropped, and a term is cut
// to 49 characters.
int ParseSearchExpression(char* expression);

// Adds the titles of the records of the file loaded in reader that the
// terms and operators of TheSearchTables() select (as left by
// ParseSearchExpression); returns the number added.
int SearchRecords(ListControl& results, const HyperFile& reader);

// Searches the records of fileName (opened in reader, normally ViewReader())
// for the expression and adds the title of every match to results with
// AddString; the caller empties the list first. Returns the number of
// titles added. The expression is lower-cased in place. An empty expression
// returns 0 at once, leaving document and reader as they were; otherwise
// the terms become document's highlight terms (document may be null). A
// file that cannot be opened has no records: nothing is added.
int SearchFile(ListControl& results, HyperFile& reader, const char* fileName, char* expression,
               HyperDocument* document);

// As SearchFile, with the file at an explicit path (HyperFile::OpenPath).
int SearchFileAtPath(ListControl& results, HyperFile& reader, const char* path, char* expression,
                     HyperDocument* document);
