// The size of the primary screen in pixels. The program asks the system
// (win/screen_size_win.cpp); native builds answer with a fixed desktop of
// 1024 x 768 (screen_size_default.cpp), which the tests rely on.
#pragma once

void ScreenSize(int* width, int* height);

inline constexpr int kDefaultScreenWidth = 1024;
inline constexpr int kDefaultScreenHeight = 768;
