/*
 * Converts pointer positions on the drawn picture to degrees and remembers the station near them.
 * pointerMoved stores the two coordinate texts and the index of the station, which hoveredStation
 * and stationText read later. pointerLeft clears the index only, so the last coordinate texts
 * stay.
 */
#include "desktop/climate/intlmap/IntlMapHover.h"

#include <cmath>

#include "platform/core/Format.h"

IntlMapHover::IntlMapHover(IntlMapExtents extents, std::vector<IntlMapStation> stations)
    : extents_(extents), stations_(std::move(stations)) {}

// Takes the full frame height first and falls back to the full width when that is too wide. A
// 1000x500 picture in an 800x600 frame would need a width of 1200, so it becomes 800x400.
QSize IntlMapHover::fittedSize(QSize frame, QSize picture) {
    if (picture.width() <= 0 || picture.height() <= 0 || frame.height() <= 0) return frame;
    const double ratio = static_cast<double>(picture.width()) / picture.height();
    int height = frame.height();
    int width = static_cast<int>(height * ratio);
    if (width > frame.width()) {
        width = frame.width();
        height = static_cast<int>(width / ratio);
    }
    return {width, height};
}

double IntlMapHover::latitudeAt(QPointF point, QSizeF drawn) const {
    const double h = drawn.height() > 0 ? drawn.height() : 1.0;
    // y grows downwards while latitude grows upwards. With north 50, south 20 and a height of 300,
    // y = 100 gives 20 + 30 * 2/3 = 40.
    return extents_.south + (extents_.north - extents_.south) * (1.0 - point.y() / h);
}

double IntlMapHover::longitudeAt(QPointF point, QSizeF drawn) const {
    const double w = drawn.width() > 0 ? drawn.width() : 1.0;
    return extents_.west + (extents_.east - extents_.west) * point.x() / w;
}

std::optional<int> IntlMapHover::stationNear(double latitude, double longitude) const {
    double best = 10000.0;
    int index = -1;
    for (std::size_t i = 0; i < stations_.size(); ++i) {
        // Differences of 0.25 and 0.25 add up to 0.5, a hit; 0.5 and 0.5 give 1.0, a miss.
        const double d = std::fabs(latitude - stations_[i].latitude) + std::fabs(longitude - stations_[i].longitude);
        if (d < best) {
            best = d;
            index = static_cast<int>(i);
        }
    }
    if (index < 0 || best >= kHitDistance) return std::nullopt;
    return index;
}

void IntlMapHover::pointerMoved(QPointF point, QSizeF drawn) {
    const double latitude = latitudeAt(point, drawn);
    const double longitude = longitudeAt(point, drawn);
    latitudeText_ = trov::strprintf("%.4f", latitude);
    longitudeText_ = trov::strprintf("%.4f", longitude);
    hovered_ = stationNear(latitude, longitude).value_or(-1);
}

void IntlMapHover::pointerLeft() { hovered_ = -1; }

const IntlMapStation* IntlMapHover::hoveredStation() const {
    // The list does not change after construction, so a stored index stays valid.
    return hovered_ < 0 ? nullptr : &stations_[static_cast<std::size_t>(hovered_)];
}

std::string IntlMapHover::stationText() const {
    const IntlMapStation* s = hoveredStation();
    return s ? trov::strprintf("Station: %s (elevation: %dm)", s->name.c_str(), s->elevation) : "Station: ";
}
