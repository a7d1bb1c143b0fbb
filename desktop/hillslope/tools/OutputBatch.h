#pragma once
// The command line of "output.bat", which starts an external tool on the
// files of a hillslope project's last run. The tool's parameters are
// placeholders for the run's files and folders; every value filled in is
// quoted for /bin/sh, so no name can add a command.

#include <optional>
#include <string>
#include <vector>

class project;

namespace output_batch {

// The value of one parameter (unquoted): a placeholder's file or folder, or
// the parameter without its first and last character. Nothing when the
// parameter asks for the water output and the project does not write it.
std::optional<std::string> parameterValue(const std::string& parameter, const project& p);

// The quoted program path and the quoted values, each followed by a blank;
// nothing when a parameter cannot be filled (see parameterValue).
std::optional<std::string> commandLine(const std::string& programPath, const std::vector<std::string>& parameters,
                                       const project& p);

}  // namespace output_batch
