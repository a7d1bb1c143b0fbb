#pragma once
// The drawing surface the map's elements paint on and convert through: a
// painter (none when only geometry is wanted), the map-to-device transform of
// the view or the printed page, and whether it is a printer page. Elements
// draw their shapes in map pixels and their feedback and labels in device
// pixels; the two spaces are switched here.

#include <QPainter>
#include <QPoint>
#include <QTransform>

#include <string>
#include <utility>
#include <vector>

#include "desktop/map/drawing/MapTransform.h"

class LabelLayout;

class MapSurface {
public:
    // The painter's transform at construction is the device space; map space
    // is it followed by the map transform.
    MapSurface(QPainter* painter, const MapTransform& transform, bool printing = false);

    QPainter* painter() const { return painter_; }
    const MapTransform& transform() const { return transform_; }
    bool isPrinting() const { return printing_; }
    // Device pixels per inch of the page (the printer's label font is 150 twips high).
    int deviceDpi() const { return dpi_; }

    QPoint toDevice(QPoint map) const { return transform_.toDevice(map); }
    QPoint toMap(QPoint device) const { return transform_.toMap(device); }

    void useMapSpace() const;
    void useDeviceSpace() const;

    // A label asked for while labels are held back: drawn after every element,
    // so that none drawn later covers it. The layout, when given, outlives the paint.
    struct HeldLabel {
        std::string text;
        QPoint at;  // map pixels
        LabelLayout* layout = nullptr;
    };
    void holdLabels(bool on) { holding_ = on; }
    bool holdsLabels() const { return holding_; }
    void holdLabel(HeldLabel label) { held_.push_back(std::move(label)); }
    std::vector<HeldLabel> takeHeldLabels() { return std::exchange(held_, {}); }

private:
    QPainter* painter_;
    MapTransform transform_;
    bool printing_;
    QTransform deviceTransform_;
    int dpi_ = 96;
    bool holding_ = false;
    std::vector<HeldLabel> held_;
};

// Raster operations of the old feedback drawing, on screen surfaces only:
// Not inverts what lies under the pen or brush (drawn twice, it erases
// itself); MaskNotPen clears the pen colour's bits of what lies under it.
enum class MapRasterOp { Not, MaskNotPen };

// Switches the painter to the raster operation for its lifetime and back.
// Printer pages and surfaces without a painter get none: active() is false.
class ScopedRasterOp {
public:
    ScopedRasterOp(const MapSurface& surface, MapRasterOp op);
    ~ScopedRasterOp();
    ScopedRasterOp(const ScopedRasterOp&) = delete;
    ScopedRasterOp& operator=(const ScopedRasterOp&) = delete;
    bool active() const { return active_; }

private:
    QPainter* painter_;
    QPainter::CompositionMode previous_ = QPainter::CompositionMode_SourceOver;
    bool active_ = false;
};

// The painter for inverted drag feedback in device pixels: saved, in device
// space, raster operation Not, a one-pixel pen and no brush, restored at the
// end. Off screen (printer pages, no painter) there is none: painter() is null.
class InvertedFeedback {
public:
    explicit InvertedFeedback(const MapSurface& surface);
    ~InvertedFeedback();
    InvertedFeedback(const InvertedFeedback&) = delete;
    InvertedFeedback& operator=(const InvertedFeedback&) = delete;
    QPainter* painter() const { return painter_; }

private:
    QPainter* painter_ = nullptr;
};

// Saves the painter's state (pen, brush, transform, font) and restores it.
class PainterStateGuard {
public:
    explicit PainterStateGuard(QPainter* p) : p_(p) {
        if (p_) p_->save();
    }
    ~PainterStateGuard() {
        if (p_) p_->restore();
    }
    PainterStateGuard(const PainterStateGuard&) = delete;
    PainterStateGuard& operator=(const PainterStateGuard&) = delete;

private:
    QPainter* p_;
};
