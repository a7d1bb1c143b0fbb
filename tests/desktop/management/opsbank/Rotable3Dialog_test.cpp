// The OPSBANK management editor driven as a user would, on a copy of the
// sample installation and its sample OPSBANK management: opening, the cell
// clicks with the fills from the sample OPSBANK records, the row commands of
// the menu, and the saves read back by the engine's reader.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

#include <filesystem>
#include <tuple>

#include "desktop/common/CChgYear.h"
#include "desktop/common/CSaveCheckFileDlg.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/management/opsbank/CRotable3.h"
#include "desktop/management/opsbank/OpsbankShared.h"
#include "desktop/management/rotation/CCalDlg4.h"
#include "desktop/management/rotation/COpChooser.h"
#include "engine/config/session/Directories.h"
#include "engine/inputs/OpsbankRotation.h"
#include "platform/qt/GridCtrl.h"
#include "tests/desktop/management/ManagementTestSession.h"
#include "tests/platform/qt/GridTyping.h"

namespace {

namespace fs = std::filesystem;
using qt_testing::ModalDriver;
using C = CRotable3;

// The rows test also gives this name as the answer to the file question of Insert Rotation File,
// so the rows it inserts are the sample's own seven events.
constexpr const char* kSample = "corn-soybean-opsbank.mgt";

// Holds the management that every test hands to a local dialog as a raw pointer. The dialog ends
// with the test body and management_ only with the fixture, so the pointer stays good throughout.
// Tests keep the two sides apart: cells are read from the grid, while saved values are read from a
// new OpsbankRotation built on the file.
class Rotable3Test : public management_testing::SessionTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the next statement takes the managements directory
        // from gDirectories.
        SessionTest::SetUp();
        file_ = gDirectories.getManagementsDir() + "/" + kSample;
        management_ = std::make_unique<OpsbankRotation>(file_);
        // The row numbers in the tests rest on this count: rows 1 to 7 are filled and row 8 is the
        // first empty one. A fatal failure here keeps the test body from running.
        ASSERT_EQ(management_->getEventCount(), 7);
    }
    void TearDown() override {
        // The chooser is static and outlives a test, while the ones set below capture locals of
        // the test by reference. Without this reset a later test could call one whose variables
        // are gone.
        CSaveCheckFileDlg::setChooser({});
        SessionTest::TearDown();
    }

    static QString cell(C& d, int r, int c) { return d.grid()->getItemText(r, c); }
    // Sets the item's text directly, so neither a cell editor nor the read-only flag of the cell
    // plays a part. Where the typing itself matters, the tests use typeIntoCell instead.
    static void edit(C& d, int r, int c, const QString& text) { d.grid()->item(r, c)->setText(text); }
    // The range is selected last: setRangeSelected adds to the selection, while setting the
    // current cell can replace it. The current cell ends up in the first row of the range, for
    // commands that go by the current row.
    static void select(C& d, int first, int last) {
        d.grid()->clearSelection();
        d.grid()->setCurrentCell(first, C::DateColumn);
        d.grid()->setRangeSelected(QTableWidgetSelectionRange(first, 0, last, C::ColumnCount - 1), true);
    }
    // A left click on the cell, as the mouse gives it.
    static void click(C& d, int r, int c) {
        trov::qt::GridCtrl* g = d.grid();
        // Scrolling comes before the position is taken, because visualItemRect is in viewport
        // coordinates and a row further down would lie outside the visible area.
        g->scrollToItem(g->item(r, c));
        const QPoint at = g->visualItemRect(g->item(r, c)).center();
        const QPointF global = g->viewport()->mapToGlobal(QPointF(at));
        // sendEvent returns only after the event is handled, so a modal dialog opened by the click
        // has already been answered and closed when click() returns. That is why the tests queue
        // the handler first and read the cells right after.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(g->viewport(), &press);
        // On release the left button is the cause of the event but no longer held, hence NoButton
        // for the buttons still down.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(g->viewport(), &release);
    }
    static void menu(C& d, const char* entry) {
        // The entry is matched by its whole text. The loop leaves the function once it has
        // triggered one, so the failure below is reached only when no text matched.
        for (QAction* a : d.contextMenu()->actions())
            if (a->text() == QLatin1String(entry)) return a->trigger();
        ADD_FAILURE() << "no menu entry " << entry;
    }
    // The chooser picks the entry (none when empty) after checking its texts.
    static ModalDriver::Handler choose(const char* entry, const char* prompt, const char* preselected = nullptr) {
        // Captures the pointers by value, as the handler runs after choose() has returned; the
        // string literals passed in live on. A failed ASSERT leaves only this handler, not the
        // test.
        return [=](QWidget* w) {
            auto* chooser = qobject_cast<COpChooser*>(w);
            ASSERT_NE(chooser, nullptr);
            EXPECT_EQ(chooser->windowTitle(), "OPSBANK Operations");
            EXPECT_EQ(chooser->prompt()->text(), prompt);
            if (preselected) {
                EXPECT_EQ(chooser->list()->currentText(), preselected);
            }
            // Index -1 clears the combo box, which stands for OK with nothing chosen.
            chooser->list()->setCurrentIndex(*entry ? chooser->list()->findText(entry) : -1);
            // findText also gives -1 for a text that is not in the list. Without this check a
            // misspelt entry would pass as a deliberate empty choice.
            ASSERT_TRUE(!*entry || chooser->list()->currentIndex() >= 0) << entry;
            chooser->accept();
        };
    }
    std::vector<std::string> columnTexts(C& d, int c, int rows) {
        std::vector<std::string> out;
        // Starts at row 1 because row 0 holds the column headings, so element i of the result is
        // row i + 1.
        for (int r = 1; r <= rows; ++r) out.push_back(cell(d, r, c).toStdString());
        return out;
    }

    std::string file_;
    std::unique_ptr<OpsbankRotation> management_;
};

TEST_F(Rotable3Test, OpensTheManagementInItsGridAndControls) {
    C d(management_.get());
    d.show();
    QApplication::processEvents();
    grab(d, "rotable3");
    EXPECT_EQ(d.windowTitle().toStdString(), "OPSBANK Management File: " + file_);
    // One heading row and 499 data rows; the last row index, 499, is also the number shown in its
    // first column.
    EXPECT_EQ(d.grid()->rowCount(), 500);
    EXPECT_EQ(d.grid()->columnCount(), 10);
    EXPECT_EQ(cell(d, 0, C::ResidueAmountColumn), "Residue Amt (lb/ac)");
    EXPECT_EQ(cell(d, 499, C::NumColumn), "499");
    EXPECT_EQ(columnTexts(d, C::DateColumn, 8),
              (std::vector<std::string>{"1/1/1", "4/15/1", "5/1/1", "5/5/1", "10/15/1", "5/10/2", "10/1/2", ""}));
    EXPECT_EQ(cell(d, 1, C::ResidueColumn), "weed residue; 0-3 mo");
    // The amount keeps the six decimals of the loaded management. An amount filled in by an
    // operation's record shows one decimal, "250.0", which lets the chooser test tell the two
    // apart.
    EXPECT_EQ(cell(d, 1, C::ResidueAmountColumn), "250.000000");
    EXPECT_EQ(cell(d, 4, C::CropColumn), "Corn, grain");
    EXPECT_EQ(cell(d, 4, C::YieldColumn), "150.0");
    EXPECT_EQ(cell(d, 4, C::YieldUnitColumn), "bu/ac");
    // Amounts take typed numbers only where the row has one; names come from the choosers.
    EXPECT_FALSE(d.grid()->isItemReadOnly(1, C::ResidueAmountColumn));
    EXPECT_TRUE(d.grid()->isItemReadOnly(1, C::YieldColumn));
    EXPECT_FALSE(d.grid()->isItemReadOnly(4, C::YieldColumn));
    // Row 9 is empty, yet its date is open, so a new row can be started by typing a date.
    EXPECT_FALSE(d.grid()->isItemReadOnly(9, C::DateColumn));
    for (int c : {C::DetColumn, C::OperationColumn, C::CropColumn, C::ResidueColumn, C::YieldUnitColumn})
        EXPECT_TRUE(d.grid()->isItemReadOnly(4, c)) << c;
    EXPECT_TRUE(d.grid()->isCheckCell(499, C::IntvColumn));
    // Of the two rows checked here only the last event carries the interval mark; the row tests
    // follow it as the rows move.
    EXPECT_TRUE(d.grid()->getCellCheck(7, C::IntvColumn));
    EXPECT_FALSE(d.grid()->getCellCheck(6, C::IntvColumn));
    // Row 30 holds no event: the icon and the cell colour belong to the column and do not wait for
    // a filled row.
    EXPECT_FALSE(d.grid()->item(30, C::DetColumn)->icon().isNull());
    EXPECT_EQ(d.grid()->itemBkColour(30, C::CropColumn), QColor(255, 255, 224));

    ASSERT_EQ(d.contouringList()->count(), 15);
    EXPECT_EQ(d.contouringList()->itemText(0), "a. rows up-and-down hill");
    EXPECT_EQ(d.contouringList()->itemText(1), "b. absolute row grade 0.1 percent");
    EXPECT_EQ(d.contouringList()->itemText(14), "c. perfect contouring no row grade");
    EXPECT_EQ(d.contouringList()->currentText(), "a. rows up-and-down hill");
    EXPECT_EQ(d.descriptionEdit()->text(), "Corn and soybean, chisel plow (OPSBANK)");
    EXPECT_EQ(d.contourYearsEdit()->text(), "");

    // The bottom line reads left to right, the line above sits over it.
    const auto x = [](QWidget* w) { return w->geometry().x(); };
    EXPECT_LT(x(d.contouringList()), x(d.saveButton()));
    EXPECT_LT(x(d.saveButton()), x(d.cancelButton()));
    EXPECT_LT(x(d.cancelButton()), x(d.saveAsButton()));
    EXPECT_LT(x(d.saveAsButton()), x(d.helpButton()));
    EXPECT_EQ(x(d.contourYearsEdit()), x(d.contouringList()));
    EXPECT_EQ(x(d.descriptionEdit()), x(d.cancelButton()));
    EXPECT_LT(d.contourYearsEdit()->geometry().bottom(), d.contouringList()->geometry().top());
    EXPECT_LT(d.grid()->geometry().bottom(), d.descriptionEdit()->geometry().top());
    EXPECT_LE(d.helpButton()->geometry().right(), d.width());
    // A grid wider than its columns gives the rest to Yield Unit.
    const int client = d.grid()->viewport()->width();
    // The two cases meet without a jump: a client width of 1060 gives 100, and 1061 gives 1061 -
    // 960 = 101.
    EXPECT_EQ(d.grid()->columnWidth(C::YieldUnitColumn), client >= 1061 ? client - 960 : 100);
    d.resize(1110, 640);
    QApplication::processEvents();
    grab(d, "rotable3-wide");
    // Tests the growing case alone, so the window must be wide enough for a viewport of at least
    // 1060.
    EXPECT_EQ(d.grid()->columnWidth(C::YieldUnitColumn), d.grid()->viewport()->width() - 960);
    // Narrowing again has to bring back the 100; a column that only ever grew would keep its wide
    // value.
    d.resize(700, 400);
    QApplication::processEvents();
    EXPECT_EQ(d.grid()->columnWidth(C::YieldUnitColumn), 100);

    d.helpButton()->click();
    // Comparing the whole list also shows that one click asked for exactly one topic.
    EXPECT_EQ(services_.helpTopics, (std::vector<int>{res::dialogHelpTopic(458)}));
    EXPECT_EQ(opsbank_shared::names().operations.size(), 24u);
    EXPECT_EQ(opsbank_shared::names().residues.front(), "Alfalfa residue");
}

TEST_F(Rotable3Test, ChoosersFillTheRowFromTheRecords) {
    C d(management_.get());
    d.show();
    ModalDriver driver;
    // Each handler is queued before the click that needs it. The third argument checks that the
    // list opens on the row's present operation, "Chisel plow".
    driver.then(choose("Planter, double disk opener", "OPSBANK Operations Database", "Chisel plow"));
    click(d, 2, C::OperationColumn);
    EXPECT_EQ(cell(d, 2, C::OperationColumn), "Planter, double disk opener");
    EXPECT_EQ(cell(d, 2, C::CropColumn), "Corn, grain, seed");
    EXPECT_EQ(cell(d, 2, C::YieldColumn), "112.0");
    EXPECT_EQ(cell(d, 2, C::YieldUnitColumn), "bu/ac");
    // The new operation brings a crop and no residue, so the yield cell opens for typing and the
    // residue amount stays closed.
    EXPECT_FALSE(d.grid()->isItemReadOnly(2, C::YieldColumn));
    EXPECT_TRUE(d.grid()->isItemReadOnly(2, C::ResidueAmountColumn));

    driver.then(choose("Fallow, weed growth", "OPSBANK Operations Database"));
    click(d, 2, C::OperationColumn);
    // The second operation brings a residue but no crop. What the planter filled in must be
    // cleared, and the yield cell closed again, or the row would keep a crop its operation does
    // not have.
    EXPECT_EQ(cell(d, 2, C::CropColumn), "");
    EXPECT_EQ(cell(d, 2, C::YieldColumn), "");
    EXPECT_EQ(cell(d, 2, C::YieldUnitColumn), "");
    EXPECT_TRUE(d.grid()->isItemReadOnly(2, C::YieldColumn));
    EXPECT_EQ(cell(d, 2, C::ResidueColumn), "weed residue; 0-3 mo");
    EXPECT_EQ(cell(d, 2, C::ResidueAmountColumn), "250.0");
    EXPECT_FALSE(d.grid()->isItemReadOnly(2, C::ResidueAmountColumn));

    // An empty crop or residue cell opens nothing; a filled one its list.
    click(d, 3, C::CropColumn);
    click(d, 3, C::ResidueColumn);
    driver.then(choose("Soybeans", "OPSBANK Crops Database", "Corn, grain"));
    click(d, 4, C::CropColumn);
    EXPECT_EQ(cell(d, 4, C::CropColumn), "Soybeans");
    // Choosing another crop replaces the yield too: 150.0 for corn becomes 45.0.
    EXPECT_EQ(cell(d, 4, C::YieldColumn), "45.0");
    driver.then(choose("Corn stalks", "OPSBANK Residues Database"));
    click(d, 1, C::ResidueColumn);
    EXPECT_EQ(cell(d, 1, C::ResidueColumn), "Corn stalks");
    // Choosing another residue leaves the amount alone, as the six decimals of the loaded text
    // show.
    EXPECT_EQ(cell(d, 1, C::ResidueAmountColumn), "250.000000");

    // OK with nothing chosen empties the operation, whose record then cannot be read.
    driver.then(choose("", "OPSBANK Operations Database"));
    click(d, 5, C::OperationColumn);
    EXPECT_EQ(cell(d, 5, C::OperationColumn), "");
    EXPECT_TRUE(rec_.hasError("", "Error getting OPSBNK operation data"));

    // The details of a row: "Det" and Edit Operation.
    std::vector<QString> opened;
    // Notes which dialog came up and rejects it, so the row stays as it is.
    const auto note = [&opened](QWidget* w) {
        opened.push_back(w->objectName());
        ModalDriver::reject(w);
    };
    driver.then(note);
    click(d, 4, C::DetColumn);
    driver.then(note);
    // Edit Operation is given its row through the current cell, not through a click on a cell.
    d.grid()->setCurrentCell(4, C::DateColumn);
    menu(d, "Edit Operation");
    // The order tells the two apart: the Det cell opens dialog479, the menu entry dialog460.
    EXPECT_EQ(opened, (std::vector<QString>{"dialog479", "dialog460"}));
    EXPECT_EQ(driver.unexpected(), 0);
    EXPECT_TRUE(driver.idle());
}

TEST_F(Rotable3Test, RowCommandsOfTheMenu) {
    C d(management_.get());
    d.show();
    ModalDriver driver;
    // Taken before any change. The sample file is not saved over in this test, so these dates also
    // serve to recognise its rows when it is inserted near the end.
    const std::vector<std::string> dates = columnTexts(d, C::DateColumn, 7);

    // One editor is used throughout, so each step starts from the rows the step before left
    // behind.
    select(d, 3, 3);
    menu(d, "Insert row");
    // Insert row doubles the selected row: rows 3 and 4 are now both the disk operation and the
    // former row 7 sits in row 8.
    EXPECT_EQ(cell(d, 4, C::OperationColumn), "Disk, tandem, secondary operation");
    EXPECT_EQ(cell(d, 8, C::DateColumn), "10/1/2");
    EXPECT_TRUE(d.grid()->getCellCheck(8, C::IntvColumn));
    select(d, 3, 4);
    menu(d, "Delete rows");
    // Both copies of the disk row are gone, so the former row 4, the planter, is now row 3 and six
    // rows remain filled.
    EXPECT_EQ(cell(d, 3, C::OperationColumn), "Planter, double disk opener");
    EXPECT_EQ(cell(d, 7, C::DateColumn), "");
    // The row given up at the end must lose its mark and its open yield cell as well as its texts.
    EXPECT_FALSE(d.grid()->getCellCheck(7, C::IntvColumn));
    EXPECT_TRUE(d.grid()->isItemReadOnly(7, C::YieldColumn));
    menu(d, "Cut");  // nothing in this editor
    EXPECT_EQ(cell(d, 6, C::DateColumn), "10/1/2");

    // Copy rows 5 to 10 (5 and 6 are filled) and paste them below row 1.
    select(d, 5, 10);
    menu(d, "Copy");
    select(d, 1, 1);
    menu(d, "Paste");
    EXPECT_EQ(columnTexts(d, C::DateColumn, 9),
              (std::vector<std::string>{"1/1/1", "5/10/2", "10/1/2", "4/15/1", "5/5/1", "10/15/1", "5/10/2",
                                        "10/1/2", ""}));
    // Marks, amounts and open cells travel with the pasted rows, not just the dates. The mark in
    // row 3 came from row 6.
    EXPECT_TRUE(d.grid()->getCellCheck(3, C::IntvColumn));
    EXPECT_EQ(cell(d, 2, C::YieldColumn), "45.0");
    EXPECT_FALSE(d.grid()->isItemReadOnly(2, C::YieldColumn));

    // Change Year: rows 2 and 3 from year 2 to 5.
    driver.then([](QWidget* w) {
        auto* dialog = qobject_cast<CChgYear*>(w);
        ASSERT_NE(dialog, nullptr);
        // The dialog starts from the year of the first selected row, whose date is 5/10/2.
        EXPECT_EQ(dialog->currentYear, 2);
        dialog->newYearEdit()->setText("5");
        dialog->accept();
    });
    select(d, 2, 3);
    menu(d, "Change Year");
    EXPECT_EQ(cell(d, 2, C::DateColumn), "5/10/5");
    EXPECT_EQ(cell(d, 3, C::DateColumn), "10/1/5");
    EXPECT_EQ(cell(d, 4, C::DateColumn), "4/15/1");

    // Edit Date starts from the row's date, also on an empty row.
    driver.then([](QWidget* w) {
        auto* dialog = qobject_cast<CCalDlg4*>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->month, 4);
        EXPECT_EQ(dialog->day, 15);
        EXPECT_EQ(dialog->year, 1);
        dialog->yearEdit()->setText("3");
        dialog->accept();
    });
    d.grid()->setCurrentCell(4, C::DateColumn);
    menu(d, "Edit Date");
    EXPECT_EQ(cell(d, 4, C::DateColumn), "4/15/3");
    driver.then([](QWidget* w) {
        auto* dialog = qobject_cast<CCalDlg4*>(w);
        ASSERT_NE(dialog, nullptr);
        // Row 20 has no date, so the dialog starts at 1/1/1, and accepting it unchanged writes
        // that date into the row.
        EXPECT_EQ(dialog->month, 1);
        EXPECT_EQ(dialog->year, 1);
        dialog->accept();
    });
    d.grid()->setCurrentCell(20, C::DateColumn);
    menu(d, "Edit Date");
    EXPECT_EQ(cell(d, 20, C::DateColumn), "1/1/1");
    EXPECT_EQ(driver.unexpected(), 0);

    // Insert Rotation File: before row 1 is refused; at row 3 the file's rows go in
    // and the rows from there move down.
    rec_.answerFile(kSample);
    select(d, 1, 1);
    menu(d, "Insert Rotation File");
    EXPECT_TRUE(rec_.hasError("Initial Date"));
    // The first entry is the file question, so the file is asked for before the insertion at row 1
    // is refused.
    EXPECT_EQ(rec_.entries().front().caption, "Select a OPSBANK rotation file:");
    EXPECT_EQ(rec_.entries().front().text, gDirectories.getManagementsDir() + "/*.mgt");
    // Read before the insertion; the seven inserted rows then push this row from 4 to 11.
    const std::string fourth = cell(d, 4, C::DateColumn).toStdString();
    rec_.answerFile(kSample);
    select(d, 3, 3);
    menu(d, "Insert Rotation File");
    // Element 2 is row 3 and element 8 is row 9, the first and last of the seven rows that came
    // from the file.
    EXPECT_EQ(columnTexts(d, C::DateColumn, 11)[2], dates[0]);
    EXPECT_EQ(columnTexts(d, C::DateColumn, 11)[8], dates[6]);
    EXPECT_EQ(cell(d, 10, C::DateColumn), "10/1/5");  // the old row 3
    EXPECT_EQ(cell(d, 11, C::DateColumn).toStdString(), fourth);
    // Eight filled rows plus seven inserted make 15, so row 16 is the first empty one.
    EXPECT_EQ(cell(d, 16, C::DateColumn), "");

    menu(d, "Save as Rotation File");
    EXPECT_TRUE(rec_.hasError("save as rotation file", "TBD save as rotation file"));
}

TEST_F(Rotable3Test, SaveWritesWhatTheEngineReadsBack) {
    C d(management_.get());
    d.show();
    edit(d, 2, C::DateColumn, "4/20/1");
    d.grid()->item(2, C::IntvColumn)->setCheckState(Qt::Checked);
    edit(d, 4, C::YieldColumn, "180");
    edit(d, 9, C::DateColumn, "1/1/9");  // after the gap: shown, not saved
    d.descriptionEdit()->setText("Corn and soybean, edited");
    // The blanks around the text are there on purpose: the saved value is "1,2".
    d.contourYearsEdit()->setText(" 1,2 ");
    d.contouringList()->setCurrentIndex(d.contouringList()->findText("b. absolute row grade 2 percent"));
    d.saveButton()->click();
    // A successful save closes the dialog, but the object lives on, so its cells can still be
    // compared with the file below.
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(rec_.empty());

    const OpsbankRotation back(file_);
    ASSERT_EQ(back.getEventCount(), 7);
    for (int i = 0; i < 7; ++i) {
        // Events count from 0 and grid rows from 1. Yields and residue amounts are left out of
        // this loop because their texts may differ in form: the cell says "180" and the reader
        // gives "180.0".
        const int r = i + 1;
        EXPECT_EQ(back.getDateMdy(i), cell(d, r, C::DateColumn).toStdString()) << r;
        EXPECT_EQ(back.getOperationName(i), cell(d, r, C::OperationColumn).toStdString()) << r;
        EXPECT_EQ(back.getCropName(i), cell(d, r, C::CropColumn).toStdString()) << r;
        EXPECT_EQ(back.getResidueName(i), cell(d, r, C::ResidueColumn).toStdString()) << r;
        EXPECT_EQ(back.getYieldUnit(i), cell(d, r, C::YieldUnitColumn).toStdString()) << r;
        EXPECT_EQ(back.getDetailFlag(i), d.grid()->getCellCheck(r, C::IntvColumn)) << r;
    }
    EXPECT_TRUE(back.getDetailFlag(1));
    EXPECT_EQ(back.getYieldText(3), "180.0");
    EXPECT_EQ(back.getResidueAmountText(0), "250.000000");
    EXPECT_EQ(back.getManagementName(), "Corn and soybean, edited");
    EXPECT_EQ(back.getContourYears(), "1,2");
    EXPECT_EQ(back.getContours(), "b. absolute row grade 2 percent");
    // The caller's management holds what was saved.
    EXPECT_EQ(management_->getEventCount(), 7);
    // This is the object the dialog was given, so the caller sees the saved values without reading
    // the file again.
    EXPECT_EQ(management_->getDateMdy(1), "4/20/1");
    EXPECT_EQ(management_->getManagementName(), "Corn and soybean, edited");
}

TEST_F(Rotable3Test, SaveAsKeepsTheEditorOpenAndRefusalsChangeNothing) {
    C d(management_.get());
    d.show();
    // Two baselines are kept because a refused save must leave both the file on disk and the
    // management in memory as they were.
    const std::string original = testing_support::readText(file_);
    const std::string before = management_->writeJson();

    d.contourYearsEdit()->setText("1,3,");
    d.saveButton()->click();
    EXPECT_TRUE(rec_.hasError("Contour year input error"));
    EXPECT_EQ(management_->writeJson(), before);
    EXPECT_TRUE(d.isVisible());

    // A yield typed as no number is refused where it was typed; nothing is saved.
    d.contourYearsEdit()->setText("");
    // Clears the contour-year error so that the next check can only be met by what the second save
    // reports.
    rec_.clear();
    qt_testing::typeIntoCell(d.grid(), 4, C::YieldColumn, "abc");
    // The wrong text has to stay in the cell, or the save below would have nothing to refuse.
    ASSERT_EQ(cell(d, 4, C::YieldColumn), "abc");
    d.saveButton()->click();
    EXPECT_TRUE(rec_.hasError("Management schedule not correct", "Row 4, Yield: Please enter a number."));
    EXPECT_EQ(management_->writeJson(), before);
    EXPECT_EQ(testing_support::readText(file_), original);
    EXPECT_TRUE(d.isVisible());
    // Puts the number back, since the saves that follow would otherwise be refused for the same
    // cell.
    qt_testing::typeIntoCell(d.grid(), 4, C::YieldColumn, "150");

    const std::string other = gDirectories.getManagementsDir() + "/edited copy.mgt";
    std::string proposed;
    // Stands in for the user's choice of file and notes the title of the dialog. Both captured
    // variables live until the end of the test.
    CSaveCheckFileDlg::setChooser([&](const CSaveCheckFileDlg& dialog) {
        proposed = dialog.windowTitle().toStdString();
        return std::optional<std::string>(other);
    });
    d.contourYearsEdit()->setText("3");
    edit(d, 2, C::DateColumn, "4/16/1");
    d.saveAsButton()->click();
    EXPECT_EQ(proposed, "Save a OPSBANK Management File");
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.windowTitle().toStdString(), "OPSBANK Management File: " + other);
    EXPECT_EQ(OpsbankRotation(other).getDateMdy(1), "4/16/1");
    EXPECT_EQ(testing_support::readText(file_), original);

    // Save now goes to the new file; a read-only one is refused with the warning.
    fs::permissions(other, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    d.saveButton()->click();
    EXPECT_TRUE(rec_.hasError("Warning", "Current management file is read-only from TROV distribution."));
    EXPECT_TRUE(d.isVisible());
    fs::permissions(other, fs::perms::owner_write, fs::perm_options::add);
    // A date not saved before tells this save from the earlier Save As, which wrote 4/16/1.
    edit(d, 2, C::DateColumn, "4/17/1");
    d.saveButton()->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(OpsbankRotation(other).getDateMdy(1), "4/17/1");
    EXPECT_EQ(testing_support::readText(file_), original);
}

TEST_F(Rotable3Test, ACopyHoldsTheSameEventsAndNamesItsOwnFile) {
    C d(management_.get());
    d.show();
    const std::string copy = gDirectories.getManagementsDir() + "/opsbank copy.mgt";
    CSaveCheckFileDlg::setChooser([&](const CSaveCheckFileDlg&) { return std::optional<std::string>(copy); });
    d.saveAsButton()->click();
    // The streamed part is evaluated only when the assertion fails, so entries()[0] is read only
    // if there is an entry.
    ASSERT_TRUE(rec_.empty()) << rec_.entries()[0].text;

    const OpsbankRotation original(file_);
    const OpsbankRotation saved(copy);
    ASSERT_EQ(saved.getEventCount(), original.getEventCount());
    // The last four fields have no column in the grid. A save that built its events from the cell
    // texts alone would lose them, and this comparison would show it.
    const auto fields = [](const OpsbankEvent& e) {
        return std::tuple(e.date, e.interval, e.operationName, e.cropName, e.residueName, e.residueAmount, e.yield,
                          e.yieldUnit, e.killCrop, e.addResidue, e.beginGrowth, e.stir);
    };
    // Counted apart from the comparison, which would also pass if both files had lost the flag.
    int kills = 0;
    for (int i = 0; i < original.getEventCount(); ++i) {
        EXPECT_EQ(fields(*saved.getEvent(i)), fields(*original.getEvent(i))) << "event " << i;
        kills += saved.getEvent(i)->killCrop ? 1 : 0;
    }
    EXPECT_EQ(kills, 2) << "both \"Harvest, killing crop\" events";
    const std::string document = testing_support::readText(copy);
    // The document stores its own path, so the copy must carry the new one and must not contain
    // the old one anywhere.
    EXPECT_NE(document.find("\"path\":\"" + copy + "\""), std::string::npos) << document;
    EXPECT_EQ(document.find(file_), std::string::npos);

    // An operation chosen for a row brings what its record says of killing and STIR.
    ModalDriver driver;
    driver.then(choose("Harvest, killing crop", "OPSBANK Operations Database", "Chisel plow"));
    click(d, 2, C::OperationColumn);
    // After Save As the editor's file is the copy, so a plain Save writes there.
    d.saveButton()->click();
    ASSERT_TRUE(rec_.empty()) << rec_.entries()[0].text;
    const OpsbankRotation changed(copy);
    // Row 2 is event 1. Event 2, the row below, is checked as well, to show that only the chosen
    // row was changed.
    EXPECT_TRUE(changed.getEvent(1)->killCrop);
    EXPECT_FLOAT_EQ(changed.getEvent(1)->stir, 0.5f);
    EXPECT_FALSE(changed.getEvent(2)->killCrop);
}

}  // namespace
