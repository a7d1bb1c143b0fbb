#pragma once
// One hillslope of a watershed: its map geometry, the hillslope project that
// describes it (a file in the watershed's working folder, shared by reference
// count with a hillslope window that edits it), its run as part of a watershed
// run, and its results.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class ProjectNet;
class WsChannel;
class project;

// A project file of the projects folder; the working folder's have no extension.
bool isPrjName(std::string_view file);
// A hillslope project of a watershed, read in the runner's project form of its
// working directory where the forms read them so.
std::unique_ptr<project> openHillslopeProject(const std::string& path);

struct PolygonPoint {
    float x = 0;
    float y = 0;
};

// A project held through its reference count: the holder that brings the
// count below 1 deletes it.
class SharedProject {
public:
    SharedProject() = default;
    explicit SharedProject(std::unique_ptr<project> fresh) : p_(fresh.release()) {}
    static SharedProject share(project& p);
    ~SharedProject() { reset(); }
    SharedProject(SharedProject&& other) noexcept : p_(other.p_) { other.p_ = nullptr; }
    SharedProject& operator=(SharedProject&& other) noexcept;
    SharedProject(const SharedProject&) = delete;
    SharedProject& operator=(const SharedProject&) = delete;

    project* get() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    void reset();

private:
    project* p_ = nullptr;
};

class WsHillslope {
public:
    enum Code { kPrecipitation = 0, kRunoff = 1, kSoilLoss = 2, kSedimentYield = 3, kDeposition = 4 };

    // Reads the project: a file of the working folder (or, named as a ".prj",
    // of the projects folder, then copied into the working folder under
    // "<project>_<name>"), asking for a replacement when it is missing.
    WsHillslope(ProjectNet& owner, std::string_view name, std::string_view projectFile, float headX, float headY,
                float direction, float angle, float width, float length, int runWithWatershed);
    ~WsHillslope();
    WsHillslope(const WsHillslope&) = delete;
    WsHillslope& operator=(const WsHillslope&) = delete;

    WsHillslope* next() const { return next_; }
    ProjectNet& owner() const { return *owner_; }
    const std::string& name() const { return name_; }
    // The number after the H, or the list position during a watershed run.
    int number() const { return position_; }
    void setPosition(int p) { position_ = p; }
    // The name the watershed file gives as the hillslope's File.
    const std::string& fileLabel() const { return fileLabel_; }
    void setFileLabel(std::string_view label) { fileLabel_ = std::string(label); }
    // The project file: its full path, and as named below the watersheds folder.
    const std::string& projectPath() const { return projectPath_; }
    std::string projectFile() const;
    project* getProject() const { return project_.get(); }
    bool isProjectDirty() const { return projectDirty_; }
    // The last write of the project's copy in the working folder failed.
    bool workingCopyFailed() const { return copyFailed_; }

    void getHead(float& x, float& y) const {
        x = headX_;
        y = headY_;
    }
    void setHead(float x, float y) {
        headX_ = x;
        headY_ = y;
    }
    float height() const { return length_; }
    float base() const { return width_; }
    float direction() const { return direction_; }
    float directionRadians() const;
    void setDirection(float degrees) { direction_ = degrees; }
    float angle() const { return angle_; }
    void setAngle(float degrees) { angle_ = degrees; }
    // The width along the channel, also set on the project's profile.
    void setWidth(float width);
    // The length down the slope: the profile and both section lists are stretched to it.
    void setLength(float length);

    WsChannel* channel() const { return channel_; }
    void setChannel(WsChannel* c) { channel_ = c; }
    int slotCode() const { return slotCode_; }
    void setSlotCode(int code) { slotCode_ = code; }
    // 1 or 2 for the first or second hillslope slot of its channel's node, else 0.
    int sideOnChannel() const;

    int runWithWatershed() const { return runWithWatershed_; }
    bool isRunWithWatershed() const { return runWithWatershed_ == 1; }
    void setRunWithWatershed(int flag) { runWithWatershed_ = flag; }
    bool isMetric() const { return metric_; }
    void setMetric() { metric_ = true; }
    void setEnglish() { metric_ = false; }

    const std::vector<PolygonPoint>& polygonPoints() const { return polygon_; }
    int polygonPointCount() const { return static_cast<int>(polygon_.size()); }
    void setPolygon(std::span<const PolygonPoint> points) { polygon_.assign(points.begin(), points.end()); }

    // Another project file for the element (of the projects folder); true when it is valid.
    // One that is not leaves the element's project as it was.
    bool loadProject(const std::string& fileName);
    // The file a project name of loadProject reads (a name under the projects folder).
    static std::string projectFileOf(const std::string& fileName);
    // Takes a valid project read from projectFileOf(fileName) as the element's own.
    void adoptProject(std::unique_ptr<project> fresh, const std::string& fileName);
    // Writes the project to the path when it has changes to write; false when
    // the write failed, and the changes then stay to be written.
    [[nodiscard]] bool saveProject(const std::string& path);
    // A hillslope window's project takes the place of the element's own until
    // it is restored (edits discarded) or the saved one dropped (edits kept).
    void shareProject(project& p);
    void restoreSavedProject();
    void dropSavedProject();
    bool isProjectShared() const;
    // The project in the embedded form of the watershed file; false without one.
    bool writeProject(std::ostream& out) const;

    // Prepares the project for a run in the watershed; gives back the years.
    void prepareProject(project& p, int& years) const;
    // Runs the project as part of a watershed run and moves its outputs under
    // the element's name in the runs folder; true when the run succeeded. The
    // project is prepared for the run and given back as it was afterwards.
    bool run(int runIndex);
    // Runs the project on its own (with its center pivot's irrigation when one
    // covers it); true when the run succeeded.
    bool runAlone();
    // The last run or runAlone ended because the user stopped it.
    bool runWasStopped() const { return runStopped_; }
    // Tells the user the last run failed or was stopped; the watershed was not run.
    void reportRunFailure() const;
    // The point a center pivot irrigates: the middle of the outline, or the head.
    PolygonPoint irrigationPoint() const;

    // A hillslope line of the watershed summary.
    void readSummaryLine(std::string_view line);
    float summaryValue(int code, bool metric) const;
    float precipitation() const { return precipitation_; }
    float runoff() const { return runoff_; }
    float soilLoss() const { return soilLoss_; }
    float sedimentYield() const { return sedimentYield_; }
    float deposition() const { return deposition_; }
    // ---- watershed run support ----
    void clearResults() { precipitation_ = runoff_ = soilLoss_ = sedimentYield_ = deposition_ = 0; }
    // ---- end of watershed run support ----

    // "H<n>", with the project file renamed to match and written.
    void renumber(int n);
    // Writes the project into the watershed's (new) working folder.
    void setProjectName(const std::string& workingFolder);

private:
    friend class ProjectNet;
    // The project set up for a run with the element's units; null when it is not valid.
    project* setUpRun(int& years);
    void takeResults(project& p);
    void copyIntoWorkingFolder(project& p, const std::string& stem);
    // Writes the project's copy at projectPath_; one that could not be written
    // stays to be written by saveProject, which says so.
    void writeWorkingCopy(project& p);
    void moveOutputs(const project& p) const;

    WsHillslope* next_ = nullptr;
    float headX_ = 0, headY_ = 0;
    float length_ = 0;  // down the slope ("Height")
    float width_ = 0;   // along the channel ("Base")
    float direction_ = 0;
    float angle_ = 0;
    bool projectDirty_ = false;
    std::string projectPath_;
    std::string fileLabel_;
    std::string name_;
    int position_ = 0;
    ProjectNet* owner_;
    float precipitation_ = 0;  // mm per year
    float runoff_ = 0;
    float soilLoss_ = 0;
    float sedimentYield_ = 0;
    float deposition_ = 0;  // kg per year
    bool metric_ = false;
    WsChannel* channel_ = nullptr;
    SharedProject project_;
    SharedProject savedProject_;
    int slotCode_ = 0;
    std::vector<PolygonPoint> polygon_;
    int runWithWatershed_ = 1;
    bool runStopped_ = false;
    bool copyFailed_ = false;
};
