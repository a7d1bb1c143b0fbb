// The slope editor window on copies of the sample slopes: what it shows, the
// unit and mode switches, save over the caller's slope, save as, read-only
// files, and saves that are refused or fail.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "desktop/common/CSaveCheckFileDlg.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/common/Units.h"
#include "desktop/hillslope/slope/CSlpDetails.h"
#include "desktop/hillslope/slope/CSpetdlg1.h"
#include "desktop/plotting/GraphPlot.h"
#include "engine/config/session/Directories.h"
#include "engine/inputs/Slope.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"
#include "platform/qt/GridCtrl.h"
#include "support/SaveFault.h"
#include "support/TestSupport.h"
#include "tests/desktop/common/DesktopTestApp.h"
#include "tests/desktop/common/RecordingAppServices.h"

namespace {

namespace fs = std::filesystem;
using slope_edit::GridMode;
using testing_support::readText;
using testing_support::TempDir;

// Drives CSpetdlg1 through its buttons, cells and handlers on sample slopes in a temporary folder,
// then compares the grid, the caller's slope and the file on disk. The dialog works on a copy of
// the caller's slope: Save checks the rows, writes the file and only then updates the caller,
// while Save As writes another file and leaves the caller as it was. Messages are read from rec,
// help requests from services, and the file dialog is answered by a chooser function. SetUp has to
// point gDirectories at the temporary folder before a dialog is built, since titles and the Save
// As limit depend on the slopes folder.
class SlopeEditorTest : public desktop_testing::QtTest {
protected:
    // Works on copies so that tests can overwrite, lock or delete files without touching the
    // installed samples. The copies can take over read-only permissions from the installed files,
    // so they are made writable last, once they are all in place.
    void SetUp() override {
        gDirectories.set(dir.str(), dir.str(), dir.str());
        fs::create_directories(dir / "runs");
        fs::create_directories(slopes());
        for (const auto& entry : fs::directory_iterator(fs::path(TROV_INSTALL_DIR) / "data" / "slopes"))
            fs::copy_file(entry.path(), slopes() / entry.path().filename());
        testing_support::makeWritable(slopes());
    }
    // The chooser is static and outlives a test, and the ones set here capture locals by
    // reference; clearing it keeps a later test from calling into a finished one.
    void TearDown() override { CSaveCheckFileDlg::setChooser({}); }

    fs::path slopes() const { return dir / "data" / "slopes"; }
    std::string slopeFile(const std::string& name) const { return (slopes() / name).string(); }

    // Looks the button up by the object name derived from its control number; findChild gives null
    // when there is no such child.
    static QPushButton* button(const CSpetdlg1& dlg, int control) {
        return dlg.findChild<QPushButton*>(res::controlName(control));
    }
    // Row 0 holds the headers and column 0 the row numbers, so data starts at row 1, with the
    // distance in column 1 and the steepness in column 2. The cell's item must already exist.
    static void setCell(CSpetdlg1& dlg, int row, int column, const QString& text) {
        dlg.grid()->item(row, column)->setText(text);
    }
    static QString cell(const CSpetdlg1& dlg, int row, int column) { return dlg.grid()->getItemText(row, column); }
    // Only boxes and questions, in order.
    std::vector<std::string> boxTexts() const {
        std::vector<std::string> texts;
        for (const auto& e : rec.entries()) texts.push_back(e.text);
        return texts;
    }

    TempDir dir;
    trov::RecordingReporter rec;
    desktop_testing::RecordingAppServices services;
};

TEST_F(SlopeEditorTest, OpensSegmentsOrPointsInTheCallersUnit) {
    slope concave(slopeFile("concave.slp"));
    // The last argument chooses the unit: true for metres, false for feet. The form follows the
    // slope: one with segments opens on them, and the transect below opens on its points.
    CSpetdlg1 segments(concave, "", true);
    EXPECT_EQ(segments.windowTitle(), "Slope Profile Editor: concave.slp");
    EXPECT_EQ(segments.mode(), GridMode::Segments);
    // Fifty data rows and the header; the points form has a hundred and the header.
    EXPECT_EQ(segments.grid()->rowCount(), 51);
    EXPECT_EQ(segments.grid()->columnCount(), 3);
    EXPECT_EQ(cell(segments, 0, 0), "Segmt");
    // The corner is never cut short: its text and the cell's margins fit.
    const int margins = 2 * (segments.grid()->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    EXPECT_GE(segments.grid()->columnWidth(0), segments.grid()->fontMetrics().horizontalAdvance("Segmt") + margins);
    EXPECT_EQ(cell(segments, 0, 1), "Length (m)");
    EXPECT_EQ(cell(segments, 0, 2), "Slope(%)");
    EXPECT_EQ(cell(segments, 1, 0), "1");
    EXPECT_EQ(cell(segments, 1, 1), " 30.000");
    EXPECT_EQ(cell(segments, 1, 2), "18.00");
    EXPECT_EQ(cell(segments, 3, 1), " 40.000");
    EXPECT_EQ(cell(segments, 4, 1), "");
    EXPECT_EQ(segments.grid()->itemBkColour(2, 1), QColor(255, 255, 224));
    EXPECT_TRUE(segments.metricButton()->isChecked());
    EXPECT_EQ(segments.details()->aspectEdit()->text(), "160");
    EXPECT_EQ(segments.details()->widthEdit()->text(), "40");
    // The list's text ends in a blank, which the comparison needs.
    EXPECT_EQ(segments.details()->topShapeList()->currentText(), "Equal ");
    EXPECT_EQ(segments.details()->bottomShapeList()->currentText(), "Flatter");
    EXPECT_TRUE(segments.details()->lineButton()->isChecked());
    // The dialog is not shown in this test, so isVisible() would be false in any case; isHidden()
    // tells that the panel itself was hidden.
    EXPECT_TRUE(segments.details()->isHidden());

    slope transect(slopeFile("transect.slp"));
    CSpetdlg1 points(transect, "", false);
    EXPECT_EQ(points.mode(), GridMode::Points);
    EXPECT_EQ(points.grid()->rowCount(), 101);
    EXPECT_EQ(cell(points, 0, 0), "Point");
    EXPECT_EQ(cell(points, 0, 1), "Dist. (ft)");
    EXPECT_EQ(cell(points, 6, 1), "360.892");  // 110 m
    EXPECT_EQ(cell(points, 6, 2), " 2.50");
    EXPECT_EQ(points.details()->widthEdit()->text(), "328.084");
    EXPECT_TRUE(points.details()->curveButton()->isChecked());
    // The end shapes apply to segments, so their lists are disabled while points are entered.
    EXPECT_FALSE(points.details()->topShapeList()->isEnabled());
    EXPECT_TRUE(rec.empty());
}

TEST_F(SlopeEditorTest, UnitSwitchConvertsTheTypedLengthsAndRefusesBadNumbers) {
    slope concave(slopeFile("concave.slp"));
    CSpetdlg1 dlg(concave, "", true);
    setCell(dlg, 4, 1, "100");  // a row the copy does not hold yet
    setCell(dlg, 4, 2, "2");
    // The switch converts the texts in the grid, not the copy, so the row just typed takes part:
    // 100 m becomes 328.084 ft, and 30 m becomes 98.425 ft.
    dlg.englishButton()->click();
    EXPECT_FALSE(dlg.isMetric());
    EXPECT_EQ(cell(dlg, 0, 1), "Length (ft)");
    EXPECT_EQ(cell(dlg, 1, 1), " 98.425");
    EXPECT_EQ(cell(dlg, 4, 1), "328.084");
    EXPECT_EQ(cell(dlg, 5, 1), "");
    EXPECT_EQ(dlg.details()->widthEdit()->text(), "131.234");
    EXPECT_EQ(dlg.chart().xLabel(), "Distance (ft)");

    setCell(dlg, 2, 2, "-5");
    // The click has already moved the radio button to metres when the grid is refused, so the
    // editor must set it back to feet to agree with the unit still shown.
    dlg.metricButton()->click();
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Invalid number \"-5\" on row 2"});
    EXPECT_FALSE(dlg.isMetric());
    EXPECT_TRUE(dlg.englishButton()->isChecked());

    setCell(dlg, 2, 2, "9");
    dlg.OnMetric();
    EXPECT_TRUE(dlg.isMetric());
    EXPECT_EQ(cell(dlg, 1, 1), " 30.000");
    EXPECT_EQ(cell(dlg, 4, 1), "100.000");
    // The width goes through its shown text: 40 m reads 131.234 ft, and that text converts back to
    // 40.00012 m, shown as 40.0001.
    EXPECT_EQ(dlg.details()->widthEdit()->text(), "40.0001");  // six digits shown each way
}

TEST_F(SlopeEditorTest, SaveWritesTheCallersSlopeAndReopensTheSame) {
    const std::string path = slopeFile("concave.slp");
    slope caller(path);
    CSpetdlg1 dlg(caller, "", true);
    setCell(dlg, 2, 1, "60");
    setCell(dlg, 4, 1, "10");
    setCell(dlg, 4, 2, "1.5");
    dlg.details()->authorEdit()->setText("Survey 2");
    dlg.details()->transitionEdit()->setText("25");
    // Rows 1 and 3 are left as loaded, row 2 is changed and row 4 is new, so the save has to write
    // 30 + 60 + 40 + 10 = 140 m.
    button(dlg, CSpetdlg1::SaveButton)->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(rec.empty());

    EXPECT_EQ(caller.getSegmentCount(), 4);
    EXPECT_FLOAT_EQ(caller.getLength(), 140);
    // Read afresh from disk, so the checks below concern the file and not what the caller holds in
    // memory.
    const slope reread(path);
    EXPECT_EQ(reread.getErrorCount(), 0);
    ASSERT_EQ(reread.getSegmentCount(), 4);
    // Four places are enough because the segment count was asserted just before.
    std::array<float, 4> lengths{}, steepness{};
    reread.getSegments(lengths, steepness);
    EXPECT_EQ(lengths, (std::array<float, 4>{30, 60, 40, 10}));
    EXPECT_EQ(steepness, (std::array<float, 4>{18, 9, 3, 1.5f}));
    EXPECT_EQ(reread.getAuthor(), "Survey 2");
    EXPECT_FLOAT_EQ(reread.getTransitionPercent(), 25);
    EXPECT_EQ(reread.getComment(), "Concave hillslope into a swale");
    EXPECT_EQ(reread.getPointCount(), caller.getPointCount());

    // Opening the saved file again and saving it unchanged gives the same profile.
    slope again(path);
    CSpetdlg1 second(again, "", true);
    // Nothing was edited, so loading, showing and saving again must not shift any point's
    // steepness or the length.
    second.OnSave();
    const slope third(path);
    EXPECT_EQ(third.getPointCount(), reread.getPointCount());
    EXPECT_FLOAT_EQ(third.getLength(), reread.getLength());
    for (int i = 0; i < third.getPointCount(); ++i)
        EXPECT_FLOAT_EQ(third.points()[i].steepness, reread.points()[i].steepness);
}

// Saving in feet writes the lengths not edited as they were read; an edited one converts.
TEST_F(SlopeEditorTest, SavingInFeetKeepsTheLengthsNotEdited) {
    const std::string path = slopeFile("concave.slp");
    const slope before(path);
    // Sized for the largest slope, since the number of segments comes from the file and
    // getSegments returns how many it filled.
    std::array<float, slope::kMaxPoints> lengths{}, steepness{}, readLengths{}, readSteepness{};
    const int count = before.getSegments(readLengths, readSteepness);
    ASSERT_GE(count, 3);
    slope caller(path);
    CSpetdlg1 dlg(caller, "", false);
    dlg.OnMetric();  // to metres and back: the shown texts change twice
    dlg.OnEnglish();
    // Grid row 2 is index 1 in the arrays, the one entry the loop below leaves out of the length
    // comparison.
    setCell(dlg, 2, 1, "100");
    dlg.OnSave();
    EXPECT_TRUE(rec.empty());
    const slope reread(path);
    ASSERT_EQ(reread.getSegments(lengths, steepness), count);
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(steepness[i], readSteepness[i]) << i;
        if (i != 1) {
            // Compared exactly on purpose: 30 m shows as 98.425 ft, which converts back to
            // 29.99994 m, so a length parsed again from its text would fail here.
            EXPECT_EQ(lengths[i], readLengths[i]) << i;
        }
    }
    // 100 ft, which is 30.48 m.
    EXPECT_FLOAT_EQ(lengths[1], static_cast<float>(100 / units::kFeetPerMetre));
    // The width shown as 131.234 ft is written as read; the file's lines with it too.
    EXPECT_EQ(reread.getWidth(), before.getWidth());
    EXPECT_EQ(reread.getAspect(), before.getAspect());
    // Looks at the text of the file itself: a width taken from the shown 131.234 would be written
    // as 40.0001 instead of 40.0000.
    EXPECT_NE(readText(path).find("\n160.0000  40.0000\n"), std::string::npos);

    // An edited width goes through the conversion.
    slope again(path);
    CSpetdlg1 second(again, "", false);
    second.details()->widthEdit()->setText("100");
    second.OnSave();
    // Once its text is changed, the width is no longer kept as read and is converted like the
    // edited length above.
    EXPECT_FLOAT_EQ(slope(path).getWidth(), static_cast<float>(100 / units::kFeetPerMetre));
}

TEST_F(SlopeEditorTest, EnteredPointsAreSavedWithoutSegments) {
    const std::string path = slopeFile("five_segments.slp");
    slope caller(path);
    CSpetdlg1 dlg(caller, "", true);
    // Switching to the curve fills the grid with the points built from the segments, twelve rows
    // here, which the test then cuts down to three.
    dlg.details()->curveButton()->click();
    ASSERT_EQ(dlg.mode(), GridMode::Points);
    EXPECT_EQ(cell(dlg, 0, 1), "Dist. (m)");
    EXPECT_EQ(cell(dlg, 12, 1), "150.000");  // the points built from the segments
    EXPECT_FALSE(dlg.details()->transitionEdit()->isEnabled());
    // Clearing the distance is enough to drop a row; the steepness left in column 2 is ignored.
    for (int r = 4; r <= 12; ++r) setCell(dlg, r, 1, "");
    // Only the distances of the first two rows are replaced; their steepness stays as built from
    // the segments.
    setCell(dlg, 1, 1, "0");
    setCell(dlg, 2, 1, "50");
    setCell(dlg, 3, 1, "120");
    setCell(dlg, 3, 2, "4");
    dlg.OnSave();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    const slope reread(path);
    EXPECT_EQ(reread.getSegmentCount(), 0);
    ASSERT_EQ(reread.getPointCount(), 3);
    EXPECT_FLOAT_EQ(reread.getLength(), 120);
    EXPECT_NEAR(reread.points()[2].steepness, 0.04, 1e-6);
    // A slope saved from the points form carries no segments, and the file has no section for
    // them, so reopening it shows points again.
    EXPECT_EQ(readText(path).find("Segments"), std::string::npos);
}

TEST_F(SlopeEditorTest, ModeSwitchesKeepTheRowsAndAskBeforeSegmentsOverwritePoints) {
    slope caller(slopeFile("convex.slp"));
    CSpetdlg1 dlg(caller, "", true);
    setCell(dlg, 1, 2, "4");  // segment 1 steeper, kept when the grid shows points
    dlg.details()->curveButton()->click();
    setCell(dlg, 2, 2, "7");
    // Preview takes the rows into the copy. Since points are shown, this marks them as entered by
    // hand, which is what makes the later preview of segments ask first.
    dlg.OnPreview();
    EXPECT_TRUE(dlg.pointsEntered());
    // The count is taken while the edited points are in place; only a steepness was changed, so it
    // equals the number built from the segments.
    const int points = dlg.editedSlope().getPointCount();

    dlg.details()->lineButton()->click();
    EXPECT_EQ(dlg.mode(), GridMode::Segments);
    EXPECT_EQ(cell(dlg, 1, 2), " 4.00");
    EXPECT_TRUE(dlg.details()->transitionEdit()->isEnabled());

    // Answering no must leave both the points and their mark alone: the second point keeps the
    // typed 7 %, held as 0.07.
    rec.answerYesNo(false);
    dlg.OnPreview();
    ASSERT_EQ(boxTexts(), std::vector<std::string>{"Point values will be overwritten using line segment data, continue?"});
    EXPECT_TRUE(dlg.pointsEntered());
    EXPECT_NEAR(dlg.editedSlope().points()[1].steepness, 0.07, 1e-6);

    // Answering yes rebuilds the points from the segments and clears the mark. The second point
    // now has 0.04, from the 4 % typed into segment 1 before the first switch, so that edit
    // survived both switches.
    rec.answerYesNo(true);
    dlg.OnPreview();
    EXPECT_FALSE(dlg.pointsEntered());
    EXPECT_EQ(dlg.editedSlope().getPointCount(), points);
    EXPECT_NEAR(dlg.editedSlope().points()[1].steepness, 0.04, 1e-6);

    // A bad number keeps the grid as it is.
    setCell(dlg, 2, 1, "4x");
    // The rows must be stored before the form changes, so an unreadable one stops the switch and
    // the line button is checked again.
    dlg.details()->curveButton()->click();
    EXPECT_EQ(dlg.mode(), GridMode::Segments);
    EXPECT_TRUE(dlg.details()->lineButton()->isChecked());
    EXPECT_EQ(rec.entries().back().text, "Invalid number \"4x\" on row 2");
}

TEST_F(SlopeEditorTest, RefusedGridStopsTheSaveAndLeavesFileAndCallerAlone) {
    const std::string path = slopeFile("concave.slp");
    const std::string before = readText(path);
    slope caller(path);
    CSpetdlg1 dlg(caller, "", true);
    // Just above the limit, as 500 itself is accepted.
    setCell(dlg, 2, 2, "500.1");
    dlg.OnSave();
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Bad steepness at row 2"});
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(readText(path), before);
    EXPECT_EQ(caller.getSegmentCount(), 3);

    rec.clear();
    // The rows are checked before the file dialog opens, so this chooser fails the test if it is
    // called at all.
    CSaveCheckFileDlg::setChooser([&](const CSaveCheckFileDlg&) -> std::optional<std::string> {
        ADD_FAILURE() << "no file is asked for after a refusal";
        return std::nullopt;
    });
    dlg.OnSaveAs();
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Bad steepness at row 2"});
}

TEST_F(SlopeEditorTest, FailedWriteIsReportedAndTheEditorStaysOpen) {
    fs::create_directories(slopes() / "gone");
    const std::string path = (slopes() / "gone" / "edge.slp").string();
    fs::copy_file(slopeFile("uniform.slp"), path);
    slope caller(path);
    CSpetdlg1 dlg(caller, "", true);
    setCell(dlg, 2, 1, "90");
    setCell(dlg, 2, 2, "3");
    // The folder goes away only after the slope was loaded and edited, so the rows pass their
    // checks and it is the write that fails.
    fs::remove_all(slopes() / "gone");
    dlg.OnSave();
    ASSERT_EQ(rec.errors().size(), 1u);
    EXPECT_EQ(rec.errors()[0].caption, path);
    EXPECT_EQ(rec.errors()[0].text, "Could not save slope file. Directory/File is read-only");
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    // The caller still has its two points and 60.96 m, not the 90 m row typed above: it is updated
    // only after the file has been written.
    EXPECT_EQ(caller.getPointCount(), 2);
    EXPECT_FLOAT_EQ(caller.getLength(), 60.96f);
}

TEST_F(SlopeEditorTest, ReadOnlyFileIsRefusedAndSaveAsWritesANewOne) {
    const std::string shipped = slopeFile("convex.slp");
    const std::string before = readText(shipped);
    // Asserted, because the refusal below means nothing if the file could still be written.
    ASSERT_TRUE(trov::makeReadOnly(shipped));
    slope caller(shipped);
    CSpetdlg1 dlg(caller, "", true);
    // Takes the length from 120 to 135 m, which later tells the new file from the caller's slope.
    setCell(dlg, 3, 1, "50");
    dlg.OnSave();
    ASSERT_EQ(rec.errors().size(), 1u);
    EXPECT_EQ(rec.errors()[0].caption, "Warning");
    EXPECT_EQ(rec.errors()[0].text, "Current slope file is read-only from TROV distribution.\nUse Save-As button to "
                                    "save to a new file or Cancel to exit.");
    EXPECT_NE(dlg.result(), QDialog::Accepted);

    // Saving as the shipped file is refused by the save dialog, a new name is taken.
    rec.clear();
    std::vector<std::string> offered;
    // The first answer is the read-only file itself; the second has no extension, and the editor
    // adds .slp.
    std::vector<std::string> answers{shipped, (slopes() / "mine" / "ridge").string()};
    fs::create_directories(slopes() / "mine");
    CSaveCheckFileDlg::setChooser([&](const CSaveCheckFileDlg& d) -> std::optional<std::string> {
        offered.push_back(d.windowTitle().toStdString());
        // Ends the asking if the dialog comes back more often than there are answers, so a failing
        // test cannot loop.
        if (offered.size() > answers.size()) return std::nullopt;
        return answers[offered.size() - 1];
    });
    dlg.OnSaveAs();
    const std::string added = (slopes() / "mine" / "ridge.slp").string();
    // The refused first answer brings the dialog up a second time instead of ending the Save As.
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0], "Save a TROV Slope Description");
    ASSERT_EQ(rec.entries().size(), 2u);
    EXPECT_EQ(rec.entries()[0].text, "Current file is read-only from TROV distribution.\nPlease save to another file.");
    EXPECT_EQ(rec.entries()[1].kind, trov::RecordingReporter::Kind::Info);
    EXPECT_EQ(rec.entries()[1].caption, added);
    EXPECT_EQ(rec.entries()[1].text, "TROV slope file added to database.");
    // From here on the editor belongs to the new file, although it stays open and has not been
    // accepted.
    EXPECT_EQ(dlg.windowTitle(), "Slope Profile Editor: mine/ridge.slp");
    EXPECT_NE(dlg.result(), QDialog::Accepted);

    const slope written(added);
    EXPECT_EQ(written.getErrorCount(), 0);
    EXPECT_FLOAT_EQ(written.getLength(), 135);
    EXPECT_EQ(readText(shipped), before);
    // Save As does not write back to the caller, which keeps its old length and path even though
    // the editor has moved on.
    EXPECT_FLOAT_EQ(caller.getLength(), 120);
    EXPECT_EQ(caller.getPath(), shipped);
}

// A Save As whose file cannot be written keeps the editor on the file it came
// from: the next Save writes that one.
TEST_F(SlopeEditorTest, AFailedSaveAsKeepsTheFileTheEditorCameFrom) {
    const std::string path = slopeFile("convex.slp");
    slope caller(path);
    CSpetdlg1 dlg(caller, "", true);
    setCell(dlg, 3, 1, "50");
    const std::string copy = slopeFile("ridge.slp");
    CSaveCheckFileDlg::setChooser([&](const CSaveCheckFileDlg&) { return std::optional<std::string>(copy); });
    {
        // The fault lasts only for this block; it has to be gone before the Save further down,
        // which must succeed.
        const testing_support::ScopedSaveFault fault("rename", "ridge");
        button(dlg, CSpetdlg1::SaveAsButton)->click();
    }
    EXPECT_TRUE(rec.hasError(copy, "Could not save slope file. Directory/File is read-only"));
    EXPECT_FALSE(fs::exists(copy));
    // The title changes only after a successful write, so it still names the file the editor was
    // opened on.
    EXPECT_EQ(dlg.windowTitle(), "Slope Profile Editor: convex.slp");

    rec.clear();
    button(dlg, CSpetdlg1::SaveButton)->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(rec.errors().empty());
    // The edit made before the failed Save As is still in the editor and is written now: 135 m, to
    // the first path.
    EXPECT_FLOAT_EQ(slope(path).getLength(), 135);
    EXPECT_EQ(caller.getPath(), path);
    EXPECT_FALSE(fs::exists(copy));
}

TEST_F(SlopeEditorTest, SaveAsOutsideTheSlopesFolderIsRefused) {
    slope caller(slopeFile("uniform.slp"));
    CSpetdlg1 dlg(caller, "", true);
    int asked = 0;
    CSaveCheckFileDlg::setChooser([&](const CSaveCheckFileDlg&) -> std::optional<std::string> {
        // The first request gets a path beside the slopes folder and any later one gets none, so
        // asking again after the refusal ends as a cancel.
        if (asked++ > 0) return std::nullopt;
        return (dir / "elsewhere.slp").string();
    });
    dlg.OnSaveAs();
    EXPECT_TRUE(rec.hasError("Error", "Please select a file under " + slopes().string()));
    EXPECT_FALSE(fs::exists(dir / "elsewhere.slp"));
    EXPECT_EQ(dlg.windowTitle(), "Slope Profile Editor: uniform.slp");
}

TEST_F(SlopeEditorTest, CancelLeavesTheCallerAndAdvancedShowsThePanel) {
    const std::string path = slopeFile("uniform.slp");
    const std::string before = readText(path);
    slope caller(path);
    CSpetdlg1 dlg(caller, "", true);
    // Visibility and window height are checked below, and both need a window that is really shown.
    dlg.show();
    const int height = dlg.height();
    QPushButton* advanced = button(dlg, CSpetdlg1::AdvancedButton);
    advanced->click();
    EXPECT_EQ(advanced->text(), "Basic");
    EXPECT_TRUE(dlg.details()->isVisible());
    // The window grows to make room for the panel rather than squeezing the grid, and folding the
    // panel away must restore the exact height.
    EXPECT_GT(dlg.height(), height + 130);
    EXPECT_GE(dlg.minimumWidth(), 560);
    // At its least width every text of the panel shows whole, a width of 131.234 too.
    dlg.resize(dlg.minimumWidth(), dlg.height());
    // Lets the layout settle after the resize, so that the widths read next are the final ones.
    QCoreApplication::processEvents();
    for (const QLabel* label : dlg.details()->findChildren<QLabel*>())
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
    for (const QLineEdit* edit : dlg.details()->findChildren<QLineEdit*>())
        EXPECT_GE(edit->width(), edit->fontMetrics().horizontalAdvance("100.00") + 8) << edit->objectName().toStdString();
    // The width field can hold longer numbers than the others, so it is measured against a longer
    // text.
    const QLineEdit* width = dlg.details()->findChild<QLineEdit*>(res::controlName(1064));
    ASSERT_TRUE(width);
    EXPECT_GE(width->width(), width->fontMetrics().horizontalAdvance("1234.567") + 8);
    // Pictures are saved only when this variable names a folder; the test passes or fails the same
    // without it.
    if (const char* out = std::getenv("TROV_GRAB_DIR")) dlg.grab().save(QString(out) + "/slope-editor-advanced.png");
    advanced->click();
    EXPECT_EQ(advanced->text(), "Advanced");
    EXPECT_FALSE(dlg.details()->isVisible());
    EXPECT_EQ(dlg.height(), height);

    button(dlg, CSpetdlg1::HelpButton)->click();
    EXPECT_EQ(services.helpTopics, std::vector<int>{0x2008B});

    // The chart of the shown window is drawn by gnuplot at the frame's size.
    setCell(dlg, 2, 1, "100");
    button(dlg, CSpetdlg1::PreviewButton)->click();
    EXPECT_TRUE(dlg.chart().holdsImage());
    // Series 1 is the drawn line with its fixed 50 samples, series 2 the slope's own points, two
    // for this uniform slope.
    EXPECT_EQ(dlg.chart().pointCount(1), 50);
    EXPECT_EQ(dlg.chart().pointCount(2), 2);
    EXPECT_EQ(dlg.chart().yLabel(), "Elevation (m)");

    // An aspect of 400 is refused on preview, with the window's title as the caption of the error.
    dlg.details()->aspectEdit()->setText("400");
    dlg.OnPreview();
    EXPECT_TRUE(rec.hasError("Slope Profile Editor: uniform.slp", "Aspect"));

    button(dlg, CSpetdlg1::CancelButton)->click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    // The 100 typed and previewed above reached only the editor's copy, so the caller and the file
    // are as before.
    EXPECT_FLOAT_EQ(caller.getLength(), 60.96f);
    EXPECT_EQ(readText(path), before);
}

}  // namespace

namespace {

// Steepness varies from point to point between 4 and 14 %: i = 1 gives 4 + 7 = 11, and i = 2 gives
// 4 + 14 % 11 = 7. Neighbouring points therefore always differ and the chart has a bend at each
// one.
TEST_F(SlopeEditorTest, TwentyPointProfileShowsEveryPointInGridAndChart) {
    slope measured;
    for (int i = 0; i < 20; ++i)
        measured.addPoint(static_cast<float>(i) * 10.0f, 4.0f + static_cast<float>((i * 7) % 11));
    measured.setAspect(90);
    measured.setWidth(25);
    measured.setAuthor("Field crew");
    measured.setComment("Twenty surveyed points");
    ASSERT_TRUE(measured.write((slopes() / "surveyed.slp").string()));

    CSpetdlg1 dlg(measured, "", true);
    dlg.resize(760, 520);
    dlg.show();
    button(dlg, CSpetdlg1::AdvancedButton)->click();
    EXPECT_EQ(dlg.mode(), GridMode::Points);
    // Twenty points 10 m apart start at 0, so the last one is in row 20 at 190 m and row 21 is
    // blank.
    EXPECT_EQ(cell(dlg, 20, 1), "190.000");
    EXPECT_EQ(cell(dlg, 21, 1), "");
    dlg.OnPreview();
    // The entered points are plotted one for one, unlike the line, which is sampled.
    EXPECT_EQ(dlg.chart().pointCount(2), 20);
    EXPECT_TRUE(dlg.chart().holdsImage());
    EXPECT_TRUE(rec.empty());
    // Grabbed after the preview so that the picture includes the chart.
    const QImage image = dlg.grab().toImage();
    if (const char* out = std::getenv("TROV_GRAB_DIR")) image.save(QString(out) + "/slope-editor.png");
}

}  // namespace
