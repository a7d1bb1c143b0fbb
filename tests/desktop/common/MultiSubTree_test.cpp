/*
 * Checks a folder tree that is kept as one flat list of rows, where opening a folder inserts its
 * contents below it and closing it takes them out again. The pattern and the folder are set first,
 * then fill lists the top level, and only after that can rows be opened, chosen or located. The
 * tree reports each change to a listener, and ShownList replays those reports into a list of its
 * own. Comparing that list with the tree's rows shows whether a view that follows the reports
 * would stay in step.
 */
#include "desktop/common/MultiSubTree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "support/TestSupport.h"
#include "tests/desktop/common/MultiSubTestFolder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;
using testing_support::writeText;

// Keeps a list of shown names as a view following the tree's changes would.
class ShownList : public MultiSubTree::Listener {
public:
    // The row may equal the current size, which appends. Each row number counts the rows already
    // shown, so the reports have to be replayed in the order they come.
    void rowInserted(int row, const MultiSubEntry& entry) override {
        rows.insert(rows.begin() + row, entry.name);
    }
    void rowRemoved(int row) override { rows.erase(rows.begin() + row); }
    // Only the row number is kept, because a change such as closing a folder leaves the row's name
    // as it is.
    void rowChanged(int row) override { changed.push_back(row); }
    int averageCharWidth() const override { return charWidth; }

    std::vector<std::string> rows;
    std::vector<int> changed;
    // A fixed width makes the expected drop-down widths plain arithmetic, without a real font.
    int charWidth = 7;
};

class MultiSubTreeTest : public testing::Test {
protected:
    // Stops short of fill, so a test can still add files or set another pattern and folder before
    // the first listing.
    void SetUp() override {
        tree.setPattern("*.rot");
        tree.setFolder(desktop_testing::writeMultiSubFolder(dir / "data"));
    }

    // The names of the rows, checked against what the listener was told.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        // A row that belongs to the owner has no entry and is written as "-", the same mark the
        // owner's rows get in ShownList.
        for (int i = 0; i < tree.rowCount(); ++i) out.push_back(tree.entry(i) ? tree.entry(i)->name : "-");
        EXPECT_EQ(out.size(), shown.rows.size());
        return out;
    }
    // Takes the whole path below the folder, without the extension. Opening or closing a folder
    // moves the rows after it, so tests look a row up again rather than keep its number.
    int rowOf(const std::string& name) const {
        for (int i = 0; i < tree.rowCount(); ++i)
            if (tree.entry(i) && tree.entry(i)->name == name) return i;
        return -1;
    }

    TempDir dir;
    ShownList shown;
    // Declared after shown, whose address it takes, so it is also destroyed before it.
    MultiSubTree tree{&shown};
    // Taken when the fixture is constructed, before any listing could change the current
    // directory.
    const fs::path startDir = fs::current_path();
};

TEST_F(MultiSubTreeTest, ListsFoldersThenFilesInCaseInsensitiveOrderWithoutChangingTheCurrentDirectory) {
    ASSERT_TRUE(tree.fill());
    // Hidden names never show; the folder "arch.old" loses its ending like a file.
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "AB", "arch", "b", "c", "z"}));
    EXPECT_EQ(shown.rows, names());
    EXPECT_TRUE(tree.entry(0)->isFolder);
    EXPECT_TRUE(tree.entry(3)->isFolder);
    EXPECT_FALSE(tree.entry(4)->isFolder);
    EXPECT_EQ(tree.entry(4)->level, 0);
    EXPECT_EQ(fs::current_path(), startDir);
}

TEST_F(MultiSubTreeTest, OpeningAndClosingFoldersKeepsTheTreeInPlace) {
    tree.fill();
    tree.expandFolder(rowOf("AB"));
    // AB is open already: the two rows inserted under A move it from row 1 to row 3, and AB/y has
    // to move along with it.
    tree.expandFolder(rowOf("A"));
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "A/deep", "A/x", "AB", "AB/y", "arch", "b", "c", "z"}));
    EXPECT_EQ(shown.rows, names());
    EXPECT_EQ(tree.entry(rowOf("A/x"))->level, 1);
    EXPECT_EQ(tree.entry(rowOf("A/x"))->shownName(), "x");

    tree.expandFolder(rowOf("A/deep"));
    EXPECT_EQ(tree.entry(rowOf("A/deep/g"))->level, 2);
    // A file is opened by its own name: the extension keeps its letter case; a folder has none.
    EXPECT_EQ(tree.entry(rowOf("A/deep/g"))->fileName(), "A/deep/g.ROT");
    EXPECT_EQ(tree.entry(rowOf("A/deep/f"))->fileName(), "A/deep/f.rot");
    EXPECT_EQ(tree.entry(rowOf("A/deep"))->fileName(), "A/deep");
    EXPECT_EQ(fs::current_path(), startDir);
    // Drops the reports made while opening, so that only those of the closing are compared below.
    shown.changed.clear();
    // Closing A takes out everything below it, the rows of the still open A/deep included: 11 rows
    // become 7. AB stays open.
    tree.collapseFolder(rowOf("A"));
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "AB", "AB/y", "arch", "b", "c", "z"}));
    EXPECT_EQ(shown.rows, names());
    EXPECT_FALSE(tree.entry(0)->expanded);
    EXPECT_EQ(shown.changed, std::vector<int>{0});
}

TEST_F(MultiSubTreeTest, AClimateListOffersOnlyClimatesAndTheFoldersHoldingThem) {
    // The generator's folder holds its programs, help and stations beside the climates.
    const fs::path data = dir / "climates";
    for (const char* f : {"pluvex/a.cli", "pluvex/tmpout.cli", "pluvex/tmpout2.cli", "pluvex/stapick_help/index.html", "pluvex/pluvex",
                          "pluvex/Indiana/s.par", "maps/us.jpg", "old/deeper/b.CLI", "TMPOUT.cli", "c.cli"})
        writeText(data / f, "");
    fs::create_directories(data / "empty");
    // A link back up without a climate on the way ends the search.
    fs::create_directory_symlink(data / "maps", data / "maps" / "again");
    tree.setPattern("*.cli");
    tree.setFolder(data.string() + "/");
    tree.fill();
    tree.expandFolder(rowOf("pluvex"));
    tree.expandFolder(rowOf("old"));
    // "old" stays for the b.CLI two levels down, while "maps" and "empty" hold no climate and go.
    // The tmpout files are left out in either letter case.
    EXPECT_EQ(names(), (std::vector<std::string>{"old", "old/deeper", "pluvex", "pluvex/a", "c"}));
    // Other kinds keep every folder.
    MultiSubTree rotations;
    rotations.setPattern("*.rot");
    rotations.setFolder(data.string() + "/");
    rotations.fill();
    // The four folders empty, maps, old and pluvex; no file here matches *.rot.
    EXPECT_EQ(rotations.rowCount(), 4);
}

// A scratch channel profile left in a slopes folder is no slope of the user's; the
// channel editor's list has its own entry of that name for the channel's profile.
TEST_F(MultiSubTreeTest, ASlopeListLeavesOutTheScratchChannelProfile) {
    const fs::path data = dir / "slopes";
    for (const char* f : {"convex.slp", "Temporary.SLP", "temporary.sl_", "sub/a.slp"})
        writeText(data / f, "");
    for (const bool channelEditor : {false, true}) {
        SCOPED_TRACE(channelEditor);
        MultiSubTree slopes;
        slopes.setPattern("*.slp");
        slopes.setFolder(data.string() + "/");
        slopes.setListsScratchSlope(channelEditor);
        slopes.fill();
        std::vector<std::string> listed;
        for (int i = 0; i < slopes.rowCount(); ++i) listed.push_back(slopes.entry(i)->fileName());
        // The channel editor's entry reads "temporary.slp" although the file on disk is
        // "Temporary.SLP", and it appears once, not twice. "temporary.sl_" does not match the
        // pattern.
        EXPECT_EQ(listed, channelEditor ? (std::vector<std::string>{"sub", "convex.slp", "temporary.slp"})
                                        : (std::vector<std::string>{"sub", "convex.slp"}));
    }
}

TEST_F(MultiSubTreeTest, ChoosingAFolderTogglesItAndAFileIsTheAnswer) {
    tree.fill();
    EXPECT_EQ(tree.choose(rowOf("A")), MultiSubTree::Choice::Folder);
    EXPECT_TRUE(tree.entry(rowOf("A"))->expanded);
    EXPECT_NE(rowOf("A/x"), -1);
    EXPECT_EQ(tree.choose(rowOf("A")), MultiSubTree::Choice::Folder);
    EXPECT_EQ(rowOf("A/x"), -1);
    EXPECT_EQ(tree.choose(rowOf("c")), MultiSubTree::Choice::File);
    // Rows just outside the list at both ends are answered with None.
    EXPECT_EQ(tree.choose(-1), MultiSubTree::Choice::None);
    EXPECT_EQ(tree.choose(tree.rowCount()), MultiSubTree::Choice::None);
}

TEST_F(MultiSubTreeTest, LocatingAFileOpensThePathOrSaysWhatIsMissing) {
    tree.fill();
    // A folder missing on the way gives -1, whereas a file missing from a folder that exists gives
    // 0, as at the end of this test.
    EXPECT_EQ(tree.locateFile("missing\\f"), -1);
    // Backslashes separate folders here and letter case is ignored. A is row 0, A/deep opens at
    // row 1 and the file lands at row 2.
    const int f = tree.locateFile("a\\DEEP\\f");
    ASSERT_GT(f, 0);
    EXPECT_EQ(tree.entry(f)->name, "A/deep/f");
    EXPECT_TRUE(tree.entry(rowOf("A"))->expanded);
    EXPECT_TRUE(tree.entry(rowOf("A/deep"))->expanded);
    EXPECT_EQ(tree.locateFile("not-listed"), 0);
}

TEST_F(MultiSubTreeTest, FirstFileIsFoundInsideTheFirstFolderHoldingOne) {
    // Starts with some text to show that the search overwrites the name, even with nothing when it
    // finds no file.
    std::string name = "stale";
    tree.fill();
    // A file at the top wins over those inside folders, although the folder A comes first and
    // holds some.
    EXPECT_EQ(tree.findFirstFile(name), rowOf("c"));
    EXPECT_EQ(name, "c");

    TempDir only;
    fs::create_directories(only / "e1");
    writeText(only / "e2" / "q.rot", "");
    MultiSubTree folders;
    folders.setPattern("*.rot");
    folders.setFolder(only.str());
    folders.fill();
    const int q = folders.findFirstFile(name);
    // e1 is row 0 and e2 row 1; opening e2 puts its file at row 2.
    ASSERT_EQ(q, 2);
    EXPECT_EQ(name, "e2/q");
    EXPECT_FALSE(folders.entry(0)->expanded);  // the empty folder closed again

    TempDir empty;
    MultiSubTree none;
    none.setFolder(empty.str());
    none.setPattern("*.rot");
    none.fill();
    EXPECT_EQ(none.findFirstFile(name), -1);
    EXPECT_EQ(name, "");
}

TEST_F(MultiSubTreeTest, RowsWithoutAnEntryKeepTheOthersInPlace) {
    tree.fill();
    // The owner's own rows after "A".
    shown.rows.insert(shown.rows.begin() + 1, 2, "-");
    // The owner puts in its own rows, so the tree sends no report for them and has to be told
    // where and how many. From then on its row numbers count them: AB moves from 1 to 3.
    tree.ownerInserted(1, 2);
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "-", "-", "AB", "arch", "b", "c", "z"}));
    tree.expandFolder(rowOf("AB"));
    EXPECT_EQ(rowOf("AB/y"), rowOf("AB") + 1);
    shown.rows.erase(shown.rows.begin() + 1, shown.rows.begin() + 3);
    tree.ownerRemoved(1, 2);
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "AB", "AB/y", "arch", "b", "c", "z"}));
    EXPECT_EQ(shown.rows, names());
    tree.forget();
    // forget drops the entries but not the rows, which the owner still shows; only ownerReset
    // changes the count.
    EXPECT_EQ(tree.rowCount(), 7);
    EXPECT_EQ(tree.entry(0), std::nullopt);
    EXPECT_EQ(tree.choose(0), MultiSubTree::Choice::None);
    tree.ownerReset(0);
    EXPECT_EQ(tree.rowCount(), 0);
}

TEST_F(MultiSubTreeTest, LongNamesWidenTheDropDownByTheFontsCharacters) {
    writeText(dir / "data" / (std::string(60, 'n') + ".rot"), "");
    tree.fill();
    // 60 characters of 7 and 52 more make 472.
    EXPECT_EQ(tree.dropDownWidth(), 60 * shown.charWidth + 52);
    // A second level widens for its names as deep as their parent.
    writeText(dir / "data" / "A" / "deep" / (std::string(70, 'm') + ".rot"), "");
    tree.expandFolder(rowOf("A"));
    tree.expandFolder(rowOf("A/deep"));
    // Only the 70 characters of the shown name count, not the "A/deep/" before them, and level 2
    // adds a single indent: 542 + kIndent.
    EXPECT_EQ(tree.dropDownWidth(), 70 * shown.charWidth + 52 + MultiSubTree::kIndent);
}

TEST(MultiSubTreeKeys, SeparatorsSortBeforeEveryCharacterAndCaseIsIgnored) {
    struct Case {
        const char* a;
        const char* b;
        bool less;
    };
    // "0A" comes before "0A/", so a folder precedes its contents, and "0A/1x" comes before "0A1",
    // so the contents precede the next longer name. Keys that differ only in case are not less
    // than each other, and the leading digit outranks the rest.
    const Case cases[] = {{"0A/1x", "0A1", true}, {"0a", "0B", true}, {"0B", "0a", false},
                          {"0A", "0a", false},    {"0A", "0A/", true}, {"1z", "0z", false}};
    for (const Case& c : cases) EXPECT_EQ(MultiSubTree::keyLess(c.a, c.b), c.less) << c.a << " " << c.b;
}

}  // namespace
