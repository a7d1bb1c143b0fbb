#pragma once
// Where the hillslope profile lies in the frame: 50 positions sampled down the
// slope, the integer scales and band thickness of the picture's logical units,
// and the mapping of logical units (y upwards, 0 at the top of the slope) to
// the view's pixels. Band edges along a section are worked out here too.

#include <QPoint>
#include <QRect>

#include <array>
#include <vector>

class slope;

// A point on the profile in metres: distance from the top, elevation (negative below it).
struct ProfileSpot {
    float distance = 0;
    float elevation = 0;
};

class ProfileGeometry {
public:
    static constexpr int kPositions = 50;
    // Pixels between the frame's left edge and the top of the slope, and the
    // picture's top in the view; the frame gives 100 pixels of its size to margins.
    static constexpr int kLeftMargin = 60;
    static constexpr int kTopPixel = 70;
    static constexpr int kFrameMargin = 100;
    // Shorter profiles, and drops below this (a level slope), have no scale of their own.
    static constexpr float kSmallest = 0.001f;

    // Samples the profile (which sets its drop) and lays it into the frame.
    ProfileGeometry(slope& profile, QRect frame);
    // From sampled positions; for tests and for profiles sampled elsewhere.
    ProfileGeometry(const std::array<float, kPositions>& distances, const std::array<float, kPositions>& elevations,
                    float length, float drop, QRect frame);

    // False for a profile without length or a frame too small to hold a picture.
    bool isDrawable() const { return drawable_; }

    float length() const { return length_; }
    float drop() const { return drop_; }
    int xScale() const { return xScale_; }
    int yScale() const { return yScale_; }
    int thickness() const { return thickness_; }  // one band, logical units
    int extentX() const { return extentX_; }      // the profile length in logical units
    int extentY() const { return extentY_; }      // the drop and three bands in logical units
    const std::array<ProfileSpot, kPositions>& positions() const { return spots_; }

    // The spot scaled into logical units, `bands` band thicknesses lower.
    QPoint logical(ProfileSpot spot, int bands = 0) const;
    QPoint logical(int position, int bands = 0) const { return logical(spots_[position], bands); }
    // Logical units to pixels, with the picture's origin or another one (the 3-D face's).
    QPoint toPixel(QPoint logical) const { return toPixel(logical, origin()); }
    QPoint toPixel(QPoint logical, QPoint origin) const;
    QPoint toLogical(QPoint pixel) const;
    QPoint pixel(ProfileSpot spot, int bands = 0) const { return toPixel(logical(spot, bands)); }
    QPoint origin() const { return {frame_.left() + kLeftMargin, kTopPixel}; }
    // The bottom line of the picture in pixels, and the x pixel of the foot.
    int bottomPixel() const { return toPixel(QPoint(0, -extentY_)).y(); }
    int footPixel() const { return toPixel(QPoint(extentX_, 0)).x(); }
    int pixelAtDistance(float distance) const { return pixel({distance, 0}).x(); }

    // The upper edge of the section from start to end (metres): the point at
    // start (interpolated unless it falls on a position), every position up to
    // the 49th not beyond end, and the point at end. `index` carries the walk
    // from one section to the next, as the sections follow each other.
    std::vector<ProfileSpot> sectionEdge(float start, float end, int& index) const;

private:
    void layOut(QRect frame);
    ProfileSpot between(int below, float distance) const;

    std::array<ProfileSpot, kPositions> spots_{};
    QRect frame_;
    float length_ = 0;
    float drop_ = 0;
    bool drawable_ = false;
    int xScale_ = 0;
    int yScale_ = 0;
    int thickness_ = 0;
    int extentX_ = 1;
    int extentY_ = 1;
};
