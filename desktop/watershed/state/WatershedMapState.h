#pragma once
// The editing state of a watershed map, without widgets: the map objects in
// list order (one per channel, impoundment, hillslope and pivot), the outlet,
// the selection and the one before it, the zoom and the metres per pixel, the
// layer drawn on the hillslopes, and the state of a measure or a rescale. The
// map view keeps one and draws it; the view's commands and the mouse tools
// change it through these functions only, so the selection has one writer.

#include <QPoint>
#include <QPointF>

#include <memory>
#include <string>
#include <vector>

#include "desktop/map/objects/HillslopeObject.h"
#include "desktop/map/drawing/MapTransform.h"
#include "desktop/watershed/state/DistanceMeasure.h"

class MapObject;

class WatershedMapState {
public:
    static constexpr float kMinZoom = 0.125f;
    static constexpr float kMaxZoom = 8.0f;

    // The layer drawn on the hillslopes; its number is the one the map objects draw with.
    enum class Layer {
        None = HillslopeObject::kPlain,
        Management = HillslopeObject::kManagementSections,
        Soil = HillslopeObject::kSoilSections,
        ErosionOutput = HillslopeObject::kSoilLossProfile,
    };
    static int layerCode(Layer layer) { return static_cast<int>(layer); }

    // A measure on the map, or the two clicks of a rescale.
    struct Measuring {
        bool mode = false;    // Measure Distances is on
        bool active = false;  // a polyline is being drawn
        bool scaleFirstPending = false;
        bool scaleSecondPending = false;
        map_measure::Measure measure;
        // The rubber line follows the cursor.
        bool drawing() const { return active || scaleSecondPending; }
    };

    WatershedMapState() = default;
    WatershedMapState(const WatershedMapState&) = delete;
    WatershedMapState& operator=(const WatershedMapState&) = delete;
    ~WatershedMapState();

    // ---- the objects ----
    const std::vector<std::unique_ptr<MapObject>>& objects() const { return objects_; }
    MapObject* firstObject() const { return objects_.empty() ? nullptr : objects_.front().get(); }
    // Puts the object at the head or the tail of the list, at the map's zoom.
    MapObject* put(std::unique_ptr<MapObject> object, bool atHead);
    // Takes the object out and hands it over; the selection, the previous
    // selection and the outlet no longer name it. Null when it is not in the list.
    std::unique_ptr<MapObject> take(const MapObject* object);
    bool holds(const MapObject* object) const;
    // The first object of the element name that is not a pivot; null for no name.
    MapObject* findByName(const std::string& name) const;
    // The network's word for no element: "" or "0".
    static bool namesNothing(const std::string& name) { return name.empty() || name == "0"; }
    // Every object goes, and with them the outlet and the selections.
    void clearObjects();

    // ---- outlet and selection ----
    MapObject* outlet() const { return outlet_; }
    void setOutlet(MapObject* object) { outlet_ = object; }
    MapObject* selected() const { return selected_; }
    MapObject* previousSelection() const { return previous_; }
    // The object becomes the selection (marked) and the old one, unmarked, the
    // previous selection; false when it was the selection already.
    bool select(MapObject* object);
    void forgetPreviousSelection() { previous_ = nullptr; }

    // ---- geometry ----
    float zoom() const { return zoom_; }
    float metresPerPixel() const { return metresPerPixel_; }
    // Held within kMinZoom to kMaxZoom and given to every object.
    void setZoom(float zoom);
    // Given to every object, which rebuilds its pixel geometry; false for a scale that is not above 0.
    bool setMetresPerPixel(float metresPerPixel);
    // The map at its zoom and scale, device origin at map (0, 0).
    MapTransform transform() const { return {zoom_, {}, metresPerPixel_}; }
    // A device point of the map widget in world metres.
    QPointF toMetres(QPoint device) const;

    // ---- layer and measuring ----
    Layer layer() const { return layer_; }
    void setLayer(Layer layer) { layer_ = layer; }
    Measuring& measuring() { return measuring_; }
    const Measuring& measuring() const { return measuring_; }

private:
    void relink();

    std::vector<std::unique_ptr<MapObject>> objects_;
    MapObject* outlet_ = nullptr;
    MapObject* selected_ = nullptr;
    MapObject* previous_ = nullptr;
    float zoom_ = 1.0f;
    float metresPerPixel_ = 1.0f;
    Layer layer_ = Layer::None;
    Measuring measuring_;
};
