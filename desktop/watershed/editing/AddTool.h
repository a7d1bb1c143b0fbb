#pragma once
// Placing a new channel or impoundment with the mouse: an add command either
// anchors the band at the selected element (one click more places the end)
// or waits for a first click; the rubber band follows the cursor, and a
// second plain click in the map places the element where the band ends.

#include <QPoint>

#include <functional>

class EditContext;
class MapObject;

class AddTool {
public:
    // A new element's place, rubber band and link.
    struct Band {
        int code = 0;
        QPoint start;
        QPoint end;
        // The element the new one joins: the selection when the command started.
        MapObject* target = nullptr;
    };
    // Creates the element the band ends at (a channel or an impoundment).
    using Place = std::function<void(bool channel, const Band& band)>;

    AddTool(EditContext& context, Place place) : context_(context), place_(std::move(place)) {}

    // The band starts at the anchor at once.
    void startBand(bool channel, int code, QPoint anchor);
    // The first click will start the band.
    void startPending(bool channel);

    // Each is true when the tool took the event.
    bool moveBand(bool channel, QPoint p);
    // A plain click while waiting for the first point.
    bool startClick(QPoint p);
    // A plain click while a band follows the cursor.
    bool finishClick(QPoint p);

    bool addChannelPending() const { return channel_.pending; }
    bool addImpoundmentPending() const { return impoundment_.pending; }
    bool channelBandActive() const { return channel_.active; }
    bool impoundmentBandActive() const { return impoundment_.active; }
    const Band& channelBand() const { return channel_.band; }
    const Band& impoundmentBand() const { return impoundment_.band; }

private:
    struct Mode {
        bool pending = false;  // waits for the first click
        bool active = false;   // the band follows the cursor
        Band band;
    };
    Mode& mode(bool channel) { return channel ? channel_ : impoundment_; }
    // Drawn twice with the same ends, a band goes.
    void drawBand(bool channel, QPoint end) const;

    EditContext& context_;
    Place place_;
    Mode channel_, impoundment_;
};
