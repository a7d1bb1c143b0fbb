/*
 * Prepares what the climate generator needs for a new location: its answers, command line, output
 * name and input file. The 100-year run is described in hundredYears, which feeds the command line
 * for every version but the answers only for index 0. stageStationFile makes its checks before it
 * copies, and returns the reason for a failure as text instead of showing a box.
 */
#include "desktop/climate/wizard/ClimateBuildInput.h"

#include "desktop/climate/generator/ClimateFields.h"
#include "desktop/climate/generator/PluvexAnswers.h"
#include "engine/inputs/StationPar.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/PlainFileName.h"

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
    // With kYears at 100 the text is 5, 1, 100 and the output file name, each on its own line.
    return trov::strprintf("5\n1\n%d\n%s\n", kYears, pluvex_answers::kOutputFile);
}

std::string commandLine(int versionIndex, const std::string& installFolder) {
    return pluvex_answers::commandLine(hundredYears(versionIndex), installFolder, false);
}

// Station name Lyon with code FRA gives Lyon_FRA.cli.
std::optional<std::string> climateFileName(const std::string& stationName, const std::string& locationCode) {
    std::string name = trov::strprintf("%s_%s.cli", stationName.c_str(), locationCode.c_str());
    if (!trov::isPlainFileName(name)) return std::nullopt;
    return name;
}

std::optional<std::string> stageStationFile(const std::filesystem::path& generatorDir, const std::string& parFilePath) {
    if (parFilePath.empty()) return "No station parameter file was made for the location.";
    std::filesystem::path source = trov::normalizeSeparators(parFilePath);
    if (source.is_relative()) source = generatorDir / source;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(source, ec))
        return trov::strprintf("The station parameter file %s is missing.", source.string().c_str());
    // The reader tells what it could not read.
    stationPar station(source.string());
    // Reading comes before the copy, so an unreadable file does not replace the temp.par already
    // in the folder.
    if (!station.read())
        return trov::strprintf("The station parameter file %s cannot be read.", source.string().c_str());
    const std::filesystem::path temp = generatorDir / "temp.par";
    if (std::filesystem::exists(temp, ec)) trov::makeWritable(temp);
    std::string why;
    if (!trov::copyFileSafely(source, temp, &why))
        return trov::strprintf("The station parameter file %s could not be handed to the climate generator: %s",
                               source.string().c_str(), why.c_str());
    // Here an empty optional means success, the reverse of climateFileName, where it means
    // failure.
    return std::nullopt;
}

}  // namespace climate_build
