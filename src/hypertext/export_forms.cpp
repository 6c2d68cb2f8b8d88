#include "hypertext/export_forms.h"

#include <cstring>

#include "hypertext/layout_headings.h"

namespace {

constexpr const char* kRtfHeader =
    "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fnil MS Sans Serif;}{\\f1\\fnil\\fcharset2 "
    "Symbol;}{\\f2\\fswiss\\fprq2 System;}{\\f3\\fnil Times New Roman;}{\\f4\\fswiss\\fprq2 "
    "Arial;}}\n"
    "{\\colortbl\\red0\\green0\\blue0;}\n"
    "\\deflang1033\\pard\\plain\\f4\\fs24\\b\\ul ";
constexpr const char* kRtfPlain = "\\plain\\f4\\fs20 ";
constexpr const char* kRtfItalic = "\\plain\\f4\\fs20\\i ";
constexpr const char* kRtfUnderline = "\\plain\\f4\\fs20\\ul ";
constexpr const char* kRtfBold = "\\plain\\f4\\fs20\\b ";
constexpr const char* kRtfParagraph = "\r\n\\par ";
constexpr const char* kRtfClose = " }";

// Braces would open or close RTF groups; written as text they are escaped.
void AppendRtfChar(std::string& out, char c) {
  if (c == '{' || c == '}') out += '\\';
  out += c;
}

int RtfHeadingAfter(const char* nl) {
  int colon = RtfHeadingColon(nl);
  return colon > 0 && ClassifyHeading(nl + 1, colon) != HeadingKind::kNone;
}

}  // namespace

int RtfHeadingColon(const char* newline) {
  if (!newline || *newline != '\n') return -1;
  const char* line = newline + 1;
  const char* next = std::strchr(line, '\n');
  if (!next) return -1;
  const void* found = std::memchr(line, ':', static_cast<std::size_t>(next - line));
  if (!found) return -1;
  const char* colon = static_cast<const char*>(found);
  if (colon[1] != ' ' || colon - newline >= kRtfColonLimit) return -1;
  return static_cast<int>(colon - newline);
}

std::string PlainTextForm(const char* text) {
  std::string out;
  if (!text) return out;
  out.reserve(std::strlen(text) + std::strlen(text) / 8 + 16);
  for (const char* p = text; *p;) {
    char c = *p;
    if (c == '\\') {  // the code and any code directly after it
      ++p;
      if (*p) ++p;
      continue;
    }
    if (c == '_') out += ' ';
    else if (c == '\n') out += "\r\n";
    else out += c;
    ++p;
  }
  return out;
}

std::string RichTextForm(const char* text) {
  std::string out = kRtfHeader;
  if (!text) text = "";
  out.reserve(out.size() + 2 * std::strlen(text) + 64);
  const char* p = text;
  for (; static_cast<unsigned char>(*p) >= 0x20; ++p) {
    if (*p == '\\') out += '\\';
    AppendRtfChar(out, *p);
  }
  out += kRtfParagraph;
  out += kRtfPlain;

  int italic = 0;
  int heading = 0;
  int underline = 0;  // an underline opened by a code, not yet ended by \plain
  while (*p) {
    char c = *p;
    if (c == '\\') {
      char code = p[1];
      if (!code) break;  // a backslash at the very end
      p += 2;
      if (code == '~') {
        out += italic ? kRtfPlain : kRtfItalic;
        italic = !italic;
        underline = 0;
      } else if (code == '_') {
        // A second code ends the underlining, back to the style in force.
        if (underline) out += italic ? kRtfItalic : kRtfPlain;
        else out += kRtfUnderline;
        underline = !underline;
      } else if (code == '|') {
        out += kRtfPlain;
        underline = 0;
      }
      continue;
    }
    if (c == '_') {
      out += ' ';
    } else if (c == '\n') {
      out += kRtfParagraph;
      if (RtfHeadingAfter(p)) {
        out += kRtfBold;
        heading = 1;
        underline = 0;
      }
    } else if (c == ':' && p[1] == ' ' && heading) {
      out += ':';
      out += kRtfPlain;
      heading = 0;
      underline = 0;
    } else {
      AppendRtfChar(out, c);
    }
    ++p;
  }
  out += kRtfClose;
  return out;
}
