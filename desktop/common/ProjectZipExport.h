#pragma once
// File > Export of a hillslope or watershed project to its zip: an earlier zip
// of that name is replaced only on Yes, the climate file is asked about, and the
// box after says where the zip is, or that the export failed.

#include <functional>
#include <string>

// `kind` starts the boxes' texts ("Hillslope", "Watershed"); `write` makes the zip,
// with or without the climate file, and says whether it did.
void exportProjectZip(const std::string& projectPath, const std::string& archive, const std::string& kind,
                      const std::function<bool(bool withClimate)>& write);
