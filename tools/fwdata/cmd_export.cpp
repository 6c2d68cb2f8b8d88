// fwdata export: the plain-text or rich-text form of the entry the program
// would show for a key, byte for byte as the copy and view commands make it.
#include <cstdio>
#include <cstring>
#include <string>

#include "command.h"
#include "hypertext/export_forms.h"
#include "hypertext/hyper_document.h"
#include "hypertext/hyperfile.h"
#include "base/path_util.h"

namespace {

constexpr const char* kUsage = "export --plain|--rtf FILE KEY";

int RunExport(int argc, char** argv) {
  int rtf = -1;
  const char* args[2] = {};
  int count = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--plain") == 0) rtf = 0;
    else if (std::strcmp(argv[i], "--rtf") == 0) rtf = 1;
    else if (count < 2) args[count++] = argv[i];
    else count = 3;
  }
  if (rtf < 0 || count != 2) {
    std::fprintf(stderr, "usage: fwdata %s\n", kUsage);
    return 2;
  }
  // The reader holds almost a megabyte and the document 64 KB: one each.
  static HyperFile reader;
  static HyperDocument document;
  if (!reader.OpenPath(args[0])) {
    std::fprintf(stderr, "fwdata: cannot open %s\n", args[0]);
    return 2;
  }
  // As the pages show an entry: the key lower-cased, the fallback text for
  // a missing record, and the text as the view keeps it.
  std::string key = args[1];
  LowerInPlace(key.data());
  const char* text = reader.GetRecord(key.c_str(), 0);
  if (!text || !document.SetText(text)) {
    std::fprintf(stderr, "fwdata: no text for %s\n", args[1]);
    return 1;
  }
  std::string form = rtf ? RichTextForm(document.Text()) : PlainTextForm(document.Text());
  if (std::fwrite(form.data(), 1, form.size(), stdout) != form.size()) return 1;
  return 0;
}

FwdataRegistrar reg_export("export", kUsage, RunExport);

}  // namespace
