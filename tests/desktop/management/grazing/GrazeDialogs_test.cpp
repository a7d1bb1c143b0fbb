/*
 * Drives the cropland and rangeland grazing editors through their grids, boxes and button
 * handlers, then checks what reached the grazing database. A typical test opens an editor on a
 * shipped record, makes an editable copy with Save As, types into cells, queues the answer to the
 * coming question and calls OnOK. It then calls reload and looks the record up again by name, so
 * the values compared have been through storage. Messages and questions collect in rec_, which is
 * cleared between steps where an earlier entry could satisfy a later check. Grid row 0 holds the
 * headings, so grid row 1 is period 0 of the record.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "desktop/management/grazing/CGrazeDlg.h"
#include "desktop/management/grazing/CGrazeRangeDlg.h"
#include "desktop/management/records/RecordCells.h"
#include "engine/config/records/GrazeDB.h"
#include "platform/qt/GridCtrl.h"
#include "tests/desktop/management/ManagementTestSession.h"
#include "tests/desktop/management/RecordEditorTesting.h"

namespace {

using namespace management_testing;

class GrazeDialogsTest : public SessionTest {
protected:
    GrazeDB* grazing() { return gDatabaseManager->getGrazeDB(); }
    // Gives null when the name is not found or the record is of another type, so tests that expect
    // a new record assert the pointer before using it. The record belongs to the database; look it
    // up again after reload instead of keeping the pointer.
    GrazeRecord* graze(const std::string& name) { return dynamic_cast<GrazeRecord*>(grazing()->findRecord(name)); }
    std::vector<std::string> ofLanduse(int landuse) {
        return namesWhere<GrazeRecord>(grazing(), [landuse](const GrazeRecord& r) { return r.getLanduse() == landuse; });
    }
    // The dialog type picks the names offered: landuse 1 for CGrazeDlg, landuse 2 for any other
    // editor. The name passed in should come from the same landuse, as the editor's list holds no
    // others.
    template <class Dlg>
    std::unique_ptr<Dlg> open(const std::string& name, bool metric) {
        return std::make_unique<Dlg>(name, ofLanduse(std::is_same_v<Dlg, CGrazeDlg> ? 1 : 2), metric);
    }
    // Sets the item's text directly, without key strokes, so the cell must already have an item.
    // Columns differ between the editors: body weight is column 5 for cropland and column 6 for
    // rangeland.
    static void type(GrazeRecordDialog& dlg, int row, int column, const QString& text) {
        dlg.grid()->item(row, column)->setText(text);
    }
    template <class Dlg>
    void saveAs(Dlg& dlg, const std::string& name) {
        saveAsNamed([&] { dlg.OnSaveAs(); }, name);
    }
};

// A copy of a shipped record, one cell edited in metric and one in English
// units, each stored by Save alone: the reloaded record holds both.
TEST_F(GrazeDialogsTest, CellEditsAloneAreStoredInEitherUnitSystem) {
    const std::string shipped = ofLanduse(1).front();
    // A copy by value, so the comparisons at the end do not depend on a record that reload may
    // replace.
    const GrazeRecord::Period first = graze(shipped)->period(0);
    {
        auto dlg = open<CGrazeDlg>(shipped, true);
        saveAs(*dlg, "Copy");
        // Row 1, column 3 is the number of animals of period 0. This is the only edit of the
        // metric pass, so the stored 25 shows that one changed cell is enough for Save to write
        // the record.
        type(*dlg, 1, 3, "25");
        rec_.answerYesNo(true);
        dlg->OnOK();
        EXPECT_EQ(dlg->result(), QDialog::Accepted);
    }
    {
        auto dlg = open<CGrazeDlg>("Copy", false);
        EXPECT_TRUE(dlg->unitsBox()->isChecked());
        EXPECT_EQ(dlg->grid()->getItemText(0, 4), "Field Size (ft^2)");
        // The cell shows pounds, the stored kilograms times 2.2046, in the editor's own number
        // format. Comparing texts made by g4Text avoids guessing at the rounding.
        EXPECT_EQ(dlg->grid()->getItemText(1, 5).toStdString(), g4Text(first.bodyWeight * 2.2046f));
        // The field area is typed in square feet and stored in square metres: 10764 ft^2 comes
        // back as about 999.98.
        type(*dlg, 1, 4, "10764");
        rec_.answerYesNo(true);
        dlg->OnOK();
        grab(*dlg, "CGrazeDlg");
    }
    EXPECT_TRUE(rec_.errors().empty());
    reload();
    GrazeRecord* saved = graze("Copy");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->getLanduse(), 1);
    EXPECT_EQ(saved->getPeriodCount(), graze(shipped)->getPeriodCount());
    EXPECT_EQ(saved->period(0).animals, 25);
    EXPECT_NEAR(saved->period(0).fieldArea, 999.98f, 0.01f);
    EXPECT_EQ(saved->period(0).startDay, first.startDay);
    // The weight was shown in pounds during the second pass but not edited, so it must return as
    // the kilograms first read.
    EXPECT_FLOAT_EQ(saved->period(0).bodyWeight, first.bodyWeight);
    EXPECT_FLOAT_EQ(saved->period(0).digestibility, first.digestibility);
}

// Save As of the shipped sheep record shown in English units keeps every
// untouched value as read; a typed value that does not read is refused by
// Save and by Save As, and nothing of it is stored.
TEST_F(GrazeDialogsTest, SaveAsKeepsUntouchedValuesAndRefusesValuesThatDoNotRead) {
    const std::string sheep = grazing()->findRecordByKey("FALLSHEEP")->getName();
    ASSERT_EQ(graze(sheep)->period(0).animals, 40);
    // These exact values are checked first because the copies are later compared with them without
    // a tolerance. A value converted to English units and back could differ slightly and would
    // fail there.
    ASSERT_EQ(graze(sheep)->period(0).fieldArea, 80000.0f);
    const std::string refusal = "Row 1, Number of Animals: Please enter a whole number.";
    // A count of animals that is no whole number is refused too, not cut to 4.
    const std::pair<const char*, const char*> cases[] = {{"abc", "Sheep copy"}, {"4.5", "Sheep copy 2"}};
    for (const auto& [typed, name] : cases) {
        SCOPED_TRACE(typed);
        rec_.clear();
        auto dlg = open<CGrazeDlg>(sheep, false);
        // Save As comes before the bad text is typed, so the copy is stored with the shipped
        // values. Whatever is refused afterwards must leave that copy alone.
        saveAs(*dlg, name);
        type(*dlg, 1, 3, typed);
        dlg->OnOK();
        EXPECT_TRUE(rec_.hasError("Cropland Perennial Grazing Database", refusal));
        EXPECT_NE(dlg->result(), QDialog::Accepted);
        rec_.clear();
        // Counts modal dialogs that nobody expected. Zero after OnSaveAs shows that the cells are
        // checked before a name is asked for.
        qt_testing::ModalDriver none;
        dlg->OnSaveAs();
        EXPECT_EQ(none.unexpected(), 0) << "no name is asked for";
        EXPECT_TRUE(rec_.hasError("Cropland Perennial Grazing Database", refusal));
    }
    reload();
    for (const auto& [typed, name] : cases) {
        SCOPED_TRACE(name);
        const GrazeRecord* copy = graze(name);
        ASSERT_NE(copy, nullptr);
        const GrazeRecord::Period& p = copy->period(0);
        EXPECT_EQ(p.animals, 40);
        EXPECT_EQ(p.fieldArea, 80000.0f);
        EXPECT_EQ(p.bodyWeight, 60.0f);
        EXPECT_EQ(p.digestibility, 0.5f);
        // Days are counted from 1 January in a year of 365 days: 274 is 1 October and 319 is 15
        // November.
        EXPECT_EQ(std::pair(p.startDay, p.endDay), std::pair(274, 319));
    }
}

// Periods are read from the top until a row has an empty cell. Clearing column 6 of row 2 leaves
// only row 1, so the stored count is 1, and the date typed into row 3 is dropped along with row 2.
// The shipped record needs at least two periods, or row 2 would be no period to cut off.
TEST_F(GrazeDialogsTest, ARowWithAnEmptyCellEndsTheCroplandPeriods) {
    const auto two = namesWhere<GrazeRecord>(grazing(), [](const GrazeRecord& r) {
        return r.getLanduse() == 1 && r.getPeriodCount() >= 2;
    });
    ASSERT_FALSE(two.empty());
    auto dlg = open<CGrazeDlg>(two.front(), true);
    saveAs(*dlg, "Short");
    ASSERT_GE(graze("Short")->getPeriodCount(), 2);
    type(*dlg, 2, 6, "");
    type(*dlg, 3, 1, "9/1");
    rec_.answerYesNo(true);
    dlg->OnOK();
    reload();
    EXPECT_EQ(graze("Short")->getPeriodCount(), 1);
}

// Shipped records: Save is disabled, and leaving one after an edit asks to discard it.
TEST_F(GrazeDialogsTest, ShippedRecordsAreLeftOnlyThroughTheDiscardQuestion) {
    // Both editors go through the same steps by way of their common base, GrazeRecordDialog. Only
    // the dialog opened and the column edited depend on the landuse.
    for (int landuse : {1, 2}) {
        SCOPED_TRACE(landuse);
        const auto names = ofLanduse(landuse);
        std::unique_ptr<GrazeRecordDialog> dlg;
        if (landuse == 1)
            dlg = open<CGrazeDlg>(names.front(), true);
        else
            dlg = open<CGrazeRangeDlg>(names.front(), true);
        EXPECT_FALSE(dlg->buttons().save->isEnabled());
        const int animals = graze(names.front())->period(0).animals;
        type(*dlg, 1, landuse == 1 ? 3 : 5, "99");
        chooseName(*dlg->header(), names.back());
        // Answering No must undo the choice in the name list as well: both the record edited and
        // the name shown go back to the first record.
        rec_.answerYesNo(false);
        dlg->OnCloseupName();
        ASSERT_EQ(rec_.entries().size(), 1u);
        EXPECT_EQ(rec_.entries()[0].caption, kReadOnlyCaption);
        EXPECT_EQ(dlg->recordName(), names.front());
        EXPECT_EQ(dlg->header()->currentName(), names.front());
        chooseName(*dlg->header(), names.back());
        rec_.answerYesNo(true);
        dlg->OnCloseupName();
        EXPECT_EQ(dlg->recordName(), names.back());
        // Yes drops the typed 99 from the editor only. The record in the database keeps its old
        // count and is not marked as modified.
        EXPECT_EQ(graze(names.front())->period(0).animals, animals);
        EXPECT_FALSE(graze(names.front())->isModified());
        // Save As refuses a name of either landuse.
        saveAsNamed([&] { dlg->OnSaveAs(); }, ofLanduse(3 - landuse).front());
        // The name tried belongs to the other landuse, since 3 - landuse turns 1 into 2 and 2 into
        // 1. The editor does not list that name, yet it is refused, because names are unique in
        // the whole grazing database.
        EXPECT_TRUE(rec_.hasError("Did not save information", "A grazing record with this name already exists"));
        rec_.clear();
    }
}

// The record must have supplemental feed, so that the feed box is in use and its conversion can be
// checked. One pasture box and one period cell are edited, and the untouched feed must survive the
// conversion both ways.
TEST_F(GrazeDialogsTest, RangelandPastureAndPeriodsStoreInEnglishUnits) {
    const auto fed = namesWhere<GrazeRecord>(grazing(), [](const GrazeRecord& r) {
        return r.getLanduse() == 2 && r.pasture().supplementalFeed > 0;
    });
    ASSERT_FALSE(fed.empty());
    auto dlg = open<CGrazeRangeDlg>(fed.front(), false);
    const GrazeRecord::Pasture pasture = graze(fed.front())->pasture();
    EXPECT_TRUE(dlg->feedingAllowed());
    // The area is stored in square metres and shown in acres: divided by 10000 for hectares, then
    // times 2.471. Typing 2.471 below therefore stores about 10000.
    EXPECT_FLOAT_EQ(dlg->box(CGrazeRangeDlg::Area)->text().toFloat(), pasture.area / 10000 * 2.471f);
    EXPECT_FLOAT_EQ(dlg->box(CGrazeRangeDlg::Feed)->text().toFloat(), pasture.supplementalFeed * 2.2046f);
    // Filling the boxes with converted values must not count as an edit.
    EXPECT_FALSE(dlg->isChanged());
    saveAs(*dlg, "Range copy");
    dlg->box(CGrazeRangeDlg::Area)->setText("2.471");
    type(*dlg, 1, 6, "1000");
    rec_.answerYesNo(true);
    dlg->OnOK();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    grab(*dlg, "CGrazeRangeDlg");
    reload();
    GrazeRecord* saved = graze("Range copy");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->getLanduse(), 2);
    EXPECT_NEAR(saved->pasture().area, 10000.0f, 0.5f);
    // 1000 lb divided by 2.2046 is about 453.6 kg.
    EXPECT_NEAR(saved->period(0).bodyWeight, 453.6f, 0.01f);
    EXPECT_NEAR(saved->pasture().supplementalFeed, pasture.supplementalFeed, 1e-3);
    EXPECT_EQ(saved->period(1).feedStartDay, graze(fed.front())->period(1).feedStartDay);
}

// Unlike the cropland editor, which ends its periods at an incomplete row, the rangeland editor
// refuses to save one. The row used is the first blank one, periods + 1 because of the heading
// row, and it gets a start date only.
TEST_F(GrazeDialogsTest, AnIncompleteRangelandRowKeepsTheEditorOpenAndStoresNothing) {
    auto dlg = open<CGrazeRangeDlg>(ofLanduse(2).front(), true);
    saveAs(*dlg, "Gappy");
    const int periods = graze("Gappy")->getPeriodCount();
    const int row = periods + 1;
    type(*dlg, row, 1, "10/1");
    rec_.answerYesNo(true);
    dlg->OnOK();
    EXPECT_TRUE(rec_.hasError("Missing data", "Missing data on row " + std::to_string(row)));
    EXPECT_NE(dlg->result(), QDialog::Accepted);
    EXPECT_TRUE(dlg->isChanged());
    // The rows are checked before the record is touched, so the refused Save leaves the period
    // count as it was.
    EXPECT_EQ(graze("Gappy")->getPeriodCount(), periods);
    // A pasture value out of range is refused as well.
    type(*dlg, row, 1, "");
    // The unfinished row was blanked just before, so the missing data no longer stops Save and the
    // range check is reached. The value 2 lies outside 0 to 1.
    dlg->box(CGrazeRangeDlg::Forage)->setText("2");
    rec_.answerYesNo(true);
    dlg->OnOK();
    EXPECT_TRUE(rec_.hasError("Rangeland Grazing", "between 0 and 1"));
    EXPECT_NE(dlg->result(), QDialog::Accepted);
}

// A supplemental feed of 0 turns feeding off: grid column 3 is hidden and the feed box is
// disabled. The feeding days cannot be typed then, so the stored record takes them from the
// grazing days.
TEST_F(GrazeDialogsTest, WithoutFeedingTheFeedingDatesAreTheGrazingDates) {
    const auto unfed = namesWhere<GrazeRecord>(grazing(), [](const GrazeRecord& r) {
        return r.getLanduse() == 2 && r.pasture().supplementalFeed == 0;
    });
    ASSERT_FALSE(unfed.empty());
    auto dlg = open<CGrazeRangeDlg>(unfed.front(), true);
    EXPECT_FALSE(dlg->feedingAllowed());
    EXPECT_TRUE(dlg->grid()->isColumnHidden(3));
    EXPECT_FALSE(dlg->box(CGrazeRangeDlg::Feed)->isEnabled());
    // No OnOK follows, so the record found after reload was written by Save As itself.
    saveAs(*dlg, "Unfed");
    reload();
    const GrazeRecord::Period& p = graze("Unfed")->period(0);
    EXPECT_EQ(p.feedStartDay, p.startDay);
    EXPECT_EQ(p.feedEndDay, p.endDay);
    EXPECT_EQ(graze("Unfed")->pasture().supplementalFeed, 0.0f);
}

}  // namespace
