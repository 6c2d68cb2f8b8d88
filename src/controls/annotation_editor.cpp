#include "controls/annotation_editor.h"

#include "base/messages.h"

const AnnotationMenuRow* AnnotationMenuRows(std::size_t* count) {
  static const AnnotationMenuRow kRows[] = {
      {kMenuCopy, "&Copy user annotation to clipboard"},
      {kMenuPrint, "&Print user annotation"},
      {kAnnotationMenuSeparator, ""},
      {kMenuHelp, "&Help"},
  };
  if (count) *count = sizeof kRows / sizeof kRows[0];
  return kRows;
}

int AnnotationTextLimit(int textRecordSize) { return textRecordSize > 1 ? textRecordSize - 1 : 0; }
