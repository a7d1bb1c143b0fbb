#pragma once
// Texts of the survey export (survey area, map unit, component) become folder
// and file names; each is cleaned so that it names one entry of its folder.

#include <string>
#include <string_view>

namespace soiltools {

// Separators, characters that file systems refuse and control characters
// become '_'; blanks at the ends go; an empty text, "." and ".." become "_".
std::string cleanPathPart(std::string_view text);

}  // namespace soiltools
