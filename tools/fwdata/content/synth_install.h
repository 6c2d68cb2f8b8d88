// A generated installation at the limits of the program's readers, for
// limit tests and benchmarks: a 65,535-row binary herb table, a 15,499-row
// region table in text form, 4,000-record hypertext files of close to
// 875,000 bytes, 4,000 synonyms and 4,000 genus names, and one herb entry
// with more hyperwords (250) than the view records (200).
#pragma once

#include <string>

#include "content/problems.h"

struct SynthSizes {
  int herbs = 4000;
  int herbRows = 65535;
  int regions = 15499;
  int components = 4000;
  int indications = 2000;
  int actions = 2000;  // dictionary terms: indications + actions
  int products = 4000;
  std::size_t hypertextBytes = 874990;
  int crowdedHyperwords = 250;
};

// Writes the installation (no media) to out; 1 on success.
int WriteSynthInstallation(const std::string& out, const SynthSizes& sizes, Problems* problems);

// The binary form of a table too long for the text reader (more than
// 15,499 rows): the text form is cut at record boundaries into parts the
// engine can read, each part made binary by the engine, and the records of
// the parts joined under the first part's header with the total row count.
int LongTableBinaryForm(const std::string& header, const std::vector<std::string>& rows, int real,
                        const std::string& place, std::string* binary, Problems* problems);
