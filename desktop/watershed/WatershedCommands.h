#pragma once
// Command numbers of the watershed window that desktop/common/CommandIds.h
// does not list (the watershed menu's own).

namespace watershed_cmd {

inline constexpr int RunChannelsOnly = 33027;
inline constexpr int SaveAs = 32824;
inline constexpr int ChangeClimate = 32976;
inline constexpr int ExportWatershed = 32982;

// The map view's own commands.
inline constexpr int ElementNames = 32962;
inline constexpr int ElementIds = 32963;
inline constexpr int HillslopeAreas = 32965;
inline constexpr int LegendData = 33002;
inline constexpr int ShowChannelDirection = 32996;
inline constexpr int ShowHillslopeDirection = 32997;
inline constexpr int Grid1m = 33009;
inline constexpr int Grid10m = 33013;
inline constexpr int Grid25m = 33011;
inline constexpr int GridRemove = 33026;
inline constexpr int ShowGrid = 32907;
inline constexpr int ViewRectangles = 33042;
inline constexpr int ViewPolygons = 33043;
inline constexpr int ViewPoints = 33044;
inline constexpr int UseImage = 32960;
inline constexpr int BackgroundColour = 32961;
inline constexpr int OpenWatershedProject = 32822;
inline constexpr int NewWatershedProject = 32935;
inline constexpr int WatershedStructure = 33039;
// The watershed window's own number for the task selector (the frame's is cmd::TaskSelector).
inline constexpr int TaskSelector = 32921;
inline constexpr int DownloadData = 33033;
// The external tools after the first ("Water Balance", 33078): tool i from 1 to 9 is ExternalToolBase + i.
inline constexpr int ExternalToolBase = 35010;
inline constexpr int ExternalToolLast = 35019;

}  // namespace watershed_cmd
