// The picture buttons of the button bar and the button rows: one record per
// button and the fixed table of 20 that bars and rows keep them in.
#pragma once

#include <cstdint>

inline constexpr int kMaxPictureButtons = 20;
inline constexpr int kPromptTextLength = 31;  // characters shown in a button's prompt

struct PictureButton {
  // Device bitmaps (HBITMAP in the program); opaque here so that the record
  // and its layout stay portable. The bar or row that holds the button owns
  // them. The selected one shows while a row's button is down; bars have
  // none.
  void* selectedBitmap = nullptr;
  void* normalBitmap = nullptr;
  // The button's rectangle in its bar or row; right and bottom lie just
  // outside it.
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  std::uint16_t commandId = 0;
  // The normal bitmap's size (rows only).
  int glyphWidth = 0;
  int glyphHeight = 0;
  char promptText[kPromptTextLength + 1] = {};
};

// Copies text into the button's prompt text, cut after 31 characters.
void SetPromptText(PictureButton* button, const char* text);

// 1 when (x, y) lies in the button: left and top inside, right and bottom
// outside.
int ButtonHolds(const PictureButton& button, int x, int y);

class PictureButtonTable {
 public:
  // Appends a copy of the button; returns its index, or -1 when the table
  // is full (the caller keeps ownership of its bitmaps then).
  int Add(const PictureButton& button);
  int Count() const { return count_; }
  // Index 0 ... Count() - 1.
  PictureButton& At(int index) { return buttons_[index]; }
  const PictureButton& At(int index) const { return buttons_[index]; }
  int Valid(int index) const { return index >= 0 && index < count_; }
  // The last button that holds the point, -1 when none does.
  int LastAt(int x, int y) const;
  // Forgets every button (their bitmaps are the owner's to delete first).
  void Clear() { count_ = 0; }

 private:
  PictureButton buttons_[kMaxPictureButtons];
  int count_ = 0;
};
