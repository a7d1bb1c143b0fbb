#pragma once
// Command numbers of the watershed map's add commands, Undo Zoom and Scale Map.

namespace map_menu {

// The element commands are element_cmd's (ElementCommands.h), the view
// options watershed_cmd's (WatershedCommands.h).
// channel
inline constexpr int ChannelHillslopeTop = 32888;
inline constexpr int ChannelHillslopeLeft = 32890;
inline constexpr int ChannelHillslopeRight = 32889;
inline constexpr int ChannelChannelCentre = 32901;
inline constexpr int ChannelChannelLeft = 32902;
inline constexpr int ChannelChannelRight = 32903;
inline constexpr int ChannelChannelOutlet = 32942;
inline constexpr int ChannelImpoundmentTop = 32904;
inline constexpr int ChannelImpoundmentLeft = 32905;
inline constexpr int ChannelImpoundmentRight = 32906;
inline constexpr int ChannelImpoundmentOutlet = 32943;
// impoundment
inline constexpr int ImpoundmentHillslope = 32946;
inline constexpr int ImpoundmentChannelCentre = 32947;
inline constexpr int ImpoundmentChannelLeft = 32954;
inline constexpr int ImpoundmentChannelRight = 32955;
inline constexpr int ImpoundmentChannelOutlet = 32948;
// the empty map
inline constexpr int ViewAddChannel = 32944;
inline constexpr int ViewAddImpoundment = 32945;
inline constexpr int UndoZoom = 33012;
// Tools > Scale Map (Zoom In, Zoom Out and Measure Distances are in CommandIds.h)
inline constexpr int ScaleMap = 32957;

}  // namespace map_menu
