/*
 * Draws the climate dialog and the progress window into images, checks the dialog's width and the
 * progress title, and stores both pictures if a folder is named.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "desktop/climate/generator/CClidlg.h"
#include "desktop/common/CProgressDlg.h"
#include "engine/inputs/Climate.h"
#include "platform/core/Reporter.h"
#include "tests/desktop/climate/ClimateSandbox.h"
#include "tests/desktop/common/DesktopTestApp.h"

namespace {

// Saves the windows as a user sees them when TROV_GRAB_DIR names a folder.
TEST(ClimateLook, DialogsRenderWithTheirTexts) {
    // Qt needs its application object before the first widget is built.
    desktop_testing::ensureApplication();
    climate_testing::ClimateSandbox box;
    trov::RecordingReporter rec;
    climate header;
    header.readHeader((box.pluvex() / "fernhall_ridge_in.cli").string());
    CClidlg dlg(&header, header.getFilePath(), false, nullptr, false);
    dlg.show();
    const QImage image = dlg.grab().toImage();
    EXPECT_GT(image.width(), 400);
    CProgressDlg progress(CProgressDlg::Pluvex);
    progress.Create(nullptr);
    const QImage bar = progress.grab().toImage();
    EXPECT_EQ(progress.windowTitle(), "Running PLUVEX...");
    // getenv gives null for an unset variable, so an ordinary run leaves no pictures behind.
    if (const char* dir = std::getenv("TROV_GRAB_DIR")) {
        image.save(QString(dir) + "/climate-dialog.png");
        bar.save(QString(dir) + "/progress.png");
    }
}

}  // namespace
