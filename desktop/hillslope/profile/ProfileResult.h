#pragma once
// What the profile drawing leaves for the view: scales and extent of the
// picture, the pixel regions of the slope band and of every section band, the
// soil loss along the slope read for the colouring, and the hover label; and
// the hit tests of the mouse handling over those regions.

#include <QPoint>
#include <QPolygon>
#include <QString>

#include <cstddef>
#include <vector>

#include "desktop/hillslope/profile/ProfileHoverLabel.h"

// One section band as drawn: its outline in pixels, the pixel of its lower
// right corner and the stretch of the slope it covers (metres from the top).
struct ProfileBand {
    QPolygon region;
    QPoint rightEnd;
    float start = 0;
    float end = 0;
};

// The bands of one kind, in order down the slope; bands beyond the tenth (a
// project cannot be given more sections than elements) are drawn but not kept.
class ProfileBandList {
public:
    static constexpr std::size_t kCapacity = 10;

    // False, and nothing kept, when the list is full.
    bool add(ProfileBand band);
    void clear() { bands_.clear(); }
    std::size_t size() const { return bands_.size(); }
    bool empty() const { return bands_.empty(); }
    const ProfileBand& operator[](std::size_t i) const { return bands_[i]; }
    auto begin() const { return bands_.begin(); }
    auto end() const { return bands_.end(); }

private:
    std::vector<ProfileBand> bands_;
};

// A break between two bands under the mouse: dragging it moves the end of
// band `breakIndex` anywhere strictly between the two bands' outer ends (metres).
struct ProfileBreakHandle {
    bool onHandle = false;
    int breakIndex = -1;
    float minimum = 0;
    float maximum = 0;
};

// Distances down the slope and soil loss (kg/m2, negative for deposition) of
// the last run's plot output, and its largest and smallest loss.
struct ProfileSoilLoss {
    static constexpr std::size_t kMaxPoints = 1024;
    std::vector<float> distance;
    std::vector<float> loss;
    float largest = 0;
    float smallest = 0;
    int count() const { return static_cast<int>(loss.size()); }
};

struct ProfileResult {
    // Pixels from a band's right end within which the mouse is on its break.
    static constexpr int kHandlePixels = 5;

    int xScale = 0;
    int yScale = 0;
    int thickness = 0;
    // The x pixels of the top and of the foot of the drawn profile, and its length (m).
    int topX = 0;
    int footX = 0;
    float length = 0;
    QString title;  // the child frame's: the project file's name

    QPolygon slopeRegion;
    ProfileBandList managementBands;
    ProfileBandList soilBands;
    ProfileSoilLoss soilLoss;
    ProfileHoverLabel hover;

    ProfileBreakHandle soilBreak;
    ProfileBreakHandle managementBreak;
    int hoveredIndex = -1;

    bool hitSlope(QPoint point) const;
    // Whether the point is on a band of the kind; sets the hovered index and the kind's break handle.
    bool hitSoilBand(QPoint point) { return hitBand(soilBands, point, soilBreak); }
    bool hitManagementBand(QPoint point) { return hitBand(managementBands, point, managementBreak); }
    // The distance down the slope (m) of an x pixel, by the drawn extent.
    float distanceAt(int x) const;
    // The fraction of the drawn profile that lies left of the x pixel.
    float fractionAt(int x) const;

private:
    bool hitBand(const ProfileBandList& bands, QPoint point, ProfileBreakHandle& handle);
};
