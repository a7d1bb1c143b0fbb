#pragma once
// Which items of the watershed map's context menus are grayed or ticked, from
// the links of the selected element, its hillslope display mode and outline,
// and the view's options.

#include <QPoint>

#include <set>

class MapObject;

namespace map_menu {

// Add commands a channel cannot take for the slots it already fills.
std::set<int> grayedForChannel(const MapObject& channel);
std::set<int> grayedForImpoundment(const MapObject& impoundment);

struct HillslopeItems {
    bool changeWidth = false;
    bool viewAsRect = false, rectTicked = false;
    bool viewAsPolygon = false, polygonTicked = false;
    bool viewAsPoint = false, pointTicked = false;
    // Shown as a popup with the vertex items when the outline is shown.
    bool polygonPopup = false;
    bool addVertex = false;
    bool deleteVertex = false;
};
// `mapPoint` is where the right button went, in map pixels.
HillslopeItems hillslopeItems(const MapObject* selected, QPoint mapPoint);

struct ViewItems {
    bool addElements = true;
    bool directions = false;
    bool channelDirTicked = false, hillslopeDirTicked = false;
    bool gridTicked[3] = {false, false, false};
    bool removeGrid = false;
};
struct ViewState {
    bool hasOutlet = false;
    bool hasObjects = false;
    bool showChannelDirection = false;
    bool showHillslopeDirection = false;
    bool grid[3] = {false, false, false};  // 1, 10 and 25 metres
};
ViewItems viewItems(const ViewState& state);

}  // namespace map_menu
