/*
 * Gives the menu commands on map elements their integer numbers as compile-time constants; being
 * inline, they can be included in many sources and still have one definition. The values rise down
 * the list and no two are alike. A new command needs a number not yet used here, or code that
 * tells commands apart by number would confuse the two.
 */
#pragma once
// Command numbers of the watershed map's element menus (hillslope, channel,
// impoundment, pivot and climate) and the Tools commands on elements.

namespace element_cmd {

inline constexpr int ImportHillslope = 32872;
inline constexpr int HillslopeViewEdit = 32873;
inline constexpr int HillslopeLength = 32877;
inline constexpr int ImportChannel = 32878;
inline constexpr int ChannelViewEdit = 32879;
inline constexpr int ChannelLength = 32883;
inline constexpr int ChannelWidth = 32884;
inline constexpr int DeleteHillslope = 32885;
inline constexpr int ImportSoil = 32891;
inline constexpr int ImportSlope = 32892;
inline constexpr int HillslopeWidth = 32898;
inline constexpr int ClimateViewEdit = 32908;
inline constexpr int ImportClimate = 32909;
inline constexpr int DeleteImpoundment = 32931;
inline constexpr int ImpoundmentViewEdit = 32932;
inline constexpr int ImportImpoundment = 32934;
inline constexpr int DeleteChannel = 32956;
inline constexpr int ImportImage = 32959;
inline constexpr int SetDirection = 32977;
inline constexpr int ViewAsRect = 32983;
inline constexpr int ViewAsPolygon = 32992;
inline constexpr int AddVertex = 32993;
inline constexpr int DeleteVertex = 32994;
inline constexpr int ViewAsPoint = 33045;
inline constexpr int PivotViewEdit = 33063;
inline constexpr int PivotSize = 33064;
inline constexpr int PivotDelete = 33065;
// Lies far above the other numbers, which run from 32872 to 33065.
inline constexpr int Undo = 57643;

}  // namespace element_cmd
