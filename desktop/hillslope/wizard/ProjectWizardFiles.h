#pragma once
// What the project wizard writes besides the generated climate: the answers of
// the climate generator, the project file of the five choices, and the names
// it derives (station parameter file, names chosen in a save dialog, the
// project name with its ".prj").

#include <string>

namespace project_wizard {

struct ProjectChoices {
    std::string climateFile;     // relative to the climate-generator folder
    std::string slopeFile;       // relative to the slopes folder
    std::string managementFile;  // relative to the managements folder, with its own extension
    std::string soilFile;        // relative to the soils folder, with its own extension
    std::string projectPath;     // relative to the projects folder, ".prj"
    bool metric = false;
    float length = 100.0f;       // ft unless metric
    unsigned years = 1;
};

inline constexpr const char* kGeneratedClimate = "TmpOut.cli";

// An older 7-character station code becomes the 8-character form ("in12345.par" -> "in012345.par").
std::string stationParFileName(const std::string& parFile);
// The five answers of a continuous climate of the given years.
std::string generatorAnswers(unsigned years);
// The project file text; the timestamp goes into its header line.
std::string projectFileText(const ProjectChoices& choices, const std::string& timestamp);
// A file chosen in a save dialog as the wizard keeps it: its folder below the
// data folder, its base name and the extension given.
std::string nameUnder(const std::string& folder, const std::string& chosenPath, const std::string& extension);
// The name with its extension replaced by ".prj".
std::string withProjectExtension(const std::string& name);

}  // namespace project_wizard
