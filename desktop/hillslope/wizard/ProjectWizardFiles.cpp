/*
 * Builds the texts and names the wizard needs from plain values, without touching widgets or
 * writing files. The callers do the writing, which keeps the two file formats and the naming rules
 * in one place.
 */
#include "desktop/hillslope/wizard/ProjectWizardFiles.h"

#include <filesystem>

#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/text/Units.h"
#include "engine/projects/hillslope/ProjectPaths.h"
#include "platform/core/Format.h"

namespace project_wizard {

namespace fs = std::filesystem;

// The stem is measured without a folder but the zero goes in at index 2 of the whole string, so
// parFile must be a plain file name. Stems of another length pass unchanged.
std::string stationParFileName(const std::string& parFile) {
    std::string name = parFile;
    if (fs::path(parFile).stem().string().size() == 7) name.insert(2, 1, '0');
    return name;
}

// One answer per line, in the order the generator asks: 30 years gives 5, 1, 30, TmpOut.cli and n.
std::string generatorAnswers(unsigned years) {
    return trov::strprintf("5\n1\n%d\n%s\nn\n", static_cast<int>(years), kGeneratedClimate);
}

std::string projectFileText(const ProjectChoices& c, const std::string& timestamp) {
    // Lengths are written in metres whatever the Units line says: 100 ft is written as 30.480 with
    // Units = English.
    const float length = c.metric ? c.length : convertFeetToMeters(c.length);
    const double l = static_cast<double>(length);
    std::string t;
    auto line = [&t](const std::string& text) { t += text + "\n"; };
    line("#");
    line("# TROV project written: " + timestamp + " ");
    line("#");
    line("Version = 98.6");
    line("Name = " + pathBaseName(c.projectPath));
    line("Comments {");
    line("");
    line("}");
    line(c.metric ? "Units = Metric" : "Units = English");
    line("Landuse = 1");
    line(trov::strprintf("Length = %.3f", l));
    line("Profile {");
    line("   File = \"" + c.slopeFile + "\"");
    line("}");
    line("Climate {");
    line("   File = \"" + c.climateFile + "\"");
    line("}");
    // Soil and management each cover the whole slope with one entry: no breaks, and a distance
    // equal to the full length. The entry is headed by the file's base name, while File keeps the
    // relative path.
    const auto section = [&](const char* keyword, const std::string& file) {
        line(keyword + std::string(" {"));
        line("   Breaks = 0");
        line("   " + pathBaseName(file) + " {");
        line(trov::strprintf("      Distance = %.3f", l));
        line("      File = \"" + file + "\"");
        line("   }");
        line("}");
    };
    section("Soil", c.soilFile);
    section("Management", c.managementFile);
    line("RunOptions {");
    line("   Version = 1");
    line("   SoilLossOutputType = 1");
    line("   SoilLossOutputFile = AutoName");
    line("   PlotFile = AutoName");
    line("   GraphFile = AutoName");
    line(trov::strprintf("   SimulationYears = %d", static_cast<int>(c.years)));
    line("   SmallEventByPass = 1");
    line("}");
    return t;
}

// When subdirUnder finds no folder below the data folder, the name is just base name and
// extension.
std::string nameUnder(const std::string& folder, const std::string& chosenPath, const std::string& extension) {
    return DatabaseManager::subdirUnder(folder, chosenPath).value_or("") + pathBaseName(chosenPath) + extension;
}

std::string withProjectExtension(const std::string& name) {
    // Separators are unified first so that the path splits properly; "run.v2" becomes "run.prj",
    // as the last extension is replaced, not extended.
    return fs::path(trov::normalizeSeparators(name)).replace_extension(".prj").string();
}

}  // namespace project_wizard
