#pragma once
// The watershed map's logical size: map pixels each way, the same for every
// project; metres are map pixels times the project's scale.

inline constexpr int kWatershedMapExtent = 3000;
