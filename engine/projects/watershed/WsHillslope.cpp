/*
 * Keeps a watershed hillslope and its project in step: the element's width and length are pushed
 * onto the project's profile, and the project is written as a copy in the working folder. The
 * constructor and adoptProject size, copy and label a project; renumber and setProjectName write
 * it again elsewhere. projectPath_ has to be set before writeWorkingCopy, which writes there, and
 * projectDirty_ tells saveProject that a write is due. While a window shares its project, project_
 * holds that one and savedProject_ the element's own.
 */
#include "engine/projects/watershed/WsHillslope.h"

#include <cmath>
#include <filesystem>

#include "engine/config/session/Directories.h"
#include "engine/config/session/EngineForms.h"
#include "engine/config/session/EngineTrace.h"
#include "engine/config/text/TextScanner.h"
#include "engine/inputs/Slope.h"
#include "engine/projects/hillslope/MissingFile.h"
#include "engine/projects/watershed/NetworkNode.h"
#include "engine/projects/hillslope/Project.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "engine/projects/watershed/WatershedUnits.h"
#include "engine/projects/watershed/WsElement.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace fs = std::filesystem;

bool isPrjName(std::string_view file) {
    return file.size() >= 4 && equalsIgnoringCase(file.substr(file.size() - 4), ".prj");
}

std::unique_ptr<project> openHillslopeProject(const std::string& path) {
    if (forms().watersheds.hillslopesInRunnerForm)
        return std::make_unique<project>(path, consoleRunnerProjectForm(runnerRootDir()));
    return std::make_unique<project>(path);
}

namespace {

// The file name without a ".prj" ending; the working folder's files have no
// extension, and a dot inside a name is part of it.
std::string baseOf(std::string_view file) {
    // "sub/Field.PRJ" gives "Field", while "plot.2" stays whole, which cutting at the last dot
    // would spoil.
    std::string name = fs::path(trov::normalizeSeparators(file)).filename().string();
    if (isPrjName(name)) name.resize(name.size() - 4);
    return name;
}

bool fileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// A project named in another letter case than the file has (a watershed
// written where case does not count) is still found; the name takes the
// file's own case, which is what a later save writes.
std::string foundIgnoringCase(const std::string& path, std::string& file) {
    const std::optional<fs::path> found = trov::findFileIgnoringCase(path);
    if (!found || found->string() == path) return path;
    file = (fs::path(file).parent_path() / found->filename()).string();
    return found->string();
}

// The runner's form: the project lies in the working directory; a missing one
// is noted and named by its file name alone.
std::string runnerProjectPath(std::string& file) {
    const std::string& work = runnerRootDir();
    const std::string path = foundIgnoringCase(!file.empty() && file.front() == '/' ? file : work + "/" + file, file);
    if (!fileExists(path)) {
        consoleRunnerProjectForm(work).missingFile(work, "*.prj", path);
        file = fs::path(file).filename().string();
    }
    return path;
}

// The desktop's form: a ".prj" lies in the projects folder, any other in the
// watersheds folder; a missing one may be replaced by one the user chooses.
std::string desktopProjectPath(std::string& file) {
    std::string path = foundIgnoringCase(
        trov::joinPath(isPrjName(file) ? gDirectories.getProjectsDir() : gDirectories.getWatershedsDir(), file), file);
    if (!fileExists(path)) {
        std::string replacement = path;
        // The name follows the chosen replacement, since its ending decides in the constructor
        // whether the project is copied. When the user chooses none, the missing path is returned.
        if (chooseMissingFile(gDirectories.getProjectsDir(), "*.prj", replacement)) {
            path = replacement;
            file = fs::path(replacement).filename().string();
        }
    }
    return path;
}

}  // namespace

SharedProject SharedProject::share(project& p) {
    // Counted here because the holder's reset gives one reference back; the constructor from a
    // unique_ptr adds none.
    p.addReference();
    SharedProject held;
    held.p_ = &p;
    return held;
}

SharedProject& SharedProject::operator=(SharedProject&& other) noexcept {
    // Assigning a holder to itself would otherwise release, and perhaps delete, the project it is
    // meant to keep.
    if (this != &other) {
        reset();
        p_ = other.p_;
        other.p_ = nullptr;
    }
    return *this;
}

void SharedProject::reset() {
    if (p_ && p_->releaseReference() < 1) delete p_;
    p_ = nullptr;
}

WsHillslope::WsHillslope(ProjectNet& owner, std::string_view name, std::string_view projectFile, float headX,
                         float headY, float direction, float angle, float width, float length, int runWithWatershed)
    : headX_(headX),
      headY_(headY),
      length_(length),
      width_(width),
      direction_(direction),
      angle_(angle),
      name_(name),
      owner_(&owner),
      runWithWatershed_(runWithWatershed) {
    std::string file = trov::normalizeSeparators(projectFile);
    const std::string path =
        forms().watersheds.hillslopesInRunnerForm ? runnerProjectPath(file) : desktopProjectPath(file);
    project_ = SharedProject(openHillslopeProject(path));
    if (!project_.get()->isValid()) engineTrace(trov::strprintf("Hillslope2 error: %s\n", path.c_str()));
    projectPath_ = path;
    project& p = *project_.get();
    if (p.isValid()) {
        // Done before the copy so that the working file has the new length; 0 keeps the file's
        // own.
        if (length != 0) setLength(length);
        if (isPrjName(file)) {
            engineTrace(trov::strprintf("hillslope rootdir2=%s\nTrying to make: %s\n", runnerRootDir().c_str(),
                                        runnerRootDir().c_str()));
            copyIntoWorkingFolder(p, baseOf(file));
            file = fs::path(projectPath_).filename().string();
        } else if (!p.isWatershedCopy()) {
            p.setWatershedCopy();
            writeWorkingCopy(p);
        }
        // Width 0 takes the profile's, and a negative one loses its sign. The width is set after
        // the copy was written, so the dirty flag below is what gets it into the file.
        if (width == 0) {
            if (p.profile()) width_ = p.profile()->getWidth();
        } else {
            setWidth(std::fabs(width));
        }
        if (p.profile()) length_ = p.profile()->getLength();
    }
    projectDirty_ = true;
    fileLabel_ = baseOf(file);
    position_ = elementNumberOf(name_);
}

WsHillslope::~WsHillslope() = default;

// "Field.prj" for hillslope H3 becomes "Field_H3" in the working folder. Having no ".prj" ending,
// it is later read as a working file and not copied again. When the folder can't be made,
// projectPath_ still names the source.
void WsHillslope::copyIntoWorkingFolder(project& p, const std::string& stem) {
    p.setWatershedCopy();
    const std::string folder = owner_->workingFolder();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        trov::showErrorBox("Can't create hillslope working directory", folder);
        copyFailed_ = true;
        return;
    }
    projectPath_ = trov::joinPath(folder, stem + "_" + name_);
    writeWorkingCopy(p);
}

void WsHillslope::writeWorkingCopy(project& p) {
    // Success does not clear projectDirty_, so a later saveProject still writes.
    copyFailed_ = !p.saveAs(projectPath_);
    if (copyFailed_) projectDirty_ = true;
}

std::string WsHillslope::projectFile() const {
    // The slash keeps a sibling folder apart: with "/data/ws" as the root, "/data/ws2/a" is not
    // shortened.
    const std::string root = gDirectories.getWatershedsDir() + "/";
    if (projectPath_.starts_with(root)) return projectPath_.substr(root.size());
    return projectPath_;
}

float WsHillslope::directionRadians() const { return direction_ * kDegreesToRadians; }

void WsHillslope::setWidth(float width) {
    width_ = width;
    if (project* p = project_.get(); p && p->profile()) p->profile()->setWidth(width);
}

void WsHillslope::setLength(float length) {
    length_ = length;
    project* p = project_.get();
    // length_ is kept even without a usable profile. The test guards the division below and,
    // written with !, also turns away NaN.
    if (!p || !p->profile() || !(p->profile()->getLength() > 0) || !(length > 0)) return;
    // The factor must be taken before scaleLength changes the profile's length. Going from 100 to
    // 150 gives 1.5, and the management and soil breaks get the same factor so that they stay in
    // step with the profile.
    const float factor = length / p->profile()->getLength();
    p->profile()->scaleLength(factor, length);
    p->scaleBreaks(p->managementBreaks(), factor);
    p->scaleBreaks(p->soilBreaks(), factor);
    p->takeLengthFromProfile();
}

int WsHillslope::sideOnChannel() const {
    for (NetworkNode* n = owner_->firstNetworkNode(); n; n = n->next()) {
        if (n->kind() != NetworkNode::kChannel || !channel_ || n->channelElement() != channel_) continue;
        if (n->hillslope1() == this) return 1;
        if (n->hillslope2() == this) return 2;
    }
    return 0;
}

std::string WsHillslope::projectFileOf(const std::string& fileName) {
    const std::string name = trov::normalizeSeparators(fileName);
    return !name.empty() && name.front() == '/' ? name : trov::joinPath(gDirectories.getProjectsDir(), name);
}

bool WsHillslope::loadProject(const std::string& fileName) {
    // The element keeps its project unless the new one reads.
    auto fresh = std::make_unique<project>(projectFileOf(fileName));
    if (!fresh->isValid()) return false;
    adoptProject(std::move(fresh), fileName);
    return true;
}

void WsHillslope::adoptProject(std::unique_ptr<project> fresh, const std::string& fileName) {
    const std::string name = trov::normalizeSeparators(fileName);
    projectPath_ = projectFileOf(fileName);
    project_ = SharedProject(std::move(fresh));
    projectDirty_ = true;
    project& p = *project_.get();
    // The element's size wins over the file's. These setters act on project_, so it must already
    // be the new one, and they come before the copy so that it is written at this size.
    setLength(length_);
    setWidth(width_);
    if (isPrjName(name)) copyIntoWorkingFolder(p, baseOf(name));
    fileLabel_ = baseOf(name) + "_" + name_;
}

bool WsHillslope::saveProject(const std::string& path) {
    if (!projectDirty_ || !project_) return true;
    // A project that could not be written stays to be written.
    if (!project_.get()->saveAs(path)) return false;
    projectDirty_ = false;
    return true;
}

void WsHillslope::shareProject(project& p) {
    // Only the first share puts the element's own project aside; a second would otherwise
    // overwrite it with a window's. share counts its reference before the old holder lets go, so
    // sharing the held project again can't delete it.
    if (!savedProject_) savedProject_ = std::move(project_);
    project_ = SharedProject::share(p);
}

void WsHillslope::restoreSavedProject() {
    // Without a saved project the move would leave the element with none.
    if (!savedProject_) return;
    project_ = std::move(savedProject_);
}

void WsHillslope::dropSavedProject() { savedProject_.reset(); }

bool WsHillslope::isProjectShared() const { return project_ && project_.get()->referenceCount() > 1; }

bool WsHillslope::writeProject(std::ostream& out) const {
    if (!project_) return false;
    return project_.get()->write(out, false);
}

void WsHillslope::readSummaryLine(std::string_view line) {
    TextScanner lead(line);
    lead.skipBlanks();
    // A line that starts with a number has one layout, a line that starts with a word another.
    // This scanner only looks; the line is read again from its start.
    if (lead.readInt()) {
        int number = 0;
        scanFormat(line, "%d %f %f %f %f", {&number, &runoff_, &soilLoss_, &deposition_, &sedimentYield_});
        return;
    }
    TextScanner scan(line);
    if (!scan.readWord()) return;
    const std::string_view rest = scan.rest();
    int number = 0;
    float unused = 0;
    // Five values may follow the number, the second being skipped, or four. For "HILL 3 120 45 10
    // 35" the first scan fills 5 of 6 fields and puts 10 in soilLoss_; the second scan corrects
    // this to 45, with 10 in deposition_ and 35 in sedimentYield_.
    if (scanFormat(rest, "%d %f %f %f %f %f", {&number, &runoff_, &unused, &soilLoss_, &deposition_, &sedimentYield_}) <
        6)
        scanFormat(rest, "%d %f %f %f %f", {&number, &runoff_, &soilLoss_, &deposition_, &sedimentYield_});
}

float WsHillslope::summaryValue(int code, bool metric) const {
    namespace u = watershed_units;
    // Results of a watershed run are totals in cubic metres and kilograms, others are depths or
    // amounts per area, so the flag must still be the one the results were read under. Deposition
    // is in kilograms either way.
    const bool totals = runWithWatershed_ != 0;
    switch (code) {
        case kPrecipitation: return u::millimetresToInches(precipitation_, metric);
        case kRunoff: return totals ? u::cubicMetresToFeet(runoff_, metric) : u::millimetresToInches(runoff_, metric);
        case kSoilLoss:
            return totals ? u::kilogramsToTons(soilLoss_, metric) : u::kgPerSquareMetreToTonsPerAcre(soilLoss_, metric);
        case kSedimentYield:
            return totals ? u::kilogramsToTons(sedimentYield_, metric)
                          : u::tonnesPerHectareToTonsPerAcre(sedimentYield_, metric);
        case kDeposition: return u::kilogramsToTons(deposition_, metric);
        default: return 0;
    }
}

void WsHillslope::renumber(int n) {
    std::string base = fileLabel_;
    const std::string tag = trov::strprintf("H%d", n);
    // Whatever follows the last underscore is replaced: "Field_H3" renumbered to 5 becomes
    // "Field_H5". A label without an underscore gets the tag added.
    if (const size_t bar = base.rfind('_'); bar != std::string::npos)
        base = base.substr(0, bar + 1) + tag;
    else
        base += "_" + tag;
    projectPath_ = trov::joinPath(owner_->workingFolder(), base);
    if (project_) writeWorkingCopy(*project_.get());
    position_ = n;
    fileLabel_ = base;
    name_ = tag;
}

void WsHillslope::setProjectName(const std::string& workingFolder) {
    // Only the folder changes, so fileLabel_ must already be the file name of the working copy.
    projectPath_ = trov::joinPath(workingFolder, fileLabel_);
    if (project_) writeWorkingCopy(*project_.get());
}
