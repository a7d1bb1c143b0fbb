/*
 * Holds a slope profile in two forms, segments with their steepness in percent and points with
 * steepness as a fraction, and writes it as text. buildPointsFromSegments turns the segments into
 * points and then has computeElevations derive the elevations and the total drop; adding segments
 * alone leaves the points as they were. The length is shared state that addPoint, addSegment,
 * clearSegments and the build all set, and the text output divides by it.
 */
#include "engine/inputs/Slope.h"

#include <algorithm>

#include "engine/inputs/InputText.h"
#include "engine/config/text/Timestamp.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"

slope::slope() = default;

slope::slope(const std::string& path) { readFile(path); }

slope::slope(const slope& other) { copyFrom(other); }

slope& slope::operator=(const slope& other) {
    if (this != &other) copyFrom(other);
    return *this;
}

void slope::copyFrom(const slope& other) {
    // Copying onto itself would clear the points before they are read.
    if (this == &other) return;
    aspect_ = other.aspect_;
    width_ = other.width_;
    length_ = other.length_;
    points_.clear();
    // The elevations are not taken along: the copy's points start at 0 until computeElevations
    // runs on it, while the drop is copied as it stands.
    for (const SlopePoint& p : other.points_) points_.push_back({p.distance, p.steepness, 0});
    segments_ = other.segments_;
    transitionPercent_ = other.transitionPercent_;
    topShapeCode_ = other.topShapeCode_;
    bottomShapeCode_ = other.bottomShapeCode_;
    topShapeValue_ = other.topShapeValue_;
    bottomShapeValue_ = other.bottomShapeValue_;
    path_ = other.path_;
    drop_ = other.drop_;
    comment_ = other.comment_;
    author_ = other.author_;
}

// ---- file output ----

std::string slope::pointsText(bool sixDecimals) const {
    std::string text;
    for (const SlopePoint& p : points_) {
        // Distances are written as shares of the length, 25 on a length of 100 as 0.25, so the
        // length must be set and above zero.
        const float relative = p.distance / length_;
        text += sixDecimals ? trov::strprintf("%.6f  %.6f  ", relative, p.steepness)
                            : trov::strprintf("%.4g, %.4g ", relative, p.steepness);
    }
    return text + "\n";
}

std::string slope::segmentsText(const char* indent) const {
    if (segments_.empty()) return {};
    std::string text = trov::strprintf("%sSegments = %d %f %d %f %d %f\n", indent, getSegmentCount(),
                                       transitionPercent_, topShapeCode_, topShapeValue_, bottomShapeCode_,
                                       bottomShapeValue_);
    int number = 1;
    for (const SlopeSegment& s : segments_)
        text += trov::strprintf("%s%d  %f %f\n", indent, number++, s.length, s.steepness);
    return text;
}

std::string slope::fileText() const {
    std::string text = "97.5\n";
    text += trov::strprintf("#\n# Slope file modified on: %s\n#\n", formatTimestamp().c_str());
    text += trov::strprintf("# Comment: %s\n", comment_ ? comment_->c_str() : "");
    text += trov::strprintf("#  Author: %s\n#\n", author_ ? author_->c_str() : "");
    text += "1\n";
    text += trov::strprintf("%.4f  %.4f\n", aspect_, width_);
    text += trov::strprintf("%d  %.4f\n", getPointCount(), length_);
    text += pointsText(false);
    text += segmentsText("");
    return text;
}

bool slope::write(const std::string& path) {
    const std::string target = trov::normalizeSeparators(path);
    if (!input_text::checkWritePath(target, kMaxPathLength)) return false;
    if (!trov::writeFileSafely(target, fileText())) return false;
    // Taken only after the write succeeded, so that a failed write leaves save() on the old file.
    path_ = target;
    return true;
}

bool slope::save() { return write(path_); }

void slope::writeProjectData(std::ostream& out) const {
    out << trov::strprintf("\t%.4f  %.4f\n", aspect_, width_);
    out << trov::strprintf("\t%d  %.4f\n\t", getPointCount(), length_);
    out << pointsText(false);
    out << segmentsText("\t");
}

void slope::writeOfeBody(std::ostream& out) const {
    out << trov::strprintf("%.4f  %.4f\n", aspect_, width_);
    out << trov::strprintf("%d   %.4f\n", getPointCount(), length_);
    out << pointsText(true);
}

// ---- building ----

void slope::addPoint(float distance, float steepnessPercent) {
    if (getPointCount() >= kMaxPoints) return;
    points_.push_back({distance, static_cast<float>(static_cast<double>(steepnessPercent) / 100.0), 0});
    // The point added last sets the length, so points have to come in order of distance.
    length_ = distance;
}

void slope::addSegment(float length, float steepnessPercent) {
    if (getSegmentCount() >= kMaxSegments) return;
    segments_.push_back({length, steepnessPercent});
    // Adds to the length already there, so a new set of segments has to start from clearSegments.
    length_ += length;
}

void slope::clearPoints() { points_.clear(); }

void slope::clearSegments() {
    segments_.clear();
    length_ = 0;
}

namespace {

// Steepness (percent) of a top or bottom point: the segment's, times the factor
// of the shape code; an unknown code adds no point.
std::optional<float> shapeSteepness(int code, float steepness, std::span<const float> factors) {
    if (code < 0 || static_cast<std::size_t>(code) >= factors.size()) return std::nullopt;
    return steepness * factors[static_cast<std::size_t>(code)];
}

// The shape code is the index, and the same code differs between top and bottom: on a segment of 8
// percent, code 0 gives 0 at the top and 4 at the bottom, code 2 gives 4 and 16.
constexpr float kTopFactors[] = {0.0f, 1.0f, 0.5f, 2.0f};
constexpr float kBottomFactors[] = {0.5f, 1.0f, 2.0f};

}  // namespace

void slope::buildPointsFromSegments() {
    clearPoints();
    // A profile without segments has no shape to build.
    if (segments_.empty()) {
        computeElevations();
        return;
    }
    if (auto s = shapeSteepness(topShapeCode_, segments_.front().steepness, kTopFactors)) addPoint(0, *s);

    const float f = transitionPercent_ / 100.0f;
    length_ = 0;
    for (const SlopeSegment& s : segments_) length_ += s.length;

    float d = 0;
    const std::size_t last = segments_.size() - 1;
    // A segment gives a point half a transition in from either end, leaving the stretch between
    // two segments to blend their steepnesses. With 20 percent, segments of 100 and 50 give points
    // at 10, 90, 105 and 145.
    for (std::size_t i = 0; i < segments_.size(); ++i) {
        const SlopeSegment& s = segments_[i];
        // With shape code 1 the end point has the segment's own steepness, so the point next to it
        // would add nothing to the straight stretch.
        if (!(i == 0 && topShapeCode_ == 1)) addPoint(d + (f / 2) * s.length, s.steepness);
        if (!(i == last && bottomShapeCode_ == 1)) addPoint(d + (1 - f / 2) * s.length, s.steepness);
        d += s.length;
    }
    if (auto s = shapeSteepness(bottomShapeCode_, segments_.back().steepness, kBottomFactors)) addPoint(d, *s);
    computeElevations();
}

void slope::computeElevations() {
    drop_ = 0;
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        // The elevation counts down from 0 at the top and is set before this interval's fall is
        // added. The fall is the mean steepness times the distance: 0 and 0.1 over 100 give 5, so
        // the next point lies at -5.
        points_[i].elevation = -drop_;
        drop_ += (points_[i].steepness + points_[i + 1].steepness) / 2 *
                 (points_[i + 1].distance - points_[i].distance);
    }
    if (!points_.empty()) points_.back().elevation = -drop_;
}

// ---- copies for drawing ----

namespace {

template <typename T, typename A, typename B>
int copyPairs(const std::vector<T>& items, std::span<float> first, std::span<float> second, A a, B b) {
    const std::size_t n = std::min({items.size(), first.size(), second.size()});
    for (std::size_t i = 0; i < n; ++i) {
        first[i] = a(items[i]);
        second[i] = b(items[i]);
    }
    // Returns the full count even when the spans were too short to hold all, so callers can tell
    // that items were left out.
    return static_cast<int>(items.size());
}

}  // namespace

int slope::getElevationProfile(std::span<float> distances, std::span<float> elevations) const {
    return copyPairs(
        points_, distances, elevations, [](const SlopePoint& p) { return p.distance; },
        [](const SlopePoint& p) { return p.elevation; });
}

int slope::getPointsPercent(std::span<float> distances, std::span<float> steepnesses) const {
    return copyPairs(
        points_, distances, steepnesses, [](const SlopePoint& p) { return p.distance; },
        [](const SlopePoint& p) { return p.steepness * 100; });
}

int slope::getSegments(std::span<float> lengths, std::span<float> steepnesses) const {
    return copyPairs(
        segments_, lengths, steepnesses, [](const SlopeSegment& s) { return s.length; },
        [](const SlopeSegment& s) { return s.steepness; });
}

// Shifts the values so that the last one is zero: 0, -2, -5 become 5, 3, 0. The count is handed
// back as it came, even when the loop was limited to the span.
int slope::shiftToEndZero(int n, std::span<float> values) {
    const std::size_t count = std::min(values.size(), static_cast<std::size_t>(std::max(n, 0)));
    if (count == 0) return n;
    const float end = values[count - 1];
    for (std::size_t i = 0; i < count; ++i) values[i] -= end;
    return n;
}

// Only stores the shape; the points follow at the next buildPointsFromSegments, which uses the
// code and not the value.
void slope::setTopShape(int code, float value) {
    topShapeCode_ = code;
    topShapeValue_ = value;
}

void slope::setBottomShape(int code, float value) {
    bottomShapeCode_ = code;
    bottomShapeValue_ = value;
}

void slope::getTopShape(int& code, float& value) const {
    code = topShapeCode_;
    value = topShapeValue_;
}

void slope::getBottomShape(int& code, float& value) const {
    code = bottomShapeCode_;
    value = bottomShapeValue_;
}
