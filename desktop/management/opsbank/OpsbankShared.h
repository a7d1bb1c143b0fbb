#pragma once
// The OPSBANK record library and name lists that the OPSBANK management editor
// and the detail dialogs it opens share while the program runs. The editor
// installs a library of its own for as long as it is open; a dialog opened
// without one makes a library for the data folder, which then stays.

#include <memory>
#include <string>
#include <vector>

class OpsbankLibrary;

namespace opsbank_shared {

struct NameLists {
    std::vector<std::string> operations;
    std::vector<std::string> crops;
    std::vector<std::string> residues;
};

// The library in use, made for the data folder when there is none.
OpsbankLibrary& library();
bool hasLibrary();
// Replaces the library in use; nullptr leaves none.
void setLibrary(std::unique_ptr<OpsbankLibrary> library);

// The database's names as the last editor copied them.
NameLists& names();

}  // namespace opsbank_shared
