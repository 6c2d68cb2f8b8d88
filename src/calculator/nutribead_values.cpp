#include "calculator/nutribead_values.h"

#include <cstring>

#include "base/path_util.h"
#include "base/reporter.h"
#include "base/settings.h"
#include "base/settings_key.h"
#include "calculator/chosen_products.h"

int EncodeNutribeadContent(const Population& population, char* out, std::size_t size) {
  if (!out || size == 0) return 0;
  std::memset(out, 0, size);
  if (size < 5 || population.ageGroup < 0 || population.ageGroup >= kAgeGroups) return 0;
  out[0] = population.male ? 'M' : 'F';
  out[1] = population.pregnant ? 'P' : 'p';
  out[2] = population.lactating ? 'L' : 'l';
  out[3] = static_cast<char>('0' + population.ageGroup);
  return 1;
}

int DecodeNutribeadContent(const char* text, Population* population) {
  if (!text || !population) return 0;
  // Each character is looked at only while the text has not ended.
  const std::size_t n = strnlen(text, 4);
  population->male = n > 0 && text[0] == 'M';
  population->pregnant = n > 1 && text[1] == 'P';
  population->lactating = n > 2 && text[2] == 'L';
  if (n > 3 && text[3] >= '0' && text[3] <= '9') population->ageGroup = text[3] - '0';
  return 1;
}

int WriteNutribeadContent(const Population& population) {
  char text[kNutribeadContentSize];
  if (!EncodeNutribeadContent(population, text, sizeof text)) return 0;
  StoreKey key = OpenProgramKey();
  return key.IsOpen() && WriteTextValue(key, kNutribeadContentValue, text);
}

int ReadNutribeadContent(Population* population) {
  if (!population) return 0;
  char text[kNutribeadContentReadSize] = {};
  StoreKey key(StoreRoot::User, kProgramKey, StoreAccess::Read);
  if (!key.IsOpen() || !ReadTextValue(key, kNutribeadContentValue, text, sizeof text)) return 0;
  return DecodeNutribeadContent(text, population);
}

int JoinChosenProducts(const ChosenProducts& chosen, char* out, std::size_t size) {
  if (!out || size == 0) return 0;
  out[0] = 0;
  std::size_t used = 0;
  for (int i = 0; i < chosen.Count(); ++i) {
    const char* line = chosen.Line(i);
    const std::size_t need = std::strlen(line) + (i > 0 ? 1 : 0);
    if (used + need >= size) return 0;
    if (i > 0) out[used++] = '|';
    std::memcpy(out + used, line, std::strlen(line));
    used += std::strlen(line);
    out[used] = 0;
  }
  return 1;
}

int SaveChosenProducts(const ChosenProducts& chosen) {
  if (chosen.Count() == 0) return 0;
  char text[kSavedProductsSize];
  if (!JoinChosenProducts(chosen, text, sizeof text)) ReportError(kProductsExceededText, "Error");
  StoreKey key = OpenProgramKey();
  return key.IsOpen() && WriteTextValue(key, kNutribeadProductsValue, text);
}

int SplitSavedProducts(const char* text, ChosenProducts* chosen) {
  if (!text || !chosen) return 0;
  int appended = 0;
  while (*text) {
    const char* end = std::strchr(text, '|');
    const std::size_t length = end ? static_cast<std::size_t>(end - text) : std::strlen(text);
    if (length > 0 && length < kChosenLineSize) {
      char line[kChosenLineSize];
      std::memcpy(line, text, length);
      line[length] = 0;
      appended += chosen->Append(line, nullptr);
    }
    if (!end) break;
    text = end + 1;
  }
  return appended;
}

int RestoreSavedProducts(ChosenProducts* chosen) {
  if (!chosen || !TheSettings().SaveContent) return 0;
  char text[kSavedProductsSize] = {};
  StoreKey key(StoreRoot::User, kProgramKey, StoreAccess::Read);
  if (!key.IsOpen() || !ReadTextValue(key, kNutribeadProductsValue, text, sizeof text)) return 0;
  return SplitSavedProducts(text, chosen);
}

int RecalculateNutribead(NutribeadTables& tables, const ChosenProducts& chosen,
                         const Population& population, NutrientTotals* totals,
                         ListControl* results) {
  SaveChosenProducts(chosen);
  return CalculateNutrients(tables, chosen.Lines(), chosen.Count(), population, totals, results);
}
