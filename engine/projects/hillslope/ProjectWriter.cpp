// Writing a hillslope project file: the desktop's own form, and the form the
// headless runner is handed (absolute paths, converted managements).

#include <filesystem>
#include <functional>

#include "engine/config/session/Configuration.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "engine/config/text/TextScanner.h"
#include "engine/inputs/Slope.h"
#include "engine/projects/hillslope/Project.h"
#include "engine/projects/hillslope/ProjectPaths.h"
#include "engine/config/text/Timestamp.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"

namespace fs = std::filesystem;

namespace {

// The version line of a desktop project; "98.4" stands in when no configuration is loaded.
std::string managementVersionText() {
    return gConfiguration ? gConfiguration->getManagementVersion() : std::string("98.4");
}

// Where the file entries lead: the desktop's data folders, the absolute paths of
// the hand-off to the runner, or the bare names the runner itself writes.
enum class EntryForm { Relative, HandOff, BareName };

// What differs between the written forms; writeProjectFile handles everything else alike for all
// of them.
struct WriteForm {
    std::string versionText;
    EntryForm entries = EntryForm::Relative;
    int simulationYears = 0;
    bool contouringLine = true;
};

// Separators are normalized first, since fs::path on POSIX does not split at a backslash and would
// return the whole Windows path as the file name.
std::string bareName(std::string_view path) {
    return fs::path(trov::normalizeSeparators(std::string(path))).filename().string();
}

// One file entry in the form asked for, given the desktop's folder of its kind.
std::string entryText(const WriteForm& form, std::string_view path, std::string_view folder) {
    switch (form.entries) {
        case EntryForm::HandOff: return pathAbsoluteIn(path, folder);
        case EntryForm::BareName: return bareName(path);
        case EntryForm::Relative: break;
    }
    return pathRelativeTo(path, folder);
}

// Writes one block of sections, soil or management. "Breaks" counts the boundaries between
// sections, so three sections give Breaks = 2. fileText receives the section's index as well as
// its break, because the hand-off names managements by position.
void writeSections(std::ostream& out, const char* block, const BreakList& list, float projectLength,
                   const std::function<std::string(size_t, const ProfileBreak&)>& fileText) {
    out << block << " {\n" << trov::strprintf("   Breaks = %d\n", static_cast<int>(list.size()) - 1);
    float before = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        // With a project length of 100 and sections of 40 and 50, the second is written as 60, so
        // that the distances add up to the length written above them.
        const ProfileBreak& b = *list[i];
        // The last section takes what is left of the project length.
        const float distance = i + 1 == list.size() ? projectLength - before : b.length();
        before += b.length();
        out << trov::strprintf("   %s {\n", b.name().c_str()) << trov::strprintf("      Distance = %.3f\n", distance)
            << trov::strprintf("      File = \"%s\"\n", fileText(i, b).c_str()) << "   }\n";
    }
    out << "}\n";
}

// The presence of the key is what marks an output as wanted: callers leave the whole line out for
// an unwanted one rather than write a negative value.
void writeFlagLine(std::ostream& out, const char* key) { out << "   " << key << " = AutoName\n"; }

// Writes the whole project in the form asked for. Without the header the text starts at Landuse:
// the version, name, comments and units are all left out, so a caller that drops it must supply
// them itself where they are needed.
void writeProjectFile(const project& p, std::ostream& out, bool withHeader, const WriteForm& form) {
    if (withHeader) {
        out << trov::strprintf("#\n# TROV project written: %s \n#\n", formatTimestamp().c_str())
            << trov::strprintf("Version = %s\n", form.versionText.c_str())
            << trov::strprintf("Name = %s\n", fs::path(trov::normalizeSeparators(p.getName())).stem().string().c_str())
            << "Comments {\n";
        // Comment lines go out exactly as stored, with no newline added, so each must carry its
        // own; otherwise the closing brace would join the last one. An empty list still gives the
        // block one blank line.
        if (p.comments().empty()) out << "\n";
        for (const std::string& line : p.comments()) out << line;
        out << "}\n" << (p.isMetric() ? "Units = Metric\n" : "Units = English\n");
    }
    out << trov::strprintf("Landuse = %d\n", p.landuse()) << trov::strprintf("Length = %.3f\n", p.getLength());

    out << "Profile {\n";
    // An inline profile has no file of its own to name. The desktop form embeds its data, and the
    // hand-off names the slope file that writeRunnerBatch writes just before the project. The
    // bare-name form, and an inline project whose profile is not loaded, fall through to the plain
    // file entry.
    if (p.isInlineProfile() && form.entries == EntryForm::Relative && p.profile()) {
        out << "   Data {\n";
        p.profile()->writeProjectData(out);
        out << "   }\n";
    } else if (p.isInlineProfile() && form.entries == EntryForm::HandOff && p.profile()) {
        out << trov::strprintf("   File = \"%s\"\n", project::runnerProfilePath().c_str());
    } else {
        const std::string path = entryText(form, p.profileFile(), gDirectories.getSlopesDir());
        out << trov::strprintf("   File = \"%s\"\n", path.c_str());
    }
    out << "}\n";

    // The hand-off names the climate under the climates folder, the desktop under the generator's.
    const std::string climatePath =
        entryText(form, p.climateFile(),
                  form.entries == EntryForm::HandOff ? gDirectories.climatesDir() : gDirectories.climateGeneratorDir());
    out << "Climate {\n" << trov::strprintf("   File = \"%s\"\n", climatePath.c_str()) << "}\n";

    // The index is not needed here: soils are named by their own file in every form, unlike the
    // managements below.
    writeSections(out, "Soil", p.soilBreaks(), p.getLength(),
                  [&](size_t, const ProfileBreak& b) { return entryText(form, b.file(), gDirectories.soilsDir()); });
    // The hand-off names the converted rotation files by position, counted from 1: the second
    // section is "2_FLDOP.rot" in the runs folder, whatever its own file is called. The conversion
    // has to number its files in the same order as managementBreaks().
    writeSections(out, "Management", p.managementBreaks(), p.getLength(), [&](size_t i, const ProfileBreak& b) {
        if (form.entries == EntryForm::HandOff)
            return trov::joinPath(gDirectories.getRunsDir(), trov::strprintf("%d_FLDOP.rot", static_cast<int>(i) + 1));
        return entryText(form, b.file(), gDirectories.getManagementsDir());
    });

    out << "RunOptions {\n" << trov::strprintf("   Version = %d\n", p.runOptionsVersion());
    // From here on, a line under a condition is an output the user can turn off.
    // SoilLossOutputFile and PlotFile are written unconditionally, and the one Summary choice
    // turns on both SummaryFile and FinalSummaryFile.
    if (p.wants(ProjectOutput::Pass)) writeFlagLine(out, "HillSlopePassFile");
    if (p.wants(ProjectOutput::Summary)) writeFlagLine(out, "SummaryFile");
    out << trov::strprintf("   SoilLossOutputType = %d\n", p.soilLossOutputType());
    writeFlagLine(out, "SoilLossOutputFile");
    if (p.wants(ProjectOutput::InitialConditions)) writeFlagLine(out, "InitialConditionsScenarioFile");
    if (p.wants(ProjectOutput::WaterBalance)) writeFlagLine(out, "WaterBalanceFile");
    if (p.wants(ProjectOutput::Crop)) writeFlagLine(out, "CropFile");
    if (p.wants(ProjectOutput::Soil)) writeFlagLine(out, "SoilFile");
    writeFlagLine(out, "PlotFile");
    if (p.wants(ProjectOutput::Graph)) writeFlagLine(out, "GraphFile");
    if (p.wants(ProjectOutput::Event)) writeFlagLine(out, "EventFile");
    if (p.wants(ProjectOutput::Element)) writeFlagLine(out, "ElementFile");
    if (p.wants(ProjectOutput::Summary)) writeFlagLine(out, "FinalSummaryFile");
    if (p.wants(ProjectOutput::Winter)) writeFlagLine(out, "WinterFile");
    if (p.wants(ProjectOutput::Yield)) writeFlagLine(out, "YieldFile");
    if (p.wants(ProjectOutput::Plant)) writeFlagLine(out, "PlantFile");
    if (p.wants(ProjectOutput::Animal)) writeFlagLine(out, "AnimalFile");
    // The years come from the form, not from the project, because a calibration hands the runner
    // its own number of years.
    out << trov::strprintf("   SimulationYears = %d\n", form.simulationYears)
        << (p.smallEventBypass() ? "   SmallEventByPass = 1\n" : "   SmallEventByPass = 0\n");
    // Left out for the runner's own projects, whose reader does not take this key.
    if (form.contouringLine) out << (p.usesContouring2012() ? "   Contouring2012 = 1\n" : "   Contouring2012 = 0\n");
    out << "}\n";
}

}  // namespace

// The result is the state of the stream after the last line, so an error at any point of the
// writing shows here.
bool project::write(std::ostream& out, bool withHeader) const {
    // The runner's own projects name their files by bare name, found again in its working directory.
    if (isRunnerForm())
        writeProjectFile(*this, out, withHeader, {"98.6", EntryForm::BareName, simulationYears_, false});
    else
        writeProjectFile(*this, out, withHeader, {managementVersionText(), EntryForm::Relative, simulationYears_, true});
    return static_cast<bool>(out);
}

// Writes the hand-off with full paths, since the runner does not look files up through the
// desktop's folders. The project itself stays unchanged: years goes into the text only, and
// simulationYears_ keeps its value.
bool project::writeRunnerProject(std::ostream& out, bool withHeader, int years) const {
    writeProjectFile(*this, out, withHeader, {"98.6", EntryForm::HandOff, years, true});
    return static_cast<bool>(out);
}

// After a failure saveFailure_ holds the reason and path_ still names the earlier file; after a
// success saveFailure_ is empty.
bool project::saveAs(const std::string& path) {
    saveFailure_.clear();
    trov::SafeFileWriter writer(path);
    // A failed write stays in the stream: the commit below refuses it.
    if (writer.isOpen()) static_cast<void>(write(writer.stream(), true));
    // The path moves to the new file only once it is really written.
    if (!writer.commit()) {
        saveFailure_ = writer.failure();
        return false;
    }
    path_ = path;
    return true;
}

// Saving in place is a save under the current path, with the same handling of failures.
bool project::save() { return saveAs(path_); }
