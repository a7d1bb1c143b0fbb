/*
 * Converts between metres and map pixels for one object and keeps its hit region up to date at
 * little cost. A draw only hands over a shape through setRegionPolygon or setRegionEllipse. The
 * first getRegion afterwards builds the QRegion and remembers its shape, so redrawing in the same
 * place builds nothing.
 */
#include "desktop/map/objects/MapObject.h"

#include "desktop/map/drawing/MapPens.h"
#include "engine/projects/watershed/NetworkNode.h"

MapObject::MapObject(float scale) : metresPerPixel(scale) {}

MapObject::~MapObject() = default;

void MapObject::setDownstream(MapObject* other) {
    downstream = other;
    if (other && other->node && node) node->setLinkedNode(other->node);
}

int MapObject::worldToPixel(float metres) const { return roundHalfAway(metres / metresPerPixel); }
float MapObject::worldToPixelF(float metres) const { return metres / metresPerPixel; }
float MapObject::pixelToWorld(float pixels) const { return pixels * metresPerPixel; }

const QRegion& MapObject::getRegion() const {
    // A waiting shape is built once, then moved to madeShape_ so that setRegionShape can compare
    // the next draw with it.
    if (regionShape_) {
        region_ = regionShape_->ellipse ? QRegion(*regionShape_->ellipse, QRegion::Ellipse)
                                        : QRegion(regionShape_->polygon, Qt::WindingFill);
        madeShape_ = std::move(regionShape_);
        regionShape_.reset();
    }
    return region_;
}

void MapObject::setRegionShape(RegionShape shape) {
    // The region already matches this shape, so a different one still waiting from a draw in
    // between must be dropped too.
    if (madeShape_ && *madeShape_ == shape)
        regionShape_.reset();
    else
        regionShape_ = std::move(shape);
}

void MapObject::setRegionPolygon(const QPolygon& polygon) { setRegionShape(RegionShape{polygon, std::nullopt}); }

void MapObject::setRegionEllipse(const QRect& box) { setRegionShape(RegionShape{{}, box}); }

QRect MapObject::handleRectAt(QPoint device) const {
    // With size 6 h is 3, and a point at 10 gives 7 to 12: both corners belong to the QRect.
    const int h = handleSize / 2;
    return QRect(QPoint(device.x() - h, device.y() - h), QPoint(device.x() + h - 1, device.y() + h - 1));
}

QPoint MapObject::zoomedMapPoint(const MapSurface& dc, QPoint device, bool zoomed) const {
    QPoint p = dc.toMap(device);
    // A zoom of 0 skips the division; a zoom of 2 turns 15 into 7.
    if (zoomed && zoom != 0.0f)
        p = QPoint(static_cast<int>(static_cast<float>(p.x()) / zoom), static_cast<int>(static_cast<float>(p.y()) / zoom));
    return p;
}
