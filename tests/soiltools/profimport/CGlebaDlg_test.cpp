/*
 * Drives the soil import from three levels: the dialog over an in-memory survey, the database and
 * application objects on files that cannot be opened, and the built library through its exported
 * function. The dialog tests select tree items, click the create button and then look at the files
 * on disk and the recorded messages. Conversions and message boxes run inside the call that starts
 * them, so answers, timers and box handlers are set up before that call.
 */
#include "soiltools/profimport/CGlebaDlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <QGuiApplication>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>

#include "platform/core/DynamicLibrary.h"
#include "platform/core/Reporter.h"
#include "platform/qt/QtTestSupport.h"
#include "soiltools/profimport/CProfimportApp.h"
#include "soiltools/profimport/MdbSoilDatabase.h"
#include "soiltools/profimport/SoilFixture.h"

using namespace soil_fixture;
namespace fs = std::filesystem;

namespace {

// The bases are constructed before the members, so the application exists by the time a test
// builds its dialog. The survey is added in the constructor because the dialog is given the
// database when it is created.
struct CGlebaDlgTest : ::testing::Test, qt_testing::WithApplication {
    ScratchFolder soils{"dialog"};
    MemorySoilDatabase db;
    trov::RecordingReporter reports;
    std::vector<std::string> viewed;

    CGlebaDlgTest() { addSurvey(db); }
};

TEST_F(CGlebaDlgTest, UserConvertsAComponentThenAMapUnit) {
    CGlebaDlg dlg(db, soils.str(), nullptr, [this](const std::string& p) { viewed.push_back(p); });
    dlg.show();
    dlg.tree()->expandAll();
    EXPECT_EQ(dlg.windowTitle(), "GLEBA V2.0 MDB Database");
    ASSERT_EQ(dlg.tree()->topLevelItemCount(), 1);
    QTreeWidgetItem* area = dlg.tree()->topLevelItem(0);
    EXPECT_EQ(area->text(0), "IA001 - Adair County");
    ASSERT_EQ(area->childCount(), 3);
    EXPECT_EQ(area->child(0)->child(0)->text(0), "Clarion-55");
    // A picture of the dialog is saved only when the variable is set; the test does not depend on
    // it.
    if (const char* dir = std::getenv("TROV_GRAB_DIR"))
        dlg.grab().save(QString::fromStdString((fs::path(dir) / "profimport-dialog.png").string()));

    dlg.createButton()->click();
    EXPECT_TRUE(reports.empty()) << "nothing selected, nothing happens";

    area->child(0)->child(0)->setSelected(true);
    // The answer is queued first because the question is put while click() is still running.
    reports.answerYesNo(true);
    dlg.createButton()->click();
    EXPECT_TRUE(fs::is_regular_file(soils.path() / "IA001 - Adair County" / "138B - Clarion loam" / "Clarion-55.sol"));
    EXPECT_TRUE(dlg.isVisible());

    // Without this the Clarion component would stay selected and be part of the second conversion
    // too.
    dlg.tree()->clearSelection();
    // Selecting a map unit converts the component below it. Unlike the single component above,
    // which left the dialog open, this ends it with Accepted.
    area->child(1)->setSelected(true);
    reports.answerYesNo(false);
    dlg.createButton()->click();
    EXPECT_TRUE(fs::is_regular_file(soils.path() / "IA001 - Adair County" / "55 - Nicollet loam" / "Nicollet-90.sol"));
    // rfind with position 0 tests for a prefix: it gives 0 only if the text begins with these
    // words.
    EXPECT_EQ(reports.entries().back().text.rfind("See the file `", 0), 0u);
    EXPECT_EQ(dlg.result(), QDialog::Accepted) << "a batch closes the dialog";
    EXPECT_TRUE(viewed.empty());
}

// The user cancels a survey area's batch in its progress window after the first component.
TEST_F(CGlebaDlgTest, BatchShowsProgressAndStopsOnCancel) {
    CGlebaDlg dlg(db, soils.str(), nullptr, [this](const std::string& p) { viewed.push_back(p); });
    // The in-memory batch is short and could be over before a delayed progress window appeared,
    // leaving nothing to cancel.
    dlg.progress().setShowAfter(0);
    dlg.show();
    dlg.tree()->topLevelItem(0)->setSelected(true);

    QString count;
    bool waitCursor = false, ownerDisabled = false;
    // The batch holds the test inside click(), so the progress window can only be examined from a
    // timer that fires while the batch lets events through. What it sees is kept in the locals
    // above and checked afterwards.
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        QProgressDialog* progress = dlg.findChild<QProgressDialog*>();
        if (!progress || !progress->isVisible()) return;
        // Stopped before the cancel click, so that events handled during the click cannot enter
        // this slot again.
        watcher.stop();
        count = progress->labelText();
        waitCursor = QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
        ownerDisabled = !dlg.isEnabled();
        auto* cancel = progress->findChild<QPushButton*>();
        // A failed assertion here leaves only the lambda; the batch then runs on and the checks
        // after click() fail as well.
        ASSERT_TRUE(cancel && cancel->isEnabled());
        cancel->click();
    });
    // An interval of 0 fires whenever events are processed, so the window is caught at its first
    // count.
    watcher.start(0);
    reports.answerYesNo(false);
    dlg.createButton()->click();

    // The total counts components, not map units: the area has three units but four components.
    EXPECT_EQ(count, "1 of 4 soil components converted");
    EXPECT_TRUE(waitCursor);
    EXPECT_TRUE(ownerDisabled);
    const fs::path unit = soils.path() / "IA001 - Adair County" / "138B - Clarion loam";
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(soils.path()))
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), soils.path()).string());
    // Directory order is unspecified. Sorted by bytes, "IA001" comes before "glebaimport.txt"
    // because capitals precede small letters.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"IA001 - Adair County/138B - Clarion loam/Clarion-55.sol",
                                               "glebaimport.txt"}))
        << "one whole soil file, no half-written one";
    // The closing line is present, so the cancel took effect after this file was finished and not
    // in the middle of it.
    EXPECT_TRUE(readText(unit / "Clarion-55.sol").ends_with("255  0   0\n"));
    ASSERT_FALSE(reports.entries().empty());
    EXPECT_EQ(reports.entries()[0].caption, "Finished, 1 soil files created");
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the boxes at the end show the ordinary cursor";
    EXPECT_TRUE(dlg.isEnabled());
    EXPECT_EQ(dlg.findChild<QProgressDialog*>(), nullptr);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

TEST(MdbSoilDatabase, FilesThatAreNoDatabaseAreRefused) {
    ScratchFolder folder("mdb");
    soiltools::MdbSoilDatabase db;
    const auto missing = db.open((folder.path() / "none.mdb").string(), "secret");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->code, 3024);
    // This file exists but holds only text, so it must be told apart from the missing one: 3343
    // here, 3024 there.
    ASSERT_TRUE(trov::writeFileSafely(folder.path() / "text.mdb", std::string(4096, 'x')));
    const auto text = db.open((folder.path() / "text.mdb").string(), "secret");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->code, 3343);
    EXPECT_EQ(text->description.find("secret"), std::string::npos);
    EXPECT_FALSE(db.isOpen());
}

TEST(CProfimportApp, ExportThatDoesNotOpenIsReportedAndFails) {
    qt_testing::application();
    ScratchFolder folder("app");
    trov::RecordingReporter reports;
    CProfimportApp app;
    const std::string path = (folder.path() / "none.mdb").string();
    EXPECT_NE(app.showDialog(path.c_str(), folder.str().c_str()), 0);
    ASSERT_EQ(reports.entries().size(), 1u);
    EXPECT_EQ(reports.entries()[0].caption, "Error[3024]: " + path);
    EXPECT_EQ(reports.entries()[0].text.find("gleba"), std::string::npos) << "the password is never shown";
}

// The library as the desktop loads it: ShowDialog by name, its boxes shown as message boxes.
TEST(ProfimportLibrary, ShowDialogReturnsFailureForAMissingExport) {
    qt_testing::application();
    trov::DynamicLibrary library((fs::path(TROV_PROGRAM_DIR) / "profimport.so").string());
    ASSERT_TRUE(library.isLoaded());
    // A symbol looked up by name carries no type, so this signature must match the exported
    // function exactly.
    auto* showDialog = library.function<int(const char*, const char*)>("ShowDialog");
    ASSERT_TRUE(showDialog);
    ScratchFolder folder("library");
    qt_testing::ModalDriver driver;
    QString caption;
    // Registered before the call, since showDialog returns only after the box is closed. The
    // caption is read before OK is pressed, while the box is still there.
    driver.then([&](QWidget* w) {
        caption = w->windowTitle();
        qt_testing::ModalDriver::press(QMessageBox::Ok)(w);
    });
    const std::string path = (folder.path() / "none.mdb").string();
    EXPECT_EQ(showDialog(path.c_str(), folder.str().c_str()), 1);
    EXPECT_EQ(caption.toStdString(), "Error[3024]: " + path);
    // One handler was queued, so a second box would be counted here.
    EXPECT_EQ(driver.unexpected(), 0);
}

}  // namespace
