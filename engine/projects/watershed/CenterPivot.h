#pragma once
// One center-pivot sprinkler irrigation system on a watershed map: pivot point
// and radius, spans with their nozzle and pipe data, operating period, capacity
// and revolution time, and the sprinkler type it carries. It writes its block
// of the watershed project file and the irrigation input of a hillslope run
// lying under it.

#include <array>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class project;

struct PivotDate {
    int month = 1;
    int day = 1;
    int year = 1;
};

class CenterPivot {
public:
    static constexpr int kMaxSpans = 50;
    using SpanValues = std::array<float, kMaxSpans>;

    // "Pivot-<index>" with the defaults; the sprinkler is the sprinkler
    // database's first (none without a database).
    explicit CenterPivot(int index);

    int index() const { return index_; }
    void setIndex(int n);
    const std::string& name() const { return name_; }
    const std::string& title() const { return title_; }

    float radius() const { return radius_; }
    void setRadius(float r) { radius_ = r; }
    float x() const { return pivotX_; }
    float y() const { return pivotY_; }
    void setX(float x) { pivotX_ = x; }
    void setY(float y) { pivotY_ = y; }
    void centre(float& x, float& y) const {
        x = pivotX_;
        y = pivotY_;
    }
    float capacity() const { return capacity_; }
    void setCapacity(float q) { capacity_ = q; }
    float revolutionTime() const { return revolutionTime_; }
    void setRevolutionTime(float hours) { revolutionTime_ = hours; }
    const PivotDate& startDate() const { return startDate_; }
    const PivotDate& endDate() const { return endDate_; }
    void setStartDate(const PivotDate& d) { startDate_ = d; }
    void setEndDate(const PivotDate& d) { endDate_ = d; }
    const std::string& sprinklerName() const { return sprinklerName_; }
    void setSprinkler(std::string_view name) { sprinklerName_ = std::string(name); }
    bool computePressure() const { return computePressure_; }
    void setComputePressure(bool on) { computePressure_ = on; }
    float centerPressure() const { return centerPressure_; }
    void setCenterPressure(float kPa) { centerPressure_ = kPa; }

    int spanCount() const { return spanCount_; }
    // Kept from 0 to kMaxSpans.
    void setSpanCount(int n);

    // Per-span values: the setters copy at most kMaxSpans values; the getters
    // copy spanCount values into the destination (as many as fit) and return spanCount.
    void setSpanLengths(std::span<const float> v) { copyIn(spanLengths_, v); }
    void setNozzleSpacings(std::span<const float> v) { copyIn(nozzleSpacings_, v); }
    void setPipeDiameters(std::span<const float> v) { copyIn(pipeDiameters_, v); }
    void setNozzleElevations(std::span<const float> v) { copyIn(nozzleElevations_, v); }
    void setPressures(std::span<const float> v) { copyIn(pressures_, v); }
    int spanLengths(std::span<float> out) const { return copyOut(spanLengths_, out); }
    int nozzleSpacings(std::span<float> out) const { return copyOut(nozzleSpacings_, out); }
    int pipeDiameters(std::span<float> out) const { return copyOut(pipeDiameters_, out); }
    int nozzleElevations(std::span<float> out) const { return copyOut(nozzleElevations_, out); }
    int pressures(std::span<float> out) const { return copyOut(pressures_, out); }

    // The pivot's Irrigation block of the watershed project file.
    void writeProjectBlock(std::ostream& out) const;

    float distanceTo(float x, float y) const;
    // The span (0-based) whose stretch from the pivot point covers the
    // distance, ends included; 0 beyond the last span.
    int spanAt(float distance) const;
    // The days of the year on which a pass of the arm falls, from the start
    // day to the end day. A revolution time below one hour gives the start day only.
    std::vector<int> irrigationDays() const;
    // The irrigation input "p%da.irr" of the project's run for the point (x, y)
    // of the hillslope (map metres). False, after a message, when the pivot
    // cannot give application values or the file cannot be written.
    [[nodiscard]] bool writeIrrigationFile(const project& hillslope, float x, float y) const;

private:
    static void copyIn(SpanValues& to, std::span<const float> from);
    int copyOut(const SpanValues& from, std::span<float> to) const;
    // Says why the pivot cannot irrigate; empty when it can.
    std::string irrigationFault(int span) const;

    int index_ = 0;
    std::string name_;
    std::string title_ = "Center Pivot Irrigation";
    float radius_ = 100;
    float pivotX_ = 0;
    float pivotY_ = 0;
    float capacity_ = 8;
    float revolutionTime_ = 43;
    PivotDate startDate_{1, 1, 1};
    PivotDate endDate_{12, 31, 1};
    std::string sprinklerName_;
    int spanCount_ = 1;
    SpanValues spanLengths_{};
    SpanValues nozzleSpacings_{};
    SpanValues pipeDiameters_{};
    SpanValues nozzleElevations_{};
    SpanValues pressures_{};
    bool computePressure_ = true;
    float centerPressure_ = 0;
};
