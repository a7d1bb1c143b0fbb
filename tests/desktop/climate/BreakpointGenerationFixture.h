#pragma once
// The sandbox of the breakpoint generation tests: the sample installation's
// TEMPRA stand-in and station files in the breakpoint generator folder, a
// recording reporter, and the failure switch of the stand-in cleared.

#include <cstdlib>
#include <filesystem>
#include <string>

#include <QComboBox>
#include <gtest/gtest.h>

#include "desktop/climate/breakpoint/BreakClimate.h"
#include "platform/core/Reporter.h"
#include "support/TestSupport.h"
#include "tests/desktop/climate/ClimateSandbox.h"
#include "tests/desktop/common/DesktopTestApp.h"

namespace breakpoint_testing {

namespace fs = std::filesystem;

// Chooses the station as the user does: the entry, then the list closes.
inline void chooseStation(BreakClimate& dlg, const QString& text) {
    dlg.stationList()->setCurrentIndex(dlg.stationList()->findText(text));
    dlg.OnStationCloseUp();
}

// A modal handler: the BreakClimate that came up runs TEMPRA for the station.
inline void runStation(QWidget* w, const QString& text) {
    auto* generator = qobject_cast<BreakClimate*>(w);
    ASSERT_NE(generator, nullptr);
    chooseStation(*generator, text);
    generator->OnRunAndSave();
}

class BreakpointGenerationTest : public desktop_testing::QtTest {
protected:
    BreakpointGenerationTest() { unsetenv("TEMPRA_STANDIN_FAIL"); }
    ~BreakpointGenerationTest() override { unsetenv("TEMPRA_STANDIN_FAIL"); }

    fs::path tempra() const { return box.climates() / "tempra"; }
    // A climate file that only TEMPRA's header lines make: station text and the station number as beginning year.
    std::string writeTempraHeader(const std::string& name, const std::string& station, int number) const {
        const fs::path p = box.climates() / name;
        testing_support::writeText(p, "5.30\n1 1 0\n Station: " + station +
                                          "\n Latitude Longitude Elevation (m) Obs. Years   Beginning year  Years simulated\n"
                                          "    41.50    -92.10         300          10        " +
                                          std::to_string(number) + "           3\n");
        return p.string();
    }

    climate_testing::ClimateSandbox box;
    trov::RecordingReporter rec;
};

}  // namespace breakpoint_testing
