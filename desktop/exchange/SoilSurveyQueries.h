#pragma once
// The requests of the soil survey data service (survey areas of a county, map
// units of a survey area, components of a map unit) and of the soil input
// service, and the reading of their answers into list entries.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace soil_web {

enum class SoilQuery { SurveyAreas, MapUnits, Components };

// One list entry: the text shown and the key the next request needs.
struct SoilChoice {
    std::string text;
    std::uint32_t key = 0;
};

std::string surveyAreasRequest(std::string_view stateCode, std::string_view county);
std::string mapUnitsRequest(std::uint32_t lkey);
std::string componentsRequest(std::uint32_t mukey);
std::string soilFileRequest(std::uint32_t cokey);

// The entries of a query's answer, rows of every result entry in order; a row
// without its text or with a key that is not an unsigned 32-bit decimal is
// skipped. Nothing, with the reason in `error`, when the answer is empty, not
// JSON, reports failure or gives no usable row.
std::optional<std::vector<SoilChoice>> readChoices(SoilQuery query, std::string_view answer, std::string& error);

// The soil file's text of the soil input service's answer; nothing, with the
// reason in `error`, when there is none.
std::optional<std::string> readSoilFile(std::string_view answer, std::string& error);

// The component name of a component entry's text: the text before its first "(".
std::string componentName(std::string_view entryText);

}  // namespace soil_web
