#pragma once
// Where a fetched soil file goes: <soils>/<state code>/<survey area>/
// "<component>_<cokey>.sol". The survey area and component names come from the
// service's answer, so they are cleaned to plain file names first: nothing is
// ever written outside the soils folder.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace soil_web {

// The name with every separator and control character made "_"; nothing when
// that still is no plain file name ("", ".", "..").
std::optional<std::string> cleanedName(std::string_view name);

// "<component>_<cokey>.sol" of the cleaned component name; nothing when the name cannot be cleaned.
std::optional<std::string> soilFileName(std::string_view componentName, std::uint32_t cokey);

// The state code's folder in the soils folder and the survey area's folder in
// it, made as needed. Nothing when the soils folder is not there, a name
// cannot be cleaned or a folder cannot be made.
std::optional<std::filesystem::path> soilFolder(const std::filesystem::path& soilsDir, std::string_view stateCode,
                                                std::string_view surveyArea);

}  // namespace soil_web
