/*
 * Drives pedex's windows as a user would, offscreen, with real sample archives in a scratch
 * folder. Some tests build the dialog on the fixture's model and compare the widgets, the model
 * and the files on disk after each action; others start the whole program and meet its dialog
 * through a modal driver. Answers to questions and handlers for modal windows have to be queued
 * before the action that opens them, because that action does not return until they are dealt
 * with.
 */
#include "soiltools/pedex/CPedexDlg.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <QButtonGroup>
#include <QComboBox>
#include <QFocusEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

#include "platform/core/Reporter.h"
#include "platform/qt/QtTestSupport.h"
#include "soiltools/pedex/CAboutDlg.h"
#include "soiltools/pedex/CPedexApp.h"
#include "soiltools/pedex/CProgressDlg.h"
#include "soiltools/pedex/PedexFixture.h"

using namespace pedex_fixture;
namespace fs = std::filesystem;

namespace {

// The scratch folder is named after the running test and declared before the model, which is built
// from its paths. The dialog works on this very model, so a test can read an edit back from it.
struct CPedexDlgTest : ::testing::Test, qt_testing::WithApplication {
    Scratch scratch{::testing::UnitTest::GetInstance()->current_test_info()->name()};
    trov::RecordingReporter reports;
    pedex::PedexModel model = scratch.model();

    void chooseState(CPedexDlg& dlg, const QString& text) {
        // The text must match an entry exactly: findText gives -1 for an unknown one, and that
        // index would clear the box instead of choosing a state.
        dlg.stateBox()->setCurrentIndex(dlg.stateBox()->findText(text));
    }
    QStringList listed(CPedexDlg& dlg) const {
        QStringList items;
        for (int i = 0; i < dlg.fileList()->count(); ++i) items << dlg.fileList()->item(i)->text();
        return items;
    }
};

TEST_F(CPedexDlgTest, UserListsFiltersAndExtractsAState) {
    scratch.copySample("usIA.lzh");
    CPedexDlg dlg(model);
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), "Extract Soil Data File");
    EXPECT_EQ(listed(dlg), QStringList{"( Please select a state first )"});
    EXPECT_EQ(dlg.stateBox()->currentText(), "( None )");

    chooseState(dlg, "IA ( Iowa )");
    EXPECT_EQ(listed(dlg), (QStringList{"clarionc", "nicolletc", "tama", "websterr"}));
    // Choosing a state appends its two letters to the destination, but the folder itself is not
    // made yet; the extraction asks about that first.
    EXPECT_EQ(dlg.destinationEdit()->text().toStdString(), (scratch.soils() / "IA").string());
    EXPECT_EQ(dlg.listedCountLabel()->text(), "4 files could be selected.");
    EXPECT_TRUE(dlg.isEnabled()) << "the progress window gave the dialog back";

    dlg.fileKindGroup()->button(pedex::CropLandFiles)->click();
    // The kind filter narrows the four listed files to the two crop soils, so selecting all below
    // means these two and leaves tama out.
    EXPECT_EQ(listed(dlg), (QStringList{"clarionc", "nicolletc"}));
    dlg.selectAllButton()->click();
    EXPECT_EQ(dlg.selectAllButton()->text(), "DeSelect All");
    EXPECT_EQ(dlg.selectedCountLabel()->text(), "2 files have been selected.");
    if (const char* dir = std::getenv("TROV_GRAB_DIR"))
        dlg.grab().save(QString::fromStdString((fs::path(dir) / "pedex-dialog.png").string()));

    // Answers are used up in the order they are queued. The first question comes up because the
    // scratch folder starts with an empty soils folder, without one for IA.
    reports.answerYesNo(true);  // create the state folder
    reports.answerYesNo(true);  // exit
    dlg.extractButton()->click();
    EXPECT_TRUE(fs::is_regular_file(scratch.soils() / "IA" / "clarionc.sol"));
    EXPECT_TRUE(fs::is_regular_file(scratch.soils() / "IA" / "nicolletc.sol"));
    EXPECT_FALSE(fs::exists(scratch.soils() / "IA" / "tama.sol"));
    // The yes to the exit question closes the dialog as accepted.
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

TEST_F(CPedexDlgTest, TypingASourceFolderStartsOver) {
    scratch.copySample("usIA.lzh");
    CPedexDlg dlg(model);
    dlg.show();
    chooseState(dlg, "IA ( Iowa )");
    // The offscreen platform does not always move the focus; the edit gets the events it would.
    QFocusEvent in(QEvent::FocusIn);
    // sendEvent delivers at once, so the edit has seen the focus arrive before the typing starts.
    QApplication::sendEvent(dlg.sourceEdit(), &in);
    // With the old path selected, the typed text replaces it instead of being added to it.
    dlg.sourceEdit()->selectAll();
    qt_testing::keyClicks(dlg.sourceEdit(), "/elsewhere");
    EXPECT_EQ(listed(dlg).size(), 4) << "nothing changes while typing";
    QFocusEvent out(QEvent::FocusOut);
    // Leaving the edit is what applies the typed folder: the model takes the path, the state
    // choice is dropped and the destination loses its IA subfolder.
    QApplication::sendEvent(dlg.sourceEdit(), &out);
    EXPECT_EQ(model.source, "/elsewhere");
    EXPECT_EQ(listed(dlg), QStringList{"( Please select a state first )"});
    EXPECT_EQ(dlg.stateBox()->currentText(), "( None )");
    EXPECT_EQ(dlg.destinationEdit()->text().toStdString(), scratch.soils().string());
}

TEST_F(CPedexDlgTest, BrowseFillsTheSourceFolder) {
    scratch.copySample("usIA.lzh");
    CPedexDlg dlg(model);
    dlg.show();
    qt_testing::ModalDriver driver;
    QString title;
    // Queued before the click, since the modal chooser keeps click() from returning until the
    // handler has closed it. A failed ASSERT in here leaves only the lambda, not the test.
    driver.then([&](QWidget* w) {
        title = w->windowTitle();
        auto* chooser = qobject_cast<QFileDialog*>(w);
        ASSERT_TRUE(chooser);
        chooser->setDirectory(QString::fromStdString(scratch.root().string()));
        qt_testing::chooseInFileDialog(chooser, QString::fromStdString(scratch.root().string()));
    });
    auto buttons = dlg.findChildren<QPushButton*>();
    // The button is found by its text, which in Qt includes the ampersand that marks the shortcut
    // key.
    const auto browse = std::find_if(buttons.begin(), buttons.end(), [](QPushButton* b) { return b->text() == "&Browse"; });
    ASSERT_NE(browse, buttons.end());
    (*browse)->click();
    EXPECT_EQ(title, "Choose source directory having compressed soil files:");
    EXPECT_EQ(model.source, scratch.root().string());
}

TEST_F(CPedexDlgTest, ProgressCancelStaysUsableWhileTheOwnerIsDisabled) {
    QDialog owner;
    owner.show();
    CProgressDlg progress(&owner);
    // The 4 is the total that the status line shows after the slash.
    progress.open(pedex::PedexProgress::Extracting, 4, 0, 1);
    EXPECT_FALSE(owner.isEnabled());
    // In Qt, disabling a widget disables its children as well. Cancel has to be usable all the
    // same, or a running job could not be stopped.
    EXPECT_TRUE(progress.cancelButton()->isEnabled());
    progress.step();
    // Both numbers are padded to four places, so the text keeps its width as the count grows.
    EXPECT_EQ(progress.status()->text(), "   1/   4 files have been extracted.");
    if (const char* dir = std::getenv("TROV_GRAB_DIR"))
        progress.grab().save(QString::fromStdString((fs::path(dir) / "pedex-progress.png").string()));
    progress.cancelButton()->click();
    // The press is remembered until it is asked for, and asking uses it up, so one press cancels
    // one operation.
    EXPECT_TRUE(progress.checkCancel());
    EXPECT_FALSE(progress.checkCancel()) << "the flag is cleared by the check";
    progress.close();
    EXPECT_TRUE(owner.isEnabled());
}

TEST_F(CPedexDlgTest, ProgramSavesItsSourceFolder) {
    const PedexProfileFile profile(scratch.root() / "pedex.ini");
    qt_testing::ModalDriver driver;
    // The handler dismisses the program's dialog; without it InitInstance would wait for a user.
    // The source folder is saved even though the dialog is rejected.
    driver.then(qt_testing::ModalDriver::reject);
    CPedexApp app(profile.profile);
    app.InitInstance({"-sd", scratch.source().string(), "-dd", scratch.soils().string(), "-wndtitle", "Extract Soil Data File"});
    EXPECT_EQ(profile.profile.sourceDir(), scratch.source().string());
    EXPECT_EQ(driver.handled(), 1);
}

// The archiver's batch and listing files are the program's own: none is left in the soils folder.
TEST_F(CPedexDlgTest, TheProgramLeavesNoWorkFilesInTheSoilsFolder) {
    scratch.copySample("usIA.lzh");
    const PedexProfileFile profile(scratch.root() / "pedex.ini");
    qt_testing::ModalDriver driver;
    QStringList shown;
    driver.then([&](QWidget* w) {
        auto* dlg = qobject_cast<CPedexDlg*>(w);
        ASSERT_TRUE(dlg);
        chooseState(*dlg, "IA ( Iowa )");
        // Copied out here because the dialog exists only while InitInstance runs, and the
        // comparison comes after it.
        shown = listed(*dlg);
        qt_testing::ModalDriver::reject(w);
    });
    CPedexApp app(profile.profile);
    app.InitInstance({"-sd", scratch.source().string(), "-dd", scratch.soils().string()});
    EXPECT_EQ(driver.handled(), 1);
    EXPECT_EQ(shown, (QStringList{"clarionc", "nicolletc", "tama", "websterr"}));
    // A folder for the state may remain, but a file of any name at any depth fails the test.
    for (const auto& e : fs::recursive_directory_iterator(scratch.soils()))
        EXPECT_TRUE(e.is_directory()) << e.path();
}

TEST_F(CPedexDlgTest, AboutBox) {
    CAboutDlg about;
    about.show();
    const auto labels = about.findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](QLabel* l) { return l->text() == "pedex Version 1.0"; }));
    EXPECT_EQ(about.windowTitle(), "About pedex");
}

}  // namespace
