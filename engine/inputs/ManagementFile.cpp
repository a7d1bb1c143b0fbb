// The frame of the management file: header, section banners and the two passes
// that put the record counts in front of their sections.

#include "engine/inputs/ManagementFile.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/config/session/EngineForms.h"
#include "engine/config/records/ManagementVersion.h"
#include "engine/inputs/ManagementLookup.h"
#include "engine/inputs/ManagementProject.h"
#include "engine/inputs/Rotation.h"
#include "platform/core/BuildInfo.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kBuildTime = __TIME__;

constexpr const char* kPlantBanner = "#######################\n# Plant Section       #\n#######################\n\n";
constexpr const char* kOperationBanner = "#######################\n# Operation Section   #\n#######################\n\n";
constexpr const char* kInitialBanner =
    "\n\n###############################\n# Initial Conditions Section  #\n###############################\n\n";
constexpr const char* kSurfaceBanner =
    "\n\n############################\n# Surface Effects Section  #\n############################\n\n";
constexpr const char* kContourBanner =
    "\n\n#######################\n# Contouring Section  #\n#######################\n\n";
constexpr const char* kDrainageBanner = "#######################\n# Drainage Section    #\n#######################\n\n";
constexpr const char* kYearlyBanner = "#######################\n# Yearly Section      #\n#######################\n\n";
constexpr const char* kManagementBanner =
    "\n\n#######################\n# Management Section  #\n#######################\n\n";

// The placeholders of the first pass, in the order the second pass tests them.
enum class Count { Operations, Plants, Initial, Contours, Drains };
struct Placeholder {
    std::string_view text;
    const char* countText;  // follows the count
    Count count;
};
constexpr std::array<Placeholder, 5> kPlaceholders{{
    {"*OP_COUNT*", "  # Number of operation scenarios\n\n", Count::Operations},
    {"*PLANT_COUNT*", "  # Number of plant scenarios\n\n", Count::Plants},
    {"*INI_COUNT*", "  # Number of initial scenarios\n\n", Count::Initial},
    {"*CONTOUR_COUNT*", "  # Number of contour scenarios\n\n", Count::Contours},
    {"*DRAIN_COUNT*", "  # Number of drainage scenarios\n\n", Count::Drains},
}};

void reportUnwritable(const fs::path& path) { trov::showErrorBox("Could not open file for writing", path.string()); }

}  // namespace

ManagementFile::ManagementFile(ManagementProject& project) : project_(project) {}

bool ManagementFile::writeFirstPass(std::ostream& out, Counts& counts) {
    using trov::strprintf;
    const ManagementForms& form = forms().management;
    out << managementFileVersionText() << '\n';
    if (form.namesBuild)
        out << strprintf("#\n# Build Version: %s %s\n#\n#\n\n", trov::buildDateText().c_str(), kBuildTime);
    else
        out << "#\n#\n#\n#\n\n";
    out << strprintf("%d # number of OFE's\n", project_.buildOfeTable());
    out << strprintf("%d # (total) years in simulation\n\n", project_.getSimulationYears());

    out << kPlantBanner << "*PLANT_COUNT*\n\n";
    counts.plants = writePlantSection(out);
    if (counts.plants < 0) return false;
    out << kOperationBanner << "*OP_COUNT*\n\n";
    counts.operations = writeOperationSection(out);
    out << kInitialBanner << "*INI_COUNT*\n\n";
    counts.initial = writeInitialConditionSection(out);
    out << kSurfaceBanner;
    writeSurfaceEffectsSection(out);
    out << kContourBanner << (form.blankLineAfterContourCount ? "*CONTOUR_COUNT*\n\n" : "*CONTOUR_COUNT*\n");
    counts.contours = writeContourSection(out);
    out << kDrainageBanner << "*DRAIN_COUNT*\n\n";
    counts.drains = writeDrainageSection(out);
    out << kYearlyBanner;
    bool errorFlag = false;
    writeYearlyScenarios(out, errorFlag);
    out << kManagementBanner;
    writeManageSection(out, errorFlag);
    if (errorFlag) failed_ = true;
    return true;
}

namespace {

// The year index of every rotation, for the one generation.
class IndexedYears {
public:
    explicit IndexedYears(ManagementProject& project) : project_(project) {
        for (int s = 0; s < project_.managementSectionCount(); ++s) project_.managementSectionRotation(s).indexEventYears();
    }
    ~IndexedYears() {
        for (int s = 0; s < project_.managementSectionCount(); ++s) project_.managementSectionRotation(s).clearEventYears();
    }
    IndexedYears(const IndexedYears&) = delete;
    IndexedYears& operator=(const IndexedYears&) = delete;

private:
    ManagementProject& project_;
};

}  // namespace

bool ManagementFile::writeManagementFile(const std::string& runsFolder) {
    ManagementLookup lookup;
    IndexedYears years(project_);
    failed_ = false;
    temporaryMissing_ = false;
    unreadableReported_ = false;
    const int run = project_.getRunNumber();
    const fs::path finalPath = fs::path(runsFolder) / trov::strprintf("p%d.man", run);
    const fs::path firstPath = fs::path(runsFolder) / trov::strprintf("p%d_1.man", run);

    // An earlier file of this run must not be taken for this one if anything fails.
    std::error_code ec;
    fs::remove(finalPath, ec);

    Counts counts;
    {
        std::ofstream out(firstPath, std::ios::out | std::ios::trunc);
        if (!out) {
            reportUnwritable(firstPath);
            return false;
        }
        if (!writeFirstPass(out, counts)) return false;
        out.close();
        if (!out) {
            reportUnwritable(firstPath);
            return false;
        }
    }

    std::ifstream in(firstPath);
    if (!in && forms().management.notesMissingTemporaryFile) {
        trov::console(trov::strprintf("%s: %s\n", "File not found: ", firstPath.string().c_str()));
        temporaryMissing_ = true;
    }
    std::ofstream out(finalPath, std::ios::out | std::ios::trunc);
    // The temporary file lives only through the call, also when the copy fails.
    auto giveUp = [&] {
        if (in.is_open()) reportUnwritable(finalPath);
        out.close();
        in.close();
        fs::remove(finalPath, ec);
        fs::remove(firstPath, ec);
        return false;
    };
    if (!in || !out) return giveUp();
    auto countOf = [&](Count c) {
        switch (c) {
            case Count::Operations: return counts.operations;
            case Count::Plants: return counts.plants;
            case Count::Initial: return counts.initial;
            case Count::Contours: return counts.contours;
            case Count::Drains: return counts.drains;
        }
        return 0;
    };
    std::string line;
    while (std::getline(in, line)) {
        const Placeholder* placeholder = nullptr;
        for (const Placeholder& p : kPlaceholders)
            if (line.starts_with(p.text)) {
                placeholder = &p;
                break;
            }
        if (placeholder)
            out << countOf(placeholder->count) << placeholder->countText;
        else
            out << line << (in.eof() ? "" : "\n");
    }
    const bool copied = in.eof() && !in.bad();
    out.close();
    if (!copied || !out) return giveUp();
    in.close();
    fs::remove(firstPath, ec);
    return !failed_;
}
