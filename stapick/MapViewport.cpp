/*
 * Keeps the scale, scroll position and recorded centre of the map view in step. The zooms set the
 * scale first and the scroll second, because setScroll() clamps against a map size that follows
 * from the scale. Scroll values count downwards and map y counts upwards, so signs change wherever
 * one becomes the other.
 */
#include "stapick/MapViewport.h"

#include <algorithm>
#include <cstdlib>

bool MapViewport::setScale(float s) {
    const float bounded = std::clamp(s, kMinScale, kMaxScale);
    const bool changed = bounded != scale_.value();
    scale_.set(bounded);
    return changed;
}

// An axis on which the map fits the client gets 0. A 700 by 450 client at scale 2 shows a 1400 by
// 900 map and can scroll by (700, 450).
QPoint MapViewport::maxScroll() const {
    const QSize m = mapSize();
    return {std::max(0, m.width() - client_.width()), std::max(0, m.height() - client_.height())};
}

void MapViewport::setScroll(QPoint p) {
    const QPoint most = maxScroll();
    scroll_ = {std::clamp(p.x(), 0, most.x()), std::clamp(p.y(), 0, most.y())};
}

// A map smaller than half the client would otherwise put the centre outside itself.
QPoint MapViewport::viewCentre() const {
    const QSize m = mapSize();
    const QPoint c(std::min(client_.width() / 2, m.width()), std::min(client_.height() / 2, m.height()));
    return clientToMap(c);
}

void MapViewport::zoomStep(bool in) {
    const QPoint c = centre_;
    const float before = value();
    setScale(static_cast<float>(in ? static_cast<double>(before) * 1.25 : static_cast<double>(before) / 1.25));
    const QPoint moved = in ? QPoint(static_cast<int>(c.x() * 1.25), static_cast<int>(c.y() * 1.25))
                            : QPoint(static_cast<int>(c.x() / 1.25), static_cast<int>(c.y() / 1.25));
    // Centre y is negative while scroll y is positive, hence the absolute values. Zooming in from
    // (350, -225) moves the centre to (437, -281) and the scroll by (87, 56).
    const QPoint change(std::abs(moved.x() - c.x()), std::abs(moved.y() - c.y()));
    setScroll(in ? scroll_ + change : scroll_ - change);
    centre_ = moved;
}

bool MapViewport::zoomRect(QRect dragged) {
    if (dragged.width() <= 0 || dragged.height() <= 0) return false;
    // The smaller ratio keeps the whole rectangle visible: 100 by 90 in a 700 by 450 client gives
    // min(5, 7) = 5.
    const float factor = std::min(static_cast<float>(client_.height()) / static_cast<float>(dragged.height()),
                                  static_cast<float>(client_.width()) / static_cast<float>(dragged.width()));
    const float before = value();
    setScale(before * factor);
    // setScale() may have clamped, so the scroll follows the factor that took effect.
    const float applied = value() / before;
    const QPoint centre((dragged.left() + dragged.left() + dragged.width()) / 2 + scroll_.x(),
                        (dragged.top() + dragged.top() + dragged.height()) / 2 + scroll_.y());
    setScroll({static_cast<int>(static_cast<float>(centre.x()) * applied) - client_.width() / 2,
               static_cast<int>(static_cast<float>(centre.y()) * applied) - client_.height() / 2});
    return true;
}

void MapViewport::zoomToScale(float s) {
    const float before = value();
    // Brings the centre to scale 1 before the scale changes: (700, -450) at scale 2 becomes (350,
    // -225), and (1400, -900) at scale 4.
    const QPoint unscaled(static_cast<int>(static_cast<float>(centre_.x()) / before),
                          static_cast<int>(static_cast<float>(centre_.y()) / before));
    setScale(s);
    showCentre({static_cast<int>(static_cast<float>(unscaled.x()) * value()),
                static_cast<int>(static_cast<float>(unscaled.y()) * value())});
}

float MapViewport::scaleForExtent(float lonSpan, float latSpan, QSize scrollBars) const {
    const QSize m = mapSize();
    int w = client_.width(), h = client_.height();
    // Where the map fits now, no scroll bar takes room yet, so its size is set aside in advance.
    if (m.width() <= w) w -= scrollBars.width();
    if (m.height() <= h) h -= scrollBars.height();
    if (lonSpan <= 0.0f || latSpan <= 0.0f) return value();
    // At scale 1 a degree is 15 units high and 10 wide. The result is not clamped here; setScale()
    // does that.
    return 0.9f * std::min((static_cast<float>(h) / 15.0f) / latSpan, (static_cast<float>(w) / 10.0f) / lonSpan);
}

void MapViewport::centreOn(QRect r) {
    // Map y is negative: top -300 and height 100 give centre -250, so 250 in scroll direction.
    const int x = std::abs((r.left() + r.left() + r.width()) / 2);
    const int y = std::abs((r.top() + r.top() + r.height()) / 2);
    setScroll({x - client_.width() / 2, y - client_.height() / 2});
}

void MapViewport::showCentre(QPoint centre) {
    setScroll({centre.x() - client_.width() / 2, -centre.y() - client_.height() / 2});
}
