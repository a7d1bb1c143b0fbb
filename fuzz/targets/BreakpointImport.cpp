// The observed breakpoint import: a daily file (TROV_FUZZ_EVENTS 0) or an event
// file over the sample's daily table (1), each with the header its first line
// may be, then the breakpoint climate file, the generator's answers and the
// reading of a generated fill; or (2) a station parameter file whose station
// heads the breakpoint climate file of the sample's daily table.
#include <optional>

#include "engine/inputs/BreakpointWriter.h"
#include "engine/inputs/BreakpointWriterFill.h"
#include "engine/inputs/ObservedBreakDaily.h"
#include "engine/inputs/ObservedBreakEvents.h"
#include "engine/inputs/ObservedBreakHeaders.h"
#include "engine/inputs/StationPar.h"
#include "fuzz/FuzzSupport.h"
#include "platform/core/Files.h"

namespace {

namespace ob = observed_break;

std::string firstLine(const std::string& path) {
    trov::LineReader in(path);
    std::string line;
    if (!in.isOpen() || !in.next(line)) return {};
    return line;
}

ob::ObservedBreakSettings withHeader(const std::string& path, bool events) {
    ob::ObservedBreakSettings s;
    s.includeSolar = s.includeDewPoint = s.includeWindVelocity = s.includeWindDirection = true;
    const std::string line = firstLine(path);
    const std::string upper = ob::upperCased(line);
    ob::HeaderControls controls;
    if (!events && ob::isDailyHeader(upper)) ob::readDailyHeader(line, s);
    if (events && ob::isValueHeader(upper)) ob::readValueHeader(line, s, controls);
    if (events && ob::isIntervalHeader(upper)) {
        ob::readIntervalHeader(line, s, controls);
        s.intervalForm = true;
    }
    return s;
}

// The sample's daily table, read once.
const ObservedDayTable& sampleDays() {
    static const ObservedDayTable days = [] {
        const std::string daily = fuzz::installDir() + "/data/climates/breakpoint/millbrook_daily_f.csv";
        auto load = ob::loadDailyFile(daily, withHeader(daily, false));
        return load ? load->days : ObservedDayTable{};
    }();
    return days;
}

// The station as the importer's "Create TROV Climate File" takes it from its parameter file.
void writeWithStation(const std::string& path) {
    stationPar station(path);
    if (!station.read()) return;
    breakpoint_writer::WriterInput in;
    in.eventPath = in.dailyPath = path;
    in.station = {station.getStationName(), station.getStateCode(), station.getLatitude(), station.getLongitude(),
                  station.getElevation()};
    breakpoint_writer::breakpointFileText(sampleDays(), in);
}

void writeAll(ObservedDayTable& days, const ob::ObservedBreakSettings& s, const std::string& path) {
    breakpoint_writer::WriterInput in;
    in.eventPath = in.dailyPath = path;
    for (bool oneRate : {false, true}) {
        in.storm.oneRatePerStorm = oneRate;
        breakpoint_writer::breakpointFileText(days, in);
    }
    breakpoint_writer::generatorAnswers(days);
    // The input as the generator's output too.
    ob::ObservedBreakSettings none = s;
    none.includeSolar = none.includeDewPoint = none.includeWindVelocity = none.includeWindDirection = false;
    breakpoint_writer::readGeneratedFill(path, none, days);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, "fuzz_break.txt", fuzz::World::Folders, [](const std::string& path) {
        const bool events = TROV_FUZZ_EVENTS == 1;
        sampleDays();
        if (TROV_FUZZ_EVENTS == 2) {
            writeWithStation(path);
            return;
        }
        const ob::ObservedBreakSettings s = withHeader(path, events);
        ObservedDayTable days;
        if (events) {
            days = sampleDays();
            ob::loadEventFile(path, s, days);
        } else if (auto load = ob::loadDailyFile(path, s)) {
            days = std::move(load->days);
        }
        writeAll(days, s, path);
    });
    return 0;
}
