/*
 * Reads a project's text file line by line and fills the project object with what it finds. A
 * top-level keyword picks a handler, and the handlers of braced blocks pull further lines from the
 * same scanner, so they must read a block to its closing brace before the next keyword can be
 * recognised. Trouble comes in two grades: a message alone lets reading go on, while a count in
 * the project's readErrors_ stops the top-level loop and leaves the project invalid. Soil and
 * management distances are scaled by the profile's length, which takes effect only when the
 * Profile block has been read before them.
 */
#include "engine/projects/hillslope/ProjectReader.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <utility>

#include "engine/config/session/Directories.h"
#include "engine/config/session/PathMacro.h"
#include "engine/config/session/ScratchFolder.h"
#include "engine/config/text/TextScanner.h"
#include "engine/inputs/Climate.h"
#include "engine/inputs/OpsbankRotation.h"
#include "engine/inputs/Rotation.h"
#include "engine/inputs/Slope.h"
#include "engine/inputs/Soil.h"
#include "engine/projects/hillslope/MissingFile.h"
#include "engine/projects/hillslope/Project.h"
#include "engine/projects/hillslope/ProjectPaths.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kCaption = "Error in project file";

// The keys of the output flags; SummaryFile and FinalSummaryFile share one.
struct OutputKey {
    // Matched with letter case counting, unlike the values of Units.
    std::string_view key;
    ProjectOutput output;
};

// The order here is free, since outputs_ is indexed by the enum value and not by the position in
// this table. The size must be kept equal to the number of rows: a larger one would add rows with
// an empty key.
constexpr std::array<OutputKey, 15> kOutputKeys{{
    {"HillSlopePassFile", ProjectOutput::Pass},
    {"SummaryFile", ProjectOutput::Summary},
    {"InitialConditionsScenarioFile", ProjectOutput::InitialConditions},
    {"WaterBalanceFile", ProjectOutput::WaterBalance},
    {"CropFile", ProjectOutput::Crop},
    {"SoilFile", ProjectOutput::Soil},
    {"PlotFile", ProjectOutput::Plot},
    {"GraphFile", ProjectOutput::Graph},
    {"EventFile", ProjectOutput::Event},
    {"ElementFile", ProjectOutput::Element},
    {"FinalSummaryFile", ProjectOutput::Summary},
    {"WinterFile", ProjectOutput::Winter},
    {"YieldFile", ProjectOutput::Yield},
    {"PlantFile", ProjectOutput::Plant},
    {"AnimalFile", ProjectOutput::Animal},
}};

bool isOutputKey(std::string_view key) {
    return std::any_of(kOutputKeys.begin(), kOutputKeys.end(), [&](const OutputKey& k) { return k.key == key; });
}

// Keys accepted beside the output flags. Being listed here only stops a key from being reported as
// unrecognized; what becomes of its value is settled in readRunOption.
constexpr std::array<std::string_view, 5> kValueKeys{"Version", "SoilLossOutputType", "SoilLossOutputFile",
                                                     "SimulationYears", "SmallEventByPass"};

}  // namespace

// ---- the file ----

std::unique_ptr<ProjectReader> ProjectReader::forProject(project& p) {
    if (p.isRunnerForm()) return std::make_unique<RunnerProjectReader>(p);
    return std::make_unique<ProjectReader>(p);
}

// The work is done by a second reader of the form that suits the project. Both share the project,
// but the scanner and profileBlockRead_ used are those of the new reader, so this object's own
// stay untouched.
void ProjectReader::read(const std::string& path) { forProject(p_)->readFile(path); }

// Shows the text with the current line number and does not touch readErrors_, so a caller that
// must make the project invalid has to count the error itself.
void ProjectReader::report(std::string_view text) const { trov::showErrorBox(kCaption, text, in_.lineNumber()); }

std::string_view ProjectReader::missingProjectCaption() const { return "Could not find project::"; }

std::string ProjectReader::folderFor(const std::string& desktopFolder) const { return desktopFolder; }

std::string ProjectReader::inlineProfileFolder(const std::string& folder) const {
    return scratchFolderOr(folder);
}

bool ProjectReader::replaceMissingFile(const std::string& folder, std::string_view filter, std::string& path) const {
    return chooseMissingFile(folder, filter, path);
}

void ProjectReader::readFile(const std::string& path) {
    if (!in_.open(path)) {
        trov::showErrorBox(missingProjectCaption(), path);
        p_.valid_ = false;
        return;
    }
    while (p_.readErrors_ == 0 && in_.nextLine()) readTopLevelLine();
    // Without a profile there is nothing to run: an empty file or one of another
    // kind is no project, whatever it happens not to contradict.
    if (p_.readErrors_ == 0 && !profileBlockRead_) {
        trov::showErrorBox(kCaption, in_.lineNumber() == 0 ? "The file is empty" : "It has no Profile section");
        ++p_.readErrors_;
    }
    // Only counted errors decide here; a line that was merely reported leaves the project valid.
    // The length is then taken from the profile, which overrides a Length line that came after the
    // Profile block and had served until now to scale the section distances.
    p_.valid_ = p_.readErrors_ == 0;
    if (p_.profile_) p_.length_ = p_.profile_->getLength();
    in_.close();
}

// Gives the path named by a File line, or nothing when the line is another statement or names no
// file. A name starting with '.' or '/' is used as it stands, others are joined to the folder.
// When no file matches, the joined path is still returned, so that the caller can offer a
// replacement for it.
std::optional<std::string> ProjectReader::fileEntry(const std::string& folder) {
    if (!in_.atStatement("File")) return std::nullopt;
    std::string value = trov::normalizeSeparators(in_.readWord());
    if (value.empty()) return std::nullopt;
    std::string named = value;
    if (value.front() != '.' && value.front() != '/') {
        // The sum counts the separator: a folder of 200 characters and a name of 53 give 254 and
        // pass, a name of 54 does not. The folder itself is returned then, which fileExists
        // rejects because it is no regular file.
        if (folder.size() + 1 + value.size() > 254) return folder + "/";
        named = trov::joinPath(folder, value);
    }
    // A project written where letter case does not count may name "athena.sol" for "ATHENA.SOL".
    return trov::findFileIgnoringCase(named).value_or(named).string();
}

void ProjectReader::readTopLevelLine() {
    if (in_.lineIsComment(kCarriageReturn)) return;
    const std::string keyword(in_.readKeyword());
    if (keyword == "Version") {
        if (!in_.accept('=')) return report("Missing '=' for Version statement on line");
        // Both parts of a number such as 98.4 are read past and dropped; the version that is kept
        // comes from the run options.
        in_.readInt();
        if (in_.accept('.')) in_.readInt();
    } else if (keyword == "Name") {
        if (!in_.accept('=')) return report("Missing '=' for Name statement on line");
        p_.name_ = in_.readWord();
    } else if (keyword == "Comments") {
        if (in_.accept('{')) readComments();
    } else if (keyword == "Units") {
        if (!in_.accept('=')) return report("Missing '=' for the units statement on line");
        const std::string units = in_.readWord();
        if (equalsIgnoringCase(units, "English"))
            p_.units_ = 0;
        else if (equalsIgnoringCase(units, "Metric"))
            p_.units_ = 1;
        else
            report("Units should be English or Metric on line");
    } else if (keyword == "Scale") {
        if (!in_.accept('=')) return report("Error missing '=' for scale statement on line");
        // The test is for a readable number, not for its value, so a scale of 0 is accepted. The
        // number is not stored.
        if (!in_.readInt()) report("Error reading scale on line");
    } else if (keyword == "Profile") {
        if (!in_.accept('{')) return report("Missing { on profile statement");
        readProfile();
    } else if (keyword == "Climate") {
        if (in_.accept('{')) readClimate();
    } else if (keyword == "Soil" || keyword == "Management") {
        if (in_.accept('{')) readSections(keyword == "Soil");
    } else if (keyword == "RunOptions") {
        if (in_.accept('{')) readRunOptions();
    } else if (keyword == "Landuse") {
        if (in_.accept('=')) {
            if (auto v = in_.readInt()) p_.landuse_ = *v;
        }
    } else if (keyword == "Length") {
        if (in_.accept('=')) {
            auto v = in_.readFloat();
            if (!v) report("Error reading the length on line");
            // An unreadable length becomes 0, which readProfile takes as no length given and
            // answers with the profile's own.
            p_.length_ = v.value_or(0.0f);
        }
    } else {
        trov::showErrorBox("Error undefined string", keyword, -999);
        report("Unrecognized line");
        trov::showErrorBox("   File: ", p_.path_, in_.lineNumber());
        // This count ends the loop in readFile, so nothing after an unknown keyword is read.
        ++p_.readErrors_;
    }
}

void ProjectReader::readComments() {
    p_.comments_.clear();
    // Lines beyond kMaxComments are still consumed, otherwise the rest of the block would be taken
    // for top-level keywords.
    while (in_.nextInBlock())
        if (p_.comments_.size() < project::kMaxComments) p_.comments_.push_back(in_.line() + "\n");
    if (!in_.blockClosed()) trov::showErrorBox(kCaption, "Missing ending } in comment section.");
}

void ProjectReader::readProfile() {
    profileBlockRead_ = true;
    const std::string folder = folderFor(gDirectories.getSlopesDir());
    std::optional<std::string> inlineText;
    while (nextEntry()) {
        // Each entry starts afresh, so the last one in the block decides, and text from an earlier
        // Data entry cannot be paired with a later file.
        p_.profilePath_.clear();
        inlineText.reset();
        if (auto file = fileEntry(folder)) {
            p_.profilePath_ = *file;
            continue;
        }
        // fileEntry may have read into the line, so the test for Data starts again at its
        // beginning.
        in_.rewind();
        if (in_.acceptText("Data", true)) {
            p_.profilePath_ = trov::joinPath(inlineProfileFolder(folder), "hill.slp");
            inlineText = readInlineProfile(p_.profilePath_);
            p_.inlineProfile_ = true;
        }
    }
    if (!in_.blockClosed()) trov::showErrorBox(kCaption, "Missing ending } in profile section.");
    auto profile = inlineText ? std::make_unique<slope>(p_.profilePath_, std::move(*inlineText))
                              : std::make_unique<slope>(p_.profilePath_);
    // The user gets one chance to name another file. The new profile replaces the faulty one whole
    // and goes through the same check below.
    if (profile->getErrorCount() != 0) {
        std::string replacement = p_.profilePath_;
        if (replaceMissingFile(folder, "*.slp", replacement)) {
            p_.profilePath_ = replacement;
            profile = std::make_unique<slope>(replacement);
        }
    }
    // A length of 0 or less is refused here also because the scaling below divides by it. Nothing
    // is stored in that case, so profile_ never receives a profile that failed this check.
    if (profile->getErrorCount() != 0 || profile->getLength() <= 0) {
        ++p_.readErrors_;
        return;
    }
    if (p_.length_ != 0) {
        // With a project length of 100 and a profile of 80 the factor is 1.25. The length is read
        // back afterwards so that the project and its profile agree.
        profile->scaleLength(p_.length_ / profile->getLength(), p_.length_);
        p_.length_ = profile->getLength();
    } else {
        p_.length_ = profile->getLength();
    }
    p_.profile_ = std::move(profile);
}

// Writes the block's text to the target behind two fixed leading lines and returns the same text,
// so the file and the profile built from memory match. If the block is unclosed or the write
// fails, the target is removed, so that no older profile of that name is read in its place.
std::optional<std::string> ProjectReader::readInlineProfile(const std::string& target) {
    std::string text = "97.5\n1\n" + in_.readBlockText();
    if (in_.blockClosed() && trov::writeFileSafely(target, text)) return text;
    std::error_code ec;
    fs::remove(target, ec);
    return std::nullopt;
}

void ProjectReader::readClimate() {
    const std::string folder = folderFor(gDirectories.climateGeneratorDir());
    while (nextEntry()) {
        p_.climatePath_.clear();
        auto file = fileEntry(folder);
        if (!file) continue;
        p_.climatePath_ = *file;
        p_.setClimateFile(p_.climatePath_);
        // A missing file is dealt with at its own entry, while the folder and the line are still
        // at hand. A project with no Climate block never gets here and is not invalid for that.
        if (!fileExists(p_.climatePath_)) {
            std::string replacement = p_.climatePath_;
            if (replaceMissingFile(folder, "*.cli", replacement)) p_.setClimateFile(replacement);
            if (!fileExists(p_.climatePath_)) ++p_.readErrors_;
        }
    }
    if (!in_.blockClosed()) trov::showErrorBox(kCaption, "Missing ending } in climate section.");
}

void ProjectReader::readSections(bool soils) {
    while (nextEntry()) {
        in_.rewind();
        if (in_.readKeyword() == "Breaks") {
            // The count follows from the sections themselves.
            if (in_.accept('=')) in_.readInt();
            continue;
        }
        // The keyword test has consumed part of the line, which here is a section's opening line
        // and is handed on whole.
        in_.rewind();
        in_.skipBlanks();
        readSection(soils, in_.rest());
    }
    if (!in_.blockClosed())
        trov::showErrorBox(kCaption,
                           soils ? "Missing ending } in soil section." : "Missing ending } in management section.");
}

void ProjectReader::readSection(bool soils, std::string_view opening) {
    std::string_view name = opening.substr(0, opening.find('{'));
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t' || name.back() == '\r')) name.remove_suffix(1);
    // The name is copied out before nextEntry moves the scanner, whose line the view may point
    // into. An opening such as "Fields\loam.sol {" gives "loam".
    const std::string sectionName = pathBaseName(name);
    // Distances were written for the project length; the profile may be longer.
    const float profileLength = p_.profile_ ? p_.profile_->getLength() : 0.0f;
    // After readProfile both lengths agree and the factor is 1. It differs when a Length line
    // follows the Profile block: with a profile of 120 and a Length of 100, a distance of 50
    // becomes 60. Without a profile or a length, distances stay as written.
    const float factor = (profileLength > 0 && p_.length_ > 0) ? profileLength / p_.length_ : 1.0f;
    const std::string folder = folderFor(soils ? gDirectories.soilsDir() : gDirectories.getManagementsDir());
    float length = 0;
    std::string path;
    while (nextEntry()) {
        if (in_.atStatement("Distance")) {
            auto d = in_.readFloat();
            if (!d) report("Error reading the length on line");
            length = d.value_or(0.0f) * factor;
            continue;
        }
        if (auto file = fileEntry(folder)) path = *file;
    }
    if (!in_.blockClosed()) {
        trov::showErrorBox(kCaption, "Missing ending } in soil or management section.");
        return;
    }
    // A section without a file or a positive length is left out without an error. The negated
    // comparison also catches a length that is not a number.
    if (path.empty() || !(length > 0)) return;
    // The replacement is written into path, so the section below is built from the chosen file.
    // The second check is needed because a choice may again name a file that is not there.
    if (!fileExists(path) && (!replaceMissingFile(folder, soils ? "*.sol" : "*.rot", path) || !fileExists(path))) {
        ++p_.readErrors_;
        if (!keepsSectionOfMissingFile()) return;
    }
    auto section = std::make_unique<ProfileBreak>(sectionName, length, path);
    if (soils) {
        section->setSoil(std::make_unique<soil>(path));
        p_.soils_.push_back(std::move(section));
        return;
    }
    if (section->isMgtFile() && readsOpsbankManagements()) {
        section->setOpsbankRotation(std::make_unique<OpsbankRotation>(path));
    } else {
        auto r = std::make_unique<rotation>(path);
        // The rotation's own name replaces the one from the opening line. It must be taken before
        // the move, which leaves r empty.
        section->setName(r->getName());
        section->setRotation(std::move(r));
    }
    p_.managements_.push_back(std::move(section));
}

void ProjectReader::readRunOptions() {
    // Flags absent from this block end up off, whatever the project held before. The version, the
    // loss output type and the years are not reset and keep their values unless a line sets them.
    p_.outputs_.fill(false);
    p_.smallEventBypass_ = false;
    p_.contouring2012_ = false;
    p_.dailySoilWaterPlot_ = p_.dailyVegetationPlot_ = p_.dailyLossPlot_ = 0;
    while (nextEntry()) readRunOption(in_.readWord());
    if (!in_.blockClosed()) trov::showErrorBox(kCaption, "Missing ending } in run options section.");
}

bool ProjectReader::isSharedRunOption(std::string_view key) {
    return isOutputKey(key) || std::find(kValueKeys.begin(), kValueKeys.end(), key) != kValueKeys.end();
}

// A key refused here is reported before its value is looked at, so a new option needs both an
// entry in this test and a branch in readRunOption.
bool ProjectReader::knowsRunOption(std::string_view key) const {
    return isSharedRunOption(key) || key == "Contouring2012";
}

void ProjectReader::readRunOption(const std::string& key) {
    if (!knowsRunOption(key)) return report("Unrecognized run option on line");
    // Without "=" the line says nothing reliable; it is reported and passed over.
    if (!in_.accept('=')) return report("Missing '=' for run option on line");
    // The reader's own options come first, and a key handled there is not looked up in the shared
    // table.
    if (readOwnRunOption(key)) return;
    for (const OutputKey& k : kOutputKeys) {
        if (k.key != key) continue;
        const std::string word = in_.readWord();
        // Any word switches the output on and an empty value switches it off. For the two keys
        // that share the summary flag, the later line wins.
        p_.outputs_[static_cast<size_t>(k.output)] = !word.empty();
        if (k.output == ProjectOutput::InitialConditions) {
            // The name is kept both as written and with its path macro expanded.
            p_.icFileName_ = word;
            p_.icFileNameExpanded_ = expandPathMacroCopy(word);
        }
        return;
    }
    if (key == "SoilLossOutputFile") {
        in_.readWord();
        return;
    }
    const std::optional<int> value = in_.readInt();
    // An unreadable number leaves the earlier value in place.
    if (!value) return;
    if (key == "Version")
        p_.runOptionsVersion_ = *value;
    else if (key == "SoilLossOutputType")
        p_.soilLossOutputType_ = *value;
    else if (key == "SimulationYears")
        p_.simulationYears_ = *value;
    else if (key == "SmallEventByPass")
        p_.smallEventBypass_ = *value >= 1;
    else if (key == "Contouring2012")
        p_.contouring2012_ = *value >= 1;
}

// ---- the runner's form ----
