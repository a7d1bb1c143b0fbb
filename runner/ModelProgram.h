#pragma once
// The model program a run starts. The command line names it as the batch line
// would call it from the runs folder ("../trov/trov_2024") or by its file name
// alone; either way it must be a program of the installation's model folder,
// named without shell metacharacters, so that no text of a caller becomes a command.

#include <optional>
#include <string>
#include <string_view>

class ModelProgram {
public:
    // The model folder of the installation the runner belongs to: "trov" beside
    // the folder holding the running program.
    static std::string installedModelFolder();

    // The model's full path in the model folder; nothing (with the reason) when
    // the name is not acceptable. A name with a folder part is taken from the runs folder.
    static std::optional<std::string> resolve(std::string_view given, const std::string& runsFolder,
                                              const std::string& modelFolder, std::string& reason);

    // Letters, digits, '.', '_' and '-' only, and not "." or "..".
    static bool isPlainProgramName(std::string_view name);
};
