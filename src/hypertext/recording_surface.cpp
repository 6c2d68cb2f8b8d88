#include "hypertext/recording_surface.h"

#include <cstdlib>

namespace {
int MagnitudeOf(int height) {
  int h = std::abs(height);
  return h == 0 ? 12 : h;
}

int SlotIndex(SurfaceFont font) {
  int i = static_cast<int>(font);
  return (i >= 0 && i < kSurfaceFontSlots) ? i : 0;
}
}  // namespace

RecordingSurface::RecordingSurface(const RecordingConfig& c) : config(c) {}

RecordedCall& RecordingSurface::Record(RecordedCall::Kind kind) {
  calls.emplace_back();
  calls.back().kind = kind;
  return calls.back();
}

int RecordingSurface::IsRasterDisplay() { return config.raster; }
int RecordingSurface::HorizontalDpi() { return config.dpiX; }
int RecordingSurface::VerticalDpi() { return config.dpiY; }
int RecordingSurface::ScreenHeight() { return config.screenHeight; }
PageGeometry RecordingSurface::PhysicalPage() { return config.raster ? PageGeometry{} : config.page; }
SurfaceRect RecordingSurface::ClientRect() { return config.client; }

void RecordingSurface::SetDotMapping(int width, int height) {
  RecordedCall& call = Record(RecordedCall::kMapping);
  call.x = width;
  call.y = height;
}

void RecordingSurface::SetWindowOrigin(int x, int y) {
  RecordedCall& call = Record(RecordedCall::kOrigin);
  call.x = x;
  call.y = y;
}

int RecordingSurface::MakeFont(SurfaceFont slot, const FontRequest& wanted) {
  Slot& s = slots_[SlotIndex(slot)];
  s.made = 1;
  s.face = wanted.face ? wanted.face : "";
  s.wanted = wanted;
  s.wanted.face = nullptr;  // the face lives in s.face
  RecordedCall& call = Record(RecordedCall::kMakeFont);
  call.font = slot;
  call.text = s.face;
  call.fontHeight = wanted.height;
  call.fontWeight = wanted.weight;
  call.fontItalic = wanted.italic;
  call.fontFamily = wanted.family;
  return 1;
}

void RecordingSurface::ReleaseObjects() {
  for (Slot& s : slots_) s = Slot{};
  Record(RecordedCall::kRelease);
}

const RecordingSurface::Slot& RecordingSurface::SlotOf(SurfaceFont font) const {
  const Slot& s = slots_[SlotIndex(font)];
  return s.made ? s : default_;
}

int RecordingSurface::CharWidth(SurfaceFont font) const {
  const Slot& s = SlotOf(font);
  int w = MagnitudeOf(s.wanted.height) / 2 + (s.wanted.weight >= 600 ? 1 : 0);
  return w < 1 ? 1 : w;
}

int RecordingSurface::CellHeight(SurfaceFont font) const { return MagnitudeOf(SlotOf(font).wanted.height); }

TextSize RecordingSurface::MeasureText(SurfaceFont font, const char*, int length) {
  if (length < 0) length = 0;
  return TextSize{length * CharWidth(font), CellHeight(font)};
}

void RecordingSurface::DrawString(SurfaceFont font, int x, int y, const char* text, int length,
                                  Colour colour, int opaque, Colour background) {
  const Slot& s = SlotOf(font);
  RecordedCall& call = Record(RecordedCall::kText);
  call.x = x;
  call.y = y;
  if (text && length > 0) call.text.assign(text, static_cast<std::size_t>(length));
  call.font = font;
  call.fontHeight = s.wanted.height;
  call.fontWeight = s.wanted.weight;
  call.fontItalic = s.wanted.italic;
  call.fontFamily = s.wanted.family;
  call.colour = colour;
  call.opaque = opaque;
  call.background = background;
}

void RecordingSurface::DrawLine(int x0, int y0, int x1, int y1, Colour pen) {
  RecordedCall& call = Record(RecordedCall::kLine);
  call.x = x0;
  call.y = y0;
  call.x2 = x1;
  call.y2 = y1;
  call.colour = pen;
}

int RecordingSurface::ScrollPosition() { return config.scrollPos; }

void RecordingSurface::SetScroll(const ScrollSetting& setting) {
  config.scrollPos = setting.pos;
  RecordedCall& call = Record(RecordedCall::kScroll);
  call.scroll = setting;
}

int RecordingSurface::StartJob(const char* documentName) {
  RecordedCall& call = Record(RecordedCall::kStartJob);
  call.text = documentName ? documentName : "";
  return config.jobResult;
}

int RecordingSurface::StartPage() {
  Record(RecordedCall::kStartPage);
  return 1;
}

int RecordingSurface::EndPage() {
  Record(RecordedCall::kEndPage);
  return 1;
}

int RecordingSurface::EndJob() {
  Record(RecordedCall::kEndJob);
  return 1;
}

std::vector<RecordedCall> RecordingSurface::Calls(RecordedCall::Kind kind) const {
  std::vector<RecordedCall> out;
  for (const RecordedCall& c : calls)
    if (c.kind == kind) out.push_back(c);
  return out;
}

std::string RecordingSurface::AllText() const {
  std::string out;
  for (const RecordedCall& c : calls)
    if (c.kind == RecordedCall::kText) out += c.text;
  return out;
}

std::string RecordingSurface::TextAt(int y) const {
  std::string out;
  for (const RecordedCall& c : calls)
    if (c.kind == RecordedCall::kText && c.y == y) out += c.text;
  return out;
}
