/*
 * Sets up a watershed project from its file, manages its settings, comments and pivots, and
 * gathers figures over its hillslopes and channels. The constructor settles the run number, the
 * options and the working folder before the reader fills the project; the destructor frees the
 * elements before it clears that folder. The project owns its elements, nodes and pivots through
 * unique pointers, so the raw pointers handed out last only as long as the entry stays in its
 * list.
 */
#include "engine/projects/watershed/ProjectNet.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/config/session/Configuration.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/EngineForms.h"
#include "engine/config/text/FileNameMap.h"
#include "engine/config/session/Session.h"
#include "engine/inputs/Climate.h"
#include "engine/inputs/Slope.h"
#include "engine/projects/hillslope/Project.h"
#include "engine/projects/watershed/WatershedFolders.h"
#include "engine/projects/watershed/WatershedReader.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"

namespace fs = std::filesystem;

namespace {

// Watershed projects count their runs apart from hillslope projects.
int gWatershedCounter = 0;

// The substitution table lives for one read of a watershed file.
class FileNameMapScope {
public:
    FileNameMapScope() { gFileNameMap = std::make_unique<FileNameMap>(); }
    // Running in a destructor, this drops the global table even when the read throws.
    ~FileNameMapScope() { gFileNameMap.reset(); }
    FileNameMapScope(const FileNameMapScope&) = delete;
    FileNameMapScope& operator=(const FileNameMapScope&) = delete;
};

}  // namespace

// Tells the number the next project will get without using it up.
int ProjectNet::nextRunNumber() { return gWatershedCounter; }

ProjectNet::ProjectNet(const std::string& path)
    : runNumber_(gWatershedCounter++),
      path_(path),
      maxChannels_(gConfiguration ? gConfiguration->getMaxChannels() : 75) {
    // The two form settings are applied before the read, which needs the working folder settled.
    if (forms().watersheds.chanTimeStepZero) options_.chanTimeStep = 0;
    if (forms().watersheds.inWorkingDirectory) {
        // The working directory is no folder of the watershed's own: nothing is claimed or cleared.
        workingFolder_ = runnerRootDir();
        ownsWorkingFolder_ = false;
    } else {
        // Only the base name counts: "data/creek.prw" claims a folder for "creek".
        workingFolder_ = watershed_folders::claim(gDirectories.getWatershedsDir(),
                                                  fs::path(trov::normalizeSeparators(path)).stem().string());
    }
    // Must be declared before the read and outlive it, since the reader's substitutions are kept
    // in this table.
    FileNameMapScope table;
    WatershedReader(*this).read(path);
}

ProjectNet::~ProjectNet() {
    // Cleared by hand because the members' own destruction would come only after the folder below
    // had been emptied and released.
    channels_.clear();
    hillslopes_.clear();
    impoundments_.clear();
    nodes_.clear();
    pivots_.clear();
    climate_.reset();
    // A shared working directory was never claimed, so its files must stay.
    if (!ownsWorkingFolder_) return;
    watershed_folders::clearFiles(workingFolder_);
    watershed_folders::release(workingFolder_);
}

bool ProjectNet::holdsElements() const {
    return !channels_.empty() || !impoundments_.empty() || !hillslopes_.empty() || !nodes_.empty() ||
           !pivots_.empty();
}

void ProjectNet::setName(std::string_view name) { name_ = std::string(name.substr(0, kMaxNameLength)); }

void ProjectNet::setOrientation(float degrees) {
    orientation_ = degrees;
    // Setting the same direction again makes each channel work out its profile's aspect anew, so
    // orientation_ has to be stored first.
    for (auto& c : channels_) c->setDirection(c->direction());
}

void ProjectNet::clearImage(unsigned colour) {
    imagePath_.reset();
    colour_ = colour;
}

void ProjectNet::setClimateFile(const std::string& path) {
    // The header is read into a fresh object, so if the read throws, the old climate and its path
    // both stay.
    auto fresh = std::make_unique<climate>();
    fresh->readHeader(path);
    climate_ = std::move(fresh);
    climatePath_ = path;
}

std::string ProjectNet::getComments() const {
    std::string out;
    for (const std::string& line : comments_) {
        // A stored "a\n" comes out as "a\r\n"; a line without a line end runs straight into the
        // next one.
        if (!line.empty() && line.back() == '\n')
            out += line.substr(0, line.size() - 1) + "\r\n";
        else
            out += line;
    }
    return out;
}

void ProjectNet::setComments(const std::vector<std::string>& lines) {
    comments_.clear();
    for (size_t i = 0; i < lines.size() && i < kMaxComments; ++i) {
        // The first line end is kept and the rest dropped: "ab\ncd" becomes "ab\n".
        const size_t end = lines[i].find('\n');
        comments_.push_back(end == std::string::npos ? lines[i] : lines[i].substr(0, end + 1));
    }
}

bool ProjectNet::mustExist(const std::string& path) {
    // Opens the file instead of only looking for it, so one that exists but cannot be read fails
    // too. Success leaves an earlier error text in place.
    if (std::ifstream(path)) return true;
    errorText_ = trov::strprintf("Could not open file(ProjectNet::mustExist): %s", path.c_str());
    return false;
}

// ---- center pivots ----

CenterPivot* ProjectNet::addPivot() {
    if (pivots_.size() >= kMaxPivots) return nullptr;
    // Indexes start at 1 and follow the position in the list; the size is taken before the new
    // pivot is added.
    pivots_.push_back(std::make_unique<CenterPivot>(static_cast<int>(pivots_.size()) + 1));
    return pivots_.back().get();
}

void ProjectNet::removePivot(CenterPivot* pivot) {
    auto it = std::find_if(pivots_.begin(), pivots_.end(), [&](const auto& p) { return p.get() == pivot; });
    if (it == pivots_.end()) return;
    // This destroys the pivot, so the caller's pointer must not be used afterwards.
    pivots_.erase(it);
    // Closes the gap: with pivots 1, 2 and 3, removing 2 turns 3 into 2.
    for (size_t i = 0; i < pivots_.size(); ++i) pivots_[i]->setIndex(static_cast<int>(i) + 1);
    pivotCursor_ = std::min(pivotCursor_, pivots_.size());
}

CenterPivot* ProjectNet::firstPivot() {
    pivotCursor_ = 0;
    return nextPivot();
}

// The cursor belongs to the project, so two walks at once would disturb each other.
CenterPivot* ProjectNet::nextPivot() {
    if (pivotCursor_ >= pivots_.size()) return nullptr;
    return pivots_[pivotCursor_++].get();
}

CenterPivot* ProjectNet::pivotCovering(float x, float y) const {
    for (const auto& p : pivots_)
        if (p->distanceTo(x, y) <= p->radius()) return p.get();
    return nullptr;
}

// ---- results ----

float ProjectNet::outletValue(int code) const {
    // Code 13 maps to index 0 and code 19 to index 6; a code outside that range reads as 0.
    const int i = code - kFirstOutletCode;
    return i >= 0 && i < kOutletValueCount ? outletValues_[static_cast<size_t>(i)] : 0.0f;
}

void ProjectNet::setOutletValue(int code, float value) {
    const int i = code - kFirstOutletCode;
    if (i >= 0 && i < kOutletValueCount) outletValues_[static_cast<size_t>(i)] = value;
}

void ProjectNet::soilLossExtremes(float& largest, float& smallest) const {
    // The limits start reversed so that the first real value replaces them. If no hillslope has a
    // usable plot, the caller gets -100000 and 100000 back.
    largest = -100000.0f;
    smallest = 100000.0f;
    for (const auto& h : hillslopes_) {
        project* p = h->getProject();
        if (!p) continue;
        int maxRow = -1, minRow = -1;
        const std::string plot = p->plotFileName(true);
        if (p->results().readPlotFile(plot, nullptr, nullptr, nullptr, maxRow, minRow) == 0) continue;
        float low = 0, high = 0;
        p->results().plotLossExtremes(plot, low, high);
        largest = std::max(largest, high);
        smallest = std::min(smallest, low);
    }
}

float ProjectNet::maxHillslopeValue(int code, bool metric) const {
    // Starting from 0 means that an empty list, or one with only negative values, gives 0.
    float largest = 0;
    for (const auto& h : hillslopes_) largest = std::max(largest, h->summaryValue(code, metric));
    return largest;
}

bool ProjectNet::maxElementSize(int kind, float& out) const {
    // Kind 0 compares hillslope bases with channel lengths, kind 1 the profile drops, where a
    // missing profile counts as 0. Another kind leaves out untouched.
    if (kind != 0 && kind != 1) return false;
    out = 0;
    for (const auto& h : hillslopes_) {
        const project* p = h->getProject();
        const slope* profile = p ? p->profile() : nullptr;
        out = std::max(out, kind == 0 ? h->base() : (profile ? profile->getDrop() : 0.0f));
    }
    for (const auto& c : channels_)
        out = std::max(out, kind == 0 ? c->length() : (c->profile() ? c->profile()->getDrop() : 0.0f));
    return true;
}

WatershedRunResult ProjectNet::runHillslopesAlone() {
    for (const auto& h : hillslopes_) {
        // Units are set before the test below, so a hillslope that runs with the watershed gets
        // them too.
        if (isMetric())
            h->setMetric();
        else
            h->setEnglish();
        // runAlone is called only for hillslopes not run with the watershed. After a failure the
        // later ones are neither run nor given their units.
        if (!h->isRunWithWatershed() && !h->runAlone()) {
            h->reportRunFailure();
            return WatershedRunResult::HillslopeFailed;
        }
    }
    return WatershedRunResult::Completed;
}
