#include <cstring>

#include "base/background.h"
#include "base/screen_size.h"
#include "base/settings.h"
#include "base/settings_key.h"
#include "base/settings_store.h"
#include "base/settings_values.h"

namespace {

// Constant-initialised: the record is there before any table constructor
// asks for it, whatever the order of initialisation between files.
constinit Settings g_settings;
enum class LoadState { NotLoaded, Loading, Loaded };
constinit LoadState g_state = LoadState::NotLoaded;

void ReadFlags(const StoreKey& key, Settings& s) {
  ReadFlag(key, "SavePosition", &s.SavePosition);
  ReadFlag(key, "SaveContent", &s.SaveContent);
  ReadFlag(key, "HelpTips", &s.HelpTips);
  ReadFlag(key, "ButtonPrompt", &s.ButtonPrompt);
  ReadFlag(key, "ListPrompt", &s.ListPrompt);
  ReadFlag(key, "TextPrompt", &s.TextPrompt);
  ReadFlag(key, "NewUserPrompt", &s.NewUserPrompt);
  ReadFlag(key, "AnimatedSelection", &s.AnimatedSelection);
  // "UseHerbBitmap" is saved but never read back: it always starts off.
  int blackText = 1;  // missing counts as on
  ReadFlag(key, "UseBlackText", &blackText);
  s.textColour = blackText ? 7 : 6;
}

void ReadNumbers(const StoreKey& key, Settings& s) {
  ReadNumber(key, "ButtonDelay", &s.ButtonDelay);
  ReadNumber(key, "ListDelay", &s.ListDelay);
  ReadNumber(key, "TextDelay", &s.TextDelay);
  ReadNumber(key, "NewUserDelay", &s.NewUserDelay);
  ReadNumber(key, "LastHelpTip", &s.LastHelpTip);
  ReadNumber(key, "FontSize", &s.FontSize);
}

void ReadWinSize(const StoreKey& key, Settings& s) {
  char text[kWinSizeTextSize];
  if (key.ReadText("WinSize", text, sizeof text)) {
    DecodeWinSize(text, s.WinSize);
    return;
  }
  // Never saved: the whole screen.
  int width = 0, height = 0;
  ScreenSize(&width, &height);
  s.WinSize[0] = 0;
  s.WinSize[1] = 0;
  s.WinSize[2] = width;
  s.WinSize[3] = height;
}

void ReadOptions(const StoreKey& key, Settings& s) {
  ReadFlags(key, s);
  ReadNumbers(key, s);
  key.ReadText("Font", s.Font, sizeof s.Font);
  key.ReadText("Background", s.Background, sizeof s.Background);
  char abacus[24];
  if (key.ReadText("Abacus", abacus, sizeof abacus)) DecodeAbacus(abacus, s.Abacus);
  ReadWinSize(key, s);
}

}  // namespace

Settings& TheSettings() {
  if (g_state == LoadState::NotLoaded) LoadSettings();
  return g_settings;
}

void LoadSettings() {
  g_state = LoadState::Loading;  // ResolveFolders and LoadBackground come back here
  ReleaseBackground();
  g_settings = Settings{};
  {
    StoreKey options(StoreRoot::User, kOptionsKey, StoreAccess::Read);
    if (options.IsOpen()) ReadOptions(options, g_settings);
  }
  // The folders are resolved with or without an options key, so that the
  // background folder is known below; the start folder is remembered on the
  // first resolution, so later ones give the same folders.
  ResolveFolders();
  char background[sizeof g_settings.Background];
  std::memcpy(background, g_settings.Background, sizeof background);
  LoadBackground(background);
  g_state = LoadState::Loaded;
}
