#include "engine/projects/hillslope/ProjectReader.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <span>

#include "engine/config/session/Directories.h"
#include "engine/config/session/PathMacro.h"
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

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The keys of the output flags; SummaryFile and FinalSummaryFile share one.
struct OutputKey {
    std::string_view key;
    ProjectOutput output;
};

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

}  // namespace

// ---- lexical steps ----

bool ProjectReader::nextLine() {
    if (!in_ || !in_->next(line_)) return false;
    if (line_.size() > kLineLimit) line_.resize(kLineLimit);
    ++lineNumber_;
    pos_ = 0;
    return true;
}

void ProjectReader::skipBlanks() {
    while (pos_ < line_.size() && isBlank(line_[pos_])) ++pos_;
}

bool ProjectReader::atLineEnd() const { return pos_ >= line_.size() || line_[pos_] == '\r'; }

char ProjectReader::peek() const { return pos_ < line_.size() ? line_[pos_] : '\0'; }

bool ProjectReader::accept(char c) {
    skipBlanks();
    if (peek() != c) return false;
    ++pos_;
    return true;
}

std::string ProjectReader::readKeyword() {
    skipBlanks();
    const size_t start = pos_;
    while (pos_ < line_.size() && !isBlank(line_[pos_]) && line_[pos_] != '=' && line_[pos_] != '{' &&
           line_[pos_] != '\r')
        ++pos_;
    return line_.substr(start, pos_ - start);
}

std::optional<int> ProjectReader::readInteger() {
    skipBlanks();
    const size_t start = pos_;
    long long value = 0;
    while (pos_ < line_.size() && line_[pos_] >= '0' && line_[pos_] <= '9') {
        // More digits than an int holds keep the largest value rather than wrapping.
        if (value < 1'000'000'000'000LL) value = value * 10 + (line_[pos_] - '0');
        ++pos_;
    }
    if (pos_ == start) return std::nullopt;
    return value > 2147483647LL ? 2147483647 : static_cast<int>(value);
}

std::optional<float> ProjectReader::readFloat() {
    TextScanner scan(std::string_view(line_).substr(std::min(pos_, line_.size())));
    const size_t before = scan.rest().size();
    auto value = scan.readFloat();
    if (value) pos_ += before - scan.rest().size();
    return value;
}

std::string ProjectReader::readWord() {
    skipBlanks();
    std::string word;
    if (peek() == '"') {
        ++pos_;
        while (pos_ < line_.size() && line_[pos_] != '"' && line_[pos_] != '\r') word += line_[pos_++];
        if (peek() == '"') ++pos_;
        return word;
    }
    while (pos_ < line_.size() && !isBlank(line_[pos_]) && line_[pos_] != '\r' && line_[pos_] != '{')
        word += line_[pos_++];
    return word;
}

bool ProjectReader::blockEnds() const {
    for (char c : line_) {
        if (isBlank(c)) continue;
        return c == '}';
    }
    return false;
}

bool ProjectReader::isSkippedInBlock() const {
    for (char c : line_) {
        if (isBlank(c)) continue;
        return c == '#' || c == '\r';
    }
    return true;
}

std::optional<std::string> ProjectReader::fileEntry(const std::string& folder) {
    pos_ = 0;
    if (readKeyword() != "File" || !accept('=')) return std::nullopt;
    std::string value = trov::normalizeSeparators(readWord());
    if (value.empty()) return std::nullopt;
    if (value.front() == '.' || value.front() == '/') return value;
    if (folder.size() + 1 + value.size() > 254) return folder + "/";
    return trov::joinPath(folder, value);
}

void ProjectReader::report(std::string_view text) const { trov::showErrorBox(kCaption, text, lineNumber_); }

// ---- the file ----

bool ProjectReader::isRunner() const { return p_.runnerForm_.has_value(); }

std::string ProjectReader::folderFor(const std::string& desktopFolder) const {
    return isRunner() ? p_.runnerForm_->workDir : desktopFolder;
}

bool ProjectReader::replaceMissingFile(const std::string& folder, std::string_view filter, std::string& path) const {
    if (!isRunner()) return chooseMissingFile(folder, filter, path);
    if (p_.runnerForm_->missingFile) p_.runnerForm_->missingFile(folder, filter, path);
    return false;
}

void ProjectReader::read(const std::string& path) {
    in_.emplace(path);
    if (!in_->isOpen()) {
        trov::showErrorBox(isRunner() ? "Error Could not find project::" : "Could not find project::", path);
        p_.valid_ = false;
        return;
    }
    while (p_.readErrors_ == 0 && nextLine()) readTopLevelLine();
    p_.valid_ = p_.readErrors_ == 0;
    if (p_.profile_) p_.length_ = p_.profile_->getLength();
    in_.reset();
}

void ProjectReader::readTopLevelLine() {
    skipBlanks();
    if (atLineEnd() || peek() == '#') return;
    const std::string keyword = readKeyword();
    if (keyword == "Version") {
        if (!accept('=')) return report("Missing '=' for Version statement on line");
        readInteger();
        if (accept('.')) readInteger();
    } else if (keyword == "Name") {
        if (!accept('=')) return report("Missing '=' for Name statement on line");
        p_.name_ = readWord();
    } else if (keyword == "Comments") {
        if (accept('{')) readComments();
    } else if (keyword == "Units") {
        if (!accept('=')) return report("Missing '=' for the units statement on line");
        const std::string units = readWord();
        if (equalsIgnoringCase(units, "English"))
            p_.units_ = 0;
        else if (equalsIgnoringCase(units, "Metric"))
            p_.units_ = 1;
        else
            report("Units should be English or Metric on line");
    } else if (keyword == "Scale") {
        if (!accept('=')) return report("Error missing '=' for scale statement on line");
        if (!readInteger()) report("Error reading scale on line");
    } else if (keyword == "Profile") {
        if (!accept('{')) return report("Missing { on profile statement");
        readProfile();
    } else if (keyword == "Climate") {
        if (accept('{')) readClimate();
    } else if (keyword == "Soil" || keyword == "Management") {
        if (accept('{')) readSections(keyword == "Soil");
    } else if (keyword == "RunOptions") {
        if (accept('{')) readRunOptions();
    } else if (keyword == "Landuse") {
        if (accept('=')) {
            if (auto v = readInteger()) p_.landuse_ = *v;
        }
    } else if (keyword == "Length") {
        if (accept('=')) {
            auto v = readFloat();
            if (!v) report("Error reading the length on line");
            p_.length_ = v.value_or(0.0f);
        }
    } else {
        trov::showErrorBox("Error undefined string", keyword, -999);
        report("Unrecognized line");
        trov::showErrorBox("   File: ", p_.path_, lineNumber_);
        ++p_.readErrors_;
    }
}

void ProjectReader::readComments() {
    p_.comments_.clear();
    while (nextLine()) {
        if (blockEnds()) return;
        if (p_.comments_.size() < project::kMaxComments) p_.comments_.push_back(line_ + "\n");
    }
    trov::showErrorBox(kCaption, "Missing ending } in comment section.");
}

void ProjectReader::readProfile() {
    const std::string folder = folderFor(gDirectories.getSlopesDir());
    bool closed = false;
    while (nextLine()) {
        if (blockEnds()) {
            closed = true;
            break;
        }
        if (isSkippedInBlock()) continue;
        p_.profilePath_.clear();
        if (auto file = fileEntry(folder)) {
            p_.profilePath_ = *file;
            continue;
        }
        pos_ = 0;
        skipBlanks();
        if (startsWithIgnoringCase(std::string_view(line_).substr(pos_), "Data")) {
            p_.profilePath_ = trov::joinPath(folder, "hill.slp");
            readInlineProfile(p_.profilePath_);
            p_.inlineProfile_ = true;
        }
    }
    if (!closed) trov::showErrorBox(kCaption, "Missing ending } in profile section.");
    auto profile = std::make_unique<slope>(p_.profilePath_);
    if (profile->getErrorCount() != 0) {
        std::string replacement = p_.profilePath_;
        if (replaceMissingFile(folder, "*.slp", replacement)) {
            p_.profilePath_ = replacement;
            profile = std::make_unique<slope>(replacement);
        }
    }
    if (profile->getErrorCount() != 0 || profile->getLength() <= 0) {
        ++p_.readErrors_;
        return;
    }
    if (p_.length_ != 0) {
        profile->scaleLength(p_.length_ / profile->getLength(), p_.length_);
        p_.length_ = profile->getLength();
    } else {
        p_.length_ = profile->getLength();
    }
    p_.profile_ = std::move(profile);
}

void ProjectReader::readInlineProfile(const std::string& target) {
    std::string text = "97.5\n1\n";
    bool closed = false;
    while (nextLine()) {
        if (blockEnds()) {
            closed = true;
            break;
        }
        text += line_ + "\n";
    }
    std::error_code ec;
    if (!closed || !trov::writeFileSafely(target, text)) fs::remove(target, ec);
}

void ProjectReader::readClimate() {
    const std::string folder = folderFor(gDirectories.climateGeneratorDir());
    while (nextLine()) {
        if (blockEnds()) return;
        if (isSkippedInBlock()) continue;
        p_.climatePath_.clear();
        auto file = fileEntry(folder);
        if (!file) continue;
        p_.climatePath_ = *file;
        p_.setClimateFile(p_.climatePath_);
        if (!fileExists(p_.climatePath_)) {
            std::string replacement = p_.climatePath_;
            if (replaceMissingFile(folder, "*.cli", replacement)) p_.setClimateFile(replacement);
            if (!fileExists(p_.climatePath_)) ++p_.readErrors_;
        }
    }
    trov::showErrorBox(kCaption, "Missing ending } in climate section.");
}

void ProjectReader::readSections(bool soils) {
    while (nextLine()) {
        if (blockEnds()) return;
        if (isSkippedInBlock()) continue;
        pos_ = 0;
        const std::string keyword = readKeyword();
        if (keyword == "Breaks") {
            // The count follows from the sections themselves.
            if (accept('=')) readInteger();
            continue;
        }
        pos_ = 0;
        skipBlanks();
        readSection(soils, std::string_view(line_).substr(pos_));
    }
    trov::showErrorBox(kCaption, soils ? "Missing ending } in soil section." : "Missing ending } in management section.");
}

void ProjectReader::readSection(bool soils, std::string_view opening) {
    std::string_view name = opening.substr(0, opening.find('{'));
    while (!name.empty() && (isBlank(name.back()) || name.back() == '\r')) name.remove_suffix(1);
    const std::string sectionName = pathBaseName(name);
    // Distances were written for the project length; the profile may be longer.
    const float profileLength = p_.profile_ ? p_.profile_->getLength() : 0.0f;
    const float factor = (profileLength > 0 && p_.length_ > 0) ? profileLength / p_.length_ : 1.0f;
    const std::string folder = folderFor(soils ? gDirectories.soilsDir() : gDirectories.getManagementsDir());
    float length = 0;
    std::string path;
    bool closed = false;
    while (nextLine()) {
        if (blockEnds()) {
            closed = true;
            break;
        }
        if (isSkippedInBlock()) continue;
        pos_ = 0;
        if (readKeyword() == "Distance" && accept('=')) {
            auto d = readFloat();
            if (!d) report("Error reading the length on line");
            length = d.value_or(0.0f) * factor;
            continue;
        }
        if (auto file = fileEntry(folder)) path = *file;
    }
    if (!closed) {
        trov::showErrorBox(kCaption, "Missing ending } in soil or management section.");
        return;
    }
    if (path.empty() || !(length > 0)) return;
    if (!fileExists(path) && (!replaceMissingFile(folder, soils ? "*.sol" : "*.rot", path) || !fileExists(path))) {
        ++p_.readErrors_;
        // The runner keeps the section all the same; the project is not valid either way.
        if (!isRunner()) return;
    }
    auto section = std::make_unique<ProfileBreak>(sectionName, length, path);
    if (soils) {
        section->setSoil(std::make_unique<soil>(path));
        p_.soils_.push_back(std::move(section));
        return;
    }
    // The runner reads every management as a rotation file, whatever its name ends with.
    if (section->isMgtFile() && !isRunner()) {
        section->setOpsbankRotation(std::make_unique<OpsbankRotation>(path));
    } else {
        auto r = std::make_unique<rotation>(path);
        section->setName(r->getName());
        section->setRotation(std::move(r));
    }
    p_.managements_.push_back(std::move(section));
}

void ProjectReader::readRunOptions() {
    p_.outputs_.fill(false);
    p_.smallEventBypass_ = false;
    p_.contouring2012_ = false;
    p_.dailySoilWaterPlot_ = p_.dailyVegetationPlot_ = p_.dailyLossPlot_ = 0;
    while (nextLine()) {
        if (blockEnds()) return;
        if (isSkippedInBlock()) continue;
        pos_ = 0;
        readRunOption(readWord());
    }
    trov::showErrorBox(kCaption, "Missing ending } in run options section.");
}

void ProjectReader::readRunOption(const std::string& key) {
    static constexpr std::array<std::string_view, 6> kValueKeys{
        "Version", "SoilLossOutputType", "SoilLossOutputFile", "SimulationYears", "SmallEventByPass", "Contouring2012"};
    // The runner has no Contouring2012 option (the last of the value keys).
    const auto valueKeys = isRunner() ? std::span(kValueKeys).first(kValueKeys.size() - 1) : std::span(kValueKeys);
    const bool outputKey =
        std::any_of(kOutputKeys.begin(), kOutputKeys.end(), [&](const OutputKey& k) { return k.key == key; });
    const bool valueKey = std::find(valueKeys.begin(), valueKeys.end(), key) != valueKeys.end();
    static constexpr std::array<std::string_view, 6> kRunnerKeys{
        "WindErosion", "RunID", "Model", "DailySoilWaterPlot", "DailyVegetationPlot", "DailyLossPlot"};
    const bool runnerKey = isRunner() && std::find(kRunnerKeys.begin(), kRunnerKeys.end(), key) != kRunnerKeys.end();
    if (!outputKey && !valueKey && !runnerKey) return report("Unrecognized run option on line");
    // Without "=" the line says nothing reliable; it is reported and passed over.
    if (!accept('=')) return report("Missing '=' for run option on line");
    if (runnerKey) return readRunnerRunOption(key);
    for (const OutputKey& k : kOutputKeys) {
        if (k.key != key) continue;
        const std::string word = readWord();
        p_.outputs_[static_cast<size_t>(k.output)] = !word.empty();
        if (k.output == ProjectOutput::InitialConditions) {
            p_.icFileName_ = word;
            p_.icFileNameExpanded_ = expandPathMacroCopy(word);
        }
        return;
    }
    if (key == "SoilLossOutputFile") {
        readWord();
        return;
    }
    const std::optional<int> value = readInteger();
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

// The value of one of the runner's own keys.
void ProjectReader::readRunnerRunOption(const std::string& key) {
    if (key == "Model") {
        // An empty value leaves the program that an earlier line named.
        if (std::string word = readWord(); !word.empty()) p_.modelOption_ = word;
    } else if (key == "WindErosion") {
        if (auto v = readFloat()) p_.windErosion_ = *v;
    } else if (auto value = readInteger()) {
        if (key == "RunID")
            p_.runNumber_ = *value;
        else if (key == "DailySoilWaterPlot")
            p_.dailySoilWaterPlot_ = *value;
        else if (key == "DailyVegetationPlot")
            p_.dailyVegetationPlot_ = *value;
        else
            p_.dailyLossPlot_ = *value;
    }
}
