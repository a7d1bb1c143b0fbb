#pragma once
// The element selected on the watershed map as the side panel sees it: its
// kind, label, definition name, whether it is the outlet, and the watershed
// element behind it. The map hands one over for each selection; the engine
// elements are not owned and the selection is dropped before they go.

#include <optional>
#include <string>

class CenterPivot;
class MapObject;
class WsChannel;
class WsHillslope;
class WsImpoundment;

struct SidePanelElement {
    // 'h' hillslope, 'c' channel, 'i' impoundment, 'p' pivot.
    char typeCode = 0;
    std::string label;
    std::string definitionName;
    bool outlet = false;
    WsHillslope* hillslope = nullptr;
    WsChannel* channel = nullptr;
    WsImpoundment* impoundment = nullptr;

    static SidePanelElement of(WsHillslope& h);
    static SidePanelElement of(WsChannel& c);
    static SidePanelElement of(WsImpoundment& i);
    static SidePanelElement pivot();
    // The map object's element; nothing for none, or for an object without its element.
    static std::optional<SidePanelElement> ofObject(const MapObject* object);
};
