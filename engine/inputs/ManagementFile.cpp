// The frame of the management file: header, section banners and the two passes
// that put the record counts in front of their sections.

#include "engine/inputs/ManagementFile.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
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

// The first pass's text, written into the buffer of the last generation on this
// thread. A large project's file is some hundred kilobytes: a fresh buffer that
// size is taken from the system and given back at every generation. A buffer
// grown past a few megabytes is not kept.
class FirstPassText {
public:
    FirstPassText() : stream_(emptied(std::move(kept()))) {}
    ~FirstPassText() {
        std::string text = std::move(stream_).str();
        if (text.capacity() <= kKeptBytes) kept() = std::move(text);
    }
    FirstPassText(const FirstPassText&) = delete;
    FirstPassText& operator=(const FirstPassText&) = delete;

    std::ostringstream& stream() { return stream_; }

private:
    static constexpr std::size_t kKeptBytes = 4u << 20;

    static std::string& kept() {
        thread_local std::string buffer;
        return buffer;
    }
    static std::string emptied(std::string&& buffer) {
        buffer.clear();
        return std::move(buffer);
    }

    std::ostringstream stream_;
};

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

// Readies every rotation for one generation: its built-in operations for the
// version configured, its events indexed by year for the time of it.
class IndexedYears {
public:
    explicit IndexedYears(ManagementProject& project) : project_(project) {
        for (int s = 0; s < project_.managementSectionCount(); ++s) {
            rotation& r = project_.managementSectionRotation(s);
            r.matchBuiltInOperations();
            r.indexEventYears();
        }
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

namespace {

// The second pass: the first pass's text with the record counts in place of
// their placeholders, each a line that starts with '*' (a last line without its
// end stays so). The text between placeholders goes out as it stands, in one piece.
template <class CountOf>
void writeWithCounts(std::ostream& out, std::string_view text, CountOf&& countOf) {
    size_t copied = 0;  // the text before this has been written
    for (size_t at = text.find('*'); at != std::string_view::npos; at = text.find('*', at + 1)) {
        if (at > 0 && text[at - 1] != '\n') continue;
        const std::string_view rest = text.substr(at);
        const auto placeholder = std::find_if(kPlaceholders.begin(), kPlaceholders.end(),
                                              [&](const Placeholder& p) { return rest.starts_with(p.text); });
        if (placeholder == kPlaceholders.end()) continue;
        const size_t end = text.find('\n', at);
        out << text.substr(copied, at - copied) << countOf(placeholder->count) << placeholder->countText;
        copied = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos) break;
        at = end;
    }
    out << text.substr(copied);
}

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

    // Both passes are made in memory. The temporary file keeps the first pass
    // when the plant section failed; otherwise it takes the second pass and
    // becomes the final file.
    std::ofstream temporary(firstPath, std::ios::out | std::ios::trunc);
    if (!temporary) {
        reportUnwritable(firstPath);
        failed_ = true;
        return false;
    }
    Counts counts;
    FirstPassText first;
    std::ostringstream& firstText = first.stream();
    if (!writeFirstPass(firstText, counts)) {
        temporary << firstText.view();
        return false;
    }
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
    writeWithCounts(temporary, firstText.view(), countOf);
    temporary.close();
    if (!temporary) {
        reportUnwritable(firstPath);
        failed_ = true;
        return false;
    }
    fs::rename(firstPath, finalPath, ec);
    if (ec) {
        if (!fs::exists(firstPath)) {
            if (forms().management.notesMissingTemporaryFile) {
                trov::console(trov::strprintf("%s: %s\n", "File not found: ", firstPath.string().c_str()));
                temporaryMissing_ = true;
            }
        } else {
            reportUnwritable(finalPath);
            failed_ = true;
        }
        fs::remove(finalPath, ec);
        fs::remove(firstPath, ec);
        return false;
    }
    return !failed_;
}
