#pragma once
// The background image of a watershed map, read by its extension (letter
// case ignored): ".bmp", ".jpg" / ".jpeg", ".tif" / ".tiff". A name without
// a folder lies in the backgrounds folder.

#include <string>

class CDib;

namespace map_background {

// True when the image was read; any other extension or a failed read leaves it empty.
bool load(const std::string& path, CDib& image);

}  // namespace map_background
