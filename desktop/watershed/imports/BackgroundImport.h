#pragma once
// A background image chosen for the watershed map: it must read as an image
// of its kind, and it is copied into the backgrounds folder (where the
// watershed looks for its image when it opens) unless it lies there.

#include <optional>
#include <string>

namespace background_import {

// The path the watershed keeps: the image itself when it lies in the folder,
// else its copy there (under its own name, or "<name>_2" and on when another
// image has that name); the image itself when no copy can be made. Nothing,
// after a box that says why, for a file that does not read as an image.
std::optional<std::string> importImage(const std::string& chosen, const std::string& folder);

}  // namespace background_import
