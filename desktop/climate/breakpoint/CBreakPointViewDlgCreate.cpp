// "Create TROV Climate File": the PLUVEX fill of missing daily values and the
// writing of the breakpoint climate file.

#include <QLineEdit>
#include <filesystem>

#include "desktop/climate/breakpoint/CBreakPointViewDlg.h"
#include "desktop/climate/generator/ClimateBatch.h"
#include "desktop/climate/generator/PluvexAnswers.h"
#include "desktop/common/WriteFailureReason.h"
#include "engine/config/session/Directories.h"
#include "engine/inputs/BreakpointWriter.h"
#include "engine/inputs/BreakpointWriterFill.h"
#include "engine/inputs/StationPar.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kIncomplete = "Incomplete Data";

// Relative names lie in the climate-generator data folder.
std::string inGeneratorFolder(const std::string& path) {
    // An empty path stays empty rather than becoming the folder itself; stationInfo relies on that
    // to recognise that no station was given.
    if (path.empty() || fs::path(path).is_absolute()) return path;
    return trov::joinPath(gDirectories.climateGeneratorDir(), path);
}

// Resolves against the working directory and folds "." and ".." by text alone, so "a/../b.txt"
// ends in "b.txt" directly under that directory. The error_code form does not throw; on failure
// the path is returned as given.
std::string fullPath(const std::string& path) {
    std::error_code ec;
    const fs::path full = fs::absolute(path, ec);
    return ec ? path : full.lexically_normal().string();
}

// With no station path, or a file that cannot be read, the default StationInfo is returned and the
// climate file is still created.
breakpoint_writer::StationInfo stationInfo(const std::string& parPath) {
    breakpoint_writer::StationInfo info;
    if (parPath.empty()) return info;
    stationPar station(parPath);
    if (!station.read()) return info;  // the reader reported why
    info.name = station.getStationName();
    info.state = station.getStateCode();
    info.latitude = station.getLatitude();
    info.longitude = station.getLongitude();
    info.elevation = station.getElevation();
    return info;
}

}  // namespace

// Checks the minimum amount, settles what to do about missing daily values, then builds the text
// and writes it. The daily settings are those in settings_, while the storm settings are taken
// from the controls now. The dialog closes only after a successful write; every earlier return
// leaves it open.
void CBreakPointViewDlg::OnCreateClimateFile() {
    if (!readFloat(minimumAmount_, QStringLiteral("Minimum Amount(mm)"), 0.001, 100)) return;
    const auto& s = settings_;
    bool withoutWind = false;
    // Asked only when wind is the sole gap. With solar, dew point and wind speed but no direction,
    // "yes" skips PLUVEX and writes a file without wind, while "no" goes on to generate the
    // values. If solar or dew point is missing too, there is no question and PLUVEX runs.
    if (s.includeSolar && s.includeDewPoint && !(s.includeWindVelocity && s.includeWindDirection))
        withoutWind = trov::askYesNo(kIncomplete, "Wind information is missing. Do you want to setup a climate input "
                                                  "file without wind data?");
    if (!withoutWind &&
        !(s.includeSolar && s.includeWindDirection && s.includeWindVelocity && s.includeDewPoint)) {
        trov::showInfoBox(kIncomplete,
                          "TROV requires daily Solar Radiation, Wind Direction, Wind Speed and Dew Point data. \nSince "
                          "some of this data is not present in the input daily input file the missing values will be "
                          "generated from PLUVEX");
        // Without the generator's values the file would hold zeros in their place.
        if (!fillFromGenerator()) return;
    }
    breakpoint_writer::WriterInput input;
    input.storm = stormSettings();
    input.eventPath = fullPath(eventPath_);
    input.dailyPath = fullPath(dailyPath_);
    input.temperatureUnit = s.temperatureUnit;
    input.withoutWind = withoutWind;
    input.dewPointFromDailyFile = s.includeDewPoint;
    const std::string output = inGeneratorFolder(outputPath_);
    input.station = stationInfo(inGeneratorFolder(stationParPath_));
    // Has to follow fillFromGenerator, which puts the generated values into days_.
    const std::string text = breakpoint_writer::breakpointFileText(days_, input);
    if (!breakpoint_writer::writeBreakpointFile(output, text)) {
        trov::showErrorBox(outputPath_, "Could not create climate output file");
        return;
    }
    accept();
}

// Writes the answer file, runs PLUVEX and merges its output into days_. True means that the run
// finished, its file was complete and the values were read.
bool CBreakPointViewDlg::fillFromGenerator() {
    const std::string folder = gDirectories.climateGeneratorDir();
    const std::string answers = trov::joinPath(folder, pluvex_answers::kAnswerFile);
    if (!trov::writeFileSafely(answers, breakpoint_writer::generatorAnswers(days_)))
        trov::showErrorBox("TROV", "Can't write climate option file.\n" +
                                       writeObstacle(answers).value_or(answers + " could not be written."));
    const std::string generated = trov::joinPath(folder, pluvex_answers::kOutputFile);
    std::error_code ec;
    // Removes the output of an earlier run, which could otherwise be taken for this run's result.
    // With an error_code a missing file causes no exception.
    fs::remove(generated, ec);
    // PLUVEX 4.3 from the installed climate-generator folder, run in the data folder.
    const std::string command =
        pluvex_answers::commandLine(ClimateFields{}, gDirectories.getInstallClimateGeneratorDir(), false);
    const ClimateRunEnd end = runClimateBatch(command, false, this);
    // Tested in this order, so the file is examined only after a finished run and read only once
    // it proved complete.
    if (end == ClimateRunEnd::Finished && isCompleteClimateFile(generated) &&
        breakpoint_writer::readGeneratedFill(generated, settings_, days_))
        return true;
    // What a stopped or failed run wrote is no climate.
    fs::remove(generated, ec);
    // A cancelled run needs no message, since the user stopped it; other failures are explained
    // below.
    if (end == ClimateRunEnd::Cancelled) return false;
    trov::showErrorBox(kIncomplete,
                       trov::strprintf("PLUVEX could not generate the missing daily values: it wrote no complete "
                                       "climate into %s (its messages are in %s).\nNo climate file was created.",
                                       generated.c_str(), trov::joinPath(folder, "Clierr.txt").c_str()));
    return false;
}
