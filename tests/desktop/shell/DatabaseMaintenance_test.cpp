// The maintenance window's tree and lists, and its Delete and Rename of
// files, folders and records.
#include <QMenu>
#include <regex>

#include "engine/config/records/CropDB.h"
#include "engine/config/records/ResidueDB.h"
#include "platform/core/Files.h"
#include "tests/desktop/shell/DatabaseMaintenanceSupport.h"

namespace {

using maintenance_testing::MaintenanceTest;
namespace fs = std::filesystem;

// Top-level texts in tree order; the comparison below therefore checks the order of the kinds too.
std::vector<std::string> topTexts(QTreeWidget* tree) {
    std::vector<std::string> texts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) texts.push_back(tree->topLevelItem(i)->text(0).toStdString());
    return texts;
}

bool contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

TEST_F(MaintenanceTest, TreeShowsEveryKindAndOnlyFoldersThatHoldTheirFiles) {
    // This folder holds both a watershed project and a plain one. It is expected under Watershed
    // Projects only, not under Projects, and its list shows just "w".
    touch(fs::path(projects()) / "Watersheds" / "w.prw");
    touch(fs::path(projects()) / "Watersheds" / "h.prj");
    touch(fs::path(projects()) / "outer" / "inner" / "deep.prj");  // only deeper: neither shown
    // Holds a set but no project, so it belongs under Project Sets and must be missing under
    // Projects.
    touch(fs::path(projects()) / "sets" / "s.prs");
    // A folder whose name starts with a dot is left out although it holds a project.
    touch(fs::path(projects()) / ".hidden" / "h.prj");
    touch(fs::path(soils()) / "x" / "a.sol");

    // The first call builds the window, so all files above have to exist by now.
    CDataUtilDlg1& w = window();
    EXPECT_EQ(topTexts(w.tree()),
              (std::vector<std::string>{"Projects", "Project Sets", "Watersheds", "Climates", "Soils", "Managements",
                                        "Slopes", "Operations", "Plants", "Initial Conditions", "Residue Management",
                                        "Grazing", "Irrigation", "Contouring", "Drainage"}));
    EXPECT_EQ(childTexts(item("Watersheds")),
              (std::vector<std::string>{"Watershed Projects", "Channels", "Impoundments"}));
    EXPECT_EQ(childTexts(item("Residue Management")),
              (std::vector<std::string>{"Add Residue", "Remove Residue", "Range Herbicide", "Range Burning"}));
    EXPECT_EQ(childTexts(item("Irrigation")), (std::vector<std::string>{"Schedules", "Daily Events"}));

    // "opsbank" is part of the sample installation; none of the folders made above may join it
    // here.
    EXPECT_EQ(childTexts(item("Projects")), std::vector<std::string>{"opsbank"});
    EXPECT_EQ(childTexts(item("Project Sets")), std::vector<std::string>{"sets"});
    EXPECT_EQ(childTexts(item("Watershed Projects")), std::vector<std::string>{"Watersheds"});
    EXPECT_EQ(childTexts(item("Soils")), std::vector<std::string>{"x"});

    // It opens on the projects, which the list shows with their times.
    EXPECT_EQ(w.tree()->currentItem(), item("Projects"));
    EXPECT_EQ(w.list()->headerItem()->text(0), "Projects");
    EXPECT_EQ(w.list()->headerItem()->text(1), "Date/Time");
    EXPECT_TRUE(contains(listTexts(), "default"));
    // Three blanks stand between date and time, as in "03/07/2024   09:05". Only the shape is
    // checked, not which of the first two numbers is the day.
    const std::regex time(R"(\d\d/\d\d/\d{4}   \d\d:\d\d)");
    EXPECT_TRUE(std::regex_match(w.list()->topLevelItem(0)->text(1).toStdString(), time));
    // Top-level kinds can't be renamed or deleted.
    EXPECT_FALSE(w.renameButton()->isEnabled());
    EXPECT_FALSE(w.deleteButton()->isEnabled());
    // View/Edit needs a selected list entry, and none is selected when the window opens.
    EXPECT_FALSE(w.viewEditButton()->isEnabled());
    grab("database-maintenance");

    select("Watershed Projects", "Watersheds");
    EXPECT_EQ(listTexts(), std::vector<std::string>{"w"});
    // A folder below a kind can be renamed, in contrast to the kind itself.
    EXPECT_TRUE(w.renameButton()->isEnabled());

    // This item only groups other kinds, so its list is empty, while heading and getKind still
    // follow the selection.
    select("Plants");
    EXPECT_TRUE(listTexts().empty());
    EXPECT_EQ(w.list()->headerItem()->text(0), "Plants");
    EXPECT_EQ(w.getKind(), "Plants");
}

TEST_F(MaintenanceTest, RecordListsMarkLockedRecordsAndTakeTheKindsFilter) {
    CropDB* crops = gDatabaseManager->getCropDB();
    // The copy is not locked and is listed plainly; the record it was taken from keeps its "*".
    crops->copyRecordFrom(*crops, *crops->firstRecordName(), "My corn");
    select("Cropland Plants");
    const auto texts = listTexts();
    EXPECT_EQ(window().list()->headerItem()->text(0), "Cropland Plants");
    EXPECT_TRUE(contains(texts, "My corn"));
    EXPECT_TRUE(contains(texts, *crops->firstRecordName() + "*"));

    select("Range Herbicide");
    EXPECT_EQ(window().list()->headerItem()->text(0), "Range Hebicide");
    ResidueDB* residue = gDatabaseManager->getResidueDB();
    // These are the values of getKind, and they also index the table of tree texts below, where 0,
    // 3 and 4 are blank. Kind 5, for example, selects "Range Herbicide".
    for (const int kind : {1, 2, 5, 6}) {
        std::vector<std::string> expected;
        for (DatabaseRecord* r = residue->firstRecord(); r; r = residue->nextRecord())
            if (static_cast<ResidueRecord*>(r)->getKind() == kind) expected.push_back(r->getName() + "*");
        // Both sides are sorted because the order of the list is not what is tested here.
        std::sort(expected.begin(), expected.end());
        const char* kinds[] = {"", "Add Residue", "Remove Residue", "", "", "Range Herbicide", "Range Burning"};
        select(kinds[kind]);
        auto shown = listTexts();
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, expected) << kinds[kind];
    }
}

TEST_F(MaintenanceTest, ListSelectionDecidesWhatTheButtonsAndMenuOffer) {
    touch(fs::path(projects()) / "b.prj");
    touch(fs::path(projects()) / "ro.prj");
    // The file has to be read-only before window() first reads the folder, or it would be listed
    // without its "*".
    ASSERT_TRUE(trov::makeReadOnly(fs::path(projects()) / "ro.prj"));
    CDataUtilDlg1& w = window();
    EXPECT_TRUE(contains(listTexts(), "ro*"));

    struct Case {
        std::vector<std::string> selected;
        bool viewEdit, rename, remove;
    };
    // View/Edit and Rename want exactly one entry, Delete takes several. A read-only entry can
    // still be viewed, but a single one in the selection blocks Delete for all: "b" with "ro*"
    // offers nothing.
    for (const Case& c : {Case{{"b"}, true, true, true}, Case{{"b", "default"}, false, false, true},
                          Case{{"ro*"}, true, false, false}, Case{{"b", "ro*"}, false, false, false}}) {
        selectEntries(c.selected);
        // 0 means that the commands act on the list; selecting a folder in the tree makes it 1.
        EXPECT_EQ(w.focusFlag(), 0);
        EXPECT_EQ(w.viewEditButton()->isEnabled(), c.viewEdit) << c.selected.size();
        EXPECT_EQ(w.renameButton()->isEnabled(), c.rename) << c.selected.back();
        EXPECT_EQ(w.deleteButton()->isEnabled(), c.remove) << c.selected.back();
    }

    // The menu on an entry follows the same rules; off every entry nothing changes.
    selectEntries({"b", "default"});
    QTreeWidgetItem* b = w.list()->findItems("b", Qt::MatchExactly).front();
    // visualItemRect is in viewport coordinates, so its centre is a point on the entry "b".
    auto menu = w.prepareContextMenu(w.list(), w.list()->visualItemRect(b).center());
    ASSERT_NE(menu, nullptr);
    const auto actions = menu->actions();
    // Rename, the delete action, a separator and the view action. With two entries selected just
    // the second is enabled, as in the table's second case.
    ASSERT_EQ(actions.size(), 4);
    EXPECT_EQ(actions[0]->text(), "Rename");
    EXPECT_FALSE(actions[0]->isEnabled());
    EXPECT_TRUE(actions[1]->isEnabled());
    EXPECT_TRUE(actions[2]->isSeparator());
    EXPECT_FALSE(actions[3]->isEnabled());
    // Two pixels above the lower edge is below the last row as long as the rows don't fill the
    // view. No menu is made there, and the checks after it show that selection and buttons stay as
    // they were.
    EXPECT_EQ(w.prepareContextMenu(w.list(), QPoint(5, w.list()->viewport()->height() - 2)), nullptr);
    EXPECT_EQ(w.prepareContextMenu(w.tree(), QPoint(5, w.tree()->viewport()->height() - 2)), nullptr);
    EXPECT_FALSE(w.renameButton()->isEnabled());
    EXPECT_TRUE(w.deleteButton()->isEnabled());
    EXPECT_EQ(w.focusFlag(), 0);
}

TEST_F(MaintenanceTest, DeletingFilesAsksOnceAndReportsEachFailure) {
    for (const char* name : {"a", "b", "c"}) touch(fs::path(soils()) / (std::string(name) + ".sol"));
    CDataUtilDlg1& w = window();
    select("Soils");
    selectEntries({"a", "b", "c"});

    // A No must leave every file alone, and one question covers all three entries.
    rec_.answerYesNo(false);
    w.OnDelete();
    EXPECT_TRUE(asked("Delete", "Delete 3 selected items?"));
    EXPECT_TRUE(fs::exists(fs::path(soils()) / "a.sol"));

    // The row of b stays in the list, so deleting it fails while a and c still have to go.
    fs::remove(fs::path(soils()) / "b.sol");  // gone behind the window's back
    rec_.answerYesNo(true);
    w.OnDelete();
    EXPECT_TRUE(rec_.hasError("Error", "b.sol can't be deleted!"));
    EXPECT_FALSE(fs::exists(fs::path(soils()) / "a.sol"));
    EXPECT_FALSE(fs::exists(fs::path(soils()) / "c.sol"));
    EXPECT_FALSE(contains(listTexts(), "a"));
    EXPECT_FALSE(contains(listTexts(), "c"));
    // One failure gives one message: the two files that were deleted add none.
    EXPECT_EQ(rec_.errors().size(), 1u);
}

TEST_F(MaintenanceTest, DeletingAFolderRemovesItFromDiskAndBothProjectTrees) {
    const fs::path x = fs::path(projects()) / "x";
    // With a project and a set in it, x appears in both trees, which is what the mirror checks
    // below depend on.
    touch(x / "a.prj");
    touch(x / "a.prs");
    // Gives p a sub-folder that is shown under Project Sets, so p has a child item there.
    touch(fs::path(projects()) / "p" / "q" / "q.prs");
    touch(fs::path(projects()) / "p" / "p.prs");
    CDataUtilDlg1& w = window();
    ASSERT_NE(item("Projects", "x"), nullptr);

    // Refusals: a folder with sub-folders, a folder with files of its kind.
    select("Project Sets", "p");
    // The button is enabled although the folder can't go; the refusal comes only after the click.
    EXPECT_TRUE(w.deleteButton()->isEnabled());
    w.deleteButton()->click();
    EXPECT_TRUE(rec_.hasError("Error", "Please remove the child item(s) first!"));
    // x has no child item, so this time the listed set "a" is the reason for the refusal.
    select("Project Sets", "x");
    w.OnDelete();
    EXPECT_TRUE(rec_.hasError("Error", "Please remove the list item(s) first!"));
    EXPECT_TRUE(fs::exists(x));

    // Empty it through the lists, then the folder goes.
    for (const char* kind : {"Project Sets", "Projects"}) {
        // Emptying the list does not remove the folder's item: x is still found under Project Sets
        // after both rounds.
        select(kind, "x");
        selectEntries({"a"});
        rec_.answerYesNo(true);
        w.OnDelete();
    }
    select("Project Sets", "x");
    // With the focus on the tree, Delete takes the folder rather than list entries.
    EXPECT_EQ(w.focusFlag(), 1);
    w.OnDelete();
    EXPECT_FALSE(fs::exists(x));
    EXPECT_EQ(item("Project Sets", "x"), nullptr);
    // The folder was deleted under Project Sets, but its item under Projects must go as well.
    EXPECT_EQ(item("Projects", "x"), nullptr);
    // Removing the current item must leave the tree with another one.
    EXPECT_NE(w.tree()->currentItem(), nullptr);
}

TEST_F(MaintenanceTest, AFolderThatStillHoldsOtherFilesStaysAndSaysSo) {
    const fs::path x = fs::path(projects()) / "x";
    touch(x / "a.prs");
    // A slope file is not listed under Project Sets. Once "a" is gone the list is empty, so the
    // refusal below can come only from what is still on disk.
    touch(x / "profile.slp");
    CDataUtilDlg1& w = window();
    select("Project Sets", "x");
    selectEntries({"a"});
    rec_.answerYesNo(true);
    w.OnDelete();
    select("Project Sets", "x");
    // Drops what was recorded so far, so the message checked below must come from this deletion.
    rec_.clear();
    w.OnDelete();
    EXPECT_TRUE(rec_.hasError("Error", "still holds other files"));
    EXPECT_TRUE(fs::exists(x / "profile.slp"));
    EXPECT_NE(item("Project Sets", "x"), nullptr);
}

TEST_F(MaintenanceTest, ReadOnlyFoldersOfferNoRenameOrDelete) {
    const fs::path x = fs::path(soils()) / "x";
    touch(x / "a.sol");
    // Taking the write permission from everybody is what makes the folder read-only; the file in
    // it is left unchanged.
    fs::permissions(x, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    CDataUtilDlg1& w = window();
    select("Soils", "x");
    EXPECT_FALSE(w.renameButton()->isEnabled());
    EXPECT_FALSE(w.deleteButton()->isEnabled());
    auto menu = w.prepareContextMenu(w.tree(), w.tree()->visualItemRect(item("Soils", "x")).center());
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->actions()[0]->isEnabled());
    EXPECT_FALSE(menu->actions()[1]->isEnabled());
    // On POSIX systems the entries of a directory can't be removed without write permission on it,
    // so the owner gets it back.
    fs::permissions(x, fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(MaintenanceTest, RenamingFilesInPlace) {
    touch(fs::path(projects()) / "a.prj");
    touch(fs::path(projects()) / "taken.prj");
    CDataUtilDlg1& w = window();
    QTreeWidget* list = w.list();

    // The button is disabled for two entries, so OnRename is called directly to reach its own
    // check.
    selectEntries({"a", "taken"});
    w.OnRename();
    EXPECT_EQ(rec_.entries().back().caption, "Rename");
    EXPECT_EQ(rec_.entries().back().text, "Can only rename one record at a time!");

    // A trailing "*" is not part of the name on disk.
    selectEntries({"a"});
    w.renameButton()->click();
    // Typing "b*" gives b.prj, so the mark can't end up in a file name.
    ASSERT_TRUE(typeLabel(list, "b*"));
    EXPECT_TRUE(fs::exists(fs::path(projects()) / "b.prj"));
    EXPECT_FALSE(fs::exists(fs::path(projects()) / "a.prj"));

    selectEntries({"taken"});
    w.OnRename();
    // The sample already has a project of this name. The rename is refused and the entry shows its
    // old text again.
    ASSERT_TRUE(typeLabel(list, "default"));
    EXPECT_TRUE(rec_.hasError("error", "can't change this name."));
    EXPECT_TRUE(fs::exists(fs::path(projects()) / "taken.prj"));
    EXPECT_EQ(list->findItems("taken", Qt::MatchExactly).size(), 1);

    // Names that would leave the folder are refused.
    rec_.clear();
    selectEntries({"taken"});
    w.OnRename();
    // Joined to the projects folder this would name a file in its parent, which is where the check
    // below looks.
    ASSERT_TRUE(typeLabel(list, "../escaped"));
    EXPECT_TRUE(rec_.hasError("error", "can't change this name."));
    EXPECT_FALSE(fs::exists(fs::path(projects()).parent_path() / "escaped.prj"));

    // Escape leaves the name and switches editing off.
    selectEntries({"taken"});
    w.OnRename();
    ASSERT_TRUE(typeLabel(list, "other", Qt::Key_Escape));
    // value(0) gives null when nothing is found, where front() would need a non-empty list.
    QTreeWidgetItem* taken = list->findItems("taken", Qt::MatchExactly).value(0);
    ASSERT_NE(taken, nullptr);
    // An entry is editable only while it is being renamed, so the flag must be off again even
    // after Escape.
    EXPECT_FALSE(taken->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(fs::exists(fs::path(projects()) / "taken.prj"));
}

TEST_F(MaintenanceTest, RenamingAProjectFolderRenamesItsMirror) {
    touch(fs::path(projects()) / "x" / "a.prj");
    touch(fs::path(projects()) / "x" / "a.prs");
    // Makes z exist on disk, so renaming x to it has to fail.
    touch(fs::path(projects()) / "z" / "z.prj");
    CDataUtilDlg1& w = window();
    QTreeWidget* tree = w.tree();

    select("Projects", "x");
    w.OnRename();
    ASSERT_TRUE(typeLabel(tree, "z"));
    EXPECT_TRUE(rec_.hasError("error", "can't change this name."));
    EXPECT_NE(item("Projects", "x"), nullptr);
    // A refused rename must leave the mirror item alone too, not just the one that was edited.
    EXPECT_NE(item("Project Sets", "x"), nullptr);

    select("Projects", "x");
    w.OnRename();
    // One rename on disk moves both the project and the set, so the item under Project Sets has to
    // take the new name without being edited itself.
    ASSERT_TRUE(typeLabel(tree, "y"));
    EXPECT_TRUE(fs::exists(fs::path(projects()) / "y" / "a.prj"));
    EXPECT_EQ(item("Project Sets", "x"), nullptr);
    EXPECT_NE(item("Project Sets", "y"), nullptr);
    EXPECT_NE(item("Projects", "y"), nullptr);
    EXPECT_FALSE(item("Projects", "y")->flags() & Qt::ItemIsEditable);
}

TEST_F(MaintenanceTest, RecordsRenameAndDeleteThroughTheirDatabase) {
    CropDB* crops = gDatabaseManager->getCropDB();
    // Kept as a string of its own, so it doesn't depend on the returned pointer once records are
    // added.
    const std::string shipped = *crops->firstRecordName();
    crops->copyRecordFrom(*crops, shipped, "Mine");
    crops->copyRecordFrom(*crops, shipped, "Other");
    CDataUtilDlg1& w = window();
    select("Cropland Plants");

    selectEntries({"Mine"});
    w.OnRename();
    // "Other" is a record already, so the rename is refused with a warning and the list goes back
    // to "Mine".
    ASSERT_TRUE(typeLabel(w.list(), "Other"));
    EXPECT_TRUE(rec_.hasError("Warning", "A record with same name has already existed, please input a new name."));
    EXPECT_EQ(w.list()->findItems("Mine", Qt::MatchExactly).size(), 1);

    selectEntries({"Mine"});
    w.OnRename();
    ASSERT_TRUE(typeLabel(w.list(), "Renamed"));
    // The database is asked directly, since the list alone would not show that the record itself
    // was renamed.
    EXPECT_NE(crops->findRecord("Renamed"), nullptr);
    EXPECT_EQ(crops->findRecord("Mine"), nullptr);

    // A locked record among the selection is refused by its database.
    selectEntries({"Renamed", shipped + "*"});
    // One locked entry is enough to disable Delete for the whole selection, so nothing is deleted
    // at this point.
    EXPECT_FALSE(w.deleteButton()->isEnabled());
    selectEntries({"Renamed", "Other"});
    // A single Yes covers both records.
    rec_.answerYesNo(true);
    w.OnDelete();
    EXPECT_EQ(crops->findRecord("Renamed"), nullptr);
    EXPECT_EQ(crops->findRecord("Other"), nullptr);
    // Deleting the copies must not touch the record they were made from.
    EXPECT_NE(crops->findRecord(shipped), nullptr);
    EXPECT_FALSE(contains(listTexts(), "Other"));
}

}  // namespace
