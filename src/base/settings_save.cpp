#include "base/reporter.h"
#include "base/settings.h"
#include "base/settings_key.h"
#include "base/settings_store.h"
#include "base/settings_values.h"

namespace {

void SaveFlags(const StoreKey& key, const Settings& s) {
  const struct {
    const char* name;
    int value;
  } flags[] = {
      {"SavePosition", s.SavePosition},   {"SaveContent", s.SaveContent},
      {"HelpTips", s.HelpTips},           {"UseHerbBitmap", s.UseHerbBitmap},
      {"ButtonPrompt", s.ButtonPrompt},   {"ListPrompt", s.ListPrompt},
      {"TextPrompt", s.TextPrompt},       {"NewUserPrompt", s.NewUserPrompt},
      {"AnimatedSelection", s.AnimatedSelection}, {"UseBlackText", s.textColour == 7},
  };
  for (const auto& f : flags)
    if (!WriteFlag(key, f.name, f.value)) ReportError(f.name, "Key Save Failed");
}

void SaveNumbers(const StoreKey& key, const Settings& s) {
  const struct {
    const char* name;
    int value;
  } numbers[] = {
      {"ButtonDelay", s.ButtonDelay}, {"ListDelay", s.ListDelay},     {"TextDelay", s.TextDelay},
      {"NewUserDelay", s.NewUserDelay}, {"LastHelpTip", s.LastHelpTip}, {"FontSize", s.FontSize},
  };
  for (const auto& n : numbers)
    if (!WriteNumber(key, n.name, n.value)) ReportError("Save Options Failed", "Error");
}

void SaveWinSize(const StoreKey& key, Settings& s, const FrameBounds& frame) {
  const int rect[4] = {frame.left, frame.top, frame.right, frame.bottom};
  char text[kWinSizeTextSize];
  // A rectangle too wide for the fixed fields (a minimised frame sits at
  // -32000) keeps the last one, in the record and in the store.
  if (!EncodeWinSize(rect, text, sizeof text)) return;
  for (int i = 0; i < 4; ++i) s.WinSize[i] = rect[i];
  if (!key.WriteText("WinSize", text)) ReportError("Save WinSize Failed", "Error");
}

void SaveOptions(const StoreKey& key, Settings& s, const FrameBounds* frame) {
  SaveFlags(key, s);
  SaveNumbers(key, s);
  char abacus[kSavedAbacusRods + 1];
  EncodeAbacus(s.Abacus, abacus);
  if (!key.WriteText("Abacus", abacus)) ReportError("Save Abacus Failed", "Error");
  if (!key.WriteText("Font", s.Font)) ReportError("Save Font Failed", "Error");
  if (!key.WriteText("Background", s.Background)) ReportError("Save Background Failed", "Error");
  if (frame) SaveWinSize(key, s, *frame);
}

}  // namespace

void SaveSettings(const FrameBounds* frame) {
  Settings& s = TheSettings();
  {
    StoreKey options(StoreRoot::User, kOptionsKey, StoreAccess::Write);
    if (options.IsOpen()) SaveOptions(options, s, frame);
  }
  StoreKey path(StoreRoot::Classes, kPathKey, StoreAccess::Write);
  if (!path.IsOpen()) return;
  // The installer writes these too; a failure here is not the user's concern.
  path.WriteText("Product", s.Product);
  path.WriteText("ProductFile", s.ProductFile);
  path.WriteText("ProductURL", s.ProductURL);
}
