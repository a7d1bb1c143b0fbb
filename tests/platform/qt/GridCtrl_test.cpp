#include "platform/qt/GridCtrl.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyleOptionViewItem>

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

// Cells are made only when set or handed out; until then they read as their
// column's style says, and a user's typing makes them as the style wants.
TEST_F(GridCtrlTest, CellsNotYetMadeReadAsTheirColumnsStyle) {
    grid.setRowCount(1000);
    grid.setColumnStyle(0, GridCtrl::CellStyle{{}, false, {}, {}, true});
    grid.setColumnStyle(1, GridCtrl::CellStyle{Qt::yellow, false, {"Yes", "No"}, {}});
    grid.setColumnStyle(2, GridCtrl::CellStyle{Qt::gray, true, {}, {}});

    EXPECT_EQ(grid.QTableWidget::item(900, 1), nullptr);
    EXPECT_EQ(grid.getItemText(900, 0), "900");
    EXPECT_EQ(grid.getItemText(0, 0), "");  // the fixed row keeps no style
    EXPECT_EQ(grid.getItemText(900, 1), "");
    EXPECT_EQ(grid.itemBkColour(900, 1), QColor(Qt::yellow));
    EXPECT_EQ(grid.itemBkColour(900, 0), grid.itemBkColour(0, 1));  // shaded as fixed
    EXPECT_EQ(grid.cellOptions(900, 1), (QStringList{"Yes", "No"}));
    EXPECT_FALSE(grid.isItemReadOnly(900, 1));
    EXPECT_TRUE(grid.isItemReadOnly(900, 2));
    EXPECT_FALSE(grid.isCheckCell(900, 1));
    EXPECT_FALSE(grid.getCellCheck(900, 1));
    EXPECT_EQ(grid.QTableWidget::item(900, 1), nullptr);  // reading made nothing

    // A cell set one by one keeps what the column gives unless set otherwise.
    grid.setItemText(900, 1, "No");
    grid.setItemReadOnly(901, 2, false);
    grid.setItemBkColour(902, 1, Qt::red);
    EXPECT_EQ(grid.getItemText(900, 1), "No");
    EXPECT_EQ(grid.itemBkColour(900, 1), QColor(Qt::yellow));
    EXPECT_EQ(grid.cellOptions(900, 1), (QStringList{"Yes", "No"}));
    EXPECT_FALSE(grid.isItemReadOnly(901, 2));
    EXPECT_EQ(grid.itemBkColour(902, 1), QColor(Qt::red));
    ASSERT_NE(grid.item(903, 0), nullptr);  // handed out: made, with its number
    EXPECT_EQ(grid.item(903, 0)->text(), "903");
    EXPECT_EQ(grid.item(1000, 0), nullptr);
}

TEST_F(GridCtrlTest, EditingACellNotYetMadeFollowsItsStyle) {
    grid.setColumnStyle(1, GridCtrl::CellStyle{Qt::yellow, false, {"Yes", "No"}, {}});
    grid.setColumnStyle(2, GridCtrl::CellStyle{{}, true, {}, {}});
    grid.show();
    std::vector<std::pair<int, int>> edited;
    QObject::connect(&grid, &GridCtrl::cellEdited, [&](int r, int c) { edited.emplace_back(r, c); });

    // Read-only by style, by the whole grid or as a fixed cell: no editor opens.
    const auto editorAt = [&](int r, int c) {
        grid.edit(grid.model()->index(r, c));
        return grid.indexWidget(grid.model()->index(r, c));
    };
    for (auto [r, c] : {std::pair{3, 2}, std::pair{0, 1}, std::pair{3, 0}})
        EXPECT_EQ(editorAt(r, c), nullptr) << r << "," << c;
    grid.setEditable(false);
    EXPECT_EQ(editorAt(3, 1), nullptr);
    grid.setEditable(true);

    // An editable one opens its drop-down and the choice is the user's edit.
    ASSERT_NE(editorAt(3, 1), nullptr);
    auto* combo = qobject_cast<QComboBox*>(grid.indexWidget(grid.model()->index(3, 1)));
    ASSERT_TRUE(combo);
    combo->setCurrentText("Yes");
    grid.itemDelegate()->setModelData(combo, grid.model(), grid.model()->index(3, 1));
    EXPECT_EQ(grid.getItemText(3, 1), "Yes");
    EXPECT_EQ(edited, (std::vector<std::pair<int, int>>{{3, 1}}));

    // A value the model puts into an empty cell gets the cell's flags.
    grid.model()->setData(grid.model()->index(2, 2), "typed");
    EXPECT_TRUE(grid.isItemReadOnly(2, 2));
    EXPECT_FALSE(grid.QTableWidget::item(2, 2)->flags() & Qt::ItemIsEditable);
}

// Texts alone are kept by the grid without cells; they go with their rows and
// columns as the table changes shape, and a cell made later starts with them.
TEST_F(GridCtrlTest, KeptTextsFollowTheTablesShape) {
    const auto texts = [&] {
        QStringList all;
        for (int r = 0; r < grid.rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < grid.columnCount(); ++c) row << grid.getItemText(r, c);
            all << row.join(',');
        }
        return all.join('|');
    };
    for (int r = 1; r < 4; ++r) grid.setItemText(r, 1, QString("r%1").arg(r));
    grid.setItemText(2, 2, "x");
    EXPECT_EQ(grid.QTableWidget::item(2, 2), nullptr);
    EXPECT_EQ(texts(), ",,|,r1,|,r2,x|,r3,");

    grid.insertRow(2);
    EXPECT_EQ(texts(), ",,|,r1,|,,|,r2,x|,r3,");
    grid.removeRow(1);
    EXPECT_EQ(texts(), ",,|,,|,r2,x|,r3,");
    grid.insertColumn(1);
    EXPECT_EQ(texts(), ",,,|,,,|,,r2,x|,,r3,");
    grid.removeColumn(2);
    EXPECT_EQ(texts(), ",,|,,|,,x|,,");

    // Rows dropped at the end come back empty, signalled or not.
    grid.setRowCount(3);
    grid.setRowCount(4);
    EXPECT_EQ(texts(), ",,|,,|,,x|,,");
    grid.setItemText(3, 2, "y");
    {
        const QSignalBlocker quiet(grid.model());
        grid.setRowCount(3);
    }
    grid.setRowCount(4);
    EXPECT_EQ(grid.getItemText(3, 2), "");

    // A cell made from a kept text shows it, and the grid keeps it no more.
    ASSERT_NE(grid.item(2, 2), nullptr);
    EXPECT_EQ(grid.item(2, 2)->text(), "x");
    grid.item(2, 2)->setText("z");
    EXPECT_EQ(grid.getItemText(2, 2), "z");

    grid.setItemText(1, 2, "gone");
    grid.clearContents();
    EXPECT_EQ(texts(), ",,|,,|,,|,,");
}

TEST_F(GridCtrlTest, KeptTextsAreShownEditedAndSized) {
    grid.setColumnStyle(1, GridCtrl::CellStyle{{}, false, {}, {}});
    const QString wide(60, QChar('W'));
    grid.setItemText(2, 1, wide);
    const QModelIndex at = grid.model()->index(2, 1);
    QStyleOptionViewItem option;
    option.initFrom(&grid);
    EXPECT_GT(grid.itemDelegate()->sizeHint(option, at).width(), 200);
    grid.resizeColumnsToContents();
    EXPECT_GT(grid.columnWidth(1), 200);

    grid.show();
    grid.edit(at);
    auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(at));
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->text(), wide);
}

// A whole column at once reads and writes as cell by cell does, wherever the
// cells were made: by the grid, by the model for a value put into an empty
// cell, or moved by rows the table gained, heard of or not.
TEST_F(GridCtrlTest, ColumnsAtOnceReadAndWriteAsCellByCell) {
    grid.setRowCount(8);
    grid.setColumnStyle(0, GridCtrl::CellStyle{{}, false, {}, {}, true});
    const auto cellByCell = [&](int c) {
        std::vector<QString> texts;
        for (int r = 0; r < grid.rowCount(); ++r) texts.push_back(grid.getItemText(r, c));
        return texts;
    };
    const auto sameAsCellByCell = [&](const char* when) {
        for (int c = 0; c < grid.columnCount(); ++c)
            EXPECT_EQ(grid.columnTexts(c, 0, 100), cellByCell(c)) << when << ", column " << c;
    };

    const std::vector<QString> first{"a", "b", "c"};
    grid.setColumnTexts(1, 1, first);
    EXPECT_EQ(grid.QTableWidget::item(2, 1), nullptr);  // texts alone make no cell
    sameAsCellByCell("kept texts");

    grid.setItemReadOnly(5, 1, true);
    const std::vector<QString> second{"d", "e", "f", "g", "past the end"};
    grid.setColumnTexts(1, 4, second);
    ASSERT_NE(grid.QTableWidget::item(5, 1), nullptr);
    EXPECT_EQ(grid.QTableWidget::item(5, 1)->text(), "e");
    EXPECT_EQ(grid.columnTexts(1, 4, 100), (std::vector<QString>{"d", "e", "f", "g"}));
    sameAsCellByCell("a made cell");

    grid.insertRow(2);
    EXPECT_EQ(grid.getItemText(6, 1), "e");
    sameAsCellByCell("a row inserted");
    grid.removeRow(1);
    EXPECT_EQ(grid.getItemText(5, 1), "e");
    sameAsCellByCell("a row removed");
    {
        const QSignalBlocker quiet(grid.model());
        grid.insertRow(1);
        grid.QTableWidget::item(6, 1)->setText("moved unheard");
    }
    EXPECT_EQ(grid.columnTexts(1, 6, 1), (std::vector<QString>{"moved unheard"}));
    sameAsCellByCell("a row inserted unheard");

    grid.clearContents();
    sameAsCellByCell("cleared");
    grid.model()->setData(grid.model()->index(7, 2), "by the model");
    EXPECT_EQ(grid.columnTexts(2, 7, 1), (std::vector<QString>{"by the model"}));
    sameAsCellByCell("a cell the model made");
    grid.clearContents();
    {
        const QSignalBlocker quiet(grid.model());
        grid.model()->setData(grid.model()->index(6, 2), "unheard");
    }
    EXPECT_EQ(grid.columnTexts(2, 6, 1), (std::vector<QString>{"unheard"}));
    sameAsCellByCell("a cell the model made unheard");

    // Numbered cells are made by their texts, as one by one.
    const std::vector<QString> numbers{"one", "two"};
    grid.setColumnTexts(0, 1, numbers);
    ASSERT_NE(grid.QTableWidget::item(2, 0), nullptr);
    EXPECT_EQ(grid.getItemText(2, 0), "two");
    EXPECT_EQ(grid.getItemText(3, 0), "3");
    sameAsCellByCell("numbered cells");
    EXPECT_TRUE(grid.columnTexts(3, 0, 4).empty());  // outside the grid
}
