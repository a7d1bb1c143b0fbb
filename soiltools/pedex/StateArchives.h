#pragma once
// The archives of a state in the source folder: LZH archives whose name holds
// the state code (exact case) when the folder has any LZH archive, otherwise
// ZIP archives whose name begins with the code (any case).

#include <string>
#include <vector>

namespace pedex {

struct StateArchives {
    std::vector<std::string> archives;  // file names in the source folder, sorted
    bool zip = false;
    bool folderHasArchives = false;     // any LZH or ZIP archive at all
};

StateArchives findStateArchives(const std::string& sourceFolder, const std::string& stateCode);

}  // namespace pedex
