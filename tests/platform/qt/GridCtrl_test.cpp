#include "platform/qt/GridCtrl.h"

#include <gtest/gtest.h>

#include <QComboBox>

#include "platform/qt/QtTestSupport.h"

using trov::qt::GridCtrl;

namespace {

class GridCtrlTest : public ::testing::Test, public qt_testing::WithApplication {
protected:
    void SetUp() override {
        qt_testing::application();
        grid.setRowCount(4);
        grid.setColumnCount(3);
        grid.setFixedRowCount(1);
        grid.setFixedColumnCount(1);
    }
    GridCtrl grid;
};

}  // namespace

TEST_F(GridCtrlTest, FixedCellsCountInTheIndexesAndAreNeverEditable) {
    EXPECT_TRUE(grid.setItemText(0, 1, "Header"));
    EXPECT_EQ(grid.getItemText(0, 1), "Header");
    EXPECT_TRUE(grid.isItemReadOnly(0, 1));
    EXPECT_TRUE(grid.isItemReadOnly(2, 0));
    EXPECT_FALSE(grid.isItemReadOnly(1, 1));
    grid.setEditable(false);
    EXPECT_TRUE(grid.isItemReadOnly(1, 1));
    grid.setEditable(true);
    grid.setItemReadOnly(1, 2, true);
    EXPECT_TRUE(grid.isItemReadOnly(1, 2));
    EXPECT_FALSE(grid.isItemReadOnly(1, 1));
}

TEST_F(GridCtrlTest, CellsOutsideTheGridAreRefused) {
    EXPECT_FALSE(grid.setItemText(4, 0, "x"));
    EXPECT_FALSE(grid.setItemText(0, -1, "x"));
    EXPECT_EQ(grid.getItemText(9, 9), "");
    grid.setItemReadOnly(9, 9, true);
    grid.setCellCheck(9, 9, true);
    EXPECT_FALSE(grid.getCellCheck(9, 9));
}

TEST_F(GridCtrlTest, CheckAndDropDownCellsAndColours) {
    grid.setCellCheck(1, 1, true);
    EXPECT_TRUE(grid.isCheckCell(1, 1));
    EXPECT_TRUE(grid.getCellCheck(1, 1));
    EXPECT_TRUE(grid.item(1, 1)->flags() & Qt::ItemIsUserCheckable);
    grid.setCellCheck(1, 1, false);
    EXPECT_FALSE(grid.getCellCheck(1, 1));

    grid.setCellCombo(2, 2, {"Yes", "No"});
    grid.setItemText(2, 2, "No");
    EXPECT_EQ(grid.cellOptions(2, 2), (QStringList{"Yes", "No"}));
    QWidget* editor = grid.itemDelegate()->createEditor(&grid, {}, grid.model()->index(2, 2));
    auto* combo = qobject_cast<QComboBox*>(editor);
    ASSERT_TRUE(combo);
    grid.itemDelegate()->setEditorData(combo, grid.model()->index(2, 2));
    EXPECT_EQ(combo->currentText(), "No");
    combo->setCurrentText("Yes");
    grid.itemDelegate()->setModelData(combo, grid.model(), grid.model()->index(2, 2));
    EXPECT_EQ(grid.getItemText(2, 2), "Yes");
    delete editor;

    grid.setItemBkColour(3, 2, Qt::red);
    grid.setItemFgColour(3, 2, Qt::blue);
    EXPECT_EQ(grid.itemBkColour(3, 2), QColor(Qt::red));
    EXPECT_EQ(grid.itemFgColour(3, 2), QColor(Qt::blue));
}

TEST_F(GridCtrlTest, OnlyTheUsersEditsAreSignalled) {
    std::vector<std::pair<int, int>> edited;
    QObject::connect(&grid, &GridCtrl::cellEdited, [&](int r, int c) { edited.emplace_back(r, c); });
    grid.setItemText(1, 1, "by the program");
    grid.setCellCheck(1, 2, true);
    EXPECT_TRUE(edited.empty());
    grid.model()->setData(grid.model()->index(2, 1), "by the user");
    EXPECT_EQ(edited, (std::vector<std::pair<int, int>>{{2, 1}}));
}
