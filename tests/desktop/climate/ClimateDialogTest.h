#pragma once
// The climate dialog's tests start alike: the sandbox, the sample's Fernhall
// Ridge climate as the project's, and the save chooser answering with a new
// climate file of the sandbox.

#include <optional>
#include <string>

#include "desktop/common/CSaveCheckFileDlg.h"
#include "engine/inputs/Climate.h"
#include "platform/core/Reporter.h"
#include "tests/desktop/climate/ClimateSandbox.h"
#include "tests/desktop/common/DesktopTestApp.h"

namespace climate_testing {

class ClimateDialogTest : public desktop_testing::QtTest {
protected:
    void SetUp() override {
        header.readHeader((box.pluvex() / "fernhall_ridge_in.cli").string());
        target = (box.climates() / "new_ridge.cli").string();
        previousChooser =
            CSaveCheckFileDlg::setChooser([this](const CSaveCheckFileDlg&) { return std::optional(target); });
    }
    void TearDown() override { CSaveCheckFileDlg::setChooser(previousChooser); }

    ClimateSandbox box;
    climate header;
    std::string target;  // the climate file the dialog is told to make
    CSaveCheckFileDlg::Chooser previousChooser;
    trov::RecordingReporter rec;
};

}  // namespace climate_testing
