/*
 * Drives the hillslope window much as a user would and checks what the view, its project and the
 * reporter hold afterwards. Tests open a project through the fixture's open(), look up controls by
 * their ids, then call a handler or send a widget's signal and read the result back. The projects
 * lie in the fixture's copy of the sample installation, so a test may add files to it. Answers to
 * questions asked during opening have to be set before open() is called.
 */
#include <gtest/gtest.h>

#include <QToolButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include <fstream>

#include "desktop/common/CMultiSubCombo.h"
#include "desktop/hillslope/HillslopeTables.h"
#include "desktop/plotting/CGraphDlg1.h"
#include "desktop/plotting/GraphOutputHolder.h"
#include "engine/inputs/Slope.h"
#include "platform/qt/GridCtrl.h"
#include "tests/desktop/hillslope/HillslopeViewTestSupport.h"

namespace {

using namespace hillslope_view_testing;
using trov::qt::GridCtrl;
using V = CHollinView;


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
        EXPECT_EQ(control<GridCtrl>(view, V::SummaryGrid)->rowCount(), 5) << name;
        EXPECT_EQ(control<GridCtrl>(view, V::SoilGrid)->getItemText(1, hillslope_tables::kNameColumn).isEmpty(), false);
        EXPECT_FALSE(control<CMultiSubCombo>(view, V::SlopeCombo)->currentText().isEmpty()) << name;
        EXPECT_FALSE(view->profileResult().slopeRegion.isEmpty()) << name;
        EXPECT_GE(view->profileResult().soilBands.size(), 1u) << name;
        for (int id : {V::RunButton, V::RunOptionsButton, V::SoilLossGraphButton, V::GraphicalOutputButton,
                       V::ReturnPeriodsButton, V::TextOutputButton})
            EXPECT_TRUE(control<QPushButton>(view, id)->isVisible()) << name << " " << id;
        look(view, name);
        // The call is a toggle: this one shows the input groups, and the second one below hides
        // them again.
        view->OnInputSelections();
        EXPECT_TRUE(control<QWidget>(view, V::RegionInfoGroup)->isVisible());
        EXPECT_TRUE(control<GridCtrl>(view, V::SoilGrid)->isVisible());
        look(view, std::string(name) + "-inputs");
        view->OnInputSelections();
        EXPECT_FALSE(control<QWidget>(view, V::RegionInfoGroup)->isVisible());
    }
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(reporter.errors().empty()) << reporter.errors().front().text;
}

TEST_F(CHollinViewTest, AFileThatIsNoProjectIsRefusedAndShowsNothing) {
    const std::string path = install + "/data/projects/test.mdb";
    testing_support::writeText(path, "ab");
    CHollinView* view = open(path);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->openFailed());
    EXPECT_TRUE(reporter.hasError("Could not open TROV project", path));
    EXPECT_EQ(view->getProject(), nullptr);
    EXPECT_FALSE(control<QPushButton>(view, V::RunButton)->isVisible());
    // The window exists but has no project, so each of these handlers has to cope with a null
    // project and return without a crash.
    view->doRun();
    view->OnRunOptions();
    view->OnSoilLossGraph();
    view->OnMetric();
    const QImage picture = view->grab().toImage();
    // Nothing may be drawn: the middle of the window must have the same colour as a point near its
    // corner.
    EXPECT_EQ(picture.pixel(picture.width() / 2, picture.height() / 2), picture.pixel(5, 5));
}

TEST_F(CHollinViewTest, AMissingStartProjectOpensTheChosenReplacementWithItsSubfolder) {
    fs::create_directories(install + "/data/projects/corn");
    const std::string chosen = install + "/data/projects/corn/mine.prj";
    fs::copy_file(projectPath("irrigated-corn.prj"), chosen);
    // Both answers are queued before opening: yes to the question, then a file named with its
    // subfolder. mine.prj exists only inside corn, so losing the subfolder on the way would leave
    // nothing to open.
    reporter.answerYesNo(true);
    reporter.answerFile("corn/mine.prj");
    CHollinView* view = open("", "gone.prj");
    ASSERT_TRUE(view);
    ASSERT_FALSE(view->openFailed());
    EXPECT_EQ(view->getProject()->filePath(), chosen);
    EXPECT_TRUE(reporter.errors().empty());
}

TEST_F(CHollinViewTest, DecliningTheReplacementStopsWithoutAnotherBox) {
    reporter.answerYesNo(false);
    CHollinView* view = open("", "gone.prj");
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->openFailed());
    ASSERT_EQ(reporter.entries().size(), 1u);
    EXPECT_EQ(reporter.entries()[0].kind, trov::RecordingReporter::Kind::Question);
}

TEST_F(CHollinViewTest, SwitchingUnitsTwiceShowsTheFirstTextsAgain) {
    CHollinView* view = open(projectPath("concave-three-soils.prj"));
    ASSERT_TRUE(view);
    auto* soils = control<GridCtrl>(view, V::SoilGrid);
    // The starting unit is read rather than assumed, so the test holds for either one. The
    // length's text must match exactly after two switches, so converting there and back may not
    // leave a visible rounding difference.
    const bool metric = view->isMetric();
    const QString length = soils->getItemText(1, hillslope_tables::kLengthColumn);
    view->OnMetric();
    EXPECT_NE(view->isMetric(), metric);
    EXPECT_EQ(view->getProject()->isMetric(), view->isMetric());
    EXPECT_TRUE(soils->getItemText(0, hillslope_tables::kLengthColumn).contains(view->isMetric() ? "(m)" : "(ft)"));
    EXPECT_NE(soils->getItemText(1, hillslope_tables::kLengthColumn), length);
    view->OnMetric();
    EXPECT_EQ(view->isMetric(), metric);
    EXPECT_EQ(soils->getItemText(1, hillslope_tables::kLengthColumn), length);
}

TEST_F(CHollinViewTest, ExaggerationStartsAtLengthOverDropAndFollowsTheEdit) {
    CHollinView* view = open(projectPath("concave-three-soils.prj"));
    ASSERT_TRUE(view);
    const slope& profile = *view->getProject()->profile();
    // The quotient is cut to a whole number and capped at 100: a length of 200 over a drop of 15
    // gives 13, and over a drop of 1 it gives 100 rather than 200. The same number is the edit's
    // maximum, so the edit can only lower the exaggeration from its start.
    const int start = std::min(100, static_cast<int>(profile.getLength() / profile.getDrop()));
    EXPECT_EQ(view->exaggeration(), start);
    auto* edit = control<QSpinBox>(view, V::ExaggerationEdit);
    EXPECT_EQ(edit->maximum(), start);
    edit->setValue(1);
    EXPECT_EQ(view->exaggeration(), 1);
}

TEST_F(CHollinViewTest, CommentsAndCombosEditTheProjectAndMarkItModified) {
    CHollinView* view = open(projectPath("concave-three-soils.prj"));
    ASSERT_TRUE(view);
    CHollinDoc* doc = view->GetDocument();
    EXPECT_FALSE(doc->isModified());
    auto* comments = control<QPlainTextEdit>(view, V::CommentsEdit);
    comments->setPlainText("First line\n\nThird line");
    EXPECT_TRUE(doc->isModified());
    // Three lines went in, but the blank one is dropped, which puts the third at index 1, stored
    // with a newline at its end.
    ASSERT_EQ(view->getProject()->comments().size(), 2u);
    EXPECT_EQ(view->getProject()->comments()[1], "Third line\n");

    auto* slopes = control<CMultiSubCombo>(view, V::SlopeCombo);
    const int uniform = slopes->findText("uniform");
    ASSERT_GE(uniform, 0);
    slopes->setCurrentIndex(uniform);
    // Setting the index from code does not emit activated, which Qt sends for a user's choice, so
    // the test emits it to reach the view's handler.
    emit slopes->activated(uniform);
    EXPECT_EQ(fs::path(view->getProject()->profileFile()).filename(), "uniform.slp");
    EXPECT_TRUE(view->inputsChanged());
    EXPECT_FALSE(control<QPushButton>(view, V::TextOutputButton)->isEnabled());

    auto* climates = control<CMultiSubCombo>(view, V::ClimateCombo);
    const std::string before = view->getProject()->climateFile();
    int other = -1;
    // Looks for the first entry that is a file and not the climate already chosen; picking the
    // same one again would leave no change to detect.
    for (int i = 0; i < climates->count() && other < 0; ++i) {
        const auto entry = climates->entry(i);
        if (entry && !entry->isFolder && climates->itemText(i) != climates->currentText()) other = i;
    }
    ASSERT_GE(other, 0);
    climates->setCurrentIndex(other);
    emit climates->activated(other);
    EXPECT_NE(view->getProject()->climateFile(), before);
    EXPECT_EQ(control<QLabel>(view, V::StationLabel)->text(), hillslope_tables::stationLabel(*view->getProject()));
}

TEST_F(CHollinViewTest, GraphicalOutputShowsTheSharedWindowWhileAViewHoldsIt) {
    const int before = GraphOutputHolder::holderCount();
    CHollinView* first = open(projectPath("concave-three-soils.prj"));
    CHollinView* second = open(projectPath("single-storm.prj"));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(GraphOutputHolder::holderCount(), before + 2);
    first->OnGraphicalOutput();
    QCoreApplication::processEvents();
    auto* dialog = qApp->findChild<CGraphDlg1*>();
    // A top-level window need not be a child of the application object, so findChild can miss it
    // and the top-level widgets are searched as well.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<CGraphDlg1*>(w)) dialog = d;
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    frameOf(second)->closeWithoutAsking();
    // The closed window is deleted through a posted event. Sending those events here destroys its
    // view at once, and with it goes the view's hold on the shared window; the first view still
    // keeps one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(GraphOutputHolder::holderCount(), before + 1);
}

TEST_F(CHollinViewTest, LargeAndOddProfilesOpenAndDraw) {
    std::string points;
    // Positions run from 0/999 to 999/999, that is 0 to 1. The steepness climbs from 0.05 to 0.65
    // and falls back every seven points, a saw-tooth with many abrupt changes to draw.
    for (int i = 0; i < 1000; ++i) points += std::to_string(i / 999.0) + ", " + std::to_string(0.05 + 0.1 * (i % 7)) + " ";
    writeSlope("thousand.slp", "180.0  30.0\n1000  300.0\n" + points + "\n");
    writeSlope("one-point.slp", "180.0  30.0\n1  50.0\n0, 0.05\n");
    writeSlope("no-length.slp", "180.0  30.0\n2  0.0\n0, 0.05 1, 0.05\n");
    const std::vector<std::pair<std::string, float>> soil = {{"harrowfield_silt_loam.sol", 50}};
    const std::vector<std::pair<std::string, float>> crop = {{"wheat-fallow-residue.rot", 50}};
    write("thousand", "thousand.slp", 300, {{"harrowfield_silt_loam.sol", 300}}, {{"wheat-fallow-residue.rot", 300}});
    write("one-point", "one-point.slp", 50, soil, crop);
    write("no-length", "no-length.slp", 0, soil, crop);
    tenSoils();
    for (const char* name : {"thousand", "one-point", "no-length", "ten-soils"}) {
        CHollinView* view = open(projectPath(std::string(name) + ".prj"));
        ASSERT_TRUE(view) << name;
        view->resize(900, 600);
        // grab() paints the window at once, so a crash in the drawing code shows up here and not
        // at some later repaint.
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
    // The driver must be set up before the click, because the modal dialog holds up click() until
    // the driver rejects it.
    qt_testing::ModalDriver modals;
    QString opened;
    modals.then([&opened](QWidget* w) {
        opened = w->metaObject()->className();
        qt_testing::ModalDriver::reject(w);
    });
    control<QToolButton>(view, V::ClimateDetailsButton)->click();
    EXPECT_EQ(modals.handled(), 1);
    EXPECT_EQ(modals.unexpected(), 0);
    EXPECT_EQ(opened, "CClidlg");
    EXPECT_EQ(view->getProject()->climateFile(), before);
    EXPECT_FALSE(view->GetDocument()->isModified());
}
