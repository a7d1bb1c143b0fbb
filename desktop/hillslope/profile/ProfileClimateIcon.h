#pragma once
// The climate symbol over the profile: a 32-pixel picture of sun, cloud and
// rain, drawn here as the program carries no icon files; the selected form
// stands on a dark square.

#include <QImage>

namespace profile_icons {

inline constexpr int kClimateIcon = 206;
inline constexpr int kClimateSelectedIcon = 137;
inline constexpr int kIconSize = 32;

// The icon of the resource number; an empty image for another number.
const QImage& climateIcon(int resource);

}  // namespace profile_icons
