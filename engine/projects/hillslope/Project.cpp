/*
 * Keeps a hillslope as two lists of sections, soil and management, along the same profile, and
 * merges their boundaries into one element table. Creating a project takes the next run number and
 * has ProjectReader fill the object; destroying it deletes the model files that carry the number.
 * Splitting or removing a section passes length between neighbours, and loading a profile of
 * another length rescales both lists. The table borrows pointers from the sections, so
 * buildOfeTable() must run again after an edit, before the table or ofeRotation() is used.
 */
#include "engine/projects/hillslope/Project.h"
#include "engine/projects/hillslope/ProjectPaths.h"

#include <filesystem>
#include <fstream>

#include "engine/config/records/CropDB.h"
#include "engine/config/session/Directories.h"
#include "engine/config/text/TextScanner.h"
#include "engine/config/text/UnitFactors.h"
#include "engine/config/text/Units.h"
#include "engine/inputs/Climate.h"
#include "engine/inputs/OpsbankRotation.h"
#include "engine/inputs/Rotation.h"
#include "engine/inputs/Slope.h"
#include "engine/inputs/Soil.h"
#include "engine/projects/hillslope/ProjectReader.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace fs = std::filesystem;

namespace {

// Hillslope projects count their runs apart from watershed projects.
int gProjectCounter = 0;

// Soil and management boundaries closer than this are one boundary.
constexpr double kBoundaryTolerance = 0.0001;

}  // namespace

// Looks at the number the next project will take without using it up.
int project::nextRunNumber() { return gProjectCounter; }

// The counter moves on before the file is read, so a project that fails to read has still used up
// its number.
project::project(const std::string& path) : runNumber_(gProjectCounter++), path_(path) {
    ProjectReader(*this).read(path);
}

// The form is stored before the reader runs, so isRunnerForm() already holds while the file is
// being read.
project::project(const std::string& path, RunnerProjectForm form)
    : runNumber_(gProjectCounter++), path_(path), runnerForm_(std::move(form)) {
    ProjectReader(*this).read(path);
}

project::~project() { removeRunFiles(); }

RunnerProjectForm consoleRunnerProjectForm(const std::string& workDir) {
    // The filter is a string_view, which need not end in a null character, so it is printed with
    // its size through "%.*s".
    return {workDir, [](const std::string& folder, std::string_view filter, const std::string& path) {
                trov::console(trov::strprintf("Could not file: %s - %.*s - %s\n", folder.c_str(),
                                              static_cast<int>(filter.size()), filter.data(), path.c_str()));
            }};
}

void project::addCalibrationCrop(const CropRecord& crop) {
    // BEINP: the third value of the record's first ten-value line.
    constexpr int kBeinpIndex = 3;
    // The first offer for a key wins; a later record with the same key changes nothing, even if
    // its values differ.
    for (const CalibrationCropOffer& c : calibrationCrops_)
        if (c.key == crop.getKey()) return;
    calibrationCrops_.push_back({crop.getKey(), crop.getName(), crop.getValue(kBeinpIndex),
                                 crop.getCalibrateFlag() != 0, crop.getTargetYield()});
}

// Counts from 0 and gives null outside the list, whereas setSoilFile() and setManagementFile()
// take section numbers from 1 and subtract one before asking here.
ProfileBreak* project::soilBreakAt(int i) const {
    if (i < 0 || static_cast<size_t>(i) >= soils_.size()) return nullptr;
    return soils_[static_cast<size_t>(i)].get();
}

ProfileBreak* project::managementBreakAt(int i) const {
    if (i < 0 || static_cast<size_t>(i) >= managements_.size()) return nullptr;
    return managements_[static_cast<size_t>(i)].get();
}

int project::buildOfeTable() {
    ofes_.clear();
    // With one list empty there is nothing to merge, so a single entry stands in, with null for
    // the missing side. It ends at the first management's length, or at the project's length when
    // there is no management.
    if (soils_.empty() || managements_.empty()) {
        ofes_.push_back({managements_.empty() ? nullptr : managements_.front()->getRotation(),
                         soils_.empty() ? nullptr : soils_.front()->getSoil(),
                         managements_.empty() ? length_ : managements_.front()->length()});
        return 1;
    }
    bool full = false;
    // Past the limit, entries are dropped but the callers' loops run on; the table keeps its first
    // 1000 entries and the message is shown once at the end.
    auto add = [&](const ProfileBreak& m, const ProfileBreak& s, float end) {
        if (ofes_.size() >= kMaxOfes) {
            full = true;
            return;
        }
        ofes_.push_back({m.getRotation(), s.getSoil(), end});
    };
    const size_t ns = soils_.size();
    const size_t nm = managements_.size();
    size_t si = 0, mi = 0;
    if (ns == 1 && nm == 1) {
        add(*managements_[0], *soils_[0], managements_[0]->length());
    } else if (ns == 1) {
        float end = 0;
        // The running sum is the argument itself, so each entry gets the distance from the top of
        // the profile to its own end, not its length.
        for (auto& m : managements_) add(*m, *soils_[0], end += m->length());
    } else if (nm == 1) {
        float end = 0;
        for (auto& s : soils_) add(*managements_[0], *s, end += s->length());
    } else {
        float soilEnd = 0, managementEnd = 0;
        // Walks both lists at once and closes an element at whichever boundary comes first.
        // Managements of 30 and 70 over soils of 50 and 50 close one at 30 here; the last
        // management then takes the soil ends 50 and 100 below, giving three elements.
        while (si + 1 < ns && mi + 1 < nm) {
            const ProfileBreak& m = *managements_[mi];
            const ProfileBreak& s = *soils_[si];
            const float mEnd = managementEnd + m.length();
            const float sEnd = soilEnd + s.length();
            if (static_cast<double>(mEnd) < static_cast<double>(sEnd) - kBoundaryTolerance) {
                managementEnd = mEnd;
                add(m, s, managementEnd);
                ++mi;
            } else if (static_cast<double>(sEnd) < static_cast<double>(mEnd) - kBoundaryTolerance) {
                soilEnd = sEnd;
                add(m, s, soilEnd);
                ++si;
            } else {
                // Boundaries at 50.00005 and 50 count as one, which avoids a sliver of an element.
                // Both sums take the management's value, so the small difference is not carried on
                // to later boundaries.
                managementEnd = mEnd;
                soilEnd = managementEnd;
                add(m, s, managementEnd);
                ++mi;
                ++si;
            }
        }
        // Both lists reach their last section together only after a shared boundary, when the two
        // sums are equal, so either could serve as the start. The management's length sets the end
        // of the profile.
        if (si + 1 == ns && mi + 1 == nm) {
            add(*managements_[mi], *soils_[si], managementEnd + managements_[mi]->length());
        } else if (mi + 1 == nm) {
            // One list is down to its last section, which covers the rest; the other list's
            // remaining boundaries close the elements.
            for (; si < ns; ++si) add(*managements_[mi], *soils_[si], soilEnd += soils_[si]->length());
        } else {
            for (; mi < nm; ++mi) add(*managements_[mi], *soils_[si], managementEnd += managements_[mi]->length());
        }
    }
    if (full)
        trov::showErrorBox("Error in project",
                           trov::strprintf("The profile has more than %d overland flow elements.",
                                           static_cast<int>(kMaxOfes)));
    return static_cast<int>(ofes_.size());
}

// Cuts the section that holds the point x and returns the index of the new lower part, or -1 when
// nothing was split. Sections of 40 and 60 split at 70 become 40, 30 and 30: the sum reaches 100,
// the 30 beyond x goes to the new section, and the result is 2.
int project::splitBreak(BreakList& list, float x, bool soilList) {
    float sum = 0;
    size_t i = 0;
    while (i < list.size() && sum < x) sum += list[i++]->length();
    // A point past the profile's end splits nothing.
    if (i == 0 || sum < x) return -1;
    ProfileBreak& reached = *list[i - 1];
    const float rest = sum - x;
    reached.setLength(reached.length() - rest);
    auto fresh = std::make_unique<ProfileBreak>(reached.name(), rest, reached.file());
    if (soilList) {
        // The new section reads the file for itself, because a section owns its soil or management
        // and cannot share its neighbour's.
        fresh->setSoil(std::make_unique<soil>(reached.file()));
    } else if (reached.isMgtFile()) {
        fresh->setOpsbankRotation(std::make_unique<OpsbankRotation>(reached.file()));
    } else {
        fresh->setRotation(std::make_unique<rotation>(reached.file()));
    }
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(i), std::move(fresh));
    return static_cast<int>(i);
}

int project::splitSoilBreak(float x) { return splitBreak(soils_, x, true); }
int project::splitManagementBreak(float x) { return splitBreak(managements_, x, false); }

// The section before takes over the freed length, or the next one when the first is removed.
// Ownership passes to the caller, so the removed section can outlive its place in the list; a bad
// index gives null.
std::unique_ptr<ProfileBreak> project::removeBreak(BreakList& list, int i) {
    if (i < 0 || static_cast<size_t>(i) >= list.size()) return nullptr;
    const auto at = static_cast<size_t>(i);
    if (list.size() > 1) {
        ProfileBreak& heir = at == 0 ? *list[1] : *list[at - 1];
        heir.setLength(heir.length() + list[at]->length());
    }
    auto removed = std::move(list[at]);
    list.erase(list.begin() + i);
    return removed;
}

std::unique_ptr<ProfileBreak> project::removeSoilBreak(int i) { return removeBreak(soils_, i); }
std::unique_ptr<ProfileBreak> project::removeManagementBreak(int i) { return removeBreak(managements_, i); }

bool project::setSoilFile(const std::string& path, int k) {
    // A number without a section changes nothing and is not reported as a failure.
    ProfileBreak* section = soilBreakAt(k - 1);
    if (!section) return true;
    auto read = std::make_unique<soil>(path);
    // A file that could not be opened leaves the soil without a path: keep the section's soil.
    if (read->getPath().empty()) return false;
    section->setSoil(std::move(read));
    section->setFile(path);
    section->setName(pathBaseName(path));
    return true;
}

bool project::setManagementFile(const std::string& path, int k) {
    ProfileBreak* section = managementBreakAt(k - 1);
    if (!section) return true;
    // The first section decides the kind for the whole project, whatever the ending of the new
    // path.
    if (usesMgtFiles()) {
        auto management = std::make_unique<OpsbankRotation>(path);
        // The name is taken before the move, after which the local pointer is empty.
        section->setName(management->getManagementName());
        section->setOpsbankRotation(std::move(management));
        section->setFile(path);
        return true;
    }
    auto fresh = std::make_unique<rotation>(path);
    if (!fresh->isFileFound()) {
        managementError_ = 1;
        return false;
    }
    // A section without a rotation is compared by the project's own land use.
    const int current = section->getRotation() ? section->getRotation()->getLandUse() : landuse_;
    if (fresh->getLandUse() != current) {
        // With several sections a different land use would mix kinds, so it is refused and code 0
        // selects that message. A lone section may change, and the project's land use follows it.
        if (managements_.size() > 1) {
            managementError_ = 0;
            return false;
        }
        landuse_ = fresh->getLandUse();
    }
    section->setName(fresh->getName());
    section->setRotation(std::move(fresh));
    section->setFile(path);
    return true;
}

// Meant to be asked right after setManagementFile() has returned false: code 0 is also the resting
// state, so the text says nothing about whether an error occurred.
std::string project::takeErrorMessage() {
    const int code = managementError_;
    managementError_ = 0;
    return code == 1 ? "Can't load rotation file" : "Can not mix rangeland and crop rotations";
}

void project::scaleBreaks(BreakList& list, float factor) {
    if (list.empty()) return;
    float sum = 0;
    for (auto& b : list) {
        b->setLength(b->length() * factor);
        sum += b->length();
    }
    const float total = profile_ ? profile_->getLength() : length_;
    // Rounding in the products can leave the sum slightly off the total; the last section takes up
    // the remainder.
    if (sum != total) list.back()->setLength(list.back()->length() + (total - sum));
}

int project::countSoilUses(const soil& s) const {
    int n = 0;
    // Paths are compared without regard to case, and the section holding s itself is counted too.
    for (auto& b : soils_)
        if (b->getSoil() && equalsIgnoringCase(b->getSoil()->getPath(), s.getPath())) ++n;
    return n;
}

int project::countManagementUses(const rotation& r) const {
    int n = 0;
    for (auto& b : managements_)
        if (b->getRotation() && equalsIgnoringCase(b->getRotation()->getPath(), r.getPath())) ++n;
    return n;
}

void project::reloadSoilEverywhere(const soil& s) {
    if (soils_.size() <= 1) return;
    const std::string path = s.getPath();
    for (size_t i = 0; i < soils_.size(); ++i) {
        soil* held = soils_[i]->getSoil();
        // The section that holds s is passed over: replacing its soil would destroy the object the
        // caller's reference points to.
        if (held && held != &s && equalsIgnoringCase(held->getPath(), path)) setSoilFile(path, static_cast<int>(i) + 1);
    }
}

void project::reloadManagementEverywhere(const rotation& r) {
    if (managements_.size() <= 1) return;
    const std::string path = r.getPath();
    for (size_t i = 0; i < managements_.size(); ++i) {
        rotation* held = managements_[i]->getRotation();
        // As with soils, r itself must survive the loop, so its own section is left alone.
        if (held && held != &r && equalsIgnoringCase(held->getPath(), path))
            setManagementFile(path, static_cast<int>(i) + 1);
    }
}

bool project::loadProfile(const std::string& path) {
    auto fresh = std::make_unique<slope>(path);
    // A profile that is refused leaves the old one, its path and the sections as they were.
    if (fresh->getLength() <= 0 || fresh->getErrorCount() != 0) return false;
    const float newLength = fresh->getLength();
    // The new profile goes in before the scaling because scaleBreaks() takes its total from it,
    // while length_ must still hold the old value for the factor. Going from 100 to 150 gives 1.5,
    // and sections of 40 and 60 become 60 and 90.
    profile_ = std::move(fresh);
    if (newLength != length_ && length_ > 0) {
        const float factor = newLength / length_;
        scaleBreaks(soils_, factor);
        scaleBreaks(managements_, factor);
    }
    length_ = newLength;
    profilePath_ = path;
    return true;
}

void project::takeProfileNameFromData() {
    if (profile_) profilePath_ = profile_->getPath();
}

std::string project::profileName() const { return pathBaseName(profilePath_); }

void project::takeLengthFromProfile() {
    if (profile_) length_ = profile_->getLength();
}

void project::setClimateFile(const std::string& path) {
    auto fresh = std::make_unique<climate>();
    fresh->readHeader(path);
    climate_ = std::move(fresh);
    climatePath_ = path;
}

std::string project::getComments() const {
    std::string out;
    for (const std::string& line : comments_) {
        for (char c : line) {
            // Carriage returns are dropped and one is written for each line feed, so a line stored
            // with CR LF does not end up with two.
            if (c == '\n')
                out += "\r\n";
            else if (c != '\r')
                out += c;
        }
    }
    return out;
}

void project::setComments(const std::vector<std::string>& lines) {
    comments_.clear();
    for (size_t i = 0; i < lines.size() && i < kMaxComments; ++i) {
        const std::string& line = lines[i];
        const size_t end = line.find('\n');
        // A comment is one line: "a\nb" is stored as "a\n", with its line end kept for
        // getComments().
        comments_.push_back(end == std::string::npos ? line : line.substr(0, end + 1));
    }
}

bool project::mustExist(const std::string& path) {
    std::ifstream in(path);
    return static_cast<bool>(in);
}

// A profile of 20 points gives false, one of 21 gives true.
bool project::needsLargeModel() const { return profile_ && profile_->getPointCount() > 20; }

bool project::usesMgtFiles() const { return !managements_.empty() && managements_.front()->isMgtFile(); }

std::string project::managementSectionName(int section) const {
    const ProfileBreak* b = managementBreakAt(section);
    return b ? b->name() : std::string();
}

// The section must exist and hold a rotation: at() throws on a bad index, and a section read from
// an ".mgt" file has no rotation to refer to.
rotation& project::managementSectionRotation(int section) {
    return *managements_.at(static_cast<size_t>(section))->getRotation();
}

// Needs a table built since the last change of the sections, and an entry whose management is not
// null.
rotation& project::ofeRotation(int ofe) { return *ofes_.at(static_cast<size_t>(ofe)).management; }

void project::removeRunFiles() const {
    if (keepRunFiles_) return;
    const std::string root = isRunnerForm() ? projectDirectory() : gDirectories.getSessionDir();
    // Without a root the paths would become "/runs" and "/output" at the top of the file system.
    if (root.empty()) return;
    const std::string runs = root + "/runs";
    const std::string output = root + "/output";
    // Errors go into ec and are ignored: this runs from the destructor, and a file that is absent
    // or in use must not raise an exception there.
    std::error_code ec;
    for (const char* suffix : {".cli", ".slp", ".man", ".run", ".sol", ".err", "a.irr", "b.irr"}) {
        const std::string file = trov::joinPath(runs, trov::strprintf("p%d%s", runNumber_, suffix));
        if (!fs::exists(file, ec)) continue;
        trov::makeWritable(file);
        fs::remove(file, ec);
    }
    for (const char* kind : {"pass", "warm", "watr", "crop", "soil", "plot", "grph", "evbe", "ofe", "finl", "wntr", "yld",
                             "sum", "loss"})
        fs::remove(trov::joinPath(output, trov::strprintf("%s_%d.txt", kind, runNumber_)), ec);
}

float convertSoilLossUnits(float x, bool metric, int type) {
    if (metric) return x;
    // Types 1 and 2 differ by a factor of ten, since 1 kg/m2 is 10 t/ha: 1 under type 1 and 10
    // under type 2 give the same tons per acre. An unknown type returns x unchanged.
    switch (type) {
        case 1: return static_cast<float>(tons_per_acre::fromKgPerM2(x));
        case 2: return static_cast<float>(tons_per_acre::fromTonnesPerHectare(x));
        case 0: return static_cast<float>(x / unit_factor::kMetresPerFoot);
        default: return x;
    }
}
