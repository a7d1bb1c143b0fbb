#pragma once
// Command numbers of the watershed window that desktop/common/CommandIds.h
// does not list (the watershed menu's own).

namespace watershed_cmd {

inline constexpr int RunChannelsOnly = 33027;
inline constexpr int SaveAs = 32824;
inline constexpr int ChangeClimate = 32976;
inline constexpr int ExportWatershed = 32982;

}  // namespace watershed_cmd
