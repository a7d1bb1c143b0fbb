/*
 * Follows a dialog's Help click to whichever AppServices object is installed, and checks how one
 * such object replaces another. A RecordingAppServices is installed from its construction to its
 * destruction, and the one before it then answers appServices() again. The fixture points the
 * global directories at a temporary folder before each of its tests.
 */
#include "desktop/common/AppServices.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QPushButton>

#include <filesystem>

#include "desktop/common/CWinterProcDlg2.h"
#include "desktop/common/ResourceIds.h"
#include "engine/config/session/Directories.h"
#include "platform/core/Reporter.h"
#include "support/TestSupport.h"
#include "tests/desktop/common/DesktopTestApp.h"
#include "tests/desktop/common/RecordingAppServices.h"

namespace {

class AppServicesTest : public desktop_testing::QtTest {
protected:
    void SetUp() override {
        gDirectories.set(dir.str(), dir.str(), dir.str());
        std::filesystem::create_directories(dir / "runs");
    }
    static void clickHelp(QDialog& dialog) {
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Help)->click();
    }

    testing_support::TempDir dir;
    trov::RecordingReporter rec;
};

TEST_F(AppServicesTest, ADialogsHelpButtonAsksTheInstalledServicesForItsTopic) {
    // The dialog is declared outside the inner scope so that the same Help button can be clicked
    // both with a recorder installed and after it has gone.
    CWinterProcDlg2 winter;
    {
        desktop_testing::RecordingAppServices services;
        EXPECT_EQ(&appServices(), &services);
        clickHelp(winter);
        EXPECT_EQ(services.helpTopics, std::vector<int>{res::dialogHelpTopic(res::WinterProcessesDialog)});
    }
    // Without installed services the request is quietly refused.
    clickHelp(winter);
    EXPECT_TRUE(rec.empty());
}

TEST(AppServicesInstall, InstallingReturnsTheServicesReplacedAndNullRestoresTheQuietOnes) {
    AppServices& quiet = appServices();
    desktop_testing::RecordingAppServices outer;
    {
        desktop_testing::RecordingAppServices inner;
        EXPECT_EQ(&appServices(), &inner);
    }
    EXPECT_EQ(&appServices(), &outer);
    // The quiet services have an address in appServices() but are reported as null when replaced,
    // which is why the last call returns nullptr while putting outer back.
    EXPECT_EQ(setAppServices(nullptr), &outer);
    EXPECT_EQ(&appServices(), &quiet);
    EXPECT_EQ(setAppServices(&outer), nullptr);
}

}  // namespace
