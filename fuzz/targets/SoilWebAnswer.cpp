// An answer of the soil web services: the survey areas, map units and
// components of the soil data queries, and the soil input service's soil file.
#include "desktop/exchange/SoilSurveyQueries.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view answer(reinterpret_cast<const char*>(data), size);
    std::string error;
    for (auto query : {soil_web::SoilQuery::SurveyAreas, soil_web::SoilQuery::MapUnits, soil_web::SoilQuery::Components})
        if (const auto choices = soil_web::readChoices(query, answer, error))
            for (const soil_web::SoilChoice& c : *choices) soil_web::componentName(c.text);
    soil_web::readSoilFile(answer, error);
    return 0;
}
