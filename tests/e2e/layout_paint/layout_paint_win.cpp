// layout_paint.exe: paints one fixed entry through the layout and the GDI
// surface in a borderless window, so that an end-to-end case can look at
// the pixels. Every string and line the layout asks for is also written to
// the report file named on the command line, with the client area's screen
// position, once the first paint is done:
//   origin X Y            client (0, 0) on the screen
//   metrics LH BW         line height and blank width
//   text X Y CX CY RRGGBB WEIGHT TEXT
//   line X0 Y0 X1 Y1 RRGGBB
//   word TYPE LEFT TOP RIGHT BOTTOM TEXT
#include <windows.h>

#include <cstdio>
#include <string>

#include "hypertext/gdi_surface_win.h"
#include "hypertext/hyper_document.h"
#include "hypertext/layout_text.h"

namespace {

constexpr const char* kClassName = "FwLayoutPaint";
constexpr const char* kEntry =
    "ginseng \n \n"
    "Synonyms: \\HPanax_ginseng, \\HAsian_ginseng \n"
    "Actions: \\Aadaptogen, \\Itonic, \\Rchina \n"
    "Warnings: Not during pregnancy. \n"
    "The \\~root\\~ is \\_gathered\\_ in autumn. \n \n";

// Passes every call on to the GDI surface and notes what was drawn.
class NotingSurface : public Surface {
 public:
  NotingSurface(Surface& inner, std::string& notes) : inner_(inner), notes_(notes) {}
  int IsRasterDisplay() override { return inner_.IsRasterDisplay(); }
  int HorizontalDpi() override { return inner_.HorizontalDpi(); }
  int VerticalDpi() override { return inner_.VerticalDpi(); }
  int ScreenHeight() override { return inner_.ScreenHeight(); }
  PageGeometry PhysicalPage() override { return inner_.PhysicalPage(); }
  SurfaceRect ClientRect() override { return inner_.ClientRect(); }
  void SetDotMapping(int w, int h) override { inner_.SetDotMapping(w, h); }
  void SetWindowOrigin(int x, int y) override { inner_.SetWindowOrigin(x, y); }
  int MakeFont(SurfaceFont slot, const FontRequest& wanted) override {
    if (static_cast<int>(slot) >= 0 && static_cast<int>(slot) < kSurfaceFontSlots)
      weights_[static_cast<int>(slot)] = wanted.weight;
    return inner_.MakeFont(slot, wanted);
  }
  void ReleaseObjects() override { inner_.ReleaseObjects(); }
  TextSize MeasureText(SurfaceFont font, const char* text, int length) override {
    return inner_.MeasureText(font, text, length);
  }
  void DrawString(SurfaceFont font, int x, int y, const char* text, int length, Colour colour,
                  int opaque, Colour background) override {
    inner_.DrawString(font, x, y, text, length, colour, opaque, background);
    TextSize size = inner_.MeasureText(font, text, length);
    char line[128];
    std::snprintf(line, sizeof line, "text %d %d %d %d %02X%02X%02X %d ", x, y, size.cx, size.cy,
                  ColourRed(colour), ColourGreen(colour), ColourBlue(colour),
                  weights_[static_cast<int>(font) & 3]);
    notes_ += line;
    notes_.append(text, static_cast<std::size_t>(length));
    notes_ += '\n';
  }
  void DrawLine(int x0, int y0, int x1, int y1, Colour pen) override {
    inner_.DrawLine(x0, y0, x1, y1, pen);
    char line[96];
    std::snprintf(line, sizeof line, "line %d %d %d %d %02X%02X%02X\n", x0, y0, x1, y1,
                  ColourRed(pen), ColourGreen(pen), ColourBlue(pen));
    notes_ += line;
  }
  int ScrollPosition() override { return inner_.ScrollPosition(); }
  void SetScroll(const ScrollSetting& s) override { inner_.SetScroll(s); }
  int StartJob(const char* name) override { return inner_.StartJob(name); }
  int StartPage() override { return inner_.StartPage(); }
  int EndPage() override { return inner_.EndPage(); }
  int EndJob() override { return inner_.EndJob(); }

 private:
  Surface& inner_;
  std::string& notes_;
  int weights_[kSurfaceFontSlots] = {};
};

HyperDocument* g_document = nullptr;
std::string g_reportPath;
int g_reported = 0;

void WriteReport(HWND window, const std::string& notes) {
  POINT origin = {0, 0};
  ClientToScreen(window, &origin);
  std::string out = "origin " + std::to_string(origin.x) + " " + std::to_string(origin.y) + "\n";
  out += "metrics " + std::to_string(g_document->lineHeight) + " " +
         std::to_string(g_document->blankWidth) + "\n";
  out += notes;
  for (int i = 0; i < g_document->hyperWordCount; ++i) {
    const HyperWord& h = g_document->hyperWords[i];
    char line[160];
    std::snprintf(line, sizeof line, "word %c %d %d %d %d %s\n", h.type, static_cast<int>(h.left),
                  static_cast<int>(h.top), static_cast<int>(h.right), static_cast<int>(h.bottom),
                  h.text);
    out += line;
  }
  // Written under another name and renamed, so a reader never sees half a file.
  std::string partial = g_reportPath + ".part";
  std::FILE* f = std::fopen(partial.c_str(), "wb");
  if (!f) return;
  std::fwrite(out.data(), 1, out.size(), f);
  std::fclose(f);
  MoveFileExA(partial.c_str(), g_reportPath.c_str(), MOVEFILE_REPLACE_EXISTING);
}

void OnPaint(HWND window) {
  if (g_document->needsLayout) {
    HDC dc = GetDC(window);
    if (dc) {
      GdiSurface surface(dc, window);
      LayoutText(surface, *g_document, 1);
      ReleaseDC(window, dc);
      g_document->needsLayout = 0;
    }
  }
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  std::string notes;
  if (dc) {
    SetBkMode(dc, TRANSPARENT);
    GdiSurface gdi(dc, window);
    NotingSurface noting(gdi, notes);
    LayoutText(noting, *g_document, 0);
  }
  EndPaint(window, &ps);
  if (!g_reported && !g_reportPath.empty()) {
    g_reported = 1;
    WriteReport(window, notes);
  }
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      OnPaint(window);
      return 0;
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
  g_reportPath = commandLine ? commandLine : "";
  while (!g_reportPath.empty() && (g_reportPath.back() == ' ' || g_reportPath.back() == '"'))
    g_reportPath.pop_back();
  while (!g_reportPath.empty() && (g_reportPath.front() == ' ' || g_reportPath.front() == '"'))
    g_reportPath.erase(0, 1);

  static HyperDocument document;
  g_document = &document;
  document.SetText(kEntry);

  WNDCLASSA wc = {};
  wc.lpfnWndProc = WindowProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszClassName = kClassName;
  if (!RegisterClassA(&wc)) return 1;
  HWND window = CreateWindowExA(0, kClassName, "Layout paint", WS_POPUP | WS_VISIBLE | WS_VSCROLL,
                                40, 40, 640, 360, nullptr, nullptr, instance, nullptr);
  if (!window) return 1;
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return static_cast<int>(msg.wParam);
}
