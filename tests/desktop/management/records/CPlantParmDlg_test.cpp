/*
 * Drives the parameter grid dialog over ten kinds of record and checks what reaches the databases.
 * A kind's name selects the database, the residue kind and the list of record names; a test then
 * opens the dialog, edits through the model or with real key and mouse events, and calls OnSave or
 * OnSaveAs. Answers to yes/no questions are set in rec_ before the call that asks them. A shipped
 * record is read only, so tests that need a stored edit make a copy with Save As first. Results
 * are read from the database, in several tests after reload().
 */
#include "desktop/management/records/CPlantParmDlg.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>

#include "desktop/common/CSaveDB.h"
#include "desktop/management/records/PlantParmModel.h"
#include "desktop/management/records/RecordHeaderBoxes.h"
#include "engine/config/records/CropDB.h"
#include "engine/config/records/ResidueDB.h"
#include "engine/config/text/TextScanner.h"
#include "tests/desktop/management/ManagementTestSession.h"
#include "tests/desktop/management/RecordEditorTesting.h"

namespace {

using qt_testing::ModalDriver;

class PlantParmDlgTest : public management_testing::SessionTest {
protected:
    // The database is looked up at every call, so a test need not hold a pointer to it across
    // reload().
    Database* dbOf(const std::string& kind) { return databaseOf(*plantParmKind(kind)); }
    // The names of the kind's records (residue kinds: of their own residue kind).
    std::vector<std::string> names(const std::string& kind) {
        // firstRecord and nextRecord step a position kept by the database, so the names come in
        // its own order, and front() in the tests means the first record in that order. A
        // residueKind of 0 takes every record; the cast to ResidueRecord is reached only for a
        // nonzero one.
        Database* db = dbOf(kind);
        const int residueKind = plantParmKind(kind)->residueKind;
        std::vector<std::string> out;
        for (DatabaseRecord* r = db->firstRecord(); r; r = db->nextRecord())
            if (!residueKind || static_cast<ResidueRecord*>(r)->getKind() == residueKind) out.push_back(r->getName());
        return out;
    }
    // The list of names is built anew at each opening, so a copy saved through an earlier dialog
    // is among them.
    std::unique_ptr<CPlantParmDlg> open(const std::string& kind, const std::string& name, bool metric = true) {
        return std::make_unique<CPlantParmDlg>(name, kind, names(kind), nullptr, metric);
    }
    // The cell of a grid row (numbered from 1, as shown) and a column.
    static QModelIndex cell(CPlantParmDlg& dlg, int row, int column = RecordParameterModel::ValueColumn) {
        return dlg.model()->index(row - 1, column);
    }
    // Asks the model's flags for the value cell, the same ones a view goes by when it decides
    // whether to open an editor.
    static bool isReadOnly(CPlantParmDlg& dlg, int row) {
        return !(dlg.model()->flags(cell(dlg, row)) & Qt::ItemIsEditable);
    }
    // The first editable number row whose limits start at 0 (a grid row).
    static int numberRow(CPlantParmDlg& dlg, int after = 0) {
        // The search starts below the given row, so passing the last result yields the next match,
        // and 0 starts at the top. Read-only rows and rows with a list of choices are passed over.
        // The result is -1 when no row is left, which callers must check before using it as a row.
        for (int r = after + 1; r <= dlg.model()->rowCount(); ++r) {
            if (isReadOnly(dlg, r) ||
                !cell(dlg, r).data(RecordParameterModel::ChoicesRole).toStringList().isEmpty())
                continue;
            // This reads the name column; a row with nothing in it is skipped.
            const QString range = cell(dlg, r, RecordParameterModel::NameColumn).data().toString();
            if (range.isEmpty()) continue;
            return r;
        }
        return -1;
    }
    void saveAs(CPlantParmDlg& dlg, const std::string& name) {
        // The answer has to be armed before OnSaveAs, because the name dialog is modal and the
        // call does not return until it is closed. The idle check afterwards fails if the dialog
        // never came up and the step is still waiting.
        ModalDriver driver;
        driver.then([name](QWidget* w) {
            auto* d = qobject_cast<CSaveDB*>(w);
            ASSERT_NE(d, nullptr);
            d->nameEdit()->setText(QString::fromStdString(name));
            d->accept();
        });
        dlg.OnSaveAs();
        EXPECT_TRUE(driver.idle());
    }
    // A model that refuses the text returns false and fails here with the row number, not later at
    // some comparison of stored values.
    static void type(CPlantParmDlg& dlg, int row, const QString& text) {
        EXPECT_TRUE(dlg.model()->setData(cell(dlg, row), text)) << row;
    }
    std::vector<std::string> metricTexts(const std::string& kind, const std::string& name, int count) {
        std::vector<std::string> texts;
        // An unknown name is reported and gives an empty list, so the caller's comparison fails
        // without a null pointer being used.
        DatabaseRecord* r = dbOf(kind)->findRecord(name);
        EXPECT_NE(r, nullptr) << name;
        if (!r) return texts;
        // A residue record needs the residue kind to tell which parameters are meant, so it is
        // asked through its own overload; other records are asked by position alone.
        auto* residue = dynamic_cast<ResidueRecord*>(r);
        const int residueKind = plantParmKind(kind)->residueKind;
        for (int i = 0; i < count; ++i)
            texts.push_back(residue ? residue->getParameterText(residueKind, i, false) : r->getParameterText(i, false));
        return texts;
    }
};

// F1 where the user is in the editor, like Help, opens the topic of the kind shown.
TEST_F(PlantParmDlgTest, F1AndHelpOpenTheKindsTopic) {
    const std::pair<const char*, int> kinds[] = {{"Plant", 131244},        {"Tillage", 135174},   {"Initial", 135171},
                                                 {"Range-Plant", 135173},  {"Range-Initial", 135172},
                                                 {"Contour", 135176},      {"Drainage", 135177},  {"Range-Burn", 135178},
                                                 {"Range-Herb", 135179},   {"Channel", 135180}};
    for (const auto& [kind, topic] : kinds) {
        SCOPED_TRACE(kind);
        // Topics of the kind before are dropped, so the list compared below holds just the two
        // presses made here.
        services_.helpTopics.clear();
        auto dlg = open(kind, names(kind).front());
        management_testing::pressHelpKey(*dlg);
        for (QPushButton* b : dlg->findChildren<QPushButton*>())
            if (b->text() == "Help") b->click();
        // Exactly two entries are wanted, one from F1 and one from the button; a press that opened
        // nothing or opened twice fails too.
        EXPECT_EQ(services_.helpTopics, (std::vector<int>{topic, topic}));
    }
}

// Each kind: a shipped record copied with Save As, one value typed in metric and
// one in English units and saved; after a reload of the session the copy holds
// the two values and every other value of the shipped record unchanged.
TEST_F(PlantParmDlgTest, EveryKindSavesAsANewRecordAndKeepsEditsInBothUnitSystems) {
    for (const char* kind : {"Plant", "Tillage", "Initial", "Range-Plant", "Range-Initial", "Contour", "Drainage",
                             "Range-Burn", "Range-Herb", "Channel"}) {
        SCOPED_TRACE(kind);
        const std::string copy = std::string("Copy ") + kind;
        const std::string shipped = names(kind).front();
        // The count comes from the shipped record and is used for the copy as well, so both lists
        // have the same length and can be compared place by place.
        const int parameters = dbOf(kind)->findRecord(shipped)->editorParameterCount();
        // Read before any dialog is opened, so these are the values as shipped.
        std::vector<std::string> before = metricTexts(kind, shipped, parameters);
        int metricRow = 0, englishRow = 0, metricSlot = 0, englishSlot = 0;
        {
            // The dialog lives only in this block, so it is gone before the next one opens the
            // copy and before the session is reloaded.
            auto dlg = open(kind, shipped);
            saveAs(*dlg, copy);
            EXPECT_EQ(dlg->recordName(), copy);
            EXPECT_EQ(dlg->header()->currentName(), copy);
            metricRow = numberRow(*dlg);
            ASSERT_GT(metricRow, 0);
            type(*dlg, metricRow, "1");
            rec_.answerYesNo(true);
            dlg->OnSave();
            EXPECT_EQ(dlg->result(), QDialog::Accepted);
        }
        {
            // The last argument opens the copy in English units, which the ticked units box
            // confirms.
            auto dlg = open(kind, copy, false);
            EXPECT_TRUE(dlg->unitsBox()->isChecked());
            // Searching below the metric row gives a different row, so the second edit cannot
            // overwrite the first.
            englishRow = numberRow(*dlg, metricRow);
            ASSERT_GT(englishRow, 0);
            type(*dlg, englishRow, "1");
            rec_.answerYesNo(true);
            dlg->OnSave();
            EXPECT_EQ(dlg->result(), QDialog::Accepted);
        }
        EXPECT_TRUE(rec_.errors().empty()) << (rec_.errors().empty() ? "" : rec_.errors().front().text);
        // Everything checked from here on comes from what was written out, not from records still
        // in memory.
        reload();
        PlantParmSheet sheet(plantParmKind(kind), dbOf(kind), 20171);
        // Grid rows count from 1 and sheet rows from 0. The slot is the value's place in the
        // record, which need not follow the order of the rows, and it is what indexes the lists of
        // texts.
        metricSlot = sheet.rows()[static_cast<std::size_t>(metricRow - 1)].slot;
        englishSlot = sheet.rows()[static_cast<std::size_t>(englishRow - 1)].slot;
        DatabaseRecord* saved = dbOf(kind)->findRecord(copy);
        ASSERT_NE(saved, nullptr);
        EXPECT_FALSE(saved->isLocked());
        // Compared as numbers, since the stored text may be written differently from the typed 1.
        // The last argument selects the unit system the value was typed in.
        EXPECT_EQ(scanFloat(sheet.valueText(saved, metricRow - 1, false)), 1.0f);
        EXPECT_EQ(scanFloat(sheet.valueText(saved, englishRow - 1, true)), 1.0f);
        std::vector<std::string> after = metricTexts(kind, copy, parameters);
        // The two edited places are made equal here because they were checked above; the
        // comparison of the whole lists then covers every other value.
        before[static_cast<std::size_t>(metricSlot)] = after[static_cast<std::size_t>(metricSlot)];
        before[static_cast<std::size_t>(englishSlot)] = after[static_cast<std::size_t>(englishSlot)];
        EXPECT_EQ(after, before);
        // Messages of this kind must not be counted against the next one.
        rec_.clear();
    }
}

TEST_F(PlantParmDlgTest, AShippedRecordIsNeverStoredAndLeavingItAsksToDiscard) {
    const std::string shipped = names("Tillage").front();
    const std::string before = dbOf("Tillage")->findRecord(shipped)->getParameterText(0, false);
    auto dlg = open("Tillage", shipped);
    // The comment is locked on a shipped record, yet the grid still takes a value, which is what
    // makes the question about discarding necessary.
    EXPECT_TRUE(dlg->header()->commentEdit(0)->isReadOnly());
    type(*dlg, numberRow(*dlg), "12");
    // No keeps the dialog open with its edit, so the same dialog can be asked again below.
    rec_.answerYesNo(false);
    dlg->OnSave();
    ASSERT_EQ(rec_.entries().size(), 1u);
    EXPECT_EQ(rec_.entries()[0].caption, kReadOnlyCaption);
    EXPECT_EQ(rec_.entries()[0].text, kDiscardQuestion);
    EXPECT_NE(dlg->result(), QDialog::Accepted);
    // Yes closes the dialog as accepted although nothing is stored, so the result alone does not
    // tell whether a record was saved.
    rec_.answerYesNo(true);
    dlg->OnSave();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    reload();
    EXPECT_EQ(dbOf("Tillage")->findRecord(shipped)->getParameterText(0, false), before);
}

TEST_F(PlantParmDlgTest, SaveAsOntoExistingNamesAsksOrRefuses) {
    const std::vector<std::string> shipped = names("Drainage");
    auto dlg = open("Drainage", shipped[0]);
    // The target is a shipped record, so the save is refused outright and the dialog stays on the
    // record it had.
    saveAs(*dlg, shipped[1]);
    EXPECT_TRUE(rec_.hasError(shipped[1], "The record already exists and is read only."));
    EXPECT_EQ(dlg->recordName(), shipped[0]);
    // This first save creates the record without protection, so the second save under the same
    // name leads to a question instead of a refusal.
    saveAs(*dlg, "Mine");
    // Cleared so that the single entry counted below is the question of the second save.
    rec_.clear();
    rec_.answerYesNo(false);
    saveAs(*dlg, "Mine");
    ASSERT_EQ(rec_.entries().size(), 1u);
    EXPECT_EQ(rec_.entries()[0].caption, "Drainage set already exists");
    EXPECT_EQ(rec_.entries()[0].text, "Overwrite Existing Drainage Record?");
    const std::vector<std::string> after = names("Drainage");
    // Declining must neither remove the record nor add a second one of that name.
    EXPECT_EQ(std::count(after.begin(), after.end(), "Mine"), 1);
}

TEST_F(PlantParmDlgTest, LimitsAreCheckedInMetricUnitsAndARefusedSaveAsAddsNothing) {
    const std::string shipped = names("Plant").front();
    auto dlg = open("Plant", shipped, false);
    saveAs(*dlg, "Warm corn");
    // The row is found by its label, so the test does not depend on the order in which the sheet
    // lists the parameters.
    PlantParmSheet sheet(plantParmKind("Plant"), dbOf("Plant"), 0);
    int temperatureRow = 0;
    for (int r = 0; r < sheet.rowCount(); ++r)
        if (sheet.parameterText(r) == "Base daily air temperature") temperatureRow = r + 1;
    ASSERT_GT(temperatureRow, 0);
    // 100 F is 37.8 C, inside -10 to 40 C.
    type(*dlg, temperatureRow, "100");
    rec_.answerYesNo(true);
    dlg->OnSave();
    EXPECT_TRUE(rec_.errors().empty());
    // The record holds metric text: (100 - 32) * 5 / 9 is 37.78 with two decimals.
    EXPECT_EQ(dbOf("Plant")->findRecord("Warm corn")->getParameterText(4, false), "37.78");

    auto again = open("Plant", "Warm corn");
    // This dialog is in metric units, so 45 is taken as 45 C and lies above the limit of 40.
    type(*again, temperatureRow, "45");
    rec_.answerYesNo(true);
    again->OnSave();
    EXPECT_TRUE(rec_.hasError("Record has incorrect data",
                              "Parameter on line " + std::to_string(temperatureRow) + " valid range is"));
    EXPECT_NE(again->result(), QDialog::Accepted);
    rec_.clear();
    // The grid still holds the 45, so Save As has to run the same check before it adds a record
    // under the new name.
    saveAs(*again, "Too warm");
    EXPECT_TRUE(rec_.hasError("Record has incorrect data"));
    EXPECT_EQ(dbOf("Plant")->findRecord("Too warm"), nullptr);
    grab(*again, "CPlantParmDlg");
}

// A number typed as no number is refused in its cell, before any question, in
// either unit system: the record would otherwise drop it without a word.
TEST_F(PlantParmDlgTest, AValueThatIsNoNumberIsRefusedInItsCell) {
    for (const char* kind : {"Plant", "Drainage", "Range-Plant"}) {
        for (const bool metric : {true, false}) {
            SCOPED_TRACE(std::string(kind) + (metric ? " metric" : " English"));
            rec_.clear();
            const std::string shipped = names(kind).front();
            auto dlg = open(kind, shipped, metric);
            // The cell is edited with real key presses here, so the dialog has to be on screen
            // first.
            dlg->show();
            // The first number row that shows a number (a plant's first row is its text).
            int row = numberRow(*dlg);
            while (row > 0 && !scanFloat(cell(*dlg, row).data().toString().toStdString())) row = numberRow(*dlg, row);
            // The loop above passes over texts that scan as 0, a shown zero included, and ends
            // with -1 when no row is left.
            ASSERT_GT(row, 0);
            const QString before = cell(*dlg, row).data().toString();
            const std::string name = cell(*dlg, row, RecordParameterModel::NameColumn).data().toString().toStdString();
            QTableView* view = dlg->grid();
            view->setCurrentIndex(cell(*dlg, row));
            view->edit(cell(*dlg, row));
            // Qt creates the editor of a cell as a child of the view's viewport, so it exists only
            // after edit() and is looked for there.
            auto* editor = view->viewport()->findChild<QLineEdit*>();
            ASSERT_NE(editor, nullptr);
            editor->selectAll();
            qt_testing::keyClicks(editor, "abc");
            qt_testing::keyClick(editor, Qt::Key_Return);
            // Qt's delegates commit on Return through the event queue, so the refusal is seen only
            // after the queue has run.
            QCoreApplication::processEvents();
            ASSERT_EQ(rec_.entries().size(), 1u);
            EXPECT_EQ(rec_.entries()[0].caption, "Record has incorrect data");
            EXPECT_EQ(rec_.entries()[0].text,
                      "Row " + std::to_string(row) + ", " + name + ": Please enter a number.");
            EXPECT_EQ(cell(*dlg, row).data().toString(), before);
            // A refused text must not mark the record as changed, or leaving the dialog would ask
            // about an edit that was never taken.
            EXPECT_FALSE(dlg->isChanged());
        }
    }
}

TEST_F(PlantParmDlgTest, DependentRowsFollowTheImplementAndTheControlStructure) {
    auto dlg = open("Tillage", names("Tillage").front());
    PlantParmSheet tillage(plantParmKind("Tillage"), dbOf("Tillage"), 0);
    // Rows are looked up by slot, and 1 is added because the sheet counts from 0 and the test
    // helpers from 1.
    const int implement = tillage.rowOfSlot(3) + 1, position = tillage.rowOfSlot(4) + 1;
    type(*dlg, implement, "Drill");
    EXPECT_TRUE(isReadOnly(*dlg, position));
    // Typed in lower case on purpose of the check: the choice is matched without regard to case,
    // and it frees the row that the drill had locked.
    type(*dlg, implement, "cultivator");
    EXPECT_FALSE(isReadOnly(*dlg, position));
    EXPECT_TRUE(dlg->isChanged());

    auto channel = open("Channel", names("Channel").front());
    PlantParmSheet sheet(plantParmKind("Channel"), dbOf("Channel"), 0);
    // Takes a slot instead of a row and asks the model each time, so it shows the locks as they
    // stand after the latest choice.
    auto readOnly = [&](int slot) { return isReadOnly(*channel, sheet.rowOfSlot(slot) + 1); };
    type(*channel, sheet.rowOfSlot(1) + 1, "No Control Structure");
    EXPECT_TRUE(readOnly(10) && readOnly(13));
    // The three structures are chosen in turn in one dialog, so rows locked by one choice must be
    // freed by the next: slot 10 is locked before this line and editable after it.
    type(*channel, sheet.rowOfSlot(1) + 1, "Rating Curve at outlet");
    EXPECT_FALSE(readOnly(10) || readOnly(15));
    type(*channel, sheet.rowOfSlot(1) + 1, "Critical Flow");
    EXPECT_TRUE(readOnly(13) && !readOnly(11));
    EXPECT_TRUE(readOnly(16));
    grab(*channel, "CPlantParmDlg-channel");
}

// The grid as a user works it: a drop-down cell offers its choices and takes
// the one picked; a click on the channel's management asks for a rotation file,
// shows its path with a blank after each backslash and stores it without.
TEST_F(PlantParmDlgTest, TheGridsDropDownsAndTheManagementCellWorkAsClicked) {
    auto dlg = open("Tillage", names("Tillage").front());
    dlg->show();
    PlantParmSheet tillage(plantParmKind("Tillage"), dbOf("Tillage"), 0);
    const int implement = tillage.rowOfSlot(3) + 1, position = tillage.rowOfSlot(4) + 1;
    QTableView* view = dlg->grid();
    view->setCurrentIndex(cell(*dlg, implement));
    view->edit(cell(*dlg, implement));
    // The drop-down exists only while the cell is being edited, again as a child of the viewport.
    auto* box = view->viewport()->findChild<QComboBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->count(), 4);
    box->setCurrentText("Cultivator");
    qt_testing::keyClick(box, Qt::Key_Return);  // the delegate commits the choice and closes the box
    QCoreApplication::processEvents();
    EXPECT_EQ(cell(*dlg, implement).data().toString(), "Cultivator");
    EXPECT_FALSE(isReadOnly(*dlg, position));
    EXPECT_TRUE(dlg->isChanged());

    auto channel = open("Channel", names("Channel").front());
    channel->show();
    PlantParmSheet sheet(plantParmKind("Channel"), dbOf("Channel"), 0);
    const int management = sheet.rowOfSlot(PlantParmSheet::kChannelManagementSlot) + 1;
    int asked = 0;
    // The chooser is set on the class, not on this dialog, and stands in for the file dialog. It
    // captures a local variable by reference, so it has to be removed again before the test ends.
    CPlantParmDlg::setRotationChooser([&asked](QWidget*) {
        ++asked;
        return std::optional<std::string>("range\\grazed");
    });
    QTableView* grid = channel->grid();
    // The row may lie outside the visible part of the grid; without scrolling, its rectangle would
    // not be a place that a click can reach.
    grid->scrollTo(cell(*channel, management));
    const QRect at = grid->visualRect(cell(*channel, management));
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // The last button argument tells which buttons are held after the event: the left one on a
        // press, none on a release.
        QMouseEvent click(type, QPointF(at.center()), QPointF(grid->viewport()->mapToGlobal(at.center())),
                          Qt::LeftButton, type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
        QApplication::sendEvent(grid->viewport(), &click);
    }
    CPlantParmDlg::setRotationChooser({});
    // Press and release together are one click, so the file must be asked for once, not once for
    // each event.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(cell(*channel, management).data().toString(), "range\\ grazed");
    saveAs(*channel, "Grazed channel");
    rec_.answerYesNo(true);
    channel->OnSave();
    EXPECT_EQ(channel->result(), QDialog::Accepted);
    EXPECT_EQ(dbOf("Channel")->findRecord("Grazed channel")->getParameterText(PlantParmSheet::kChannelManagementSlot,
                                                                               false),
              "range\\grazed");
}

TEST(PlantParmSheetPaths, TheChannelManagementShowsABlankAfterEachBackslash) {
    EXPECT_EQ(PlantParmSheet::shownPath("a\\b\\c"), "a\\ b\\ c");
    EXPECT_EQ(PlantParmSheet::storedPath("a\\ b\\ c"), "a\\b\\c");
}

}  // namespace
