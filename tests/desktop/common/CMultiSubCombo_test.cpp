/*
 * Runs the folder-tree combo box over a sample data folder and checks its rows, indentation,
 * selection and entry records. The fixture fills in the pattern and folder, and each test calls
 * fill() itself before looking at rows. Opening or closing a folder changes the row numbers, so
 * the tests look rows up by name through indexOf() instead of keeping an index.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>

#include <filesystem>
#include <vector>

#include "desktop/common/CMultiSubCombo.h"
#include "support/TestSupport.h"
#include "tests/desktop/common/DesktopTestApp.h"
#include "tests/desktop/common/MultiSubTestFolder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;
using testing_support::writeText;

class CMultiSubComboTest : public desktop_testing::QtTest {
protected:
    void SetUp() override {
        // Saved before the combo is touched: TearDown() goes back to this directory, and the first
        // test compares against it to show that listing leaves the process where it was.
        previous_ = fs::current_path();
        combo.setPattern("*.rot");
        combo.setFolder(desktop_testing::writeMultiSubFolder(dir / "data"));
    }
    void TearDown() override { fs::current_path(previous_); }

    // Dereferences the record of every row, so it can be used only while all rows have one, not
    // after freeItems() or once an item without a record has been inserted.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (int i = 0; i < combo.count(); ++i) out.push_back(combo.entry(i)->name);
        return out;
    }
    // Gives -1 for a name that is not listed, which is also how a test checks that a collapsed
    // folder's file is gone.
    int indexOf(const std::string& name) const {
        for (int i = 0; i < combo.count(); ++i)
            if (combo.entry(i)->name == name) return i;
        return -1;
    }
    // The leftmost painted column of an entry, drawn by the list's delegate.
    int leftmostInk(int index) const {
        // The row is painted on pure white and scanned column by column, so the first pixel that
        // is not white gives the left edge. The result is -1 if nothing was painted.
        QImage image(200, CMultiSubCombo::kItemHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        combo.view()->itemDelegate()->paint(&p, option, combo.model()->index(index, 0));
        p.end();
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixel(x, y) != qRgb(255, 255, 255)) return x;
        return -1;
    }

    TempDir dir;
    CMultiSubCombo combo;
    fs::path previous_;
};

// The order, levels and folder states of the rows are the tree's (MultiSubTree_test).
TEST_F(CMultiSubComboTest, TheListShowsTheTreesRowsIndentedByLevel) {
    ASSERT_TRUE(combo.fill());
    combo.expandFolder(indexOf("AB"));
    combo.expandFolder(indexOf("A"));
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "A/deep", "A/x", "AB", "AB/y", "arch", "b", "c", "z"}));
    ASSERT_EQ(combo.count(), combo.tree().rowCount());
    for (int i = 0; i < combo.count(); ++i)
        EXPECT_EQ(combo.itemText(i).toStdString(), combo.entry(i)->shownName()) << i;
    // A/x lies one folder down and c at the top, so their left edges differ by exactly one indent.
    EXPECT_EQ(leftmostInk(indexOf("A/x")) - leftmostInk(indexOf("c")), CMultiSubCombo::kIndent);

    combo.expandFolder(indexOf("A/deep"));
    EXPECT_EQ(combo.entry(indexOf("A/deep/g"))->level, 2);
    // Closing A also takes away the rows of A/deep, which was still open beneath it.
    combo.collapseFolder(indexOf("A"));
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "AB", "AB/y", "arch", "b", "c", "z"}));
    EXPECT_EQ(combo.count(), combo.tree().rowCount());
    // Listing never moves the process to the data folder.
    EXPECT_EQ(fs::current_path(), previous_);
}

TEST_F(CMultiSubComboTest, ChoosingAFolderTogglesItAndAFileIsTheAnswer) {
    combo.fill();
    combo.setCurrentIndex(indexOf("A"));
    EXPECT_FALSE(combo.onSelect());
    EXPECT_TRUE(combo.entry(indexOf("A"))->expanded);
    EXPECT_EQ(combo.currentIndex(), indexOf("A"));
    // The second choice closes A again, so A/x has no row afterwards.
    EXPECT_FALSE(combo.onSelect());
    EXPECT_EQ(indexOf("A/x"), -1);
    combo.setCurrentIndex(indexOf("c"));
    EXPECT_TRUE(combo.onSelect());
}

TEST_F(CMultiSubComboTest, SelectFileOpensThePathOrReportsWhatIsMissing) {
    combo.fill();
    combo.setCurrentIndex(indexOf("z"));
    EXPECT_EQ(combo.selectFile("missing\\f"), -1);
    EXPECT_EQ(combo.currentIndex(), indexOf("z"));

    // The path differs in case and uses backslashes, yet finds A/deep/f; both closed folders on
    // the way are opened, as the file has no row otherwise.
    const int f = combo.selectFile("a\\DEEP\\f");
    ASSERT_GT(f, 0);
    EXPECT_EQ(combo.entry(f)->name, "A/deep/f");
    EXPECT_EQ(combo.currentIndex(), f);

    // A plain name that isn't listed selects row 0, whereas the missing folder path above gave -1
    // and left the selection alone.
    EXPECT_EQ(combo.selectFile("not-listed"), 0);
    EXPECT_EQ(combo.currentIndex(), 0);
}

TEST_F(CMultiSubComboTest, FreedEntriesHaveNoRecordAndLongNamesWidenTheList) {
    writeText(dir / "data" / (std::string(60, 'n') + ".rot"), "");
    combo.fill();
    EXPECT_GT(combo.dropDownWidth(), 100);
    combo.freeItems();
    EXPECT_EQ(combo.entry(0), std::nullopt);
    combo.clear();
    EXPECT_EQ(combo.entry(0), std::nullopt);

    // After the owner emptied the list it fills again; an item of the owner's own has no record.
    combo.fill();
    // The inserted row pushes the tree's first entry from 0 to 1, and records must follow that
    // shift.
    combo.insertItem(0, "(none)");
    EXPECT_EQ(combo.entry(0), std::nullopt);
    EXPECT_EQ(combo.entry(1)->name, "A");
    EXPECT_EQ(combo.count(), combo.tree().rowCount());
}

}  // namespace
