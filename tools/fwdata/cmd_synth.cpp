// fwdata synth OUT: writes an installation at the limits of the program's
// readers, for limit tests and benchmarks (check it with --no-media: it has
// no pictures or sounds).
#include <cstdio>

#include "command.h"
#include "content/synth_install.h"

namespace {
int RunSynth(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fwdata synth OUT\n");
    return 2;
  }
  Problems problems;
  SynthSizes sizes;
  int ok = WriteSynthInstallation(argv[1], sizes, &problems);
  problems.Print(stdout);
  if (!ok) return 1;
  std::fprintf(stderr, "fwdata synth: %d herbs in %d rows, %d regions (text form), %d components, %d terms, %d products\n",
               sizes.herbs, sizes.herbRows, sizes.regions, sizes.components, sizes.indications + sizes.actions,
               sizes.products);
  return 0;
}

FwdataRegistrar reg_synth("synth", "synth OUT", RunSynth);
}  // namespace
