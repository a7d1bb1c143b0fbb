#pragma once
// The folders pedex starts with: those of the command line when both are
// given, else the saved source folder (or the current folder) and the
// installation's "Data/Soils". The work folder is the destination of that moment.

#include <string>

#include "soiltools/pedex/PedexCommandLine.h"

namespace pedex {

struct StartFolders {
    std::string source;
    std::string destination;
    std::string work;
};

StartFolders startFolders(const CWinCmdLine& commandLine, const std::string& savedSource,
                          const std::string& currentFolder, const std::string& programFile);

// Removes the staging folders (".pedex-<pid>") that extractions of pedex
// processes no longer running left in the destination or in a folder of it
// (a state's subfolder); how many went.
int removeStaleStagingFolders(const std::string& destination);

// The profile of pedex: "SourceDir" of section "Settings" in its own file.
class PedexProfile {
public:
    // The program's own profile file (organisation "Fernhall", "pedex.ini").
    static std::string defaultFile();
    explicit PedexProfile(std::string file = defaultFile()) : file_(std::move(file)) {}
    std::string sourceDir() const;
    void setSourceDir(const std::string& folder) const;

private:
    std::string file_;
};

}  // namespace pedex
