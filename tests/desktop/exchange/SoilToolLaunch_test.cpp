#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "tests/desktop/exchange/FileImportTestSupport.h"
#include "desktop/common/CSoilChoiceDlg.h"
#include "desktop/exchange/CFileImport.h"
#include "desktop/exchange/SoilToolLaunch.h"
#include "engine/config/session/Directories.h"
#include "platform/core/Reporter.h"
#include "tests/desktop/common/DesktopTestApp.h"

namespace {

namespace fs = std::filesystem;
using file_import_test::findItem;
using qt_testing::ModalDriver;

// The import library's stand-in, built beside the test programs (tests/desktop/exchange/fakes).
fs::path fakeImportLibrary() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "fakes" / "fake_profimport.so";
}

// Serves events until the file is there; false after five seconds.
bool waitForFile(const fs::path& path) {
    // The file is looked for before the clock is read, so one already there succeeds at once.
    // Events are served between looks because the caller may be blocking Qt's own loop.
    QElapsedTimer clock;
    clock.start();
    while (!fs::exists(path)) {
        if (clock.elapsed() > 5000) return false;
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    return true;
}

// Line ends are dropped, and a file that cannot be opened gives an empty list, so a missing log
// shows up as a failed comparison.
std::vector<std::string> lines(const fs::path& path) {
    std::ifstream in(path);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// An installation with a blank in its path, so an argument split by a shell would show.
class SoilToolTest : public desktop_testing::QtTest {
protected:
    void SetUp() override {
        // The old folders are saved before the global is overwritten; TearDown puts them back for
        // the tests that follow.
        saved = {gDirectories.getInstallDir(), gDirectories.getDataDir(), gDirectories.getSessionDir()};
        fs::create_directories(install / "trovdesk");
        fs::create_directories(install / "data" / "soils");
        gDirectories.set(install.string(), install.string(), install.string());
    }
    void TearDown() override { gDirectories.set(saved[0], saved[1], saved[2]); }

    fs::path soils() const { return install / "data" / "soils"; }
    fs::path log() const { return tmp / "pedex.log"; }
    // A stand-in extractor: it notes each start and its arguments, one a line,
    // leaves a soil file in its destination, then runs until it is ended.
    void installExtractor(bool staysOpen) {
        // The order of the script matters: the log is complete before the soil file appears, so
        // whoever has seen extracted.sol may read the log. The loop shifts arguments away until
        // -dd is first, which leaves the destination in $2. With exec the sleep takes over the
        // shell's process, so ending that process leaves no sleeping child behind.
        const fs::path program = install / "trovdesk" / "pedex";
        testing_support::writeText(program, "#!/bin/sh\n"
                                            "echo start >> '" + log().string() + "'\n"
                                            "for a in \"$@\"; do echo \"$a\" >> '" + log().string() + "'; done\n"
                                            "while [ \"$1\" != -dd ]; do shift; done\n"
                                            "echo soil > \"$2/extracted.sol\"\n" +
                                            std::string(staysOpen ? "exec sleep 30\n" : ""));
        // A freshly written text file has no execute permission, and without it the script could
        // not be started.
        fs::permissions(program, fs::perms::owner_all);
    }
    void installImportLibrary(const fs::path& library) {
        fs::copy_file(library, install / "trovdesk" / "profimport.so", fs::copy_options::overwrite_existing);
    }

    // Must stay above install, whose initial value is built from it.
    testing_support::TempDir tmp;
    fs::path install = tmp / "inst all";
    std::array<std::string, 3> saved;
    trov::RecordingReporter rec;
};

}  // namespace

TEST_F(SoilToolTest, TheToolsCommandStartsTheExtractorWithOneArgumentEach) {
    installExtractor(false);
    soil_tools::startExtractorDetached();
    ASSERT_TRUE(waitForFile(soils() / "extracted.sol"));
    // The script logs one argument a line, so the folder with the blank in "inst all" must come
    // back as a single line. The source folder is spelled "Soils" and the destination "soils", and
    // the comparison is exact.
    EXPECT_EQ(lines(log()), (std::vector<std::string>{"start", "-sd", (install / "data" / "Soils").string(), "-dd",
                                                      soils().string(), "-autosub"}));
    EXPECT_TRUE(rec.empty());
}

TEST_F(SoilToolTest, AnExtractorThatIsNotInstalledIsReported) {
    const std::string text = "Error in running Soil Archive application " + (install / "trovdesk" / "pedex").string() + ".";
    soil_tools::startExtractorDetached();
    EXPECT_TRUE(rec.hasError("Error", text));
    CFileImport window;
    window.initialFolder = soils().string();
    window.show();
    // Both ways of starting give the same text, so the first box is cleared or it would satisfy
    // the second check.
    rec.clear();
    window.runSoilExtractor();
    EXPECT_TRUE(rec.hasError("Error", text));
    EXPECT_FALSE(window.isExtractorRunning());
}

TEST_F(SoilToolTest, TheImportWindowWaitsForItsOneExtractorAndThenShowsItsSoils) {
    installExtractor(true);
    CFileImport window;
    window.initialFolder = soils().string() + "/";
    window.show();
    int starts = 0;
    // runSoilExtractor returns only when the extractor has ended, so everything to be checked
    // during the run happens in this handler, connected beforehand.
    QObject::connect(&window.extractor(), &SoilExtractorRun::started, &window, [&] {
        ++starts;
        // Closing the window too early could end the script before it has written its log and soil
        // file.
        EXPECT_TRUE(waitForFile(soils() / "extracted.sol"));
        // Asked again while it runs: no second copy.
        window.runSoilExtractor();
        EXPECT_TRUE(window.isExtractorRunning());
        // Closing the window closes the extractor, which ends the wait.
        window.reject();
    });
    window.runSoilExtractor();
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(window.isExtractorRunning());
    const auto logged = lines(log());
    // A second copy would have appended another "start" line to the same log.
    EXPECT_EQ(std::count(logged.begin(), logged.end(), "start"), 1);
    // Guards the two indexed reads below. The title has blanks and must still arrive as one
    // argument, on one line.
    ASSERT_GE(logged.size(), 3u);
    EXPECT_EQ(logged[1], "-wndtitle");
    EXPECT_EQ(logged[2], "Extract Soil Data File");
    EXPECT_NE(findItem(window.tree(), {"extracted"}), nullptr);
    EXPECT_TRUE(rec.empty());
}

TEST_F(SoilToolTest, TheImportLibraryOfTheProgramFolderImportsIntoTheSoilsFolder) {
    ASSERT_TRUE(fs::exists(fakeImportLibrary())) << "the import library stand-in is not built";
    installImportLibrary(fakeImportLibrary());
    const std::string database = (tmp / "gleba.mdb").string();
    soil_tools::runImportLibrary(database, soils().string());
    EXPECT_EQ(testing_support::readText(soils() / "imported.sol"), database + "\n");
    EXPECT_TRUE(rec.empty());
}

TEST_F(SoilToolTest, MoreSoilsFromADatabaseRunsTheLibraryAndShowsWhatItWrote) {
    ASSERT_TRUE(fs::exists(fakeImportLibrary())) << "the import library stand-in is not built";
    installImportLibrary(fakeImportLibrary());
    const std::string database = (soils() / "gleba.mdb").string();
    testing_support::writeText(database, "");
    CFileImport window;
    window.initialFolder = soils().string();
    window.show();
    ModalDriver driver;
    // The steps answer the dialogs in the order they open. A dialog of another type is rejected,
    // so it cannot hold up the test, and the checks below then fail.
    driver.then([](QWidget* w) {
        auto* choice = qobject_cast<CSoilChoiceDlg*>(w);
        if (!choice) return ModalDriver::reject(w);
        choice->sourceButton(1)->setChecked(true);
        choice->accept();
    });
    driver.then([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog) return ModalDriver::reject(w);
        EXPECT_EQ(dialog->windowTitle(), "Select a GLEBA GEOPED Soil Database File:");
        qt_testing::chooseInFileDialog(dialog, QString::fromStdString(database));
    });
    // The click returns only after both dialogs are done, so the steps have to be queued before
    // it.
    window.moreSoilsButton()->click();
    EXPECT_EQ(driver.handled(), 2);
    EXPECT_EQ(testing_support::readText(soils() / "imported.sol"), database + "\n");
    EXPECT_NE(findItem(window.tree(), {"imported"}), nullptr);
    EXPECT_TRUE(rec.empty());
}

TEST_F(SoilToolTest, AnImportLibraryOutsideTheProgramFolderOrWithoutItsEntryIsReported) {
    ASSERT_TRUE(fs::exists(fakeImportLibrary())) << "the import library stand-in is not built";
    // A library of that name in the user's current folder is never loaded.
    const fs::path oldDir = fs::current_path();
    fs::copy_file(fakeImportLibrary(), soils() / "profimport.so");
    // The current folder now holds a library of the right name while the program folder has none,
    // so the report shows that only the program folder counts.
    fs::current_path(soils());
    soil_tools::runImportLibrary("gleba.mdb", soils().string());
    fs::current_path(oldDir);
    EXPECT_TRUE(rec.hasError("Can't Open Database", "Could not find profimport.dll"));
    EXPECT_FALSE(fs::exists(soils() / "imported.sol"));

    rec.clear();
    // This is a real library under the expected name but without showDialog, so the failure moves
    // from finding the file to finding its entry.
    installImportLibrary(fs::path(TROV_PROGRAM_DIR) / "maptrovzlib.so");
    soil_tools::runImportLibrary("gleba.mdb", soils().string());
    EXPECT_TRUE(rec.hasError("Error", "Could not find showDialog function in profimport"));
}
