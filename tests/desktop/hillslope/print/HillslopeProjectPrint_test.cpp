// The printout of a hillslope project against a fake of its window over
// real result grids: the page lists what the grids show after their lengths
// were rewritten in the display units, stale results are left out, nothing
// starts without a project, and the preview and a failed print reach the user.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPrintPreviewDialog>

#include <algorithm>

#include "desktop/hillslope/grids/HillslopeResultGrids.h"
#include "desktop/hillslope/grids/HillslopeSectionGrids.h"
#include "desktop/hillslope/print/HillslopePrintWindow.h"
#include "desktop/hillslope/print/HillslopeProjectPrint.h"
#include "engine/projects/hillslope/Project.h"
#include "tests/desktop/hillslope/HillslopeTablesSupport.h"
#include "tests/desktop/hillslope/TopicFakes.h"
#include "tests/desktop/plotting/PrintTestSupport.h"

namespace {

using hillslope_topic_testing::Calls;
using hillslope_topic_testing::FakePrintWindow;

class HillslopeProjectPrintTest : public tables_testing::TablesTest {
protected:
    // Widgets and fonts need a QApplication, and the suite's set-up runs before gtest builds the
    // first fixture object.
    static void SetUpTestSuite() { desktop_testing::ensureApplication(); }

    // Prints once to a PDF whose path the chooser answers with, then returns the page's text with
    // runs of white space reduced to single blanks. That lets a test match a grid row as one
    // string, such as a name followed by its length.
    QString printed(FakePrintWindow& window) {
        const fs::path pdf = dir.path() / "project.pdf";
        chooser.answerOk(QString::fromStdString(pdf.string()));
        EXPECT_EQ(hillslope_print::printProject(window, false), GPrintJob::Printed);
        const QStringList pages = print_testing::pdfPages(pdf);
        EXPECT_EQ(pages.size(), 1);
        return pages.join(QString()).simplified();
    }

    testing_support::TempDir dir;
    print_testing::ScriptedPrintChooser chooser;
};

TEST_F(HillslopeProjectPrintTest, ThePageListsWhatTheGridsShowWithTheirLengthsInTheDisplayUnits) {
    auto p = open("concave-three-soils.prj");
    pretendRun(*p);
    // Both turns print the same project from a new window, so the stale mark is what sets the two
    // pages apart.
    for (const bool stale : {false, true}) {
        SCOPED_TRACE(stale);
        FakePrintWindow window(p.get());
        window.form.valuesValid = true;
        window.stale = stale;
        window.grids.setupSummaryGrid();
        window.grids.showResults();
        window.grids.makeSectionGrids();
        // The units switched since the grids were written: only the lengths follow at printing.
        window.form.metricUnits = false;
        const QString text = printed(window);
        // One rewrite of the lengths is all that printing asks of the window here.
        EXPECT_EQ(window.calls, Calls{"lengths"});
        EXPECT_TRUE(text.contains("Project: " + QString::fromStdString(p->filePath()))) << text.toStdString();
        // 30 m times 3.28084 is 98.4 ft. When stale, the row has no result figures, so the next
        // soil's name follows the length at once.
        const QString soil = stale ? "harrowfield_silt_loam 98.4 fenwick_loam_over_till"
                                   : "harrowfield_silt_loam 98.4 5.00 30.0 0.00 0.0 fenwick_loam_over_till";
        EXPECT_TRUE(text.contains(soil)) << text.toStdString();
        EXPECT_TRUE(text.contains("alfalfa-hay-grazing 164.0")) << text.toStdString();
        EXPECT_TRUE(text.contains("Feet (ft)"));
        EXPECT_TRUE(text.endsWith("Document three soils")) << text.toStdString();
        // Still in mm although the display is in feet by now: the averages keep the text they had
        // when the results were shown.
        const QString averages = "Average Annual Runoff: 42.75 mm";
        const QString leftOut = "Annual Averages: (left out: the inputs changed after the last run)";
        EXPECT_EQ(text.contains(averages), !stale) << text.toStdString();
        EXPECT_EQ(text.contains(leftOut), stale) << text.toStdString();
    }
}

TEST_F(HillslopeProjectPrintTest, WithoutAProjectNothingIsPrintedOrShown) {
    FakePrintWindow window(nullptr);
    EXPECT_EQ(hillslope_print::printProject(window, false), GPrintJob::NotStarted);
    EXPECT_EQ(hillslope_print::printProject(window, true), GPrintJob::NotStarted);
    // Neither a print dialog nor the default printer was asked for.
    EXPECT_EQ(chooser.dialogs() + chooser.defaults(), 0);
    qt_testing::ModalDriver modals;
    hillslope_print::previewPrintout(window);
    EXPECT_EQ(modals.unexpected(), 0);
    QImage blank(200, 300, QImage::Format_RGB32);
    blank.fill(Qt::white);
    QImage page = blank.copy();
    {
        // The painter must be destroyed before the image is compared, which the inner block sees
        // to.
        QPainter painter(&page);
        hillslope_print::printPage(window, painter, page.rect(), 24);
    }
    EXPECT_TRUE(page == blank);
    EXPECT_TRUE(window.calls.empty());
    EXPECT_TRUE(reporter.empty());
}

TEST_F(HillslopeProjectPrintTest, ThePreviewShowsOverItsWindowAndAFailedPrintIsTold) {
    auto p = open("concave-three-soils.prj");
    FakePrintWindow window(p.get());
    qt_testing::ModalDriver modals;
    QWidget* previewParent = nullptr;
    // Runs inside the preview's own event loop. Rejecting the dialog is what lets previewPrintout
    // return, so its parent is noted first.
    modals.then([&](QWidget* w) {
        if (qobject_cast<QPrintPreviewDialog*>(w)) previewParent = w->parentWidget();
        qt_testing::ModalDriver::reject(w);
    });
    hillslope_print::previewPrintout(window);
    EXPECT_EQ(previewParent, &window.form.widget);
    EXPECT_EQ(modals.unexpected(), 0);
    // At least once and not exactly once, since a preview dialog may ask for its pages to be
    // painted again.
    EXPECT_GE(std::ranges::count(window.calls, "lengths"), 1);

    // Maps the two print commands to printProject, with true for the direct print. False for
    // another id tells the caller that it was not handled.
    const auto command = [&window](int id) {
        if (id != cmd::FilePrint && id != cmd::FilePrintDirect) return false;
        hillslope_print::printProject(window, id == cmd::FilePrintDirect);
        return true;
    };
    print_testing::expectFailedPrintsTold(
        command, chooser, reporter, dir.path(),
        "Could not print \"three soils\".\nThe printer could not start the document or failed while printing.");
}

}  // namespace
