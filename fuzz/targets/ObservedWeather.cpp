// Observed daily weather in one of the importer's layouts (TROV_FUZZ_LAYOUT, as
// observed_weather::Layout numbers them), then every output the importer makes
// of it: the daily input, the station statistics, "dailypar.txt", a GDS file and
// the page's list texts and chart series.
#include "desktop/climate/importer/WeatherImportView.h"
#include "engine/inputs/ObservedWeatherOutputs.h"
#include "engine/inputs/ObservedWeatherReaders.h"
#include "fuzz/FuzzSupport.h"

namespace {

namespace ow = observed_weather;

constexpr auto kLayout = static_cast<ow::Layout>(TROV_FUZZ_LAYOUT);

ow::WeatherData readLayout(const std::string& path) {
    switch (kLayout) {
        case ow::Layout::Gds: return ow::readGds(path);
        case ow::Layout::UsStation: return ow::readUsStation(path);
        case ow::Layout::Ghcn: return ow::readGhcn(path);
        case ow::Layout::Custom: break;
    }
    // A custom file names its columns in a header line, or has the default ones.
    ow::CustomLayout layout;
    const ow::Detection found = ow::detectLayout(path);
    if (found.kind == ow::Detected::CustomWithHeader) ow::readHeaderLine(found.firstLine, layout);
    return ow::readCustom(path, layout);
}

// The daily input is made once (it may hold a thousand years of lines), with
// the choices the input's size picks.
void useAll(ow::WeatherData& data, std::size_t size) {
    ow::DailyInputOptions options;
    options.means.tmax.fill(60);
    options.means.tmin.fill(40);
    options.assumeZeroPrecip = options.fillTemperatures = size % 2 == 0;
    options.ignoreMissing = size % 3 == 0;
    ow::dailyInputText(data, options);
    ow::computeStatistics(data);
    ow::dailyParText(data);
    ow::gdsFileText(data, ow::GdsStation{"FUZZ", "NOWHERE", 1, 40, 30, 90, 15, 250});
    for (const ow::DailyRecord& r : data.records) weather_import_view::rowTexts(r);
    weather_import_view::precipitationSeries(data, true);
    weather_import_view::temperatureSeries(data, true, options.means);
    ow::startAtFirstFullYear(data);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* name = kLayout == ow::Layout::Ghcn ? "fuzz.dly" : kLayout == ow::Layout::Gds ? "fuzz.gds" : "fuzz.txt";
    fuzz::readInput(data, size, name, fuzz::World::Folders, [size](const std::string& path) {
        ow::WeatherData weather = readLayout(path);
        useAll(weather, size);
    });
    return 0;
}
