#pragma once
// The element commands of the watershed map: sizes through the length
// dialog, the undo of a channel length, the channel editor (whose values the
// next new channel takes), the hillslope display mode and outline corners,
// the deletion of elements and the impoundment record. The element menus and
// the document's routing reach them through the window.

#include <QPoint>

#include <functional>
#include <memory>
#include <string>

#include "desktop/watershed/state/ChannelDefaults.h"
#include "desktop/watershed/elements/ElementDeletion.h"

class WatershedHillslopeWindows;
class MapObject;
class MapWindow;
class WatershedMapState;
class WsChannel;

class ElementEditor : private ElementDeletion::Host {
public:
    // Shows the channel editor on a channel until it closes.
    using ChannelEditor = std::function<void(WsChannel& channel)>;
    // Tells the map's layers the display mode every hillslope now shares.
    using ViewModeShared = std::function<void(int mode)>;

    ElementEditor(MapWindow& window, WatershedMapState& state, WatershedHillslopeWindows& hillslopeWindows,
                  ViewModeShared viewModeShared, ChannelEditor channelEditor);

    // The selection moves to the object; the side panel shows it.
    void setSelectedObject(MapObject* object);
    void changeHillslopeWidth();
    void changeHillslopeLength();
    void changeChannelLength();
    void changeChannelWidth();
    void changePivotSize(MapObject* hoveredPivot);
    void undoChannelLength();
    float savedChannelLength() const { return savedChannelLength_; }
    void editChannel();
    void editHillslope();
    void viewHillslopeAs(int mode);
    void addVertex(QPoint mapPoint);
    void deleteVertex(QPoint mapPoint);
    void deleteHillslope();
    void deleteChannel();
    void deleteImpoundment();
    // The Delete key: the selected element by its kind.
    void deleteSelectedObject();
    void editImpoundmentRecord();
    // What the next new channel takes: the channel last seen in the channel editor.
    const ChannelDefaults& channelDefaults() const { return channelDefaults_; }
    // Takes the object out of the list and hands it over, the document
    // changed; null when it is not in it.
    std::unique_ptr<MapObject> removeMapObject(MapObject* object);

private:
    // The view as the deletion rules see it.
    ProjectNet& project() override;
    std::unique_ptr<MapObject> unlink(MapObject& object) override { return removeMapObject(&object); }
    void setSelection(MapObject* object) override;
    MapObject* outlet() const override;
    void setOutlet(MapObject* object) override;
    void refresh() override;
    // The map drawn anew after an edit.
    void redraw();

    MapWindow& window_;
    WatershedMapState& state_;
    WatershedHillslopeWindows& hillslopeWindows_;
    ViewModeShared viewModeShared_;
    ChannelEditor channelEditor_;
    float savedChannelLength_ = 0;
    ChannelDefaults channelDefaults_;
};
