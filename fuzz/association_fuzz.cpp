// The look-up of a registered program and the command line built from it,
// on any registry values: the file type name, the play, open and server
// commands and the argument come from the input, cut at its zero bytes.
// Whatever they hold, the line keeps an argument that was accepted whole,
// quoted unless its placeholder was, and no part is read past its end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/association.h"
#include "base/memory_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> parts(1);
  for (std::size_t i = 0; i < size && parts.size() <= 5; ++i) {
    if (data[i] == 0)
      parts.emplace_back();
    else
      parts.back() += static_cast<char>(data[i]);
  }
  parts.resize(5);
  const std::string& type = parts[0];
  MemoryStore store;
  store.Set(StoreRoot::Classes, ".txt", "", type.c_str());
  if (!type.empty()) {
    if (!parts[1].empty()) store.Set(StoreRoot::Classes, (type + "\\shell\\play\\command").c_str(), "", parts[1].c_str());
    if (!parts[2].empty()) store.Set(StoreRoot::Classes, (type + "\\shell\\open\\command").c_str(), "", parts[2].c_str());
    store.Set(StoreRoot::Classes, (type + "\\Protocol\\StdFileEditing\\server").c_str(), "", parts[3].c_str());
  }
  const std::string& argument = parts[4];
  for (int play = 0; play < 2; ++play) {
    const std::string command = FindAssociation(store, ".txt", 0, play);
    const std::string name = FindAssociation(store, ".txt", 1, play);
    if (name.size() > command.size()) std::abort();
    ViewInMenuText(name.c_str());
    AssociationProgramPath(command.c_str());
    std::string line;
    if (AssociationCommandLine(command.c_str(), argument.c_str(), &line) &&
        line.find(argument) == std::string::npos)
      std::abort();
  }
  return 0;
}
