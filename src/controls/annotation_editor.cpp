#include "controls/annotation_editor.h"

#include "base/association.h"
#include "base/messages.h"

std::vector<AnnotationMenuRow> AnnotationMenuRows(const char* textViewer, const char* richTextViewer) {
  std::vector<AnnotationMenuRow> rows;
  rows.push_back({kMenuCopy, "&Copy user annotation to clipboard"});
  rows.push_back({kMenuPrint, "&Print user annotation"});
  if (textViewer && textViewer[0]) rows.push_back({kMenuViewText, ViewInMenuText(textViewer)});
  if (richTextViewer && richTextViewer[0]) rows.push_back({kMenuViewRichText, ViewInMenuText(richTextViewer)});
  rows.push_back({kAnnotationMenuSeparator, ""});
  rows.push_back({kMenuHelp, "&Help"});
  return rows;
}

int AnnotationTextLimit(int textRecordSize) { return textRecordSize > 1 ? textRecordSize - 1 : 0; }
