// A record editor whose record cannot be written stays open, with the
// database still dirty, until a save succeeds: each editor that writes its
// database on Save.

#include <gtest/gtest.h>

#include <QLineEdit>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "desktop/management/grazing/CGrazeDlg.h"
#include "desktop/management/irrigation/CIrrFixedDlg.h"
#include "desktop/management/residue/CResAddDlg.h"
#include "engine/config/records/CropDB.h"
#include "engine/config/records/GrazeDB.h"
#include "engine/config/records/IrrDB.h"
#include "engine/config/records/OperationsDB.h"
#include "engine/config/records/ResidueDB.h"
#include "engine/config/session/Directories.h"
#include "tests/desktop/management/ManagementTestSession.h"
#include "tests/desktop/management/RecordEditorTesting.h"

namespace {

using namespace management_testing;
namespace fs = std::filesystem;

// An editor, its database, and its Save As and OK as the buttons run them.
struct Editor {
    const char* name;
    // Not owned; the database manager keeps it. It is the database the editor writes, so its dirty
    // flag tells whether a save went through.
    Database* db;
    std::function<std::unique_ptr<QDialog>()> open;
    // Both expect the dialog made by open of the same entry, because they cast it to that type
    // without a check.
    std::function<void(QDialog&)> saveAs, ok;
};

// Wraps a button handler so that editors of different classes fit one list. The handler is a
// member of the concrete dialog, hence the cast down from QDialog; it is a static_cast, so a
// dialog of another class would be undefined behaviour.
template <class Dialog>
std::function<void(QDialog&)> onDialog(void (Dialog::*handler)()) {
    return [handler](QDialog& d) { (static_cast<Dialog&>(d).*handler)(); };
}

class RecordSaveFailureTest : public SessionTest {
protected:
    std::vector<Editor> editors();
};

// Lists one entry for each editor under test. The open functions capture their name lists by
// value, so they remain usable after this function has returned. To cover another editor, add an
// entry whose dialog class is the same in open and in both handlers.
std::vector<Editor> RecordSaveFailureTest::editors() {
    GrazeDB* grazing = gDatabaseManager->getGrazeDB();
    ResidueDB* residues = gDatabaseManager->getResidueDB();
    IrrDB* schedules = gDatabaseManager->getIrrDB();
    // Each editor takes only its own kind of record: landuse 1 for the cropland dialog and, below,
    // kind 1 for the residue additions. An empty list would make front() invalid when the editor
    // is opened.
    const auto cropland = namesWhere<GrazeRecord>(grazing, [](const GrazeRecord& r) { return r.getLanduse() == 1; });
    const auto additions = namesWhere<ResidueRecord>(residues, [](const ResidueRecord& r) { return r.getKind() == 1; });
    const auto irrigations = namesOf(schedules);
    return {
        {"grazing", grazing, [=] { return std::make_unique<CGrazeDlg>(cropland.front(), cropland, true); },
         onDialog(&CGrazeDlg::OnSaveAs), onDialog(&CGrazeDlg::OnOK)},
        {"residue", residues,
         [=] {
             return std::make_unique<CResAddDlg>(additions.front(), true, additions,
                                                 namesOf(gDatabaseManager->getOperationsDB()),
                                                 namesOf(gDatabaseManager->getCropDB()), nullptr);
         },
         onDialog(&CResAddDlg::OnSaveAs), onDialog(&CResAddDlg::OnOK)},
        {"irrigation", schedules,
         [=] { return std::make_unique<CIrrFixedDlg>(irrigations.front(), irrigations, nullptr, true); },
         onDialog(&CIrrFixedDlg::OnSaveAs), onDialog(&CIrrFixedDlg::OnOK)},
    };
}

}  // namespace

// Each editor meets the failure twice, first in Save As and then in Save, and then succeeds with
// the same dialog. Reusing the dialog shows that the failed attempts lost neither the record nor
// the chance to save it.
TEST_F(RecordSaveFailureTest, AnEditorStaysOpenWhileItsRecordCannotBeWritten) {
    for (const Editor& e : editors()) {
        SCOPED_TRACE(e.name);
        // A database already dirty here would make the later check for unsaved changes pass
        // without proving anything. It also shows that the previous editor left its database
        // saved.
        ASSERT_FALSE(e.db->isDirty());
        auto dlg = e.open();

        // A file where the user database folder belongs: no record file can be made there.
        const fs::path users = gDirectories.getUserDbDir();
        // The folder is moved aside, not deleted, so the user records in it return unchanged for
        // the next editor.
        const fs::path away = users.string() + ".away";
        fs::rename(users, away);
        testing_support::writeText(users, "not a folder");
        // Only the folder is looked for in the error, since the file name depends on the record
        // and is not known to the test yet.
        const std::string folder = users.string() + "/";

        saveAsNamed([&] { e.saveAs(*dlg); }, "Mine");
        EXPECT_TRUE(rec_.hasError("Could not open file for writing", folder));
        rec_.clear();
        e.ok(*dlg);
        EXPECT_NE(dlg->result(), QDialog::Accepted);
        EXPECT_TRUE(rec_.hasError("Could not open file for writing", folder));
        // The new record is in memory but in no file, and the flag must go on saying so.
        EXPECT_TRUE(e.db->isDirty());

        // With the folder back, the next Save writes the record and closes the editor.
        fs::remove(users);
        // The blocking file has to be gone first, because its name is the one the folder takes
        // back.
        fs::rename(away, users);
        rec_.clear();
        e.ok(*dlg);
        EXPECT_EQ(dlg->result(), QDialog::Accepted);
        EXPECT_TRUE(rec_.errors().empty());
        EXPECT_FALSE(e.db->isDirty());
        const DatabaseRecord* mine = e.db->findRecord("Mine");
        ASSERT_NE(mine, nullptr);
        // The file is named by userFileName, which need not equal the record's name, so the path
        // is built from the record found.
        EXPECT_TRUE(fs::is_regular_file(users / (mine->userFileName() + ".db"))) << mine->userFileName();
    }
}
