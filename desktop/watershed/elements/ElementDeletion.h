#pragma once
// Deleting a channel or an impoundment from the middle of the drainage tree:
// whether the deletion is allowed, the question, and where each input of the
// deleted element goes in the element it drained into, on the map objects and
// in the project's network nodes; then the element, its node and its object
// are removed and the selection moves downstream. An input is never put into
// a slot that another input holds, and no input is left draining into the
// deleted element: such deletions are refused before anything changes.

#include <memory>
#include <optional>
#include <string>

#include <QPoint>

#include "engine/projects/watershed/NetworkRelink.h"

class MapObject;
class ProjectNet;

class ElementDeletion {
public:
    using Slot = network_relink::Slot;

    // What the deletion needs of the view that holds the objects.
    class Host {
    public:
        virtual ~Host() = default;
        virtual ProjectNet& project() = 0;
        // Takes the object out of the view's list (the document is marked changed).
        virtual std::unique_ptr<MapObject> unlink(MapObject& object) = 0;
        virtual void setSelection(MapObject* object) = 0;
        virtual MapObject* outlet() const = 0;
        virtual void setOutlet(MapObject* object) = 0;
        // The side panel shows the selection; the map repaints.
        virtual void refresh() = 0;
    };

    enum class Result { Deleted, Refused, Declined, Nothing };

    explicit ElementDeletion(Host& host) : host_(host) {}

    Result deleteChannel(MapObject& s);
    Result deleteImpoundment(MapObject& s);

    // The link of an object that a slot names.
    static MapObject* link(const MapObject& o, Slot slot);

private:
    Result deleteOutlet(MapObject& s);
    Result channelIntoImpoundment(MapObject& s, MapObject& d, int inputs);
    Result channelIntoChannel(MapObject& s, MapObject& d, int inputs);
    Result impoundmentOnTopOf(MapObject& s, MapObject& d);
    bool ask(const MapObject& s, bool captionLabel = false);
    Result refuse(const MapObject& s, const std::string& text);
    // S out of the list, the selection on D.
    std::unique_ptr<MapObject> unlinkInto(MapObject& s, MapObject& d);
    // Sets D's link and node slot to X, X's downstream to D, and moves (and
    // turns a hillslope) X to the slot's attach point or the one given.
    void attach(MapObject& d, Slot slot, MapObject& x, std::optional<QPoint> at = std::nullopt,
                std::optional<float> angle = std::nullopt);
    void clear(MapObject& d, Slot slot);
    void promote(MapObject& x);
    // Removes the element and its node, destroys the object and keeps the
    // network's root on the outlet.
    void finish(std::unique_ptr<MapObject> s);

    Host& host_;
};
