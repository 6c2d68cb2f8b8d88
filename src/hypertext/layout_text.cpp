#include "hypertext/layout_text.h"

#include <cstring>

#include "hypertext/hyper_word.h"
#include "hypertext/layout_draw.h"
#include "hypertext/layout_headings.h"
#include "hypertext/layout_state.h"
#include "hypertext/print_footer.h"
#include "base/reporter.h"
#include "base/settings.h"

namespace {

constexpr int kMaxFontHeight = 1000;  // anything larger is a damaged option
constexpr int kMaxMetric = 4096;

// A pass never runs inside another (they share the state below).
int g_passRunning = 0;
// A hyperword as shown: underscores become blanks. As long as any text.
char g_shownWord[kHyperTextSize];

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

enum class PassKind { kBuild, kPaint, kPrint };

class LayoutPass {
 public:
  LayoutPass(Surface& surface, HyperDocument& document, PassKind kind, const SurfaceRect* picture)
      : s_(surface), doc_(document), kind_(kind), picture_(picture) {}

  int Run();
  int Overflow() const { return overflow_; }

 private:
  int SetUp();
  void ChooseStart();
  void LineLoop();
  void WindUp();

  void ApplyCode(char code, int codePos);
  int HyperWordStep(int wordStart, int wordEnd);
  // Ends the current line: draws the run up to runEnd, rules the title,
  // picks the next line's font and colour and starts it at next. Returns 0
  // when the line cap ends the pass.
  int EndLine(int runEnd, int next, int newline);
  void FlushRun(int runEnd);
  void RecordLine();
  void StopHere();

  int Wrap() const;
  SurfaceFont Body() const { return italic_ ? SurfaceFont::kItalic : SurfaceFont::kNormal; }
  int Draws() const { return kind_ != PassKind::kBuild; }
  int LineTop() const { return line_ * st_.lineHeight; }
  int Measure(const char* text, int length) { return s_.MeasureText(st_.font, text, length).cx; }

  Surface& s_;
  HyperDocument& doc_;
  PassKind kind_;
  const SurfaceRect* picture_;
  LayoutState st_;

  const char* text_ = nullptr;
  int length_ = 0;
  int lastBlank_ = -1;
  SurfaceRect area_{};
  int originY_ = 0;
  int bottomLimit_ = 0;
  int startedJob_ = 0;

  int italic_ = 0;
  int underline_ = 0;
  int line_ = 0;
  int x_ = 0;
  int pos_ = 0;
  int lineStart_ = 0;
  int runStart_ = 0;

  // A type code waiting for its word, and the style in force at the code,
  // to go back to when the word moves to the next line.
  int hyperPending_ = 0;
  char hyperType_ = 0;
  int hyperCodePos_ = 0;
  int hyperItalic_ = 0;
  int hyperUnderline_ = 0;

  // State at the start of the current line, to notice a line that can only
  // repeat itself (a word wider than the line).
  SurfaceFont startFont_ = SurfaceFont::kBold;
  Colour startColour_ = 0;
  int startItalic_ = 0;
  int startUnderline_ = 0;
  int startPending_ = 0;

  int lines_ = 0;  // lines laid out, known at the wind-up
  int overflow_ = 0;
};

int LayoutPass::Run() {
  if (!SetUp()) return 0;
  LineLoop();
  WindUp();
  return 1;
}

int LayoutPass::SetUp() {
  const Settings& settings = TheSettings();
  int screen = kind_ != PassKind::kPrint;

  if (screen) {
    SurfaceRect client = s_.ClientRect();
    area_ = SurfaceRect{0, 0, client.right, client.bottom};
  } else {
    PageGeometry page = s_.PhysicalPage();
    area_.left = page.offsetX;
    area_.top = page.offsetY;
    area_.right = page.width - 2 * page.offsetX;
    area_.bottom = page.height - 2 * page.offsetY;
    s_.SetDotMapping(area_.right, area_.bottom);
    if (!picture_) {
      if (s_.StartJob(kPrintDocumentName) <= 0) return 0;
      startedJob_ = 1;
      s_.StartPage();
    }
  }

  FontSpec wanted;
  wanted.face = settings.Font;
  wanted.height = screen ? ScreenFontHeight(settings.FontSize, s_.ScreenHeight())
                       : PrintFontHeight(s_.VerticalDpi());
  s_.MakeFont(SurfaceFont::kNormal, wanted);
  wanted.weight = 700;
  s_.MakeFont(SurfaceFont::kBold, wanted);
  wanted.weight = 0;
  wanted.italic = 1;
  s_.MakeFont(SurfaceFont::kItalic, wanted);

  // A text written into the buffer from outside may lack its terminator.
  if (!std::memchr(doc_.text.get(), 0, kHyperTextSize)) doc_.text[kHyperTextSize - 1] = 0;
  text_ = doc_.text.get();
  length_ = static_cast<int>(std::strlen(text_));
  doc_.textLength = static_cast<std::uint16_t>(length_);
  for (int i = length_ - 1; i >= 0; --i)
    if (text_[i] == ' ') {
      lastBlank_ = i;
      break;
    }

  st_.surface = &s_;
  st_.document = &doc_;
  st_.font = SurfaceFont::kBold;
  TextSize blank = s_.MeasureText(SurfaceFont::kBold, " ", 1);
  st_.lineHeight = Clamp(blank.cy, 1, kMaxMetric);
  st_.blankWidth = Clamp(blank.cx, 1, kMaxMetric);
  doc_.lineHeight = st_.lineHeight;
  doc_.blankWidth = st_.blankWidth;
  doc_.hyperWordCount = 0;

  st_.normalColour = (screen && settings.textColour == 6) ? kColourWhite : kColourBlack;
  st_.textColour = st_.normalColour;
  st_.pen = screen ? kColourTypeA : kColourBlack;

  int p = Clamp(s_.ScrollPosition(), 0, 32767);
  if (kind_ == PassKind::kPaint) {
    s_.SetWindowOrigin(0, p * st_.lineHeight);
    bottomLimit_ = area_.bottom + p * st_.lineHeight;
  }
  line_ = 0;
  if (kind_ != PassKind::kBuild) {
    line_ = p >= 2 ? p - 2 : 0;
    ChooseStart();
  }
  if (kind_ == PassKind::kPrint) {
    // The page starts with the first line printed rather than with blank
    // space for the lines above it.
    originY_ = line_ * st_.lineHeight;
    s_.SetWindowOrigin(0, originY_);
    bottomLimit_ = originY_ + kPrintBottomLimit;
  }
  return 1;
}

void LayoutPass::ChooseStart() {
  if (line_ > kLayoutLastStartLine) line_ = kLayoutLastStartLine;
  if (line_ > doc_.lineCount - 1) line_ = doc_.lineCount - 1;
  if (line_ < 0) line_ = 0;
  pos_ = 0;
  italic_ = underline_ = 0;
  if (line_ > 0) {
    pos_ = doc_.lineStarts[line_];
    italic_ = (doc_.lineFlags[line_] & kLineItalic) != 0;
    underline_ = (doc_.lineFlags[line_] & kLineUnderline) != 0;
    if (pos_ > length_) {  // recorded for another text
      line_ = pos_ = italic_ = underline_ = 0;
    }
  }
  // Underlining carried in from above the start uses the pen of its code.
  if (underline_) st_.pen = kColourBlack;
}

int LayoutPass::Wrap() const {
  int wrap = area_.right - kLayoutWrapMargin;
  if (picture_) {
    int top = LineTop() - originY_;
    if (top >= picture_->top && top <= picture_->bottom) wrap -= area_.right - picture_->left;
  }
  return wrap;
}

void LayoutPass::RecordLine() {
  if (kind_ != PassKind::kBuild || line_ > kLayoutLastStartLine) return;
  doc_.lineStarts[line_] = static_cast<std::uint16_t>(pos_);
  doc_.lineFlags[line_] =
      static_cast<std::uint8_t>((italic_ ? kLineItalic : 0) | (underline_ ? kLineUnderline : 0));
  doc_.lineCount = line_ + 1;
}

void LayoutPass::FlushRun(int runEnd) {
  int length = runEnd - runStart_;
  if (length <= 0) return;
  x_ += DrawRun(st_, x_, LineTop(), text_ + runStart_, length, Body(), Draws(), underline_);
}

void LayoutPass::StopHere() { lines_ = line_ + (pos_ > lineStart_ ? 1 : 0); }

void LayoutPass::LineLoop() {
  lineStart_ = runStart_ = pos_;
  x_ = area_.left;
  startFont_ = st_.font;
  startColour_ = st_.textColour;
  startItalic_ = italic_;
  startUnderline_ = underline_;
  RecordLine();
  for (;;) {
    unsigned char c = static_cast<unsigned char>(text_[pos_]);
    if (c == 0) {  // end of text
      if (pos_ > lineStart_) {
        int width = 0;
        if (Draws() && pos_ > runStart_)
          width = DrawRun(st_, x_, LineTop(), text_ + runStart_, pos_ - runStart_, Body(), 1, underline_);
        if (line_ == 0 && Draws())
          s_.DrawLine(area_.left, st_.lineHeight, area_.left + width, st_.lineHeight, st_.normalColour);
      }
      StopHere();
      return;
    }
    if (c < 0x20) {
      if (!EndLine(pos_, pos_ + 1, 1)) return;
      continue;
    }
    if (c == '\\') {
      FlushRun(pos_);
      int codePos = pos_;
      char code = text_[pos_ + 1];
      pos_ += code ? 2 : 1;  // a backslash at the very end has no code
      runStart_ = pos_;
      ApplyCode(code, codePos);
      continue;
    }
    if (pos_ > lastBlank_) {  // no blank left: the pass ends here
      StopHere();
      return;
    }
    int wordEnd = pos_;
    while (text_[wordEnd] != ' ' && text_[wordEnd] != '\\' &&
           static_cast<unsigned char>(text_[wordEnd]) >= 0x20)
      ++wordEnd;
    if (text_[wordEnd] == ' ') ++wordEnd;  // the blank belongs to the word
    if (kind_ != PassKind::kBuild && LineTop() > bottomLimit_) {
      StopHere();
      return;
    }
    if (hyperPending_) {
      if (!HyperWordStep(pos_, wordEnd)) return;
      continue;
    }
    if (x_ + Measure(text_ + runStart_, wordEnd - runStart_) < Wrap()) {
      pos_ = wordEnd;
      continue;
    }
    if (!EndLine(pos_, pos_, 0)) return;  // the word starts the next line
  }
}

void LayoutPass::ApplyCode(char code, int codePos) {
  switch (code) {
    case '~':
      italic_ = !italic_;
      st_.font = italic_ ? SurfaceFont::kItalic : SurfaceFont::kNormal;
      break;
    case '_':
      underline_ = !underline_;
      st_.pen = kColourBlack;
      break;
    default:
      if (IsHyperWordType(code)) {
        hyperPending_ = 1;
        hyperType_ = code;
        hyperCodePos_ = codePos;
        hyperItalic_ = italic_;
        hyperUnderline_ = underline_;
      }
      break;
  }
}

int LayoutPass::HyperWordStep(int wordStart, int wordEnd) {
  int length = wordEnd - wordStart;
  for (int i = 0; i < length; ++i) {
    char c = text_[wordStart + i];
    g_shownWord[i] = c == '_' ? ' ' : c;
  }
  int prefix = length >= 2 ? length - 2 : 0;
  int wrap = Wrap();
  if (x_ + Measure(g_shownWord, prefix) >= wrap) {
    // The hyperword, code included, starts the next line.
    x_ += Measure(g_shownWord, length);
    hyperPending_ = 0;
    italic_ = hyperItalic_;
    underline_ = hyperUnderline_;
    int next = hyperCodePos_ >= lineStart_ ? hyperCodePos_ : wordStart;
    return EndLine(pos_, next, 0);
  }

  int punctuation = length >= 2 && static_cast<unsigned char>(text_[wordStart + length - 2]) < '0';
  int width = Measure(g_shownWord, length);
  int y = LineTop();
  if (Draws()) {
    if (kind_ == PassKind::kPaint) st_.textColour = HyperWordColour(hyperType_);
    if (punctuation) {
      int w = DrawSegment(st_, x_, y, g_shownWord, length - 2, underline_);
      st_.textColour = st_.normalColour;
      DrawSegment(st_, x_ + w, y, g_shownWord + length - 2, 2, underline_);
    } else {
      DrawSegment(st_, x_, y, g_shownWord, length, underline_);
    }
  }
  st_.textColour = st_.normalColour;

  if (doc_.hyperWordCount < kMaxHyperWords) {
    HyperWord& h = doc_.hyperWords[doc_.hyperWordCount++];
    int kept = punctuation ? length - 2 : length - 1;
    kept = Clamp(kept, 0, kHyperWordTextSize - 1);  // longer words are cut
    std::memcpy(h.text, text_ + wordStart, static_cast<std::size_t>(kept));
    h.text[kept] = 0;
    h.left = x_;
    h.right = x_ + width - (punctuation ? 2 : 1) * st_.blankWidth;
    h.top = y;
    h.bottom = y + st_.lineHeight;
    h.type = hyperType_;
    if (kind_ == PassKind::kPaint) {
      st_.pen = HyperWordColour(hyperType_);
      s_.DrawLine(h.left, h.bottom - 1, h.right, h.bottom - 1, st_.pen);
    }
  } else {
    ++overflow_;
  }
  x_ += width;
  hyperPending_ = 0;
  pos_ = runStart_ = wordEnd;
  if (x_ < wrap) return 1;
  return EndLine(pos_, pos_, 0);
}

int LayoutPass::EndLine(int runEnd, int next, int newline) {
  int width = 0;
  if (Draws() && runEnd > runStart_)
    width = DrawRun(st_, x_, LineTop(), text_ + runStart_, runEnd - runStart_, Body(), 1, underline_);
  if (line_ == 0 && Draws())
    s_.DrawLine(area_.left, st_.lineHeight, area_.left + width, st_.lineHeight, st_.normalColour);

  switch (LineHeading(text_ + next)) {
    case HeadingKind::kHeading:
      st_.font = SurfaceFont::kBold;
      break;
    case HeadingKind::kWarning:
      st_.font = SurfaceFont::kBold;
      st_.textColour = kColourWarning;
      break;
    case HeadingKind::kNone:
      st_.font = Body();
      st_.textColour = st_.normalColour;
      break;
  }
  // A type code does not reach across a line end to a word on the next line.
  if (newline) hyperPending_ = 0;

  int sameAgain = next == lineStart_ && !picture_ && st_.font == startFont_ &&
                  st_.textColour == startColour_ && italic_ == startItalic_ &&
                  underline_ == startUnderline_ && hyperPending_ == startPending_;
  ++line_;
  pos_ = lineStart_ = runStart_ = next;
  x_ = area_.left;
  if (sameAgain) {
    // Nothing of this line fitted and the next starts the same way: every
    // following line would be this empty one, up to the line cap.
    while (line_ <= kLayoutLineCap) {
      RecordLine();
      ++line_;
    }
  }
  if (line_ > kLayoutLineCap) {
    lines_ = line_;
    return 0;
  }
  startFont_ = st_.font;
  startColour_ = st_.textColour;
  startItalic_ = italic_;
  startUnderline_ = underline_;
  startPending_ = hyperPending_;
  RecordLine();
  return 1;
}

void LayoutPass::WindUp() {
  int lh = st_.lineHeight;
  if (kind_ == PassKind::kPaint) {
    int y = lines_ * lh;
    s_.DrawLine(x_, y, x_ + lh, y, kColourBlack);
    s_.DrawLine(x_, y + 1, x_ + lh, y + 1, kColourBlack);
  }
  if (kind_ == PassKind::kBuild) {
    // The start of the empty line after the last newline is no line.
    if (doc_.lineCount > lines_) doc_.lineCount = lines_ > 0 ? lines_ : 1;
    int clientHeight = area_.bottom;
    ScrollSetting scroll;
    if (static_cast<long long>(lines_) * lh > clientHeight) {
      scroll.max = lines_ - 1;
      scroll.page = clientHeight > 0 ? clientHeight / lh : 0;
      scroll.pos = Clamp(s_.ScrollPosition(), 0, lines_ - scroll.page);
    }
    s_.SetScroll(scroll);
  }
  s_.ReleaseObjects();
  if (kind_ == PassKind::kPrint) {
    PrintFooter(s_, area_.right, area_.bottom);
    if (startedJob_) s_.EndJob();
  }
}

}  // namespace

int ScreenFontHeight(int fontSize, int screenHeight) {
  long long h = static_cast<long long>(fontSize) * screenHeight / 648;
  return -static_cast<int>(h < 0 ? 0 : (h > kMaxFontHeight ? kMaxFontHeight : h));
}

int PrintFontHeight(int dpiY) {
  long long h = static_cast<long long>(dpiY) * 11 / 72;
  return -static_cast<int>(h < 0 ? 0 : (h > kMaxFontHeight ? kMaxFontHeight : h));
}

int LayoutText(Surface& surface, HyperDocument& document, int build, const SurfaceRect* picture) {
  if (g_passRunning) return 0;
  PassKind kind = !surface.IsRasterDisplay() ? PassKind::kPrint
                                             : (build ? PassKind::kBuild : PassKind::kPaint);
  if (kind != PassKind::kPrint) picture = nullptr;
  g_passRunning = 1;
  LayoutPass pass(surface, document, kind, picture);
  int ran = pass.Run();
  int overflow = ran ? pass.Overflow() : 0;
  g_passRunning = 0;
  // Message boxes dispatch messages, so they wait until the pass is over.
  for (int i = 0; i < overflow; ++i) ReportError(kTooManyHyperWords, "Error");
  return ran;
}
