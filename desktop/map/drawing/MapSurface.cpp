/*
 * Switches a painter between map and device pixels and lends it inverting raster modes for a
 * limited time. The constructor records the painter's transform as device space and then enters
 * map space; both switches build on that record, so they can be called in any order. The two
 * feedback classes change the painter only where raster modes exist, and undo in the destructor
 * just what they changed.
 */
#include "desktop/map/drawing/MapSurface.h"

#include <QPaintDevice>
#include <QPaintEngine>

MapSurface::MapSurface(QPainter* painter, const MapTransform& transform, bool printing)
    : painter_(painter), transform_(transform), printing_(printing) {
    if (!painter_) return;
    // Has to be read before useMapSpace replaces it, since a second application would scale the
    // map twice.
    deviceTransform_ = painter_->transform();
    // Without a device, or with one reporting no resolution, dpi_ keeps its 96.
    if (const QPaintDevice* device = painter_->device(); device && device->logicalDpiX() > 0)
        dpi_ = device->logicalDpiX();
    painter_->setRenderHint(QPainter::Antialiasing, false);
    useMapSpace();
}

void MapSurface::useMapSpace() const {
    // Qt applies the left matrix first: map pixels are scaled and shifted, then the painter's own
    // transform follows.
    if (painter_) painter_->setTransform(transform_.painterTransform() * deviceTransform_);
}

void MapSurface::useDeviceSpace() const {
    if (painter_) painter_->setTransform(deviceTransform_);
}

namespace {
bool hasRasterOps(const MapSurface& surface) {
    QPainter* p = surface.painter();
    if (!p || surface.isPrinting()) return false;
    const QPaintEngine* engine = p->paintEngine();
    return engine && engine->hasFeature(QPaintEngine::RasterOpModes);
}
}  // namespace

ScopedRasterOp::ScopedRasterOp(const MapSurface& surface, MapRasterOp op) : painter_(surface.painter()) {
    if (!hasRasterOps(surface)) return;
    previous_ = painter_->compositionMode();
    painter_->setCompositionMode(op == MapRasterOp::Not ? QPainter::RasterOp_NotDestination
                                                        : QPainter::RasterOp_NotSourceAndDestination);
    active_ = true;
}

ScopedRasterOp::~ScopedRasterOp() {
    if (active_) painter_->setCompositionMode(previous_);
}

InvertedFeedback::InvertedFeedback(const MapSurface& surface) {
    if (!hasRasterOps(surface)) return;
    painter_ = surface.painter();
    // Saved before the switch to device space, so restore also brings back the earlier transform,
    // pen, brush and mode.
    painter_->save();
    surface.useDeviceSpace();
    painter_->setCompositionMode(QPainter::RasterOp_NotDestination);
    painter_->setPen(QPen(Qt::black, 1));
    painter_->setBrush(Qt::NoBrush);
}

InvertedFeedback::~InvertedFeedback() {
    if (painter_) painter_->restore();
}
