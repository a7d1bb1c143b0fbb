#pragma once
// The climate file of a new climate location: a 100-year run of the climate
// generator on "temp.par", saved as "<station>_<code>.cli" in the climate
// generator folder.

#include <filesystem>
#include <optional>
#include <string>

namespace climate_build {

inline constexpr int kYears = 100;

// The answers of "clifile.tmp": version 4.3 for list index 0, else version 5.
std::string optionAnswers(int versionIndex);
// The generator's command line for the version.
std::string commandLine(int versionIndex, const std::string& installFolder);
// "%s_%s.cli"; none when the name would leave its folder.
std::optional<std::string> climateFileName(const std::string& stationName, const std::string& locationCode);
// Puts the location's station parameter file (relative to the generator
// folder unless absolute) in place as the generator's "temp.par"; why not,
// when it cannot.
std::optional<std::string> stageStationFile(const std::filesystem::path& generatorDir, const std::string& parFilePath);

}  // namespace climate_build
