#pragma once
// The sample installation's impoundment structure pictures: a cross-section
// of the pond and its embankment with the outlet structure, drawn for each
// picture name. The editor reads the files made from them.

#include <QImage>

#include <string_view>

namespace impound_pictures {

inline constexpr int kWidth = 240;
inline constexpr int kHeight = 160;

// The picture of that file name ("culvert.jpg", ...); a null image for an unknown name.
QImage picture(std::string_view fileName);

}  // namespace impound_pictures
