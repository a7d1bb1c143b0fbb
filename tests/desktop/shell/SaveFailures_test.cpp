// Saves of the shell that fail reach the user: the record exports of the Tools
// menu, the profile at the end of the session (a box and the exit code); and
// the temporaries of saves killed in an earlier session go at the start.

#include <gtest/gtest.h>

#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>

#include "desktop/shell/CMainFrame.h"
#include "desktop/shell/ShellFixture.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Directories.h"
#include "support/SaveFault.h"

using namespace shell_fixture;
using qt_testing::ModalDriver;
using testing_support::ScopedSaveFault;

namespace {

class SaveFailuresTest : public StartedShell {
protected:
    // The path is captured by value because the handler runs later, when the dialog comes up. The
    // ASSERT inside ends the handler only, not the test.
    static ModalDriver::Handler chooseFile(const fs::path& path) {
        return [path](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_TRUE(dialog);
            qt_testing::chooseInFileDialog(dialog, QString::fromStdString(path.string()));
        };
    }
};

// Both commands run once with a fault and once without, to the same path: the failure must leave
// no file, and the retry must then write it without an error.
TEST_F(SaveFailuresTest, ARecordExportThatCannotBeWrittenShowsTheFileAndTheReason) {
    ASSERT_TRUE(runs(start()));
    for (const char* command : {"Export Crop Records", "Export Operations Records"}) {
        SCOPED_TRACE(command);
        QAction* item = entry({"&Tools", "Database Maintenance", command});
        ASSERT_NE(item, nullptr);
        // A new file: the dialog asks nothing.
        const fs::path table = install / (std::string(command) + ".txt");
        rec.clear();
        {
            // One fault text serves both rounds, as "Export Crop Records.txt" and "Export
            // Operations Records.txt" both end in it.
            const ScopedSaveFault fault("rename", "Records.txt");
            // The answer is queued before the trigger, since the dialog is modal and the trigger
            // returns only after it has closed.
            modals.then(chooseFile(table));
            item->trigger();
        }
        EXPECT_TRUE(rec.hasError("Could not export records", table.string() + "\nCould not replace " +
                                                                 table.string() + ": Input/output error"));
        EXPECT_FALSE(fs::exists(table));

        rec.clear();
        modals.then(chooseFile(table));
        item->trigger();
        EXPECT_TRUE(rec.errors().empty());
        EXPECT_TRUE(testing_support::readText(table).starts_with("1\t")) << testing_support::readText(table);
    }
}

TEST_F(SaveFailuresTest, AProfileThatCannotBeSavedAtTheEndShowsABoxAndEndsWithCodeOne) {
    ASSERT_TRUE(runs(start()));
    const std::string before = testing_support::readText(profilePath());
    // Marks the profile as changed so that the end of the session has something to write and
    // reaches the fault.
    gConfiguration->markProfileChanged();
    {
        const ScopedSaveFault fault("write", "default.pro");
        // ExitInstance is called directly, so its exit code can be checked while the recorded
        // boxes are still at hand.
        EXPECT_EQ(app->ExitInstance(), 1);
    }
    EXPECT_TRUE(rec.hasError("Could not write file", profilePath().string() + "\nCould not write " +
                                                         profilePath().string() + ": Input/output error"));
    EXPECT_EQ(testing_support::readText(profilePath()), before);
}

TEST_F(SaveFailuresTest, TemporariesOfSavesKilledEarlierGoAtTheStart) {
    // The process id is part of the temporary's name: an ended process 4242 gives ".blocked
    // (8).db.tmp-4242-4711". With an id of a process that has ended, the file counts as left over,
    // not as a save in progress.
    const int gone = testing_support::idOfEndedProcess();
    const std::string temp = ".blocked (8).db.tmp-" + std::to_string(gone) + "-4711";
    const fs::path folders[] = {install / "data" / "userdb", install / "data" / "projects"};
    // The files must be there before start(), because the clearing happens while the program
    // starts.
    for (const fs::path& folder : folders) testing_support::writeText(folder / temp, "torn");
    ASSERT_TRUE(runs(start()));
    for (const fs::path& folder : folders) EXPECT_FALSE(fs::exists(folder / temp)) << folder;
}

}  // namespace
