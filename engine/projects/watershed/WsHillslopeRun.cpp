// The run of a watershed hillslope: its project set up for the run (run
// options, size, climate, years, aspect, units), run through the installed
// runner, its results read and its outputs moved under the element's name.
// What the run needs goes into the run's own inputs in the runs folder; the
// project itself is given back as it was, so the user's project changes only
// when the user edits it.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/config/session/Directories.h"
#include "engine/config/session/EngineForms.h"
#include "engine/inputs/Climate.h"
#include "engine/inputs/RunInputFile.h"
#include "engine/inputs/Slope.h"
#include "engine/projects/hillslope/Project.h"
#include "engine/projects/watershed/CenterPivot.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "engine/projects/watershed/WatershedRunner.h"
#include "engine/projects/watershed/WsChannel.h"
#include "engine/projects/watershed/WsHillslope.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace fs = std::filesystem;

namespace {

// A move drops its errors: when the run wrote no such output, the rename fails quietly and nothing
// stands under the new name.
void replaceFile(const std::string& from, const std::string& to, bool copy) {
    if (copy) {
        // An output of the run, no failure of it: a copy that fails leaves none.
        static_cast<void>(run_input::copyFile(from, to));
        return;
    }
    std::error_code ec;
    // Removed before the rename, so that an output of an earlier run cannot stay behind and pass
    // for this one's when the new file is missing.
    fs::remove(to, ec);
    fs::rename(from, to, ec);
}

// The aspect turned by the watershed's orientation o.
float orientedAspect(float e, float o) {
    // With both angles in 0 to 360, e = 90 and o = 30 give 60, and e = 30 and o = 90 give 360 - 60
    // = 300. Equal angles give 360, which the next line turns into 0.
    float a = e > o ? e - o : 360 - (o - e);
    if (a >= 360) a -= 360;
    return a;
}

// Takes off one full turn at most and leaves negative angles alone, so callers pass values from 0
// up to below 720.
float foldDegrees(float a) { return a >= 360 ? a - 360 : a; }

std::vector<float> breakLengths(const BreakList& list) {
    std::vector<float> lengths;
    for (const auto& b : list) lengths.push_back(b->length());
    return lengths;
}

// Lengths are matched to breaks by position; if the counts differ, only the breaks both lists have
// are set.
void restoreBreakLengths(BreakList& list, const std::vector<float>& lengths) {
    for (size_t i = 0; i < list.size() && i < lengths.size(); ++i) list[i]->setLength(lengths[i]);
}

// What the run set-up changes in a project, put back when the run is over.
class ProjectRunState {
public:
    // Must be built before the project is prepared, since it reads the values the run is about to
    // change. The profile is copied whole, so its later scaling does not reach the copy.
    explicit ProjectRunState(project& p)
        : p_(p),
          pass_(p.wants(ProjectOutput::Pass)),
          smallEventBypass_(p.smallEventBypass()),
          graph_(p.wantsGraphOutput()),
          metric_(p.isMetric()),
          length_(p.getLength()),
          simulationYears_(p.simulationYears()),
          climateFile_(p.climateFile()),
          soils_(breakLengths(p.soilBreaks())),
          managements_(breakLengths(p.managementBreaks())) {
        if (const slope* profile = p.profile()) profile_ = *profile;
    }
    // Runs when the caller's scope ends, on each way out. The units go back before the lengths,
    // which were read under them.
    ~ProjectRunState() {
        p_.setHillslopePassOutput(pass_);
        p_.setSmallEventBypass(smallEventBypass_);
        p_.setGraphOutput(graph_);
        if (metric_)
            p_.setMetric();
        else
            p_.setEnglish();
        p_.setLength(length_);
        p_.setSimulationYears(simulationYears_);
        if (p_.climateFile() != climateFile_) p_.setClimateFile(climateFile_);
        restoreBreakLengths(p_.soilBreaks(), soils_);
        restoreBreakLengths(p_.managementBreaks(), managements_);
        // Assigned into the profile the project already holds, which undoes the run's width,
        // length and aspect in one step. A project that had no profile at the start has nothing to
        // put back.
        if (slope* profile = p_.profile(); profile && profile_) *profile = *profile_;
    }
    // A copy would put the same project back a second time, so there is none.
    ProjectRunState(const ProjectRunState&) = delete;
    ProjectRunState& operator=(const ProjectRunState&) = delete;

private:
    project& p_;
    bool pass_;
    bool smallEventBypass_;
    bool graph_;
    bool metric_;
    float length_;
    int simulationYears_;
    std::string climateFile_;
    std::vector<float> soils_;
    std::vector<float> managements_;
    std::optional<slope> profile_;
};

// Runs the prepared project through the installed runner: 0 success,
// WatershedRunner::kStopped when the user stopped it, else a failure.
int runProject(project& p, int years, int runIndex, CenterPivot* pivot, PolygonPoint at) {
    WatershedRunner* runner = watershedRunner();
    if (!runner) return 1;
    // A pivot run takes the hillslope's point instead of the run index.
    if (pivot) return runner->runPivotHillslopeModel(*pivot, p, years, at.x, at.y);
    return runner->runWatershedHillslope(p, years, runIndex);
}

}  // namespace

// Alters the project itself, so a ProjectRunState must already hold the old values. The years the
// run covers come back through years for the runner call.
void WsHillslope::prepareProject(project& p, int& years) const {
    const ProjectNet& w = *owner_;
    p.setHillslopePassOutput(true);
    p.setSmallEventBypass(true);
    p.setGraphOutput(w.runOptions().graph);
    if (slope* profile = p.profile()) {
        profile->setWidth(width_);
        const float length = profile->getLength();
        // Both lengths must be above 0, which also keeps the division sound, and an equal length
        // needs no scaling. A 100 long profile on a hillslope of 150 gives a factor of 1.5,
        // applied to the management and soil breaks too so that they keep their proportions along
        // the slope.
        if (length > 0 && length_ > 0 && length_ / length != 1) {
            const float factor = length_ / length;
            profile->scaleLength(factor, length_);
            p.scaleBreaks(p.managementBreaks(), factor);
            p.scaleBreaks(p.soilBreaks(), factor);
            p.takeLengthFromProfile();
        }
    }
    const climate* c = w.getClimate();
    years = yearsRunCovers(c, w.simulationYears());
    p.setClimateFile(w.climateFileName());
    p.setSimulationYears(years);

    float e = 0;
    if (channel_) {
        // A channel direction of 90 makes d = -180, so e becomes 90, 180 or 270 for slot codes 0,
        // 1 and 2. The fold matters where a sum reaches a full turn: direction 0 with code 2 gives
        // 270 + 90 = 360, hence 0.
        const float d = channel_->direction() - 270;
        switch (slotCode_) {
            case 0: e = foldDegrees(std::fabs(std::fabs(d) - 90)); break;
            case 1: e = foldDegrees(std::fabs(d)); break;
            case 2: e = foldDegrees(std::fabs(d) + 90); break;
            default: e = 0;
        }
    } else {
        // Without a channel the hillslope's own angles count, reversed in sense: 30 + 15 = 45
        // becomes 315, and a sum of -20 becomes 20.
        e = direction_ + angle_;
        e = e > 0 ? 360 - e : -e;
    }
    if (slope* profile = p.profile()) profile->setAspect(orientedAspect(e, w.orientation()));
}

// Null when the project is absent or invalid. The units are set last, from the hillslope's own
// metric_ and not from the project's.
project* WsHillslope::setUpRun(int& years) {
    if (!project_ || !project_.get()->isValid()) return nullptr;
    project& p = *project_.get();
    prepareProject(p, years);
    if (metric_)
        p.setMetric();
    else
        p.setEnglish();
    return &p;
}

// Must come before moveOutputs, which renames the loss file read here. The profile still has the
// length and width of the run, as the kept state returns only when the caller ends.
void WsHillslope::takeResults(project& p) {
    const slope* profile = p.profile();
    p.results().readLossSummary(p.lossFileName(true), p.plotFileName(true), profile ? profile->getLength() : 0,
                                profile ? profile->getWidth() : 0, true);
    precipitation_ = p.results().summaryValue(0, true);
    runoff_ = p.results().summaryValue(1, true);
    soilLoss_ = p.results().summaryValue(2, true);
    sedimentYield_ = p.results().summaryValue(3, true);
}

void WsHillslope::moveOutputs(const project& p) const {
    const std::string runs = gDirectories.getRunsDir();
    const auto named = [&](const char* suffix) { return trov::joinPath(runs, name_ + suffix); };
    replaceFile(p.passFileName(true), named("_pass.txt"), false);
    std::error_code ec;
    // No plot file is moved under this name; one left from before is only cleared away.
    fs::remove(named("_plot.txt"), ec);
    replaceFile(p.lossFileName(true), named("_out.txt"), false);
    // Copied, not moved, so the run's slope input also stays where the run had it.
    replaceFile(p.runSlopeFileName(true), named("_slp.txt"), true);
    if (owner_->runOptions().graph) replaceFile(p.graphFileName(true), named("_graphics.txt"), false);
}

bool WsHillslope::run(int runIndex) {
    runStopped_ = false;
    if (!project_ || !project_.get()->isValid()) return false;
    // Declared ahead of the set-up and destroyed at the return, so the results are read and the
    // outputs moved while the project is still in its run state.
    const ProjectRunState kept(*project_.get());
    int years = 1;
    // Not null here: the check above is the same one setUpRun makes.
    project* p = setUpRun(years);
    const int ran = runProject(*p, years, runIndex, nullptr, {});
    runStopped_ = ran == WatershedRunner::kStopped;
    takeResults(*p);
    moveOutputs(*p);
    // A stopped run gives false as well; runStopped_ is what tells it from a failure.
    return ran == 0;
}

// Differs from run in two ways: a pivot covering the hillslope's point selects the pivot model,
// and the outputs keep the project's own file names. Without a covering pivot the ordinary model
// runs with index 0.
bool WsHillslope::runAlone() {
    runStopped_ = false;
    if (!project_ || !project_.get()->isValid()) return false;
    const ProjectRunState kept(*project_.get());
    int years = 1;
    project* p = setUpRun(years);
    const PolygonPoint at = irrigationPoint();
    const int ran = runProject(*p, years, 0, owner_->pivotCovering(at.x, at.y), at);
    runStopped_ = ran == WatershedRunner::kStopped;
    takeResults(*p);
    return ran == 0;
}

void WsHillslope::reportRunFailure() const {
    // Asked first, since a cancelled run is told as information and not as an error.
    if (runStopped_) {
        trov::showInfoBox("Hillslope run cancelled",
                          trov::strprintf("The run was cancelled at hillslope %s (%s); the watershed was not run.",
                                          name_.c_str(), fileLabel_.c_str()));
        return;
    }
    if (forms().watersheds.namesFailedHillslopeByLabel) {
        trov::showErrorBox("Hillslope run failed", fileLabel_, 0);
        return;
    }
    std::string text = projectFile();
    // A file the run needs and cannot find is the likely cause: named, it can be mended.
    const std::string& climate = owner_->climateFileName();
    std::error_code ec;
    // Only one cause is added, the climate file before the project. With an empty climate name the
    // project is checked instead.
    if (!climate.empty() && !fs::is_regular_file(climate, ec))
        text += trov::strprintf("\n\nThe climate file %s could not be found.", climate.c_str());
    else if (!project_ || !project_.get()->isValid())
        text += "\n\nThe hillslope's project could not be read whole.";
    trov::showErrorBox("Hillslope run failed", text, 0);
}

// The mean of the polygon's corners, or the head when there are none, which also avoids dividing
// by zero. Corners (0,0), (4,0), (4,2) and (0,2) give (2,1).
PolygonPoint WsHillslope::irrigationPoint() const {
    if (polygon_.empty()) return {headX_, headY_};
    double x = 0, y = 0;
    for (const PolygonPoint& point : polygon_) {
        x += point.x;
        y += point.y;
    }
    const double n = static_cast<double>(polygon_.size());
    return {static_cast<float>(x / n), static_cast<float>(y / n)};
}
