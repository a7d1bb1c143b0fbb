// The OPSBANK detail dialogs driven as the management editor opens them.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

#include <set>
#include <string>

#include "desktop/management/opsbank/COPSBANKCropDlg.h"
#include "desktop/management/opsbank/COpDetailsDlg.h"
#include "desktop/management/opsbank/CopDetailsOB2Dlg.h"
#include "desktop/management/opsbank/OpsbankParameterGrid.h"
#include "platform/qt/QtTestSupport.h"
#include "tests/desktop/management/OpsbankDialogFixture.h"

using opsbank_testing::FixtureRecord;
using opsbank_testing::operationXml;

namespace {

// Opens the operation, crop and text dialogs on either the sample library or small records
// supplied by the test, and compares their edits, grid rows, buttons and reported errors with
// expected texts. A typical test chooses its records with useSample or useRecords, constructs a
// dialog by name, wraps its grid in Grid and reads the rows through cell and valueOfTag. Dialogs
// opened by a button are handled by a ModalDriver whose handlers are queued before the click that
// brings them up. Errors gather in the fixture's rec_, so a loop that counts or looks for them per
// dialog clears it first.
class OpsbankDialogs : public opsbank_testing::OpsbankDialogTest {
protected:
    // Looks a button up by its object name, so 1 finds "control1". findChild gives null when no
    // child has that name, so the number must be one the dialog really has before a caller clicks
    // the result.
    static QPushButton* button(QWidget& dialog, int control) {
        return dialog.findChild<QPushButton*>(QStringLiteral("control%1").arg(control));
    }
    // The grid as its rows read, the heading row 0 and the row numbers in column 0 included.
    struct Grid {
        // Only a reference is kept, so the dialog that owns the grid must outlive this wrapper.
        const OpsbankParameterGrid& view;
        // The extra one counts the heading as row 0. Loops therefore run from 1 to below
        // rowCount(), and a grid with no data gives 1, not 0.
        int rowCount() const { return view.table().rowCount() + 1; }
        // Turns grid positions into the model's zero-based ones: row 1, column 1 is model cell 0,
        // 0. Column 0 has no model cell, which is why cell reads it from the header instead.
        QModelIndex index(int row, int column) const { return view.table().index(row - 1, column - 1); }
        QColor itemBkColour(int row, int column) const {
            return index(row, column).data(Qt::BackgroundRole).value<QColor>();
        }
        // Answers true if a single data cell carries the editable flag or if the view has an edit
        // trigger. A false result therefore needs both the model and the view to be read-only.
        bool isEditable() const {
            for (int r = 1; r < rowCount(); ++r)
                for (int c = 1; c <= OpsbankParameterModel::kColumnCount; ++c)
                    if (view.table().flags(index(r, c)) & Qt::ItemIsEditable) return true;
            return view.editTriggers() != QAbstractItemView::NoEditTriggers;
        }
    };
    static std::string cell(const Grid& grid, int row, int column) {
        // Header sections count from zero too, so grid row 1 shows the text of section 0.
        if (column == 0) return grid.view.table().headerData(row - 1, Qt::Vertical).toString().toStdString();
        return grid.index(row, column).data().toString().toStdString();
    }
    // The value shown for a tag, or "(none)" when no row has it.
    static std::string valueOfTag(const Grid& grid, const std::string& tag) {
        // Scans from the top and stops at the first row whose column 4 matches, giving its column
        // 2. A row that is there with an empty value returns "", so an empty value and a missing
        // row can be told apart.
        for (int r = 1; r < grid.rowCount(); ++r)
            if (cell(grid, r, 4) == tag) return cell(grid, r, 2);
        return "(none)";
    }
    // Reads the record text straight from the library, as the expected value for what the text
    // dialog shows. A table name other than the three below leaves the text empty.
    static std::string record(const char* table, const std::string& name) {
        std::string text;
        auto& lib = opsbank_shared::library();
        const std::string t = table;
        if (t == "operations") lib.readOperation(name, text);
        if (t == "vegetations") lib.readCrop(name, text);
        if (t == "residues") lib.readResidue(name, text);
        return text;
    }
};

TEST_F(OpsbankDialogs, EverySampleOperationOpensWithItsTagsAndProcesses) {
    useSample();
    const auto names = opsbank_shared::library().getOperationNames(true);
    // Keeps the loop from passing on an empty or nearly empty list of names.
    ASSERT_GE(names.size(), 20u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        CopDetailsOB2Dlg dialog(name, "", "");
        const Grid grid{*dialog.grid()};
        EXPECT_EQ(dialog.nameEdit()->text().toStdString(), name);
        EXPECT_FALSE(dialog.pathEdit()->text().isEmpty());
        EXPECT_FALSE(dialog.commentsEdit()->toPlainText().isEmpty());
        // Four means the heading, the two tag rows and at least one process heading. It is an
        // ASSERT because the checks below read row 3.
        ASSERT_GE(grid.rowCount(), 4);
        EXPECT_EQ(cell(grid, 1, 1), "Operation STIR");
        EXPECT_FALSE(cell(grid, 1, 2).empty());
        EXPECT_FALSE(cell(grid, 2, 2).empty());
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // the label begins with this prefix.
        EXPECT_EQ(cell(grid, 3, 1).rfind("Process 1: ", 0), 0u);
        // A process heading and an ordinary value cell have different backgrounds; one of each is
        // checked.
        EXPECT_EQ(grid.itemBkColour(3, 1), QColor(238, 149, 0));
        EXPECT_EQ(grid.itemBkColour(1, 2), QColor(255, 255, 224));
        // Process headings take a row number like other rows, so the last row's number equals the
        // count of data rows.
        EXPECT_EQ(cell(grid, grid.rowCount() - 1, 0), std::to_string(grid.rowCount() - 1));
        EXPECT_FALSE(grid.isEditable());
        EXPECT_EQ(valueOfTag(grid, "trovkey"), "(none)");  // hidden
    }
    EXPECT_TRUE(rec_.empty());
}

TEST_F(OpsbankDialogs, EverySampleCropAndResidueOpensWithoutItsHiddenRows) {
    useSample();
    auto& lib = opsbank_shared::library();
    // Tags that must not turn up in column 4 of a crop or residue grid.
    const std::set<std::string> hidden = {"name",      "path",   "comments", "tooltip",
                                          "aeolatags", "iplant", "crunit",   "yld"};
    // The first pass gives each name as the crop argument and the second as the residue argument,
    // with the other left empty, so one body checks both kinds of record.
    for (const bool crops : {true, false}) {
        for (const std::string& name : crops ? lib.getCropNames(true) : lib.getResidueNames(true)) {
            SCOPED_TRACE(name);
            COPSBANKCropDlg dialog(crops ? name : "", crops ? "" : name);
            const Grid grid{*dialog.grid()};
            EXPECT_EQ(dialog.nameEdit()->text().toStdString(), name);
            EXPECT_FALSE(dialog.pathEdit()->text().isEmpty());
            EXPECT_FALSE(dialog.commentsEdit()->toPlainText().isEmpty());
            ASSERT_GE(grid.rowCount(), 5);
            EXPECT_FALSE(grid.isEditable());
            for (int r = 1; r < grid.rowCount(); ++r) {
                EXPECT_EQ(hidden.count(cell(grid, r, 4)), 0u) << cell(grid, r, 4);
                EXPECT_EQ(cell(grid, r, 0), std::to_string(r));
            }
            // Passes for texts such as "Annual Crop(1)". It also fails when the row is missing,
            // because "(none)" does not contain the searched text.
            EXPECT_NE(valueOfTag(grid, "idc").find("Crop("), std::string::npos) << valueOfTag(grid, "idc");
        }
    }
    EXPECT_TRUE(rec_.empty());
}

TEST_F(OpsbankDialogs, RowWithoutCropOrResidueShowsNoneAndTheOperationTextAlone) {
    useSample();
    CopDetailsOB2Dlg dialog("Chisel plow", "", "");
    EXPECT_EQ(dialog.cropEdit()->text(), "None");
    EXPECT_EQ(dialog.residueEdit()->text(), "None");
    EXPECT_FALSE(dialog.viewCropButton()->isEnabled());
    EXPECT_FALSE(dialog.viewResidueButton()->isEnabled());
    // The braces build a temporary Grid, which lasts until the call has returned its string.
    EXPECT_EQ(valueOfTag({*dialog.grid()}, "rint"), "12.00");

    qt_testing::ModalDriver driver;
    QString shown;
    // The handler has to be in place before the click, since it is what closes the dialog the
    // click opens. A failed ASSERT inside it leaves only the lambda, not the test, so shown would
    // then stay empty and the comparison after the click would fail as well.
    driver.then([&](QWidget* w) {
        auto* details = qobject_cast<COpDetailsDlg*>(w);
        ASSERT_TRUE(details);
        EXPECT_EQ(details->windowTitle(), "OPSBANK Operation Details");
        shown = details->textBox()->toPlainText();
        details->accept();
    });
    dialog.viewXmlButton()->click();
    EXPECT_EQ(driver.handled(), 1);
    EXPECT_EQ(shown.toStdString(), record("operations", "Chisel plow"));
    // The buttons do nothing while their name is "None".
    dialog.OnViewCrop();
    // Both slots are called directly because a disabled button ignores click(), which would leave
    // their own check of the name untested.
    dialog.OnViewResidue();
    EXPECT_EQ(driver.unexpected(), 0);
}

TEST_F(OpsbankDialogs, CropAndResidueOfTheRowOpenTheirRecords) {
    useSample();
    CopDetailsOB2Dlg dialog("Planter", "Corn, grain", "Corn stalks");
    ASSERT_TRUE(dialog.viewCropButton()->isEnabled());
    ASSERT_TRUE(dialog.viewResidueButton()->isEnabled());
    EXPECT_EQ(valueOfTag({*dialog.grid()}, "canopyCoverAdjust"), "Yes");
    grab(dialog, "CopDetailsOB2Dlg");

    qt_testing::ModalDriver driver;
    std::vector<std::string> opened;
    // One handler serves the crop and the residue, as both open in the same dialog class. Each
    // call adds a name to opened, and its new size numbers the picture: 1 for the crop, 2 for the
    // residue.
    const auto look = [&](QWidget* w) {
        auto* crop = qobject_cast<COPSBANKCropDlg*>(w);
        ASSERT_TRUE(crop);
        EXPECT_EQ(crop->parentWidget(), &dialog);
        opened.push_back(crop->nameEdit()->text().toStdString());
        grab(*crop, "COPSBANKCropDlg_" + std::to_string(opened.size()));
        crop->reject();
    };
    // Queued once for each dialog the two clicks below bring up.
    driver.then(look);
    driver.then(look);
    dialog.viewCropButton()->click();
    dialog.viewResidueButton()->click();
    // The order matters: it shows that the crop button opened the crop and the residue button the
    // residue, not the other way round.
    EXPECT_EQ(opened, (std::vector<std::string>{"Corn, grain", "Corn stalks"}));

    QString shown;
    driver.then([&](QWidget* w) {
        auto* details = qobject_cast<COpDetailsDlg*>(w);
        ASSERT_TRUE(details);
        shown = details->textBox()->toPlainText();
        grab(*details, "COpDetailsDlg");
        details->reject();
    });
    dialog.viewXmlButton()->click();
    // The text is the three records in the order operation, crop, residue, joined by headings with
    // a blank line on both sides. The comparison is exact, so a changed dash or line break in the
    // dialog fails here.
    EXPECT_EQ(shown.toStdString(), record("operations", "Planter") +
                                       "\n\n---------------- CROP PARAMETERS -----------------\n\n" +
                                       record("vegetations", "Corn, grain") +
                                       "\n\n---------------- RESIDUE PARAMETERS -----------------\n\n" +
                                       record("residues", "Corn stalks"));
    EXPECT_EQ(driver.unexpected(), 0);
    EXPECT_TRUE(rec_.empty());
}

TEST_F(OpsbankDialogs, CropDialogShowsTheCropFirstThenTheResidue) {
    useSample();
    // When both names are given the crop wins, and the residue is used only if the crop name is
    // empty. The unnamed dialogs live to the end of their statement, long enough for the text to
    // be read.
    EXPECT_EQ(COPSBANKCropDlg("Alfalfa", "Corn stalks").nameEdit()->text(), "Alfalfa");
    EXPECT_EQ(COPSBANKCropDlg("", "Corn stalks").nameEdit()->text(), "Corn stalks");
    COPSBANKCropDlg none("", "");
    EXPECT_TRUE(none.nameEdit()->text().isEmpty());
    // A count of 1 is the heading alone, so no data row was added.
    EXPECT_EQ(Grid{*none.grid()}.rowCount(), 1);
    COPSBANKCropDlg missing("No such crop", "");
    EXPECT_EQ(Grid{*missing.grid()}.rowCount(), 1);
    EXPECT_EQ(valueOfTag({*COPSBANKCropDlg("Corn, grain", "").grid()}, "idc"), "Annual Crop(1)");
    EXPECT_TRUE(rec_.empty());  // an unreadable crop record is not reported
}

TEST_F(OpsbankDialogs, UnreadableOrBrokenOperationShowsOnlyTheEmptyTagRows) {
    // The record "Broken" has text but never closes its root element, while "Empty" exists with no
    // text at all. The two take different paths through loading.
    useRecords({{"operations", "Broken", "<trovoperation><name>Broken</name>"},
                {"operations", "Empty", ""}});
    for (const char* name : {"", "No such operation", "Empty", "Broken"}) {
        SCOPED_TRACE(name);
        // Drops the error of the previous name, so that the count below belongs to this dialog
        // alone.
        rec_.clear();
        CopDetailsOB2Dlg dialog(name, "", "");
        // Three of the names yield no text and report one error each. "Broken" yields text that
        // fails to parse, which leaves the record unloaded without a report.
        const bool unreadable = std::string(name) != "Broken";
        EXPECT_EQ(rec_.hasError("loadXMLOperationData", "Error: Could notget XML data"), unreadable);
        EXPECT_EQ(rec_.entries().size(), unreadable ? 1u : 0u);
        EXPECT_FALSE(dialog.record().loaded);
        const Grid grid{*dialog.grid()};
        // The heading and the two tag rows; with no record loaded there are no process rows.
        ASSERT_EQ(grid.rowCount(), 3);
        EXPECT_EQ(cell(grid, 1, 1), "Operation STIR");
        EXPECT_EQ(cell(grid, 2, 1), "Operation Fuel Use");
        EXPECT_EQ(cell(grid, 1, 2), "");
        EXPECT_EQ(cell(grid, 2, 2), "");
        EXPECT_TRUE(dialog.nameEdit()->text().isEmpty());
    }
    // The record texts of names that do not read are empty after their headings.
    COpDetailsDlg details("No such operation", "No crop", "No residue");
    // The headings depend on names having been passed in, not on the records being found.
    EXPECT_EQ(details.textBox()->toPlainText().toStdString(),
              "\n\n---------------- CROP PARAMETERS -----------------\n\n"
              "\n\n---------------- RESIDUE PARAMETERS -----------------\n\n");
}

TEST_F(OpsbankDialogs, RecordWithoutTagsStillShowsTheTagRows) {
    // The empty last argument leaves the tags out of the record, so the two tag rows have no
    // values to show.
    useRecords({{"operations", "Bare",
                 operationXml("Bare", "<process><tillage><rint>0.762</rint></tillage></process>", "")}});
    CopDetailsOB2Dlg dialog("Bare", "", "");
    EXPECT_TRUE(rec_.empty());
    const Grid grid{*dialog.grid()};
    // The heading, two tag rows, one process heading and one parameter. The parameter is 0.762
    // metres, and 0.762 / 0.0254 gives the 30.00 inches checked in row 4.
    ASSERT_EQ(grid.rowCount(), 5);
    EXPECT_EQ(cell(grid, 1, 4), "ostir");
    EXPECT_EQ(cell(grid, 1, 2), "");
    EXPECT_EQ(cell(grid, 3, 1), "Process 1: tillage");
    EXPECT_EQ(cell(grid, 4, 2), "30.00");
}

TEST_F(OpsbankDialogs, LongCommentsShowWholeAndOkReportsTheLimit) {
    // 1100 characters are more than the 1024 that OK accepts, but loading must not cut them.
    const std::string comments(1100, 'c');
    useRecords({{"operations", "Long", "<trovoperation><name>Long</name><comments>" + comments +
                                           "</comments></trovoperation>"},
                {"vegetations", "Long crop", "<trovcrop><name>Long crop</name><comments>" + comments +
                                                 "</comments></trovcrop>"}});
    CopDetailsOB2Dlg operation("Long", "", "");
    COPSBANKCropDlg crop("Long crop", "");
    // The casts give both dialogs one common pointer type, which the braced list needs.
    for (QDialog* dialog : {static_cast<QDialog*>(&operation), static_cast<QDialog*>(&crop)}) {
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        rec_.clear();
        EXPECT_EQ(dialog->findChild<QPlainTextEdit*>()->toPlainText().size(), 1100);
        dialog->show();
        // Control 1 is OK: with the text too long it reports under the window title and leaves the
        // dialog open. Control 2 then closes it as rejected.
        button(*dialog, 1)->click();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(rec_.hasError(dialog->windowTitle().toStdString(), "Enter no more than 1024 characters."));
        button(*dialog, 2)->click();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
    }
    // Texts within their limits close with OK.
    useSample();
    CopDetailsOB2Dlg fits("Disk", "", "");
    fits.show();
    button(fits, 1)->click();
    EXPECT_EQ(fits.result(), QDialog::Accepted);
}

TEST_F(OpsbankDialogs, HelpOpensEachDialogsTopic) {
    useSample();
    CopDetailsOB2Dlg operation("Disk", "", "");
    operation.helpButton()->click();
    COPSBANKCropDlg crop("Alfalfa", "");
    crop.helpButton()->click();
    // Topics are listed in the order of the clicks, the operation dialog's first.
    EXPECT_EQ(services_.helpTopics, (std::vector<int>{0x20000 + 479, 0x20000 + 481}));
}

}  // namespace
