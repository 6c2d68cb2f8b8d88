// The hypertext window's text leaving the program: the clipboard (plain and
// rich text), the printer and mail.
#include <windows.h>

#include <cstring>
#include <string>

#include "hypertext/export_forms.h"
#include "hypertext/gdi_surface_win.h"
#include "controls/hyperwin_mail.h"
#include "controls/hyperwin_shell_win.h"
#include "controls/hyperwin_state_win.h"
#include "hypertext/layout_text.h"
#include "base/messages.h"

namespace {

constexpr const char* kRichTextFormat = "Rich Text Format";
// The shared text size of the program's window texts.
constexpr int kAnnotationTextSize = 14096;

// Movable global memory for the clipboard, freed unless the clipboard took it.
class GlobalText {
 public:
  explicit GlobalText(const std::string& text) : block_(GlobalAlloc(GMEM_MOVEABLE, text.size() + 1)) {
    if (!block_) return;
    if (void* p = GlobalLock(block_)) {
      std::memcpy(p, text.c_str(), text.size() + 1);
      GlobalUnlock(block_);
    } else {
      GlobalFree(block_);
      block_ = nullptr;
    }
  }
  ~GlobalText() {
    if (block_) GlobalFree(block_);
  }
  GlobalText(const GlobalText&) = delete;
  GlobalText& operator=(const GlobalText&) = delete;

  // Gives the block to the clipboard; it belongs to the clipboard once taken.
  int GiveTo(UINT format) {
    if (!block_ || !SetClipboardData(format, block_)) return 0;
    block_ = nullptr;
    return 1;
  }

 private:
  HGLOBAL block_;
};

class OpenedClipboard {
 public:
  explicit OpenedClipboard(HWND owner) : open_(OpenClipboard(owner) != 0) {}
  ~OpenedClipboard() {
    if (open_) CloseClipboard();
  }
  OpenedClipboard(const OpenedClipboard&) = delete;
  OpenedClipboard& operator=(const OpenedClipboard&) = delete;
  int IsOpen() const { return open_; }

 private:
  int open_;
};

HWND MainWindowOf(HWND window) {
  HWND parent = GetParent(window);
  return parent ? parent : window;
}

}  // namespace

void HyperCopy(HWND window) {
  const HyperDocument* document = DocumentOf(window);
  if (!document) return;
  GlobalText rich(RichTextForm(document->Text()));
  GlobalText plain(PlainTextForm(document->Text()));
  UINT richFormat = RegisterClipboardFormatA(kRichTextFormat);
  OpenedClipboard clipboard(MainWindowOf(window));
  if (!clipboard.IsOpen()) return;
  EmptyClipboard();
  if (richFormat) rich.GiveTo(richFormat);
  plain.GiveTo(CF_TEXT);
}

void HyperPrint(HWND window, HDC printer, const RECT* picture) {
  HyperDocument* document = DocumentOf(window);
  if (!document || !printer) return;
  GdiSurface surface(printer, window);
  if (picture) {
    SurfaceRect area{picture->left, picture->top, picture->right, picture->bottom};
    LayoutText(surface, *document, 0, &area);
  } else {
    LayoutText(surface, *document, 0);
  }
}

void HyperMail(HWND window, const char* subject) {
  const HyperDocument* document = DocumentOf(window);
  if (!document) return;
  HWND main = MainWindowOf(window);
  std::string annotation;
  HWND editor = reinterpret_cast<HWND>(SendMessageA(main, PM_GETANNOTATIONEDIT, 0, 0));
  if (editor) {
    annotation.resize(kAnnotationTextSize);
    int n = GetWindowTextA(editor, annotation.data(), kAnnotationTextSize);
    annotation.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  }
  std::string body = MailBody(document->Text(), annotation.c_str());
  SendMailText(main, subject, body.c_str());
}
