// Owners for GDI objects and device contexts. Each deletes or releases what
// it holds when it goes out of scope; they move but never copy, so one object
// is deleted exactly once.
#pragma once

#include <windows.h>

#include <utility>

// A GDI object deleted with DeleteObject: HBITMAP, HPALETTE, HBRUSH, HPEN,
// HFONT. Do not delete an object while it is selected into a context: let
// the SelectedObject that selected it go out of scope first.
template <typename Handle>
class GdiObject {
 public:
  GdiObject() = default;
  explicit GdiObject(Handle handle) : handle_(handle) {}
  ~GdiObject() { Reset(); }
  GdiObject(GdiObject&& other) noexcept : handle_(other.Release()) {}
  GdiObject& operator=(GdiObject&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
  }
  GdiObject(const GdiObject&) = delete;
  GdiObject& operator=(const GdiObject&) = delete;

  Handle Get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }
  // Gives up ownership; the caller deletes the object.
  Handle Release() { return std::exchange(handle_, nullptr); }
  void Reset(Handle handle = nullptr) {
    if (handle_) DeleteObject(handle_);
    handle_ = handle;
  }

 private:
  Handle handle_ = nullptr;
};

using GdiBitmap = GdiObject<HBITMAP>;
using GdiPalette = GdiObject<HPALETTE>;
using GdiBrush = GdiObject<HBRUSH>;
using GdiPen = GdiObject<HPEN>;
using GdiFont = GdiObject<HFONT>;

// Selects an object into a context and selects the previous one back.
class SelectedObject {
 public:
  SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(object ? SelectObject(dc, object) : nullptr) {}
  ~SelectedObject() {
    if (previous_ && previous_ != HGDI_ERROR) SelectObject(dc_, previous_);
  }
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;
  // 1 when the selection took place.
  int Ok() const { return previous_ != nullptr && previous_ != HGDI_ERROR; }

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// Selects a palette (SelectObject does not take palettes) and selects the
// previous one back, in the same foreground or background mode.
class SelectedPalette {
 public:
  SelectedPalette(HDC dc, HPALETTE palette, BOOL background)
      : dc_(dc), background_(background), previous_(palette ? SelectPalette(dc, palette, background) : nullptr) {}
  ~SelectedPalette() {
    if (previous_) SelectPalette(dc_, previous_, background_);
  }
  SelectedPalette(const SelectedPalette&) = delete;
  SelectedPalette& operator=(const SelectedPalette&) = delete;
  int Ok() const { return previous_ != nullptr; }
  HPALETTE Previous() const { return previous_; }

 private:
  HDC dc_;
  BOOL background_;
  HPALETTE previous_;
};

// A window's device context from GetDC, released with ReleaseDC. A null
// window gives the screen's context.
class WindowDC {
 public:
  explicit WindowDC(HWND window) : window_(window), dc_(GetDC(window)) {}
  ~WindowDC() {
    if (dc_) ReleaseDC(window_, dc_);
  }
  WindowDC(const WindowDC&) = delete;
  WindowDC& operator=(const WindowDC&) = delete;
  HDC Get() const { return dc_; }
  explicit operator bool() const { return dc_ != nullptr; }

 private:
  HWND window_;
  HDC dc_;
};

// A context the caller was handed (a printer's from the print dialog),
// deleted with DeleteDC.
class OwnedDC {
 public:
  explicit OwnedDC(HDC dc = nullptr) : dc_(dc) {}
  ~OwnedDC() {
    if (dc_) DeleteDC(dc_);
  }
  OwnedDC(const OwnedDC&) = delete;
  OwnedDC& operator=(const OwnedDC&) = delete;
  OwnedDC(OwnedDC&& other) noexcept : dc_(other.dc_) { other.dc_ = nullptr; }
  HDC Get() const { return dc_; }
  explicit operator bool() const { return dc_ != nullptr; }

 private:
  HDC dc_;
};

// A memory context compatible with another, deleted with DeleteDC.
class MemoryDC {
 public:
  explicit MemoryDC(HDC compatibleWith) : dc_(CreateCompatibleDC(compatibleWith)) {}
  ~MemoryDC() {
    if (dc_) DeleteDC(dc_);
  }
  MemoryDC(const MemoryDC&) = delete;
  MemoryDC& operator=(const MemoryDC&) = delete;
  HDC Get() const { return dc_; }
  explicit operator bool() const { return dc_ != nullptr; }

 private:
  HDC dc_;
};
