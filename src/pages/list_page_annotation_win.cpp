// LISTPAGE: showing and saving the note of the entry a list page shows, in
// the program's one annotation editor.
#include <vector>

#include "annotations/annotation_store.h"
#include "annotations/program_annotations.h"
#include "base/path_util.h"
#include "controls/annotation_editor.h"
#include "pages/page_win.h"

namespace {
// What a page reads from the editor: fewer than 14,096 characters, the
// program's shared text size; the editor's limit keeps notes far shorter.
constexpr int kEditorTextSize = 14096;
// The page whose annotated entry the shared editor holds now.
const LISTPAGE* g_editorPage = nullptr;
}  // namespace

void LISTPAGE::ReleaseAnnotationEditor() const {
  if (g_editorPage == this) g_editorPage = nullptr;
}

void LISTPAGE::ShowAnnotation(const char* entryName) {
  // Copied first: the name may be the page's own text, or this page's
  // annotated entry itself.
  char name[kAnnotationKeySize] = {};
  char key[kAnnotationKeySize];
  if (AnnotationKey(entryName, key, sizeof key)) CopyText(name, sizeof name, entryName);
  // The editor holds this entry's note for this page already (the page is
  // shown again after a resize): the text, the caret and a change not yet
  // saved stay as they are.
  if (g_editorPage == this && name[0] && CompareNoCase(name, annotatedEntry_) == 0) return;
  SaveChangedAnnotation();
  CopyText(annotatedEntry_, sizeof annotatedEntry_, name);
  annotationChanged = 0;
  if (!annotationEditor) return;
  g_editorPage = this;
  AnnotationStore* store = ProgramAnnotations();
  const int readOnly = !annotatedEntry_[0] || !store || store->IsReadOnly() ||
                       AnnotationTextLimit(store->TextRecordSize()) < 1;
  showingAnnotation_ = 1;
  SendMessageA(annotationEditor, EM_SETREADONLY, readOnly ? TRUE : FALSE, 0);
  SetWindowTextA(annotationEditor, NoteOfEntry(store, annotatedEntry_));
  // The note is shown from its start.
  SendMessageA(annotationEditor, EM_SETSEL, 0, 0);
  SendMessageA(annotationEditor, EM_SCROLLCARET, 0, 0);
  showingAnnotation_ = 0;
  annotationChanged = 0;
}

int LISTPAGE::SaveAnnotation(const char* entryName, const char* text) const {
  return SaveNoteOfEntry(ProgramAnnotations(), entryName, text);
}

void LISTPAGE::SaveChangedAnnotation() {
  if (!annotationChanged) return;
  annotationChanged = 0;
  if (!annotationEditor || !annotatedEntry_[0]) return;
  std::vector<char> text(kEditorTextSize, '\0');
  GetWindowTextA(annotationEditor, text.data(), kEditorTextSize);
  SaveAnnotation(annotatedEntry_, text.data());
}
