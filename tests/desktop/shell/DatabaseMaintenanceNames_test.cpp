// The maintenance window on files as they are named on disk (the shipped
// ATHENA.SOL), its buttons with nothing selected, and the list after an
// editor's Save As.
#include <QPushButton>

#include "desktop/common/CSaveCheckFileDlg.h"
#include "desktop/hillslope/soil/CSoildlg.h"
#include "tests/desktop/shell/DatabaseMaintenanceSupport.h"

namespace {

using maintenance_testing::MaintenanceTest;
namespace fs = std::filesystem;

class MaintenanceNamesTest : public MaintenanceTest {
protected:
    ::testing::AssertionResult buttons(bool rename, bool remove, bool viewEdit) {
        // Compares the three buttons at once; on a mismatch the message gives all their actual
        // states.
        CDataUtilDlg1& w = window();
        if (w.renameButton()->isEnabled() == rename && w.deleteButton()->isEnabled() == remove &&
            w.viewEditButton()->isEnabled() == viewEdit)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "rename " << w.renameButton()->isEnabled() << ", delete "
                                             << w.deleteButton()->isEnabled() << ", view/edit "
                                             << w.viewEditButton()->isEnabled();
    }
};

// The extension keeps its case through a rename, ATHENA.SOL becoming athena_two.SOL. Where file
// names are case-sensitive, a path put together with .sol would miss the file.
TEST_F(MaintenanceNamesTest, AFileWithAnUpperCaseExtensionIsRenamedAndDeletedByItsOwnName) {
    const fs::path shipped = fs::path(soils()) / "ATHENA.SOL";
    ASSERT_TRUE(fs::exists(shipped));
    CDataUtilDlg1& w = window();
    select("Soils");
    selectEntries({"ATHENA"});
    w.renameButton()->click();
    // Clicking Rename opens an editor in the list; typeLabel fills it in. The ASSERT stops the
    // test here because the later steps look for the new name.
    ASSERT_TRUE(typeLabel(w.list(), "athena_two"));
    // gtest evaluates the streamed text only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(rec_.errors().empty()) << rec_.errors().front().text;
    EXPECT_FALSE(fs::exists(shipped));
    EXPECT_TRUE(fs::exists(fs::path(soils()) / "athena_two.SOL"));

    // Renamed once, the entry still stands for its file.
    selectEntries({"athena_two"});
    w.renameButton()->click();
    ASSERT_TRUE(typeLabel(w.list(), "athena_three"));
    EXPECT_TRUE(fs::exists(fs::path(soils()) / "athena_three.SOL"));

    selectEntries({"athena_three"});
    // The answer is set before the click because the question is asked while the click is being
    // handled.
    rec_.answerYesNo(true);
    w.deleteButton()->click();
    EXPECT_TRUE(asked("Delete", "Delete 1 selected items?"));
    EXPECT_TRUE(rec_.errors().empty()) << rec_.errors().front().text;
    EXPECT_FALSE(fs::exists(fs::path(soils()) / "athena_three.SOL"));
    const auto texts = listTexts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "athena_three"), 0);
}

TEST_F(MaintenanceNamesTest, WithNothingSelectedInTheListNoButtonActs) {
    for (const char* name : {"a", "b"}) touch(fs::path(soils()) / (std::string(name) + ".sol"));
    CDataUtilDlg1& w = window();
    select("Soils");
    EXPECT_TRUE(buttons(false, false, false));  // the kind itself is read-only
    selectEntries({"a"});
    EXPECT_TRUE(buttons(true, true, true));
    w.list()->clearSelection();
    EXPECT_TRUE(buttons(false, false, false));
    // Clearing the selection has to reset this flag as well as grey the buttons.
    EXPECT_EQ(w.focusFlag(), 0);

    // After a delete the list is new and nothing in it is selected.
    selectEntries({"a"});
    rec_.answerYesNo(true);
    w.deleteButton()->click();
    EXPECT_FALSE(fs::exists(fs::path(soils()) / "a.sol"));
    EXPECT_TRUE(buttons(false, false, false));
    // Drops the delete's question from the record, so that an empty record below speaks for the
    // next two clicks alone. click() does nothing on a disabled button.
    rec_.clear();
    w.renameButton()->click();
    w.deleteButton()->click();
    EXPECT_TRUE(rec_.empty());
}

TEST_F(MaintenanceNamesTest, ASoilSavedUnderANewNameInItsEditorIsListedAfterwards) {
    const std::string copy = soils() + "/harrow_copy.sol";
    // The chooser is static and outlives the test, and this one refers to the local copy, so the
    // previous one is put back below. No ASSERT between the two can leave the test early: the one
    // in the handler ends just the handler.
    const auto previous = CSaveCheckFileDlg::setChooser([&](const CSaveCheckFileDlg&) { return std::optional(copy); });
    CDataUtilDlg1& w = window();
    select("Soils");
    selectEntries({"harrowfield_silt_loam"});
    modals_.then([](QWidget* editor) {
        auto* soilEditor = qobject_cast<CSoildlg*>(editor);
        ASSERT_TRUE(soilEditor) << editor->metaObject()->className();
        for (QPushButton* b : soilEditor->findChildren<QPushButton*>())
            if (b->text() == "Save As") b->click();
        // Closes the editor, which lets the click on View/Edit return.
        soilEditor->reject();
    });
    w.viewEditButton()->click();
    CSaveCheckFileDlg::setChooser(previous);
    EXPECT_TRUE(fs::exists(copy));
    const auto texts = listTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "harrow_copy"), texts.end());
    // The entry chosen is selected again, so the buttons act on it.
    ASSERT_EQ(w.list()->selectedItems().size(), 1);
    EXPECT_EQ(w.list()->selectedItems().front()->text(0), "harrowfield_silt_loam");
    EXPECT_TRUE(buttons(true, true, true));
}

}  // namespace
