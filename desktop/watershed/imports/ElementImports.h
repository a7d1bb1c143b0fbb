#pragma once
// Imports into the watershed's elements: a hillslope project, a climate file,
// a channel's soil, slope and definition, an impoundment definition and the
// background image; and the climate's own editor. Each changes the document
// only when something was taken in.

class WatershedHillslopeWindows;
class MapBackground;
class MapObject;
class MapWindow;

class ElementImports {
public:
    ElementImports(MapWindow& window, WatershedHillslopeWindows& hillslopeWindows, MapBackground& background);

    void importHillslope();
    void importClimate();
    void importChannelSoil(MapObject* hoveredChannel);
    void importChannelSlope(MapObject* hoveredChannel);
    void importChannelDefinition(MapObject* hoveredChannel);
    void importImpoundmentDefinition();
    void importBackgroundImage();
    void editClimate();

private:
    // The map drawn anew after an import.
    void redraw();

    MapWindow& window_;
    WatershedHillslopeWindows& hillslopeWindows_;
    MapBackground& background_;
};
