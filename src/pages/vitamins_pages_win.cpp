#include "pages/vitamins_pages_win.h"

#include "pages/page_defaults.h"
#include "pages/vitamins_page_win.h"
#include "tables/catalogue.h"

std::unique_ptr<PAGE> MakeComponentsPage(HWND mainWindow, HWND annotationEditor) {
  return std::make_unique<VITAMINS>(mainWindow, annotationEditor, "hyprvita.fwd", kComponentsPage.name, "Components",
                                    kComponentsPage.colour, &ComponentTable());
}

std::unique_ptr<PAGE> MakeDictionaryPage(HWND mainWindow, HWND annotationEditor) {
  return std::make_unique<VITAMINS>(mainWindow, annotationEditor, "hyprdict.fwd", kDictionaryPage.name, "Terms",
                                    kDictionaryPage.colour, &DictionaryTable());
}
