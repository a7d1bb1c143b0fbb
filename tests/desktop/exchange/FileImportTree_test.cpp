/*
 * Checks which folders and files the import tree offers for a mask, and in what order. Each test
 * builds a temporary folder, has FileImportTree::build read it, and compares the result as
 * indented text, or walks the items directly. The rules differ by mask, so the same folder is
 * often listed with several of them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/desktop/exchange/FileImportTestSupport.h"
#include "desktop/exchange/FileImportTree.h"

namespace {

using file_import_test::DataFolder;
using file_import_test::outline;

// An empty result becomes a fixed text, so a failed build shows up as a readable mismatch and the
// optional is not dereferenced.
std::string listed(const DataFolder& data, const std::string& mask) {
    const auto top = FileImportTree::build(data.folder(), mask);
    return top ? outline(*top) : std::string("(none)");
}

}  // namespace

TEST(FileImportTree, FoldersComeFirstAndOnlyTheMasksOwnExtensionIsListed) {
    // Lower-case a before B shows sorting that ignores letter case. Names starting with a dot are
    // left out, files and folders alike, while the empty folder z stays.
    const DataFolder data{"a.sol", "B.SOL", "c.sol2", "z/", "Archive/in.sol", ".hidden.sol", ".cache/"};
    EXPECT_EQ(listed(data, "*.sol"), "soils/\n"
                                     "  Archive/\n"
                                     "    in\n"
                                     "  z/\n"
                                     "  a\n"
                                     "  B\n");
}

TEST(FileImportTree, ScratchFilesAndTheWatershedsFolderAreLeftOutByKind) {
    const DataFolder data{"TMPOUT.cli", "Tmpout2.cli", "tmpout.slp", "temporary.slp", "kept.cli", "Watersheds/w.prj", "p.prj"};
    struct Case {
        const char* mask;
        const char* outline;
    };
    // tmpout2 is scratch for climates, tmpout.slp stays for slopes while temporary.slp goes, and
    // Watersheds vanishes for projects although it holds a .prj file. For slopes the same folder
    // is listed, with nothing beneath it.
    for (const Case& c : {Case{"*.cli", "soils/\n  kept\n"},
                          Case{"*.slp", "soils/\n  Watersheds/\n  tmpout\n"},
                          Case{"*.prj", "soils/\n  p\n"}})
        EXPECT_EQ(listed(data, c.mask), c.outline) << c.mask;
}

TEST(FileImportTree, AClimateListOffersOnlyFoldersThatHoldClimates) {
    // The generator's folder holds its programs, help and stations beside the climates.
    const DataFolder data{"pluvex/a.cli", "pluvex/tmpout.cli", "pluvex/stapick_help/index.html", "pluvex/Indiana/s.par",
                          "maps/us.jpg", "old/deeper/b.CLI", "scratch/tmpout.cli", "scratch/tmpout2.cli", "empty/", "c.cli"};
    // A folder stays if a climate lies at any depth, as b.CLI does under old/deeper. scratch holds
    // nothing but scratch files, so it counts as having none and is dropped along with maps and
    // empty.
    EXPECT_EQ(listed(data, "*.cli"), "soils/\n"
                                     "  old/\n"
                                     "    deeper/\n"
                                     "      b\n"
                                     "  pluvex/\n"
                                     "    a\n"
                                     "  c\n");
    // Other kinds keep every folder.
    EXPECT_EQ(listed(data, "*.par"), "soils/\n  empty/\n  maps/\n  old/\n    deeper/\n  pluvex/\n    Indiana/\n"
                                     "      s\n    stapick_help/\n  scratch/\n");
}

TEST(FileImportTree, EveryRealEntryIsListedEvenTheFirst) {
    // A folder of one file: a listing that skipped its first entry as "." showed nothing.
    const DataFolder data{"only.sol", "sub/one.sol"};
    EXPECT_EQ(listed(data, "*.sol"), "soils/\n  sub/\n    one\n  only\n");
}

TEST(FileImportTree, TheFolderIsShownTheSameWithOrWithoutItsTrailingSeparator) {
    const DataFolder data{"a.sol"};
    const auto plain = FileImportTree::build(data.folder(), "*.sol");
    const auto slashed = FileImportTree::build(data.folder() + "/", "*.sol");
    ASSERT_TRUE(plain && slashed);
    EXPECT_EQ(outline(*slashed), outline(*plain));
    // An empty folder path gives no tree at all, not an empty one.
    EXPECT_FALSE(FileImportTree::build("", "*.sol"));
    // A path that is no folder is one file item.
    const auto file = FileImportTree::build(data.folder() + "/a.sol", "*.sol");
    ASSERT_TRUE(file);
    EXPECT_FALSE(file->isFolder);
    EXPECT_TRUE(file->children.empty());
}

TEST(FileImportTree, AFolderLinkedBackUpIsNotEnteredAgain) {
    const DataFolder data{"a/x.sol"};
    // The link points back to the top folder, so following it would descend without end. It is
    // listed as a folder with no children.
    std::filesystem::create_directory_symlink(data.root(), data.root() / "a" / "loop");
    EXPECT_EQ(listed(data, "*.sol"), "soils/\n  a/\n    loop/\n    x\n");
}

TEST(FileImportTree, TheChosenFileKeepsItsSubfoldersAndItsStoredName) {
    const DataFolder data{"a/b/x.sol", "a/b/Y.SOL"};
    const auto top = FileImportTree::build(data.folder(), "*.sol");
    ASSERT_TRUE(top);
    // These references point into the tree held by top, which must stay alive while they are used.
    const FileImportItem& a = top->children.at(0);
    const FileImportItem& b = a.children.at(0);
    // The chain runs from the top item down to the file, yet the top folder's name is not part of
    // the result. The extension, which the listing hides, is back in the path.
    EXPECT_EQ(FileImportTree::chosenFile({&*top, &a, &b, &b.children.at(0)}), "a/b/x.sol");
    // The name as stored, so the path names the file on a system that minds letter case.
    EXPECT_EQ(FileImportTree::chosenFile({&*top, &a, &b, &b.children.at(1)}), "a/b/Y.SOL");
}
