// The two pages of class VITAMINS, made with what tells them apart: the
// components page over "hyprvita.fwd" and the components table, the
// dictionary page over "hyprdict.fwd" and the dictionary table.
#pragma once

#include <windows.h>

#include <memory>

#include "pages/page_win.h"

// Both show their annotations in the shared annotation editor.
std::unique_ptr<PAGE> MakeComponentsPage(HWND mainWindow, HWND annotationEditor);
std::unique_ptr<PAGE> MakeDictionaryPage(HWND mainWindow, HWND annotationEditor);
