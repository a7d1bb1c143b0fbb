/*
 * Runs the climate selection dialog on a temporary copy of an installation with a sample watershed
 * open. The fixture copies the data, starts the engine interface, reads the configuration and then
 * loads the project, and each step rests on the one before. The tests drive the dialog's widgets
 * and handlers, then compare the project's climate file name and station with what the dialog
 * shows. Modal windows are answered by steps queued beforehand, and messages go to a recording
 * reporter.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <filesystem>
#include <memory>
#include <string>

#include "desktop/climate/breakpoint/BreakClimate.h"
#include "desktop/climate/generator/CClidlg.h"
#include "desktop/climate/stations/CClimateSelectDlg.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/climate/stations/ClimateSelectList.h"
#include "engine/config/session/Session.h"
#include "engine/inputs/Climate.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"
#include "support/TestSupport.h"
#include "tests/desktop/climate/BreakpointGenerationFixture.h"
#include "tests/desktop/common/DesktopTestApp.h"

namespace {

namespace fs = std::filesystem;
using qt_testing::ModalDriver;

// A session on a copy of the sample installation's data (its programs are not
// needed), with the sample watershed open on it.
class ClimateSelectTest : public desktop_testing::QtTest {
protected:
    // Everything is copied because the tests add and delete climate files, which must not reach
    // the installation they start from. A fatal assertion here makes GoogleTest skip the test
    // body, so the tests can use the net pointer without checking it.
    void SetUp() override {
        const fs::path from = TROV_INSTALL_DIR;
        install = tmp.path() / "install";
        // This also creates the install folder itself, which the recursive copies below need as an
        // existing parent.
        fs::create_directories(install / "trovdesk");
        fs::copy(from / "data", install / "data", fs::copy_options::recursive);
        // The sample watershed names its background image there.
        fs::copy(from / "bitmap", install / "bitmap", fs::copy_options::recursive);
        for (const char* name : {"database.txt", "default.pro", "trovdesk.cfg", "urls.txt", "filelistwr.txt"})
            if (fs::exists(from / "trovdesk" / name)) fs::copy_file(from / "trovdesk" / name, install / "trovdesk" / name);
        for (const char* folder : {"runs", "output", "watersheds"}) fs::create_directories(install / folder);
        const std::string root = install.string();
        // The interface is started on the copy, with its own database file, before the
        // configuration is read and the project is opened.
        ASSERT_EQ(initInterface(root + "/trovdesk/database.txt", root, root, root), 1);
        ASSERT_TRUE(initConfiguration());
        net = std::make_unique<ProjectNet>(root + "/data/projects/fernhall-creek.prw");
        ASSERT_TRUE(net->isLoaded());
        // A value left in the environment by the calling shell would otherwise carry over into the
        // tests.
        unsetenv("TEMPRA_STANDIN_FAIL");
    }
    // The project was opened on a running interface, so it is released before the interface ends.
    // After a failed SetUp the pointer may be null, which reset() accepts.
    void TearDown() override {
        net.reset();
        termInterface();
    }
    fs::path climates() const { return install / "data/climates"; }
    // Takes a source path relative to the climates folder, such as "pluvex/fernhall_storm_in.cli",
    // and returns the full path of the copy. copy_file throws if the new name is already taken, so
    // each name can be used once in a test.
    std::string copyIntoClimates(const std::string& from, const std::string& name) const {
        fs::copy_file(install / "data/climates" / from, climates() / name);
        return (climates() / name).string();
    }

    testing_support::TempDir tmp;
    fs::path install;
    std::unique_ptr<ProjectNet> net;
    trov::RecordingReporter rec;
};

// Two names are expected: the capital extension of Alpha.CLI still counts and is cut off, while
// folder.cli is a directory and is passed over.
TEST_F(ClimateSelectTest, ListsThePrebuiltFilesAndTheWatershedsStation) {
    // Without the climates folder's copy of the sample's climate, its file lies in the generator folder only.
    fs::remove(climates() / "fernhall_ridge_in.cli");
    copyIntoClimates("pluvex/fernhall_storm_in.cli", "Alpha.CLI");
    fs::create_directories(climates() / "folder.cli");
    CClimateSelectDlg dlg(net.get(), false, nullptr);
    EXPECT_EQ(dlg.windowTitle(), "Climate Selection");
    ASSERT_EQ(dlg.climateList()->count(), 2);
    EXPECT_EQ(dlg.climateList()->itemText(0), "Alpha");
    EXPECT_EQ(dlg.climateList()->itemText(1), "millbrook_bp_ia");
    // The watershed's file lies in the generator folder: nothing to select, its own station shown.
    EXPECT_EQ(dlg.climateList()->currentIndex(), -1);
    ASSERT_NE(net->getClimate(), nullptr);
    EXPECT_EQ(dlg.stationLabel()->text().toStdString(), "Station: " + net->getClimate()->getStation());
    EXPECT_EQ(dlg.stationLabel()->text(), "Station: FERNHALL RIDGE IN");

    // A file whose name begins with the watershed's file name is selected, letter case ignored.
    copyIntoClimates("pluvex/fernhall_ridge_in.cli", "Fernhall_Ridge_In_100yr.cli");
    // The open dialog doesn't notice the new file by itself, so the list is filled again. The
    // match is on the beginning of the name: "Fernhall_Ridge_In_100yr" starts with
    // "fernhall_ridge_in".
    dlg.fillList();
    EXPECT_EQ(dlg.climateList()->currentText(), "Fernhall_Ridge_In_100yr");
    EXPECT_TRUE(rec.empty());
}

// The project must change as soon as the handler runs, before the dialog is closed. Rejecting the
// dialog afterwards undoes nothing.
TEST_F(ClimateSelectTest, AChoiceIsAppliedAtOnceAndCancelKeepsIt) {
    CClimateSelectDlg dlg(net.get(), false, nullptr);
    dlg.show();
    dlg.climateList()->setCurrentIndex(dlg.climateList()->findText("millbrook_bp_ia"));
    // The handler is called directly because setCurrentIndex() from code does not emit QComboBox's
    // activated signal, as a user's choice would.
    dlg.OnSelchangeClimate();
    EXPECT_EQ(net->climateFileName(), (climates() / "millbrook_bp_ia.cli").string());
    EXPECT_EQ(dlg.stationLabel()->text().toStdString(), "Station: " + net->getClimate()->getStation());
    EXPECT_EQ(net->getClimate()->getSimulationMode(), 1);
    dlg.reject();
    EXPECT_EQ(net->climateFileName(), (climates() / "millbrook_bp_ia.cli").string());
}

// With a null project the files are still listed, but none is selected and the station line is
// empty. Choosing a file and pressing edit must then both do nothing.
TEST_F(ClimateSelectTest, WithoutAWatershedNothingIsApplied) {
    CClimateSelectDlg dlg(nullptr, false, nullptr);
    EXPECT_EQ(dlg.climateList()->count(), 2);
    EXPECT_EQ(dlg.climateList()->currentIndex(), -1);
    EXPECT_EQ(dlg.stationLabel()->text(), "");
    dlg.climateList()->setCurrentIndex(0);
    dlg.OnSelchangeClimate();
    ModalDriver driver;
    dlg.OnEditClimate();
    // The driver has no steps queued, so a window of either count would show that editing had
    // opened something.
    EXPECT_EQ(driver.handled() + driver.unexpected(), 0);
}

TEST_F(ClimateSelectTest, TheButtonOpensTheDialogThatFitsTheFilesMaker) {
    // A PLUVEX file opens the climate dialog.
    {
        ModalDriver driver;
        bool climateDialog = false;
        // The step is queued before the click, since a modal window holds click() until it is
        // closed. It notes the window's type and rejects it, so the project must keep its climate
        // file.
        driver.then([&](QWidget* w) {
            climateDialog = qobject_cast<CClidlg*>(w) != nullptr;
            ModalDriver::reject(w);
        });
        CClimateSelectDlg dlg(net.get(), false, nullptr);
        dlg.editButton()->click();
        EXPECT_TRUE(climateDialog);
        EXPECT_EQ(fs::path(net->climateFileName()).filename(), "fernhall_ridge_in.cli");
    }
    // A breakpoint file from elsewhere opens the breakpoint generator; its new file becomes the watershed's.
    net->setClimateFile(copyIntoClimates("millbrook_bp_ia.cli", "ia0001.cli"));
    rec.answerYesNo(true);
    ModalDriver driver;
    driver.then([](QWidget* w) { breakpoint_testing::runStation(w, "Ames-1234"); });
    CClimateSelectDlg dlg(net.get(), false, nullptr);
    // By the time click() returns, the generator has run and the dialog has taken over the result:
    // project, list and station line must agree on ia1234.cli, no longer ia0001.cli.
    dlg.editButton()->click();
    EXPECT_EQ(driver.unexpected(), 0);
    EXPECT_EQ(net->climateFileName(), (climates() / "ia1234.cli").string());
    EXPECT_EQ(net->getClimate()->getStation(), "Ames");
    EXPECT_EQ(dlg.climateList()->currentText(), "ia1234");
    EXPECT_EQ(dlg.stationLabel()->text(), "Station: Ames");
}

// Saves the window as a user sees it when TROV_GRAB_DIR names a folder.
TEST_F(ClimateSelectTest, Look) {
    CClimateSelectDlg dlg(net.get(), false, nullptr);
    dlg.show();
    const QImage image = dlg.grab().toImage();
    EXPECT_GT(image.width(), 250);
    // The station line stands clear of the list and of the buttons.
    const auto* station = dlg.findChild<QLabel*>(res::controlName(1268));
    const auto* list = dlg.findChild<QComboBox*>(res::controlName(1253));
    const auto* ok = dlg.findChild<QPushButton*>(res::controlName(1));
    // findChild() gives null for a name that isn't there, so the pointers are checked before their
    // geometry is used.
    ASSERT_TRUE(station && list && ok);
    // Maps a widget's rectangle into the dialog's coordinates, so that widgets with different
    // parents can be compared.
    const auto in = [&](const QWidget* w) { return QRect(w->mapTo(&dlg, QPoint()), w->size()); };
    // QRect::bottom() is the last row inside the rectangle. A list ending at row 29 and a label
    // starting at row 35 differ by 6 and leave five empty rows.
    EXPECT_GE(in(station).top() - in(list).bottom(), 6);
    EXPECT_GE(in(ok).top() - in(station).bottom(), 10);
    if (const char* dir = std::getenv("TROV_GRAB_DIR")) image.save(QString(dir) + "/climate-select.png");
}

}  // namespace
