#include "annotations/program_annotations.h"

#include <memory>

#include "annotations/annotation_store.h"

namespace {
std::unique_ptr<AnnotationStore> g_store;
}  // namespace

AnnotationStore& CreateProgramAnnotations() {
  g_store.reset();
  g_store = std::make_unique<AnnotationStore>();
  return *g_store;
}

AnnotationStore* ProgramAnnotations() { return g_store.get(); }

void DeleteProgramAnnotations() { g_store.reset(); }
