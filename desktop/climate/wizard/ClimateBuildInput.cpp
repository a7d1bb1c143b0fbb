#include "desktop/climate/wizard/ClimateBuildInput.h"

#include "desktop/climate/generator/ClimateFields.h"
#include "desktop/climate/generator/PluvexAnswers.h"
#include "platform/core/Format.h"
#include "platform/net/PlainFileName.h"

namespace climate_build {

namespace {

// A continuous climate of 100 years from year 1.
ClimateFields hundredYears(int versionIndex) {
    ClimateFields fields{.type = ClimateType::Continuous, .first = trov::strprintf("%d", kYears), .second = "1"};
    fields.versionIndex = versionIndex;
    return fields;
}

}  // namespace

std::string optionAnswers(int versionIndex) {
    if (versionIndex == 0) return pluvex_answers::version43(hundredYears(0));
    return trov::strprintf("5\n1\n%d\n%s\n", kYears, pluvex_answers::kOutputFile);
}

std::string commandLine(int versionIndex, const std::string& installFolder) {
    return pluvex_answers::commandLine(hundredYears(versionIndex), installFolder, false);
}

std::optional<std::string> climateFileName(const std::string& stationName, const std::string& locationCode) {
    std::string name = trov::strprintf("%s_%s.cli", stationName.c_str(), locationCode.c_str());
    if (!trov::net::isPlainFileName(name)) return std::nullopt;
    return name;
}

}  // namespace climate_build
