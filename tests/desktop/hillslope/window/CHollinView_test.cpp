/*
 * Opens sample, damaged and specially written projects in a hillslope window and checks what the
 * user would see: grids, side panel, units, scrolling, edits, error boxes and dialogs. The tests
 * drive the view through its own handlers and through child widgets found by control id, then
 * compare the widgets with the project behind them. Error boxes and questions go to a recording
 * reporter whose answers are set before the call that asks. The input side panel is made late, so
 * tests call regionInfo or show the input selections before they use its controls. Layout is
 * measured only after pending events have run.
 */
#include <gtest/gtest.h>

#include <QToolButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>

#include <fstream>

#include "desktop/common/CMultiSubCombo.h"
#include "desktop/common/CSaveCheckFileDlg.h"
#include "desktop/hillslope/grids/HillslopeResultGrids.h"
#include "desktop/hillslope/tables/HillslopeTables.h"
#include "desktop/plotting/CGraphDlg1.h"
#include "desktop/plotting/GraphOutputHolder.h"
#include "engine/config/session/Configuration.h"
#include "engine/inputs/Slope.h"
#include "tests/desktop/hillslope/HillslopeViewTestSupport.h"
#include "tests/desktop/hillslope/ResultGridTestSupport.h"
#include "tests/platform/qt/RouteTable.h"

namespace {

using namespace hillslope_view_testing;
using result_grid_testing::cellText;
using V = CHollinView;


// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class CHollinViewTest : public HillslopeViewTest {};

TEST_F(CHollinViewTest, EverySampleProjectOpensInItsWindow) {
    for (const char* name : {"concave-three-soils", "default", "irrigated-corn", "shortgrass-range", "single-storm",
                             "uniform-corn-soybean"}) {
        CHollinView* view = open(projectPath(std::string(name) + ".prj"));
        ASSERT_TRUE(view) << name;
        ASSERT_FALSE(view->openFailed()) << name;
        project* p = view->getProject();
        ASSERT_TRUE(p) << name;
        EXPECT_EQ(frameOf(view)->windowTitle(), QString::fromLatin1(name));
        // The summary has five rows for each of the samples, however many sections the project
        // has.
        EXPECT_EQ(result_grid_testing::rowCount(*control<HillslopeSummaryGrid>(view, V::SummaryGrid)), 5) << name;
        // Row 0 of a section grid holds the headers, so row 1 is the first section.
        EXPECT_EQ(cellText(view->soilGrid(), 1, hillslope_tables::kNameColumn).isEmpty(), false);
        // Called for its effect, not its result: the side panel's controls must exist before the
        // slope combo is looked up. It does not show the panel.
        view->regionInfo();
        EXPECT_FALSE(control<CMultiSubCombo>(view, V::SlopeCombo)->currentText().isEmpty()) << name;
        EXPECT_FALSE(view->profileResult().slopeRegion.isEmpty()) << name;
        EXPECT_GE(view->profileResult().soilBands.size(), 1u) << name;
        for (int id : {V::RunButton, V::RunOptionsButton, V::SoilLossGraphButton, V::GraphicalOutputButton,
                       V::ReturnPeriodsButton, V::TextOutputButton})
            EXPECT_TRUE(control<QPushButton>(view, id)->isVisible()) << name << " " << id;
        look(view, name);
        // The command toggles. This call has to show the panel and the one below hides it again,
        // so the test relies on a window that opened with the panel hidden.
        view->OnInputSelections();
        EXPECT_TRUE(control<QWidget>(view, V::RegionInfoGroup)->isVisible());
        EXPECT_TRUE(control<QTableView>(view, V::SoilGrid)->isVisible());
        look(view, std::string(name) + "-inputs");
        view->OnInputSelections();
        EXPECT_FALSE(control<QWidget>(view, V::RegionInfoGroup)->isVisible());
    }
    // The streamed message is evaluated only when the check fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(reporter.errors().empty()) << reporter.errors().front().text;
}

// A window opened without the input selections makes their side panel and
// section grids when they are first shown, with the project's choices, comments
// and sections.
TEST_F(CHollinViewTest, TheInputSelectionsAreMadeFilledWhenFirstShown) {
    CHollinView* view = open(projectPath("concave-three-soils.prj"));
    ASSERT_TRUE(view);
    if (view->inputSelectionsShown()) view->OnInputSelections();
    // A null from findChild means that the widget has not been made at all, which is a stronger
    // claim than that it is hidden.
    for (int id : {V::RegionInfoGroup, V::SoilGrid, V::ManagementGrid})
        EXPECT_EQ(view->findChild<QWidget*>(res::controlName(id)), nullptr) << id;
    view->OnInputSelections();
    ASSERT_TRUE(control<QWidget>(view, V::RegionInfoGroup)->isVisible());
    const project& p = *view->getProject();
    for (int id : {V::SoilGrid, V::ManagementGrid}) {
        const auto* grid = control<QTableView>(view, id);
        EXPECT_TRUE(grid->isVisible()) << id;
        EXPECT_FALSE(cellText(*grid, 1, hillslope_tables::kNameColumn).isEmpty()) << id;
        EXPECT_GT(grid->columnWidth(hillslope_tables::kLengthColumn), 0) << id;
    }
    // Checks both directions at once: the third section's name is empty exactly when the project
    // has fewer than three soil sections.
    EXPECT_EQ(cellText(*control<QTableView>(view, V::SoilGrid), 3, hillslope_tables::kNameColumn).isEmpty(),
              p.soilSectionCount() < 3);
    // The combo shows the slope file's bare name, so a project using uniform.slp shows "uniform".
    EXPECT_EQ(control<CMultiSubCombo>(view, V::SlopeCombo)->currentText().toStdString(),
              fs::path(p.profileFile()).stem().string());
    EXPECT_FALSE(control<CMultiSubCombo>(view, V::ClimateCombo)->currentText().isEmpty());
    EXPECT_EQ(control<QLabel>(view, V::StationLabel)->text(), hillslope_tables::stationLabel(p));
    // The project's comments may hold CR LF line ends, while the edit control gives back plain
    // line feeds, so the ends are made alike before comparing.
    EXPECT_EQ(control<QPlainTextEdit>(view, V::CommentsEdit)->toPlainText(),
              QString::fromStdString(p.getComments()).replace(QStringLiteral("\r\n"), "\n"));
    // Filling the new controls sets their text and selection, and none of that may count as an
    // edit by the user.
    EXPECT_FALSE(view->GetDocument()->isModified());
}

// A file that does not read gives one box naming it and its fault, and no window.
TEST_F(CHollinViewTest, AFileThatIsNoProjectGivesOneBoxAndNoWindow) {
    const std::string notProject = install + "/data/projects/test.mdb";
    testing_support::writeText(notProject, "Hello, \x01\x02 world\n");
    const std::string noSoil = install + "/data/projects/nosoil.prj";
    {
        std::ifstream in(projectPath("default.prj"));
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string soil = "harrowfield_silt_loam.sol";
        // The soil name must occur in default.prj: if find gave npos, replace would throw
        // out_of_range and end the test there.
        text.replace(text.find(soil), soil.size(), "gone_loam.sol");
        testing_support::writeText(noSoil, text);
    }
    struct Case {
        std::string path;
        const char* reason;
    };
    for (const Case& c : {Case{notProject, "It is not a readable TROV project: Unrecognized line 1."},
                          Case{noSoil, "The soil file " }}) {
        reporter.clear();
        // A "No" stands ready in case the reader offers to replace what is missing, so the opening
        // ends in an error and not in a repaired project.
        reporter.answerYesNo(false);
        EXPECT_EQ(open(c.path), nullptr) << c.path;
        const auto errors = reporter.errors();
        ASSERT_EQ(errors.size(), 1u) << c.path;
        EXPECT_EQ(errors[0].caption, "Could not open TROV project");
        // rfind with position 0 can match only at the start, so the message has to begin with the
        // path and a blank line.
        EXPECT_EQ(errors[0].text.rfind(c.path + "\n\n", 0), 0u) << errors[0].text;
        EXPECT_NE(errors[0].text.find(c.reason), std::string::npos) << errors[0].text;
        // A failed opening must leave neither an empty frame in the window area nor a document in
        // the template's list.
        EXPECT_TRUE(area.subWindowList().isEmpty());
        EXPECT_TRUE(templ->documents().empty());
    }
    // The reporter is cleared at the top of each pass, so after the loop it still holds the error
    // of the last case, the missing soil.
    EXPECT_NE(reporter.errors()[0].text.find("gone_loam.sol could not be found."), std::string::npos);
}

// With no path given, the start project gone.prj is tried and not found. The user agrees to choose
// another and picks corn/mine.prj, which is relative to the projects folder. The opened path must
// keep the corn subfolder; dropping it would look for mine.prj one level too high.
TEST_F(CHollinViewTest, AMissingStartProjectOpensTheChosenReplacementWithItsSubfolder) {
    fs::create_directories(install + "/data/projects/corn");
    const std::string chosen = install + "/data/projects/corn/mine.prj";
    fs::copy_file(projectPath("irrigated-corn.prj"), chosen);
    reporter.answerYesNo(true);
    reporter.answerFile("corn/mine.prj");
    CHollinView* view = open("", "gone.prj");
    ASSERT_TRUE(view);
    ASSERT_FALSE(view->openFailed());
    EXPECT_EQ(view->getProject()->filePath(), chosen);
    EXPECT_TRUE(reporter.errors().empty());
}

// The question itself is the only entry: after a "No" there is no second box that says the opening
// failed.
TEST_F(CHollinViewTest, DecliningTheReplacementStopsWithoutAnotherBox) {
    reporter.answerYesNo(false);
    EXPECT_EQ(open("", "gone.prj"), nullptr);
    ASSERT_EQ(reporter.entries().size(), 1u);
    EXPECT_EQ(reporter.entries()[0].kind, trov::RecordingReporter::Kind::Question);
}

// Goes to the other unit system and back. The length text must change on the way and return
// exactly, so that neither conversion nor rounding leaves a trace in what is shown.
TEST_F(CHollinViewTest, SwitchingUnitsTwiceShowsTheFirstTextsAgain) {
    CHollinView* view = open(projectPath("concave-three-soils.prj"));
    ASSERT_TRUE(view);
    auto* soils = &view->soilGrid();
    const bool metric = view->isMetric();
    const QString length = cellText(*soils, 1, hillslope_tables::kLengthColumn);
    view->OnMetric();
    EXPECT_NE(view->isMetric(), metric);
    // The view and its project each answer for the unit system, and a switch has to reach both.
    EXPECT_EQ(view->getProject()->isMetric(), view->isMetric());
    EXPECT_TRUE(cellText(*soils, 0, hillslope_tables::kLengthColumn).contains(view->isMetric() ? "(m)" : "(ft)"));
    EXPECT_NE(cellText(*soils, 1, hillslope_tables::kLengthColumn), length);
    view->OnMetric();
    EXPECT_EQ(view->isMetric(), metric);
    EXPECT_EQ(cellText(*soils, 1, hillslope_tables::kLengthColumn), length);
}

// A window opened in either unit system names the units of its values in every header.
TEST_F(CHollinViewTest, ANewWindowsHeadersNameTheUnitsOfItsValues) {
    for (const bool metric : {false, true}) {
        // Set before opening, because the new view takes its units from the configuration at that
        // time.
        gConfiguration->setMetric(metric);
        CHollinView* view = open(projectPath("concave-three-soils.prj"));
        ASSERT_TRUE(view);
        ASSERT_EQ(view->isMetric(), metric);
        if (!view->soilGrid().isVisible()) view->OnInputSelections();
        const QString length = metric ? "(m)" : "(ft)";
        const QString loss = metric ? "(t/ha)" : "(t/acre)";
        for (int id : {V::SoilGrid, V::ManagementGrid}) {
            auto* grid = control<QTableView>(view, id);
            // From the length column to the last one, each header must end in the unit of a length
            // or of a soil loss; a header without a unit fails too.
            for (int c = hillslope_tables::kLengthColumn; c < hillslope_tables::kSegmentColumns; ++c) {
                const QString header = cellText(*grid, 0, c);
                EXPECT_TRUE(header.endsWith(length) || header.endsWith(loss)) << metric << " " << header.toStdString();
            }
        }
        look(view, metric ? "headers-metric" : "headers-english");
        // Closed before the next pass, which opens the same project under the other setting.
        frameOf(view)->closeWithoutAsking();
    }
}

// Wide or narrow, the section grids show their headers and names whole and several sections.
TEST_F(CHollinViewTest, TheSectionGridsShowWholeHeadersAndSeveralSections) {
    CHollinView* view = open(projectPath("concave-three-soils.prj"));
    ASSERT_TRUE(view);
    if (!view->soilGrid().isVisible()) view->OnInputSelections();
    for (const QSize size : {QSize(1500, 850), QSize(1000, 700), QSize(700, 560)}) {
        frameOf(view)->showNormal();
        frameOf(view)->resize(size);
        // The resize reaches the grids through events, so these must run before any width or
        // height is measured.
        QCoreApplication::processEvents();
        for (int id : {V::SoilGrid, V::ManagementGrid}) {
            auto* grid = control<QTableView>(view, id);
            const QFontMetrics metrics = grid->fontMetrics();
            // Qt's item delegate pads text on both sides by the focus frame margin plus one pixel.
            // With a margin of 2 that makes 2 * (2 + 1) = 6 pixels on top of the text's width.
            const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
            // A header may wrap between words but not inside one, so a column must be at least as
            // wide as its longest word. The section names checked below have to fit on one line.
            for (int c = hillslope_tables::kNameColumn; c < hillslope_tables::kSegmentColumns; ++c)
                for (const QString& word : cellText(*grid, 0, c).split(' ', Qt::SkipEmptyParts))
                    EXPECT_GE(grid->columnWidth(c), metrics.horizontalAdvance(word) + margins)
                        << size.width() << " " << word.toStdString();
            for (int row = 1; row <= 3; ++row)
                EXPECT_GE(grid->columnWidth(hillslope_tables::kNameColumn),
                          metrics.horizontalAdvance(cellText(*grid, row, hillslope_tables::kNameColumn)) + margins)
                    << size.width() << " " << row;
            // The bottom of row 4 must lie inside the viewport, which means the header row and
            // four section rows are in sight without scrolling.
            EXPECT_LE(grid->rowViewportPosition(4) + grid->rowHeight(4), grid->viewport()->height())
                << size.width() << " " << id;
        }
        look(view, "sections-" + std::to_string(size.width()));
    }
}

// Scrolled to its last sections, a section grid still shows its header row on top.
TEST_F(CHollinViewTest, TheSectionGridsKeepTheirHeadersInSightWhenScrolled) {
    CHollinView* view = open(projectPath("concave-three-soils.prj"));
    ASSERT_TRUE(view);
    if (!view->soilGrid().isVisible()) view->OnInputSelections();
    frameOf(view)->showNormal();
    // The smallest of the sizes used above, small enough that the grids have more rows than they
    // can show.
    frameOf(view)->resize(700, 560);
    QCoreApplication::processEvents();
    for (int id : {V::SoilGrid, V::ManagementGrid}) {
        auto* grid = control<HillslopeSegmentGrid>(view, id);
        QTableView* headers = grid->frozenHeaderRow();
        ASSERT_TRUE(headers);
        QScrollBar* bar = grid->verticalScrollBar();
        // Without a scroll range the header row would never leave its place, and the checks below
        // would say nothing about the frozen copy.
        ASSERT_GT(bar->maximum(), 0) << "the grid needs no scrolling at this size";
        // The scroll bar taken to its end.
        qt_testing::keyClick(bar, Qt::Key_End);
        QCoreApplication::processEvents();
        ASSERT_EQ(bar->value(), bar->maximum());
        EXPECT_LT(grid->rowViewportPosition(0), 0);  // the model's header row went up
        EXPECT_TRUE(headers->isVisible());
        // The frozen header is a table view of its own, laid over the top of the grid. It must
        // match the place and height of the row it covers and must not scroll itself.
        EXPECT_EQ(headers->geometry().top(), grid->viewport()->geometry().top());
        EXPECT_EQ(headers->height(), grid->rowHeight(0));
        EXPECT_EQ(headers->rowViewportPosition(0), 0);
        // Equal widths keep each header above its own column, and equal texts show that the copy
        // has not fallen behind the grid.
        for (int c = 0; c < hillslope_tables::kSegmentColumns; ++c) {
            EXPECT_EQ(headers->columnWidth(c), grid->columnWidth(c)) << c;
            EXPECT_EQ(cellText(*headers, 0, c), cellText(*grid, 0, c)) << c;
        }
        // The frozen view has the section rows too and shows row 0 alone by hiding them; a row
        // left unhidden could come into sight in the header strip.
        for (int row = 1; row < grid->model()->rowCount(); ++row) EXPECT_TRUE(headers->isRowHidden(row)) << row;
        // The last section lies whole below the headers.
        const int last = grid->model()->rowCount() - 1;
        EXPECT_GE(grid->rowViewportPosition(last), headers->height());
        EXPECT_LE(grid->rowViewportPosition(last) + grid->rowHeight(last), grid->viewport()->height());
    }
    look(view, "sections-scrolled");
}

TEST_F(CHollinViewTest, ExaggerationStartsAtLengthOverDropAndFollowsTheEdit) {
    CHollinView* view = open(projectPath("concave-three-soils.prj"));
    ASSERT_TRUE(view);
    const slope& profile = *view->getProject()->profile();
    // Length over drop, cut to a whole number and held to at most 100. A length of 120 with a drop
    // of 10 gives 12; with a drop of 0.5 it would be 240 and becomes 100.
    const int start = std::min(100, static_cast<int>(profile.getLength() / profile.getDrop()));
    EXPECT_EQ(view->exaggeration(), start);
    auto* edit = control<QSpinBox>(view, V::ExaggerationEdit);
    EXPECT_EQ(edit->maximum(), start);
    // Nothing on the form reads it: it stays out of the button row.
    view->resize(view->size() + QSize(40, 40));
    EXPECT_TRUE(edit->isHidden());
    edit->setValue(1);
    EXPECT_EQ(view->exaggeration(), 1);
}

// Edits the comments, the slope and the climate through their controls and looks for each change
// in the project. The document must start unmarked, or the later check for the mark would prove
// nothing.
TEST_F(CHollinViewTest, CommentsAndCombosEditTheProjectAndMarkItModified) {
    CHollinView* view = open(projectPath("concave-three-soils.prj"));
    ASSERT_TRUE(view);
    CHollinDoc* doc = view->GetDocument();
    EXPECT_FALSE(doc->isModified());
    view->regionInfo();
    auto* comments = control<QPlainTextEdit>(view, V::CommentsEdit);
    comments->setPlainText("First line\n\nThird line");
    EXPECT_TRUE(doc->isModified());
    // The blank line is dropped: three lines of text become two comments, and the last one is
    // stored with a line end although none was typed.
    ASSERT_EQ(view->getProject()->comments().size(), 2u);
    EXPECT_EQ(view->getProject()->comments()[1], "Third line\n");

    auto* slopes = control<CMultiSubCombo>(view, V::SlopeCombo);
    const int uniform = slopes->findText("uniform");
    ASSERT_GE(uniform, 0);
    slopes->setCurrentIndex(uniform);
    // Setting the index from code does not emit activated, which Qt keeps for a choice made by the
    // user, so the test emits it.
    emit slopes->activated(uniform);
    EXPECT_EQ(fs::path(view->getProject()->profileFile()).filename(), "uniform.slp");
    // A new slope makes the results on show out of date, so the view notes the change and the text
    // output cannot be opened.
    EXPECT_TRUE(view->inputsChanged());
    EXPECT_FALSE(control<QPushButton>(view, V::TextOutputButton)->isEnabled());

    auto* climates = control<CMultiSubCombo>(view, V::ClimateCombo);
    const std::string before = view->getProject()->climateFile();
    int other = -1;
    // Takes the first entry that is a file and not the climate already in use. Folders are passed
    // over since they name no climate; if nothing fits, other stays -1 and the check below stops
    // the test.
    for (int i = 0; i < climates->count() && other < 0; ++i) {
        const auto entry = climates->entry(i);
        if (entry && !entry->isFolder && climates->itemText(i) != climates->currentText()) other = i;
    }
    ASSERT_GE(other, 0);
    climates->setCurrentIndex(other);
    emit climates->activated(other);
    EXPECT_NE(view->getProject()->climateFile(), before);
    // The station label belongs to the climate, so it has to be refreshed along with the choice.
    EXPECT_EQ(control<QLabel>(view, V::StationLabel)->text(), hillslope_tables::stationLabel(*view->getProject()));
}

TEST_F(CHollinViewTest, GraphicalOutputShowsTheSharedWindowWhileAViewHoldsIt) {
    // The count is shared by the whole process, so the test compares with what it finds at the
    // start and not with zero.
    const int before = GraphOutputHolder::holderCount();
    CHollinView* first = open(projectPath("concave-three-soils.prj"));
    CHollinView* second = open(projectPath("single-storm.prj"));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(GraphOutputHolder::holderCount(), before + 2);
    first->OnGraphicalOutput();
    QCoreApplication::processEvents();
    auto* dialog = qApp->findChild<CGraphDlg1*>();
    // A window without a parent is not a child of the application object, so findChild can miss
    // it. The list of top-level widgets is searched as well.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<CGraphDlg1*>(w)) dialog = d;
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    frameOf(second)->closeWithoutAsking();
    // Closing only posts the deletion of the window. Sending the deferred deletes now destroys the
    // second view, which gives up its hold and leaves one more holder than at the start.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(GraphOutputHolder::holderCount(), before + 1);
}

TEST_F(CHollinViewTest, LargeAndOddProfilesOpenAndDraw) {
    std::string points;
    // Distances run from 0 / 999 = 0 to 999 / 999 = 1. Slopes climb from 0.05 to 0.65 in steps of
    // 0.1 and start again at every seventh point, which gives a long and jagged profile.
    for (int i = 0; i < 1000; ++i) points += std::to_string(i / 999.0) + ", " + std::to_string(0.05 + 0.1 * (i % 7)) + " ";
    writeSlope("thousand.slp", "180.0  30.0\n1000  300.0\n" + points + "\n");
    writeSlope("one-point.slp", "180.0  30.0\n1  50.0\n0, 0.05\n");
    // Two points at relative distances 0 and 1, but over a length of 0.
    writeSlope("no-length.slp", "180.0  30.0\n2  0.0\n0, 0.05 1, 0.05\n");
    const std::vector<std::pair<std::string, float>> soil = {{"harrowfield_silt_loam.sol", 50}};
    const std::vector<std::pair<std::string, float>> crop = {{"wheat-fallow-residue.rot", 50}};
    write("thousand", "thousand.slp", 300, {{"harrowfield_silt_loam.sol", 300}}, {{"wheat-fallow-residue.rot", 300}});
    write("one-point", "one-point.slp", 50, soil, crop);
    write("no-length", "no-length.slp", 0, soil, crop);
    tenSoils();
    // A profile whose line is longer than a slope reads, or without a length, does not read:
    // the project is refused in one box that names the slope.
    for (const char* name : {"thousand", "no-length"}) {
        reporter.clear();  // writing the projects read them
        EXPECT_EQ(open(projectPath(std::string(name) + ".prj")), nullptr) << name;
        ASSERT_EQ(reporter.errors().size(), 1u) << name;
        EXPECT_EQ(reporter.errors()[0].caption, "Could not open TROV project");
        // The box has to name both files: the project that was asked for, followed by a blank
        // line, and the slope that caused the refusal.
        EXPECT_NE(reporter.errors()[0].text.find(std::string(name) + ".prj\n\n"), std::string::npos);
        EXPECT_NE(reporter.errors()[0].text.find(std::string(name) + ".slp"), std::string::npos)
            << reporter.errors()[0].text;
    }
    for (const char* name : {"one-point", "ten-soils"}) {
        CHollinView* view = open(projectPath(std::string(name) + ".prj"));
        ASSERT_TRUE(view) << name;
        view->resize(900, 600);
        // grab makes the view paint itself into a picture, so the drawing code runs for these
        // profiles even if nothing is on the screen.
        const QImage picture = view->grab().toImage();
        EXPECT_FALSE(picture.isNull()) << name;
        look(view, name);
    }
}

}  // namespace

TEST_F(CHollinViewTest, ClimateDetailsOpensTheClimateDialogAndCancelKeepsTheClimate) {
    CHollinView* view = open(projectPath("concave-three-soils.prj"));
    ASSERT_TRUE(view);
    const std::string before = view->getProject()->climateFile();
    qt_testing::ModalDriver modals;
    QString opened;
    // Must be queued before the click, which does not return while the modal dialog is open. The
    // class name is kept as text, so the test needs no header of the dialog.
    modals.then([&opened](QWidget* w) {
        opened = w->metaObject()->className();
        qt_testing::ModalDriver::reject(w);
    });
    view->regionInfo();
    control<QToolButton>(view, V::ClimateDetailsButton)->click();
    EXPECT_EQ(modals.handled(), 1);
    EXPECT_EQ(modals.unexpected(), 0);
    EXPECT_EQ(opened, "CClidlg");
    EXPECT_EQ(view->getProject()->climateFile(), before);
    EXPECT_FALSE(view->GetDocument()->isModified());
}

// A climate generated from the details dialog and declined for the project
// ("use it in the current project?" No) is no edit of the project.
TEST_F(CHollinViewTest, AGeneratedClimateDeclinedLeavesTheProjectUnmarked) {
    CHollinView* view = open(projectPath("concave-three-soils.prj"));
    ASSERT_TRUE(view);
    const std::string before = view->getProject()->climateFile();
    const std::string made = install + "/data/climates/declined.cli";
    // Answers the save dialog with a fixed path. The chooser is static and would outlive this
    // test, so the former one is kept and put back below.
    const auto previous =
        CSaveCheckFileDlg::setChooser([made](const CSaveCheckFileDlg&) { return std::optional<std::string>(made); });
    reporter.answerYesNo(false);
    qt_testing::ModalDriver modals;
    // The progress dialog appears while the climate is generated and is left to close by itself;
    // the driver would otherwise treat it as the dialog to handle.
    modals.leaveAlone("CProgressDlg");
    // Stays in place if no dialog ever opens, so that the check on pressed then fails with words
    // that say why.
    std::string pressed = "no climate dialog";
    modals.then([&pressed](QWidget* w) { pressed = route_table::press(w, "Save As")(); });
    view->regionInfo();
    route_table::mouseClick(control<QToolButton>(view, V::ClimateDetailsButton));
    CSaveCheckFileDlg::setChooser(previous);
    EXPECT_EQ(pressed, "");
    EXPECT_TRUE(modals.idle());
    EXPECT_TRUE(reporter.errors().empty()) << reporter.errors().front().text;
    // Declining concerns only the project: the climate file is still written and stays on disk.
    ASSERT_TRUE(fs::exists(made));
    EXPECT_EQ(view->getProject()->climateFile(), before);
    EXPECT_FALSE(view->GetDocument()->isModified());
}
