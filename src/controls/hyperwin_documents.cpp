#include "controls/hyperwin_documents.h"

#include <memory>

namespace {
std::unique_ptr<HyperDocument> g_documents[kMaxHyperDocuments];
}  // namespace

int CreateHyperDocument() {
  for (int i = 0; i < kMaxHyperDocuments; ++i) {
    if (g_documents[i]) continue;
    g_documents[i] = std::make_unique<HyperDocument>();
    g_documents[i]->SetText(" ");
    return i + 1;
  }
  return 0;
}

HyperDocument* HyperDocumentAt(int number) {
  if (number < 1 || number > kMaxHyperDocuments) return nullptr;
  return g_documents[number - 1].get();
}

void DeleteHyperDocument(int number) {
  if (number < 1 || number > kMaxHyperDocuments) return;
  g_documents[number - 1].reset();
}
