// The rotation editor driven as a user would, on copies of the sample
// rotations: opening every sample, typing dates and types, the row commands,
// the saves, and the saved files read back by the engine.

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <algorithm>
#include <filesystem>
#include <set>
#include <fstream>
#include <sstream>

#include "desktop/common/CSaveCheckFileDlg.h"
#include "desktop/management/records/CPlantParmDlg.h"
#include "desktop/management/rotation/CCalDlg4.h"
#include "desktop/management/rotation/OperationValueDialogs.h"
#include "desktop/management/rotation/RotationContextMenu.h"
#include "desktop/management/rotation/RotationRowTable.h"
#include "desktop/management/rotation/manEditDlg.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Directories.h"
#include "engine/inputs/Rotation.h"
#include "engine/projects/hillslope/ProfileBreak.h"
#include "platform/core/Files.h"
#include "platform/qt/GridCtrl.h"
#include "support/SaveFault.h"
#include "tests/desktop/management/RotationEditorFixture.h"

namespace {

namespace fs = std::filesystem;
using qt_testing::ModalDriver;

using RotationEditorTest = rotation_editor_testing::RotationEditorTest;

TEST_F(RotationEditorTest, EverySampleOpensWithItsRowsTypesAndNames) {
    // Counted so that the loop cannot pass by finding no files; the total is compared after it.
    int opened = 0;
    for (const auto& entry : fs::directory_iterator(managements_)) {
        if (entry.path().extension() != ".rot") continue;
        ++opened;
        rotation r(entry.path().string());
        manEditDlg d(nullptr, &r, nullptr, true);
        const std::string name = entry.path().filename().string();
        // The table holds one row more than the rotation has events, because the initial
        // conditions take grid row 1. Event i, counted from 0, therefore stands in grid row i + 2.
        EXPECT_EQ(d.rows().rowCount(), r.countEvents() + 1) << name;
        EXPECT_EQ(cell(d, 1, manEditDlg::DateColumn), "1/1/1") << name;
        EXPECT_EQ(cell(d, 1, manEditDlg::TypeColumn), "Initial Conditions") << name;
        EXPECT_FALSE(cell(d, 1, manEditDlg::NameColumn).isEmpty()) << name;
        for (int g = 2; g <= r.countEvents() + 1; ++g) {
            EXPECT_FALSE(cell(d, g, manEditDlg::TypeColumn).isEmpty()) << name << " row " << g;
            EXPECT_FALSE(cell(d, g, manEditDlg::DateColumn).isEmpty()) << name << " row " << g;
        }
        // The grid row right below the last event is blank. It is where a user types the next
        // operation.
        EXPECT_TRUE(cell(d, r.countEvents() + 2, manEditDlg::DateColumn).isEmpty()) << name;
        EXPECT_EQ(d.descriptionEdit()->text().toStdString(), r.getName()) << name;
        EXPECT_EQ(d.drainageButton()->isEnabled(), r.isCropland()) << name;
        EXPECT_TRUE(d.windowTitle().startsWith(r.isCropland() ? "Management Editor: " : "Rangeland Management Editor: "))
            << name;
        EXPECT_TRUE(d.windowTitle().endsWith(QString::fromStdString(name))) << name;
    }
    EXPECT_EQ(opened, 8);
    EXPECT_TRUE(rec_.empty());

    auto crop = open("corn-soybean-contour.rot");
    manEditDlg cropland(nullptr, crop.get(), nullptr, true);
    // These texts come from the rows' own values, so a sample whose first tillage or planting
    // changes needs new expectations here.
    EXPECT_EQ(cell(cropland, 2, manEditDlg::CommentsColumn), "Depth: 15.00 cm; Type: Pri");
    EXPECT_EQ(cell(cropland, 6, manEditDlg::CommentsColumn), "Row Width: 76.20 cm");
    cropland.resize(1100, 700);
    grab(cropland, "rotation_editor_cropland");
    auto range = open("shortgrass-range-grazing.rot");
    manEditDlg rangeland(nullptr, range.get(), nullptr, false);
    EXPECT_EQ(cell(rangeland, 2, manEditDlg::TypeColumn), "Plant Community");
    grab(rangeland, "rotation_editor_rangeland");
}

// The Comments column is as wide as its longest text, on opening and after an edit.
TEST_F(RotationEditorTest, EveryCommentShowsWhole) {
    // Returns the grid rows whose comment, with a margin of 8 pixels, is wider than the column.
    // Comparing the result with an empty list makes a failure print the row numbers.
    const auto cutRows = [](manEditDlg& d) {
        std::vector<int> cut;
        const QFontMetrics metrics = d.grid()->fontMetrics();
        const int width = d.grid()->columnWidth(manEditDlg::CommentsColumn);
        for (int r = 1; r < d.grid()->rowCount(); ++r)
            if (metrics.horizontalAdvance(cell(d, r, manEditDlg::CommentsColumn)) + 8 > width) cut.push_back(r);
        return cut;
    };
    // A desktop with a larger font than the column's first width was made for.
    const QFont before = QApplication::font();
    QFont large = before;
    large.setPointSizeF(before.pointSizeF() * 1.4);
    // The font is set before the dialogs are built, so that they measure their columns with it. It
    // holds for the whole application and must be put back below, or later tests would run with
    // the large one.
    QApplication::setFont(large);
    int longest = 0;
    for (const auto& entry : fs::directory_iterator(managements_)) {
        if (entry.path().extension() != ".rot") continue;
        rotation r(entry.path().string());
        manEditDlg d(nullptr, &r, nullptr, true);
        EXPECT_EQ(cutRows(d), std::vector<int>{}) << entry.path().filename();
        for (int g = 1; g < d.grid()->rowCount(); ++g)
            longest = std::max(longest, d.grid()->fontMetrics().horizontalAdvance(cell(d, g, manEditDlg::CommentsColumn)));
    }
    QApplication::setFont(before);
    // The samples hold comments longer than the column's first width.
    EXPECT_GT(longest, 300);
}

TEST_F(RotationEditorTest, TypedRowsAreSavedAndReadBack) {
    auto r = open("corn-soybean-contour.rot");
    // Taken before the edits, because a successful save changes the caller's rotation and its
    // event count too.
    const int events = r->countEvents();
    manEditDlg d(nullptr, r.get(), nullptr, true);
    d.show();
    const int g = events + 2;  // the first empty grid row
    // The cell keeps the year as typed, 2002, while the saved event holds the rotation year 2.
    type(d, g, manEditDlg::DateColumn, "11/5/2002");
    EXPECT_EQ(cell(d, g, manEditDlg::DateColumn), "11/5/2002");
    edit(d, g, manEditDlg::TypeColumn, "Tillage");
    // The new row counts once it has a type: the initial conditions, the old events and this row
    // make events + 2.
    EXPECT_EQ(d.rows().rowCount(), events + 2);
    EXPECT_EQ(cell(d, g, manEditDlg::CommentsColumn), "Depth: 5.00 cm; Type: Sec");
    // The name filled in for a new row has to be one of the choices its cell offers.
    EXPECT_TRUE(d.grid()->cellOptions(g, manEditDlg::NameColumn).contains(cell(d, g, manEditDlg::NameColumn)));
    edit(d, g, manEditDlg::NameColumn, "Disk, tandem");
    edit(d, g + 1, manEditDlg::DateColumn, "11/20/2");
    edit(d, g + 1, manEditDlg::TypeColumn, "Burning");
    EXPECT_EQ(cell(d, g + 1, manEditDlg::CommentsColumn), "Standing Lost: 100%; Flat Lost: 100%");
    d.descriptionEdit()->setText("Corn and beans, fall work");
    d.OnSave();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(rec_.empty()) << (rec_.empty() ? "" : rec_.entries()[0].text);

    // A second rotation object reads the file afresh, so the checks below see what was written and
    // not what the editor still holds in memory.
    rotation back(path("corn-soybean-contour.rot"));
    ASSERT_EQ(back.countEvents(), events + 2);
    EXPECT_EQ(back.getName(), "Corn and beans, fall work");
    // The event list leaves out the initial conditions and counts from 0, so the first added row
    // is at index events and the burning after it is the last.
    const rotationEvent& tillage = *back.events()[static_cast<size_t>(events)];
    EXPECT_EQ(tillage.getType(), crop_event::Tillage);
    EXPECT_EQ(std::tuple(tillage.getMonth(), tillage.getDay(), tillage.getYear()), std::tuple(11, 5, 2));
    EXPECT_EQ(tillage.getRecordName().value_or(""), "Disk, tandem");
    EXPECT_FLOAT_EQ(tillage.getFloat(0), 0.05f);
    const rotationEvent& burn = *back.events().back();
    EXPECT_EQ(burn.getType(), crop_event::Burning);
    // A new burning row loses all: the file holds its shares in percent.
    EXPECT_FLOAT_EQ(burn.getFloat(0), 100.0f);
    // An accepted save also reaches the object the caller passed in, not just the file.
    EXPECT_EQ(r->countEvents(), events + 2);
}

TEST_F(RotationEditorTest, SharesInPercentFromOlderFilesAreShownAsFractionsAndKeptWhileUnchanged) {
    auto r = open("corn-silage-burn-shred.rot");
    manEditDlg d(nullptr, r.get(), nullptr, false);
    // Table row 4 is grid row 5. The file holds 50 for it, and the editor turns that into the
    // fraction 0.5, which the comment shows as 50% again.
    EXPECT_EQ(d.rows().row(4).firstFraction, 0.5f);
    EXPECT_EQ(cell(d, 5, manEditDlg::CommentsColumn), "Shred/Cut: 50%");
    EXPECT_EQ(cell(d, 6, manEditDlg::CommentsColumn), "Standing Lost: 50%; Flat Lost: 25%");
    d.OnSave();
    // The file holds what it held; a share changed in the editor is saved in
    // percent too (EditOperationAndEditDateStoreWhatTheirDialogsGive).
    rotation back(path("corn-silage-burn-shred.rot"));
    // Grid rows 5 and 6 are events 3 and 4. For the burning, float 0 is the standing share and
    // float 1 the flat one. A missed conversion on the way out would leave 0.5 and 0.25 here.
    EXPECT_FLOAT_EQ(back.events()[3]->getFloat(0), 50.0f);
    EXPECT_FLOAT_EQ(back.events()[4]->getFloat(1), 25.0f);
}

TEST_F(RotationEditorTest, GrazingByAmountKeepsItsScheduleAndShare) {
    gConfiguration->setManagementVersion("2024.5");  // a version that carries the "+" operations
    auto r = open("brome-pasture.rot");
    manEditDlg d(nullptr, r.get(), nullptr, true);
    EXPECT_EQ(cell(d, 2, manEditDlg::TypeColumn), "+Graze by Amount");
    ModalDriver driver;
    // The step is queued before the call that opens the dialog. The dialog is modal, so the call
    // returns only after the step has filled it in and accepted it.
    driver.then([](QWidget* w) {
        auto* edit = w->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        edit->setText("35");
        ModalDriver::accept(w);
    });
    d.editOperationParameters(2);
    EXPECT_EQ(cell(d, 2, manEditDlg::CommentsColumn), "Continuous Grazed Amount: 35%");
    // Choosing the type again from the list keeps it a grazing by amount.
    edit(d, 2, manEditDlg::TypeColumn, "+Graze by Amount");
    // Picking a type again must not swap it for another grazing type or drop the row's data; the
    // saved key and share below depend on it.
    EXPECT_EQ(d.rows().row(1).type, crop_event::StartGrazingAmounts);
    d.OnSave();
    EXPECT_TRUE(rec_.empty());
    rotation back(path("brome-pasture.rot"));
    ASSERT_EQ(back.countEvents(), 2);
    EXPECT_EQ(back.events()[0]->getType(), crop_event::StartGrazingAmounts);
    EXPECT_EQ(back.events()[0]->getRecordKey().value_or(""), "SUMMERCOWS");
    // The 35 typed as a percentage is stored as 0.35. Burning and shredding shares are stored in
    // percent instead, so the two kinds must not share one conversion.
    EXPECT_FLOAT_EQ(back.events()[0]->getFloat(0), 0.35f);
}

TEST_F(RotationEditorTest, EditOperationAndEditDateStoreWhatTheirDialogsGive) {
    auto r = open("corn-silage-burn-shred.rot");
    manEditDlg d(nullptr, r.get(), nullptr, false);
    ASSERT_EQ(cell(d, 6, manEditDlg::TypeColumn), "Burning");
    // The two edit commands work on the grid's current row, so it has to be set before they run.
    d.grid()->setCurrentCell(6, manEditDlg::TypeColumn);

    ModalDriver driver;
    driver.then([](QWidget* w) {
        auto* dialog = qobject_cast<CBurnDlg*>(w);
        ASSERT_NE(dialog, nullptr);
        // The row holds 0.5 and the dialog offers it in percent, as 50. The values typed into it
        // are percentages too.
        EXPECT_EQ(dialog->standingEdit()->text(), "50");
        dialog->standingEdit()->setText("40");
        dialog->flatEdit()->setText("20");
        ModalDriver::accept(w);
    });
    d.OnEditOperation();
    EXPECT_EQ(cell(d, 6, manEditDlg::CommentsColumn), "Standing Lost: 40%; Flat Lost: 20%");

    // The same driver takes a new step for the next dialog; the first was used up by the burning
    // dialog.
    driver.then([](QWidget* w) {
        auto* dialog = qobject_cast<CCalDlg4*>(w);
        ASSERT_NE(dialog, nullptr);
        dialog->yearEdit()->setText("2");
        ModalDriver::accept(w);
    });
    const QString before = cell(d, 6, manEditDlg::DateColumn);
    d.OnEditDate();
    const QString after = cell(d, 6, manEditDlg::DateColumn);
    // Sections 0 and 1 of the date are month and day, which stay, and section 2 is the year, which
    // becomes 2.
    EXPECT_EQ(after.section('/', 0, 1), before.section('/', 0, 1));
    EXPECT_EQ(after.section('/', 2), "2");

    // The initial conditions keep their date.
    d.grid()->setCurrentCell(1, manEditDlg::TypeColumn);
    // No step is queued for this call, since the row's date is not open to change.
    d.OnEditDate();
    EXPECT_EQ(cell(d, 1, manEditDlg::DateColumn), "1/1/1");

    // The moved burning now lies out of order, which the save refuses; typed back, it saves.
    d.OnSave();
    ASSERT_FALSE(rec_.empty());
    // rfind with position 0 matches at the start of the text alone, so this tests the beginning of
    // the message and leaves its details free. back() takes the latest message, whatever was
    // recorded before it.
    EXPECT_EQ(rec_.entries().back().text.rfind("Management operation dates out of order", 0), 0u);
    // Cleared so that the check after the second save sees messages of that save alone.
    rec_.clear();
    edit(d, 6, manEditDlg::DateColumn, before);
    d.OnSave();
    ASSERT_TRUE(rec_.empty()) << rec_.entries()[0].text;
    rotation back(path("corn-silage-burn-shred.rot"));
    const rotationEvent* burnt = nullptr;
    for (const auto& e : back.events())
        if (e->getType() == crop_event::Burning) burnt = e.get();
    ASSERT_NE(burnt, nullptr);
    // The saved shares are the 40 and 20 typed in the dialog, still in percent.
    EXPECT_FLOAT_EQ(burnt->getFloat(0), 40.0f);
    EXPECT_FLOAT_EQ(burnt->getFloat(1), 20.0f);
}

// Each row type opens its own parameter dialog (the record editors by their
// titles) or tells that it has none, on cropland and on rangeland.
TEST_F(RotationEditorTest, EditOperationOpensTheDialogOfTheRowsType) {
    struct Expected {
        bool cropland;
        const char* type;
        const char* opened;  // "<class>: <title>", or the caption of the box told
    };
    const Expected expected[] = {
        {true, "Tillage", "CPlantParmDlg: Operations Database"},
        {true, "Plant - Annual", "CPlantParmDlg: Plant Database"},
        {true, "Harvest - Annual", "Harvest Annual"},
        {true, "Initial Conditions", "CPlantParmDlg: Initial Conditions Database"},
        {true, "Start Contouring", "CPlantParmDlg: Contouring Database"},
        {true, "Burning", "CBurnDlg"},
        {true, "Shredding/Cutting", "CShredDlg"},
        {true, "Silage", "Silage"},
        {true, "+Graze by Amount", "CGrazeOnDlg"},
        {false, "Plant Community", "CPlantParmDlg: Plant Database"},
        {false, "Start Grazing Schedule", "CGrazeRangeDlg"},
        {false, "Initial Conditions", "CPlantParmDlg: Initial Conditions Database"},
    };
    // Notes which types the samples really contained. Without it, an expected type found in no
    // sample would go untested and nobody would notice.
    std::set<std::string> seen;
    for (const char* file : {"corn-soybean-contour.rot", "corn-silage-burn-shred.rot", "brome-pasture.rot",
                             "shortgrass-range-grazing.rot", "sagebrush-range-treated.rot"}) {
        auto r = open(file);
        manEditDlg d(nullptr, r.get(), nullptr, true);
        const bool cropland = r->isCropland();
        for (int row = 1; row < d.grid()->rowCount(); ++row) {
            const std::string type = cell(d, row, manEditDlg::TypeColumn).toStdString();
            const auto match = std::find_if(std::begin(expected), std::end(expected), [&](const Expected& e) {
                return e.cropland == cropland && type == e.type;
            });
            // Rows of types not listed above are passed over, as are those listed just for the
            // other land use.
            if (match == std::end(expected)) continue;
            std::string opened;
            // Each row gets a driver of its own. A row that merely reports a message opens no
            // dialog, and its unused step must not wait for the next row's dialog.
            ModalDriver driver;
            driver.then([&opened](QWidget* w) {
                opened = w->metaObject()->className();
                // One class serves the plant, operation, contouring and initial conditions
                // databases, so the class name alone would not tell them apart; the title does.
                if (qobject_cast<CPlantParmDlg*>(w)) opened += ": " + w->windowTitle().toStdString();
                // Rejecting closes the dialog without taking its values, so the following rows are
                // tested on unchanged data.
                ModalDriver::reject(w);
            });
            rec_.clear();
            d.editOperationParameters(row);
            // A recorded message takes the place of the class name, so types without a dialog are
            // compared by their caption. The log was cleared before the call, so the first entry
            // belongs to this row.
            if (!rec_.entries().empty()) opened = rec_.entries().front().caption;
            EXPECT_EQ(opened, match->opened) << file << " row " << row << " " << type;
            seen.insert(std::string(cropland ? "cropland " : "rangeland ") + type);
        }
    }
    for (const Expected& e : expected)
        EXPECT_TRUE(seen.count(std::string(e.cropland ? "cropland " : "rangeland ") + e.type)) << e.type;
}

TEST_F(RotationEditorTest, ReadOnlyRotationIsRefusedOnSave) {
    ASSERT_TRUE(trov::makeReadOnly(path("wheat-fallow-residue.rot")));
    // The file's whole text is kept, so that any change by the refused save would show.
    const std::string before = text(path("wheat-fallow-residue.rot"));
    auto r = open("wheat-fallow-residue.rot");
    manEditDlg d(nullptr, r.get(), nullptr, true);
    d.OnSave();
    EXPECT_TRUE(rec_.hasError("Warning", "Current management file is read-only from TROV distribution.\nUse Save-As "
                                         "button to save to a new file or Cancel to exit."));
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(text(path("wheat-fallow-residue.rot")), before);
}

TEST_F(RotationEditorTest, FailedSaveLeavesTheCallersRotationAsItWas) {
    auto r = open("continuous-corn-irrigated.rot");
    const int events = r->countEvents();
    const std::string before = text(path("continuous-corn-irrigated.rot"));
    manEditDlg d(nullptr, r.get(), nullptr, true);
    // Out of date order: the rotation's check refuses it.
    edit(d, 3, manEditDlg::DateColumn, "1/1/1");
    // Grid row 2 now lies in year 5 and grid row 3 in year 1, so the dates run backwards.
    edit(d, 2, manEditDlg::DateColumn, "12/1/5");
    d.OnSave();
    EXPECT_EQ(rec_.entries().size(), 1u);
    EXPECT_EQ(rec_.entries()[0].caption, "Management schedule not saved.");
    // A declined Save As after a good check.
    edit(d, 2, manEditDlg::DateColumn, "1/1/1");
    // An empty optional stands for a user who cancels the file dialog.
    CSaveCheckFileDlg::setChooser([](const CSaveCheckFileDlg&) { return std::optional<std::string>(); });
    d.OnSaveAs();
    d.reject();
    EXPECT_EQ(r->countEvents(), events);
    // The month is compared with a fresh read of the file. The dialog's edits live in its own rows
    // and must not leak into the caller's object when nothing was saved.
    EXPECT_EQ(r->events()[0]->getMonth(), rotation(path("continuous-corn-irrigated.rot")).events()[0]->getMonth());
    EXPECT_EQ(text(path("continuous-corn-irrigated.rot")), before);
}

TEST_F(RotationEditorTest, PastedRowsBeyondFiveHundredAreShownAndSaved) {
    gConfiguration->setManagementVersion("2024.5");  // a version that carries the "+" operations
    // 600 operations: the grid grows past its first 500 rows.
    auto r = open("wheat-fallow-residue.rot");
    std::vector<manEditOperation> rows(RotationRowTable::kCapacity);
    int count = r->toEventArray(rows);
    // Fills the entries up to 600 with copies of the first operation. Using the index as the year
    // keeps the dates rising, so the check accepts them.
    for (int i = count; i < 600; ++i) {
        rows[static_cast<size_t>(i)] = rows[1];
        rows[static_cast<size_t>(i)].year = i;
    }
    std::string message;
    // The 600 entries include the initial conditions. The check also takes them into the rotation,
    // which the editor then opens.
    ASSERT_TRUE(r->validateEvents(std::span(rows).first(600), message)) << message;
    ASSERT_TRUE(r->save());
    manEditDlg d(nullptr, r.get(), nullptr, true);
    select(d, 2, 3);
    d.runCommand(rotation_menu::Copy);
    // A paste goes in after the selected row, so this pair lands on grid rows 591 and 592, and the
    // next one, after row 601, on 602 and 603. That makes 600 + 2 + 2 = 604.
    select(d, 590, 590);
    d.runCommand(rotation_menu::Paste);
    select(d, 601, 601);
    d.runCommand(rotation_menu::Paste);
    EXPECT_EQ(d.rows().rowCount(), 604);
    // At least one row more than the table uses, so there is still a blank one to type in.
    EXPECT_GE(d.grid()->rowCount(), 605);
    EXPECT_EQ(cell(d, 604, manEditDlg::NumColumn), "604");
    EXPECT_FALSE(cell(d, 604, manEditDlg::TypeColumn).isEmpty());
    // Years after the pasted rows keep the order.
    select(d, 591, 604);
    // Removes 14 rows, the 4 pasted ones and the last 10 of the original 600. That leaves 590, and
    // without the initial conditions 589 events.
    d.runCommand(rotation_menu::DeleteRows);
    d.OnSave();
    EXPECT_TRUE(rec_.empty()) << (rec_.empty() ? "" : rec_.entries()[0].text);
    EXPECT_EQ(rotation(path("wheat-fallow-residue.rot")).countEvents(), 589);
}

TEST_F(RotationEditorTest, SaveAsIntoANewFileCanTakeItIntoTheSection) {
    auto r = open("alfalfa-hay-grazing.rot");
    // The section points at the same file as the rotation, so the test can see whether it moves to
    // the copy.
    ProfileBreak section("Alfalfa", 50.0f, path("alfalfa-hay-grazing.rot"));
    manEditDlg d(nullptr, r.get(), &section, true);
    d.setRotationColor(0x102030);
    gConfiguration->setManagementVersion("2017.1");
    chooseSaveAs("alfalfa-copy.rot");
    // Both answers are set before the save, which asks for the file name and then whether the
    // section should use the new file.
    rec_.answerYesNo(true);
    d.OnSaveAs();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // After a yes, the section, the rotation and the window title move to the new file together.
    EXPECT_EQ(section.file(), path("alfalfa-copy.rot"));
    EXPECT_EQ(r->getPath(), path("alfalfa-copy.rot"));
    rotation back(path("alfalfa-copy.rot"));
    EXPECT_EQ(back.countEvents(), r->countEvents());
    EXPECT_EQ(back.getColorValue(), 0x102030);
    EXPECT_TRUE(d.windowTitle().endsWith("alfalfa-copy.rot"));
    // The recorder keeps questions as well as errors, so one entry means the question was asked
    // and nothing went wrong.
    ASSERT_EQ(rec_.entries().size(), 1u);
    EXPECT_EQ(rec_.entries()[0].text,
              "A new rotation file is created successfully.\nDo you want to use it in the current section?");
}

// Answers yes, and from then on the file cannot be replaced: Save As has made
// it, but the rotation's own write of it fails.
class RefusedAfterYes : public trov::RecordingReporter {
public:
    explicit RefusedAfterYes(std::string fileName) : fileName_(std::move(fileName)) {}
    bool askYesNo(const std::string& caption, const std::string& text) override {
        // Called so that the question is still recorded; the answer it returns is dropped in
        // favour of yes.
        RecordingReporter::askYesNo(caption, text);
        // The fault is set only now, when the copy has already been created. Set earlier, it would
        // make the creation fail and the question would not come up.
        testing_support::ScopedSaveFault::set("rename", fileName_);
        return true;
    }

private:
    std::string fileName_;
};

TEST_F(RotationEditorTest, AFailedSaveAsLeavesSaveOnTheOldFile) {
    // A version that takes the rotation's newer operations.
    gConfiguration->setManagementVersion("2017.1");
    const std::string own = path("alfalfa-hay-grazing.rot");
    const std::string copy = path("alfalfa-copy.rot");
    auto r = open("alfalfa-hay-grazing.rot");
    ProfileBreak section("Alfalfa", 50.0f, own);
    manEditDlg d(nullptr, r.get(), &section, true);
    d.setRotationColor(0x102030);
    chooseSaveAs("alfalfa-copy.rot");
    {
        // Inside this block the messages go to this recorder and not to the fixture's, which is
        // why the fixture's shows no errors at the end of the test.
        RefusedAfterYes answers("alfalfa-copy.rot");
        d.saveAsButton()->click();
        // Cleared before the block ends, so that the later save runs without the fault.
        testing_support::ScopedSaveFault::clear();
        EXPECT_TRUE(answers.hasError("Error", "Save failed\nCould not write " + copy + "."));
        EXPECT_TRUE(answers.hasError("Error", "Could not replace " + copy + ": Input/output error"));
    }
    EXPECT_NE(d.result(), QDialog::Accepted);
    // Rotation, section and title must agree on the old file. If one of them had moved to the
    // copy, the next save would write to a file the section does not use.
    EXPECT_EQ(r->getPath(), own);
    EXPECT_EQ(section.file(), own);
    EXPECT_TRUE(d.windowTitle().endsWith("alfalfa-hay-grazing.rot")) << d.windowTitle().toStdString();

    d.saveButton()->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(section.file(), own);
    EXPECT_EQ(r->getPath(), own);
    // The colour chosen before the failed attempt is not lost; the plain save writes it to the old
    // file.
    EXPECT_EQ(rotation(own).getColorValue(), 0x102030);
    EXPECT_TRUE(rec_.errors().empty());
}

TEST_F(RotationEditorTest, NewerTypesAreRefusedBySaveAndSaveAsOfARotationOfVersion984) {
    // A rotation written in 98.4 is saved in 98.4.
    std::string older = text(path("alfalfa-hay-grazing.rot"));
    // 16 is the length of "Version = 2017.1". If the sample did not contain that text, find would
    // give npos and replace would throw, so the test cannot go on with an unchanged file.
    older.replace(older.find("Version = 2017.1"), 16, "Version = 98.4");
    testing_support::writeText(path("alfalfa-hay-grazing.rot"), older);
    auto r = open("alfalfa-hay-grazing.rot");
    manEditDlg d(nullptr, r.get(), nullptr, true);
    const int g = d.rows().rowCount() + 1;
    edit(d, g, manEditDlg::DateColumn, "12/1/3");
    edit(d, g, manEditDlg::TypeColumn, "+Cut - Annual");
    gConfiguration->setManagementVersion("98.4");
    // The version text "98.4" becomes the whole number 984. The check makes sure the refusals
    // below are tested under that version.
    ASSERT_EQ(gConfiguration->getManagementVersionCode(), 984);
    chooseSaveAs("never.rot");
    d.OnSaveAs();
    EXPECT_TRUE(rec_.hasError("", "The management operations starting with + are not supported in version 98.4"));
    EXPECT_FALSE(fs::exists(path("never.rot")));
    // Save refuses it alike: the file keeps what it had.
    rec_.clear();
    d.OnSave();
    EXPECT_TRUE(rec_.hasError("", "The management operations starting with + are not supported in version 98.4"));
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(text(path("alfalfa-hay-grazing.rot")), older);
}

TEST_F(RotationEditorTest, SaveAsRotationFileWritesTheSelectionAndEmptiesTheCopyBuffer) {
    auto r = open("corn-soybean-contour.rot");
    manEditDlg d(nullptr, r.get(), nullptr, true);
    // One row is copied first, so that the empty buffer after the command shows that the command
    // emptied it.
    select(d, 2, 2);
    d.runCommand(rotation_menu::Copy);
    ASSERT_FALSE(rotationCopyBuffer().empty());
    select(d, 6, 10);
    const std::string target = path("part.rot");
    ModalDriver driver;
    // This command opens a Qt file dialog directly, so a driver step picks the name and the
    // chooser used for Save As plays no part.
    driver.then([target](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        qt_testing::chooseInFileDialog(dialog, QString::fromStdString(target));
    });
    d.runCommand(rotation_menu::SaveAsRotationFile);
    EXPECT_TRUE(rotationCopyBuffer().empty());
    rotation part(target);
    // Grid rows 6 to 10 are 5 events, from the planting to the end of contouring.
    ASSERT_EQ(part.countEvents(), 5);
    EXPECT_EQ(part.events()[0]->getType(), crop_event::PlantAnnual);
    EXPECT_EQ(part.events()[4]->getType(), crop_event::StopContour);
    // The editor's own rotation and file are untouched.
    EXPECT_EQ(r->getPath(), path("corn-soybean-contour.rot"));
    const int rows = d.rows().rowCount();
    select(d, 3, 3);
    // With the buffer emptied, a paste adds no rows.
    d.runCommand(rotation_menu::Paste);
    EXPECT_EQ(d.rows().rowCount(), rows);
}

TEST_F(RotationEditorTest, CopiedRowsPasteIntoAnotherRotation) {
    {
        auto first = open("corn-silage-burn-shred.rot");
        manEditDlg d(nullptr, first.get(), nullptr, true);
        select(d, 4, 6);
        d.runCommand(rotation_menu::Copy);
    }
    // The first editor and its rotation are gone by now, so the rows can only come from the shared
    // copy buffer.
    auto second = open("wheat-fallow-residue.rot");
    manEditDlg d(nullptr, second.get(), nullptr, true);
    const int rows = d.rows().rowCount();
    // The selection lies beyond the last used row. The three rows are appended right after that
    // row, at rows + 1 to rows + 3, and leave no gap.
    select(d, rows + 3, rows + 3);
    d.runCommand(rotation_menu::Paste);
    EXPECT_EQ(d.rows().rowCount(), rows + 3);
    EXPECT_EQ(cell(d, rows + 1, manEditDlg::TypeColumn), "Silage");
    EXPECT_EQ(cell(d, rows + 3, manEditDlg::TypeColumn), "Burning");
}

TEST_F(RotationEditorTest, InsertRotationFileAndChangeYear) {
    gConfiguration->setManagementVersion("2024.5");  // a version that carries the "+" operations
    auto r = open("wheat-fallow-residue.rot");
    const int events = r->countEvents();
    manEditDlg d(nullptr, r.get(), nullptr, true);
    const int last = d.rows().rowCount();
    select(d, last, last);
    rec_.answerFile("brome-pasture.rot");
    d.runCommand(rotation_menu::InsertRotationFile);
    // The inserted file adds its two operations; its initial conditions stay out, as a rotation
    // has one such row.
    EXPECT_EQ(d.rows().rowCount(), last + 2);
    EXPECT_EQ(cell(d, last + 1, manEditDlg::TypeColumn), "+Graze by Amount");
    ModalDriver driver;
    driver.then([](QWidget* w) {
        const auto edits = w->findChildren<QLineEdit*>();
        ASSERT_FALSE(edits.isEmpty());
        // The number in the last field plus 2 goes into the first one, and the rows then move by 2
        // years. Reading the number from the dialog keeps the test free of the sample's years.
        edits.front()->setText(QString::number(edits.back()->text().toInt() + 2));
        ModalDriver::accept(w);
    });
    // Table rows count from 0, so row(last) is grid row last + 1, the first inserted operation.
    const int yearBefore = d.rows().row(last).year;
    select(d, last + 1, last + 2);
    d.runCommand(rotation_menu::ChangeYear);
    EXPECT_EQ(d.rows().row(last).year, yearBefore + 2);
    d.OnSave();
    EXPECT_EQ(rotation(path("wheat-fallow-residue.rot")).countEvents(), events + 2);
}

TEST_F(RotationEditorTest, ContextMenuOffersTheCommandsInOrder) {
    auto r = open("wheat-fallow-residue.rot");
    manEditDlg d(nullptr, r.get(), nullptr, true);
    QStringList captions;
    // Separators have no caption, so they are written as a dash; the joined text then checks
    // grouping and order at once.
    for (QAction* a : d.contextMenu()->actions()) captions << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(captions.join("|"), "Edit Date|Edit Operation|-|Copy|Cut|Delete rows|Insert row|Paste|-|Insert Rotation "
                                  "File|Save as Rotation File|-|Change Year");
    d.helpButton()->click();
    // One click must ask for exactly one help topic, so the whole list is compared.
    EXPECT_EQ(services_.helpTopics, std::vector<int>{0x20000 + 1547});
}

}  // namespace
