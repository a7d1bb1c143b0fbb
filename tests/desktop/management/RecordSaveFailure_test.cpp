// A record editor whose record cannot be written stays open, with the
// database still dirty, until a save succeeds.

#include <gtest/gtest.h>

#include <QLineEdit>

#include <filesystem>

#include "desktop/management/grazing/CGrazeDlg.h"
#include "engine/config/records/GrazeDB.h"
#include "engine/config/session/Directories.h"
#include "tests/desktop/management/ManagementTestSession.h"
#include "tests/desktop/management/RecordEditorTesting.h"

namespace {

using namespace management_testing;
namespace fs = std::filesystem;

class RecordSaveFailureTest : public SessionTest {};

}  // namespace

TEST_F(RecordSaveFailureTest, AnEditorStaysOpenWhileItsRecordCannotBeWritten) {
    GrazeDB* grazing = gDatabaseManager->getGrazeDB();
    const auto cropland =
        namesWhere<GrazeRecord>(grazing, [](const GrazeRecord& r) { return r.getLanduse() == 1; });
    ASSERT_FALSE(cropland.empty());
    auto dlg = std::make_unique<CGrazeDlg>(cropland.front(), cropland, true);

    // A file where the user database folder belongs: no record file can be made there.
    const fs::path users = gDirectories.getUserDbDir();
    const fs::path away = users.string() + ".away";
    fs::rename(users, away);
    testing_support::writeText(users, "not a folder");
    const std::string file = (users / "Mine (8).db").string();

    saveAsNamed([&] { dlg->OnSaveAs(); }, "Mine");
    EXPECT_TRUE(rec_.hasError("Could not open file for writing", file));
    rec_.clear();
    dlg->OnOK();
    EXPECT_NE(dlg->result(), QDialog::Accepted);
    EXPECT_TRUE(rec_.hasError("Could not open file for writing", file));
    EXPECT_TRUE(grazing->isDirty());

    // With the folder back, the next Save writes the record and closes the editor.
    fs::remove(users);
    fs::rename(away, users);
    rec_.clear();
    dlg->OnOK();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_TRUE(rec_.errors().empty());
    EXPECT_FALSE(grazing->isDirty());
    EXPECT_TRUE(fs::is_regular_file(file));
}
