#include "search/full_text_search.h"

#include <cstring>

#include "search/find_word.h"

namespace {

// Outside a term: the blank, and the other control characters and bytes
// above 0x7F, which could neither start a term nor be stepped over
// otherwise. NUL ends the expression.
int IsGap(unsigned char c) { return c != 0 && (c <= 0x20 || c > 0x7F); }
// An unquoted term runs up to a blank, a control character or a byte above
// 0x7F; a quoted one up to the closing quote or a control character.
int EndsPlainTerm(unsigned char c) { return c <= 0x20 || c > 0x7F; }
int EndsQuotedTerm(unsigned char c) { return c < 0x20 || c > 0x7F || c == '"'; }
// A title line ends at the first control character or byte above 0x7F.
int EndsTitle(unsigned char c) { return c < 0x20 || c > 0x7F; }

const unsigned char* SkipGaps(const unsigned char* p) {
  while (IsGap(*p)) ++p;
  return p;
}

// One search's view of a term: its finder over the whole text of the
// records, none when the term can never be found (empty, or holding a '>',
// which no record's text does), and its first occurrence at or after the
// record it was last looked for in. Occurrences never cross a record's
// closing '>', so one found further on answers for every record up to it,
// and a term's searches together cross the text once.
struct TermCursor {
  WordFinder finder;
  int findable = 0;
  const char* next = nullptr;  // none yet; textEnd when there is no further occurrence
};

int Occurs(TermCursor& c, const char* start, const char* end, const char* textEnd) {
  if (!c.findable) return 0;
  if (!c.next || c.next < start) {
    c.next = c.finder.FindFrom(start);
    if (!c.next) c.next = textEnd;
  }
  return c.next < end;
}

// The record's first line without one trailing blank, cut to the title
// buffer, and never beyond the record's end.
void TakeTitle(const char* start, const char* end, char* title, std::size_t size) {
  std::size_t n = 0;
  while (start + n < end && !EndsTitle(static_cast<unsigned char>(start[n]))) ++n;
  if (n && start[n - 1] == ' ') --n;
  if (n > size - 1) n = size - 1;
  std::memcpy(title, start, n);
  title[n] = 0;
}

// Byte counts of a sample of the text, for choosing each term's anchor: 16
// slices of 128 bytes spread evenly over it, or the whole of a shorter text.
void SampleCounts(const char* begin, const char* end, unsigned* counts) {
  constexpr std::size_t kSlices = 16;
  constexpr std::size_t kSlice = 128;
  std::memset(counts, 0, 256 * sizeof *counts);
  const unsigned char* p = reinterpret_cast<const unsigned char*>(begin);
  const std::size_t size = static_cast<std::size_t>(end - begin);
  if (size <= kSlices * kSlice) {
    for (std::size_t i = 0; i < size; ++i) ++counts[p[i]];
    return;
  }
  const std::size_t step = size / kSlices;
  for (std::size_t s = 0; s < kSlices; ++s)
    for (std::size_t i = 0; i < kSlice; ++i) ++counts[p[s * step + i]];
}

// The record that holds position p: the last in [lo, hi) whose start is at
// or before it (that of lo is).
int RecordHolding(const HyperFile& reader, int lo, int hi, const char* p) {
  while (hi - lo > 1) {
    int mid = lo + (hi - lo) / 2;
    if (reader.RecordStart(mid) <= p) lo = mid;
    else hi = mid;
  }
  return lo;
}

}  // namespace

// Walks the records through the reader's record-start table. Each record's
// text runs from its start to the next '>' (the next record's start less
// one, or for the last record in the table the next '>' or the end of the
// text). Left to right, a term is looked for only when its flag can change
// the result: not after a false result for AND, not after a true one for OR.
//
// Each term's one-character skip runs on its rarest character (ChooseAnchor
// on a sample of the text) rather than always on its first: the answers are
// the same, and a term's rarest character mostly leaves memchr far fewer
// candidates to stop at than its first (every 's' in the text for "sore").
//
// Term 0 and the OR terms decide where a false record may be followed by a
// true one: a record none of them occurs in is false whatever the AND terms
// say. So after a false record whose cursors of those terms are all known
// and beyond it, the walk goes straight to the record that holds the
// nearest of them; the records in between are false.
int SearchRecords(ListControl& results, const HyperFile& reader) {
  SearchTables& t = TheSearchTables();
  const int records = reader.RecordCount();
  const int count = t.termCount < kMaxSearchTerms ? t.termCount : kMaxSearchTerms;
  if (records <= 0 || count <= 0) return 0;
  const char* first = reader.RecordStart(0);
  const char* last = reader.RecordStart(records - 1);
  if (!first || !last) return 0;
  // The reader ends its text with a NUL.
  const char* textEnd = last + std::strcspn(last, ">");
  TermCursor cursors[kMaxSearchTerms];
  unsigned counts[256];
  int sampled = 0;
  for (int i = 0; i < count; ++i) {
    const char* term = t.terms[i];
    const void* nul = std::memchr(term, 0, kSearchTermSize);
    std::size_t length = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - term) : kSearchTermSize;
    if (!length || std::memchr(term, '>', length)) continue;
    if (length > 1 && !sampled) {
      SampleCounts(first, textEnd, counts);
      sampled = 1;
    }
    std::size_t anchor = length > 1 ? ChooseAnchor(term, length, counts) : 0;
    cursors[i].finder = WordFinder(first, textEnd, term, length, anchor);
    cursors[i].findable = 1;
  }
  int added = 0;
  const char* start = first;
  for (int r = 0; r < records;) {
    const char* nextStart = r + 1 < records ? reader.RecordStart(r + 1) : nullptr;
    const char* end = nextStart ? nextStart - 1 : textEnd;
    int result = 0;
    for (int i = 0; i < count; ++i) {
      if (i > 0 && (t.operators[i] == kSearchOr) == (result != 0)) {
        t.found[i] = 0;
        continue;
      }
      // Looked for: (true AND flag) and (false OR flag) are both the flag.
      result = Occurs(cursors[i], start, end, textEnd);
      t.found[i] = static_cast<unsigned char>(result);
    }
    if (result) {
      TakeTitle(start, end, t.title, sizeof t.title);
      if (results.AddString(t.title) >= 0) ++added;
    }
    if (!nextStart) break;
    const char* nearest = textEnd;
    int known = !result;
    for (int i = 0; known && i < count; ++i) {
      if (!cursors[i].findable || (i > 0 && t.operators[i] != kSearchOr)) continue;
      const char* next = cursors[i].next;
      if (!next || next < start) known = 0;
      else if (next < nearest) nearest = next;
    }
    if (known && nearest >= textEnd) break;
    if (known && nearest >= nextStart) {
      r = RecordHolding(reader, r + 1, records, nearest);
      start = reader.RecordStart(r);
    } else {
      ++r;
      start = nextStart;
    }
  }
  return added;
}

namespace {

int Search(ListControl& results, HyperFile& reader, const char* name, int byPath, char* expression,
           HyperDocument* document) {
  if (!expression || !*expression) return 0;
  int count = ParseSearchExpression(expression);
  if (document) {
    SearchTables& t = TheSearchTables();
    const char* terms[kMaxSearchTerms];
    for (int i = 0; i < count; ++i) terms[i] = t.terms[i];
    document->SetHighlights(count, terms);
  }
  // A file that does not open leaves the reader without records; a missing
  // name must not search whatever the reader held before.
  int opened = name && (byPath ? reader.OpenPath(name) : reader.Open(name));
  if (!opened) return 0;
  return SearchRecords(results, reader);
}

}  // namespace

SearchTables& TheSearchTables() {
  static SearchTables tables;
  return tables;
}

int ParseSearchExpression(char* expression) {
  SearchTables& t = TheSearchTables();
  t.termCount = 0;
  if (!expression) return 0;
  for (char* c = expression; *c; ++c) *c = static_cast<char>(FoldCase(static_cast<unsigned char>(*c)));
  const unsigned char* p = reinterpret_cast<const unsigned char*>(expression);
  unsigned char op = kSearchAnd;
  while (*p && t.termCount < kMaxSearchTerms) {
    p = SkipGaps(p);
    const int quoted = *p == '"';
    if (quoted) ++p;
    const unsigned char* start = p;
    while (!(quoted ? EndsQuotedTerm(*p) : EndsPlainTerm(*p))) ++p;
    // The whole term is stepped over; the slot keeps what fits.
    std::size_t n = static_cast<std::size_t>(p - start);
    if (n > kSearchTermSize - 1) n = kSearchTermSize - 1;
    char* slot = t.terms[t.termCount];
    std::memcpy(slot, start, n);
    slot[n] = 0;
    t.operators[t.termCount] = op;
    ++t.termCount;
    if (quoted && *p == '"') ++p;
    p = SkipGaps(p);
    op = kSearchAnd;
    if (*p == '|') {
      op = kSearchOr;
      ++p;
    } else if (*p == '&') {
      ++p;
    }
  }
  t.operators[0] = kSearchAnd;
  return t.termCount;
}

int SearchFile(ListControl& results, HyperFile& reader, const char* fileName, char* expression,
               HyperDocument* document) {
  return Search(results, reader, fileName, 0, expression, document);
}

int SearchFileAtPath(ListControl& results, HyperFile& reader, const char* path, char* expression,
                     HyperDocument* document) {
  return Search(results, reader, path, 1, expression, document);
}
