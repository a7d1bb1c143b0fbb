/*
 * Owns the map objects in a vector and mirrors its order in each object's next link, so every
 * change to the list must update both. The outlet and the two selections are plain pointers into
 * that list and are cleared when their object leaves it. Zoom and scale are stored here and passed
 * on to the objects.
 */
#include "desktop/watershed/state/WatershedMapState.h"

#include <algorithm>

#include "desktop/map/objects/MapObject.h"

WatershedMapState::~WatershedMapState() { clearObjects(); }

// The returned pointer stays valid while the list grows, since only the owning pointers move; it
// ends with clearObjects().
MapObject* WatershedMapState::put(std::unique_ptr<MapObject> object, bool atHead) {
    MapObject* o = object.get();
    o->setZoom(zoom_);
    // Only the new object's neighbours change their links: a watershed of
    // many elements is not relinked whole for each one added.
    if (atHead) {
        // The old head is read before the insert makes the new object the front.
        o->setNext(objects_.empty() ? nullptr : objects_.front().get());
        objects_.insert(objects_.begin(), std::move(object));
    } else {
        o->setNext(nullptr);
        if (!objects_.empty()) objects_.back()->setNext(o);
        objects_.push_back(std::move(object));
    }
    return o;
}

void WatershedMapState::relink() {
    for (size_t i = 0; i < objects_.size(); ++i)
        objects_[i]->setNext(i + 1 < objects_.size() ? objects_[i + 1].get() : nullptr);
}

std::unique_ptr<MapObject> WatershedMapState::take(const MapObject* object) {
    auto it = std::find_if(objects_.begin(), objects_.end(), [object](const auto& o) { return o.get() == object; });
    if (it == objects_.end()) return nullptr;
    // Moved out first, so that erase removes an empty slot and does not destroy the object.
    std::unique_ptr<MapObject> taken = std::move(*it);
    objects_.erase(it);
    taken->setNext(nullptr);
    relink();
    // One object can be in several of these roles, so each pointer is checked.
    for (MapObject** p : {&selected_, &previous_, &outlet_})
        if (*p == object) *p = nullptr;
    return taken;
}

bool WatershedMapState::holds(const MapObject* object) const {
    return std::any_of(objects_.begin(), objects_.end(), [object](const auto& o) { return o.get() == object; });
}

MapObject* WatershedMapState::findByName(const std::string& name) const {
    if (namesNothing(name)) return nullptr;
    for (const auto& o : objects_)
        if (o->getTypeCode() != 'p' && o->getName() == name) return o.get();
    return nullptr;
}

void WatershedMapState::clearObjects() {
    // The pointers go before the objects they name.
    selected_ = previous_ = outlet_ = nullptr;
    objects_.clear();
}

// With A selected, select(B) makes A the previous selection; select(nullptr) then leaves nothing
// selected and B as the previous one.
bool WatershedMapState::select(MapObject* object) {
    if (selected_ == object) return false;
    if (selected_) selected_->deselect();
    previous_ = selected_;
    selected_ = object;
    if (object) object->select();
    return true;
}

void WatershedMapState::setZoom(float zoom) {
    // A zoom out of range is not refused but held at the limit: 10 becomes 8.
    zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
    for (const auto& o : objects_) o->setZoom(zoom_);
}

bool WatershedMapState::setMetresPerPixel(float metresPerPixel) {
    // The negated test also refuses NaN, and the old scale stays.
    if (!(metresPerPixel > 0)) return false;
    metresPerPixel_ = metresPerPixel;
    for (const auto& o : objects_) {
        // The scale must be set before recompute, which rebuilds the geometry from it.
        o->setMetresPerPixel(metresPerPixel);
        o->recompute(1);
    }
    return true;
}

// At zoom 2 and 5 metres per pixel, device point (200, 100) gives (500, 250).
QPointF WatershedMapState::toMetres(QPoint p) const {
    const double z = zoom_, mpp = metresPerPixel_;
    return {p.x() / z * mpp, p.y() / z * mpp};
}
