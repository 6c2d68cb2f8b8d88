#include "pages/vitamins_content.h"

#include "pages/page_values.h"
#include "base/settings_key.h"
#include "base/settings_store.h"

int WriteSavedContent(const char* pageName, int position) {
  char name[kPageValueNameSize];
  if (!PageValueName(pageName, kContentWord, name, sizeof name)) return 0;
  StoreKey key = OpenProgramKey();
  return key.IsOpen() && WriteNumber(key, name, position);
}

int ReadSavedContent(const char* pageName, int count) {
  char name[kPageValueNameSize];
  if (!PageValueName(pageName, kContentWord, name, sizeof name)) return -1;
  StoreKey key(StoreRoot::User, kProgramKey, StoreAccess::Read);
  int position = kNoSavedPosition;
  if (!key.IsOpen() || !ReadNumber(key, name, &position)) return -1;
  if (position < 0 || position >= count || position == kNoSavedPosition) return -1;
  return position;
}
