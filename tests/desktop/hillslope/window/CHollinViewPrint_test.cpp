/*
 * Opens projects in a hillslope window, prints them to PDF files through a scripted print chooser,
 * and reads the text and word positions back to check the order, units and margins of the
 * printout. Other tests cover the messages for failed prints and the preview dialog. The printing
 * helper writes the same file name each time, so a test that compares two printouts must take the
 * first one's text before it prints again. Answers for the chooser and for modal dialogs are set
 * before the command that needs them.
 */
#include <gtest/gtest.h>

#include <QPrintPreviewDialog>

#include "desktop/common/CommandIds.h"

#include "tests/desktop/hillslope/HillslopeViewTestSupport.h"
#include "tests/desktop/plotting/PrintTestSupport.h"

namespace {

using namespace hillslope_view_testing;

class CHollinViewPrintTest : public HillslopeViewTest {
protected:
    // Prints the view to project.pdf and returns the page's text with each run of white space made
    // one space, so a table row can be matched as "2 50.00 9.0" whatever gaps the PDF has. The
    // file stays in dir for tests that need word positions.
    QString printed(CHollinView* view) {
        const QString pdf = QString::fromStdString((dir.path() / "project.pdf").string());
        chooser.answerOk(pdf);
        EXPECT_EQ(view->printProject(false), GPrintJob::Printed);
        const QStringList pages = print_testing::pdfPages(dir.path() / "project.pdf");
        EXPECT_EQ(pages.size(), 1);
        // With HILLSLOPE_PNG_DIR set, a copy is kept there to look at. A test that prints twice
        // would throw on its second copy without overwrite_existing.
        if (const char* keep = std::getenv("HILLSLOPE_PNG_DIR")) fs::copy_file(dir.path() / "project.pdf", fs::path(keep) / "project.pdf", fs::copy_options::overwrite_existing);
        return pages.join(QString()).simplified();
    }

    testing_support::TempDir dir;
    print_testing::ScriptedPrintChooser chooser;
};

TEST_F(CHollinViewPrintTest, TheSummaryPrintsInOrderInTheDisplayUnits) {
    CHollinView* view = open(projectPath("concave-three-soils.prj"));
    ASSERT_TRUE(view);
    // OnMetric toggles, so it is called only when the view is not metric yet; the numbers expected
    // below are metric.
    if (!view->isMetric()) view->OnMetric();
    const QString text = printed(view);
    const QStringList inOrder = {"Simulation Report for TROV Project",
                                 "Project:",
                                 QString::fromStdString(projectPath("concave-three-soils.prj")),
                                 "Description:",
                                 "Three soils and two managements",
                                 "Segment Length (m) Slope %",
                                 "2 50.00 9.0",
                                 "Soils:",
                                 "Avg. Detach. (t/ha)",
                                 "harrowfield_silt_loam",
                                 "Management:",
                                 "wheat-fallow-residue",
                                 "Annual Averages:",
                                 "Average Annual Preciptation:",
                                 "Average Annual Sediment Yield:",
                                 "120.0",
                                 "Meters (m)",
                                 "Document concave-three-soils"};
    qsizetype at = 0;
    for (const QString& part : inOrder) {
        // The search starts where the last match ended, so a part that stands too early on the
        // page gives -1, just like a missing one.
        const qsizetype found = text.indexOf(part, at);
        ASSERT_GE(found, 0) << part.toStdString() << "\n" << text.toStdString();
        at = found + part.size();
    }
    view->OnMetric();
    const QString english = printed(view);
    EXPECT_TRUE(english.contains("Feet (ft)"));
    EXPECT_TRUE(english.contains("Len (ft)"));
    // 120.0 m is 393.7 ft (120 / 0.3048), so the values have to be converted, not only the unit
    // names.
    EXPECT_TRUE(english.contains("393.7"));
}

// The header and footer stay half an inch inside the paper, which a PDF's page reaches.
TEST_F(CHollinViewPrintTest, HeaderAndFooterKeepClearOfThePapersEdges) {
    CHollinView* view = open(projectPath("concave-three-soils.prj"));
    ASSERT_TRUE(view);
    printed(view);
    const std::vector<print_testing::PdfWord> words = print_testing::pdfWords(dir.path() / "project.pdf");
    ASSERT_FALSE(words.empty());
    const print_testing::PdfWord* title = print_testing::findWord(words, "Simulation");
    const print_testing::PdfWord* footer = print_testing::findWord(words, "Document");
    const print_testing::PdfWord* body = print_testing::findWord(words, "Project:");
    ASSERT_TRUE(title && footer && body);
    // The date and time end the header line, on the title's row.
    double headerRight = 0;
    // Words whose top is within one point of the title's top count as its row; the largest right
    // edge among them is where the header ends.
    for (const auto& w : words)
        if (std::abs(w.yMin - title->yMin) < 1) headerRight = std::max(headerRight, w.xMax);
    const QSizeF paper(595, 842);  // A4 in points
    constexpr double kHalfInch = 36;
    // One point of slack is allowed at each edge: 35 at the left and top, 595 - 36 + 1 = 560 at
    // the right, 842 - 36 + 1 = 807 at the bottom. y grows down the page.
    EXPECT_GE(title->xMin, kHalfInch - 1);
    EXPECT_GE(title->yMin, kHalfInch - 1);
    EXPECT_LE(headerRight, paper.width() - kHalfInch + 1);
    EXPECT_LT(title->yMax, body->yMin) << "the header runs into the report";
    EXPECT_GE(footer->xMin, kHalfInch - 1);
    EXPECT_LE(footer->yMax, paper.height() - kHalfInch + 1);
}

TEST_F(CHollinViewPrintTest, AProfileOfPointsPrintsThePointTable) {
    // Three pairs of relative distance and slope over a length of 90, so the middle point at 0.5
    // lies at 45.
    writeSlope("points.slp", "180.0  30.0\n3  90.0\n0, 0.05 0.5, 0.10 1, 0.02\n");
    write("points", "points.slp", 90, {{"harrowfield_silt_loam.sol", 90}}, {{"wheat-fallow-residue.rot", 90}});
    CHollinView* view = open(projectPath("points.prj"));
    ASSERT_TRUE(view);
    // Guards the premise: the profile must have been read as points, with no segments, for the
    // point table to be the one under test.
    ASSERT_EQ(view->getProject()->profile()->getSegmentCount(), 0);
    const QString text = printed(view);
    EXPECT_TRUE(text.contains(view->isMetric() ? "Point Distance (m) Slope %" : "Point Distance (ft) Slope %"))
        << text.toStdString();
}

}  // namespace

// File > Print Preview is enabled with a project and shows the printout's page.
// Print and Print Direct tell a printer that could not print; a cancelled dialog tells nothing.
TEST_F(CHollinViewPrintTest, APrintThatFailsIsTold) {
    CHollinView* view = open(projectPath("concave-three-soils.prj"));
    ASSERT_TRUE(view);
    const std::string text =
        "Could not print \"concave-three-soils\".\nThe printer could not start the document or failed while printing.";
    print_testing::expectFailedPrintsTold([view](int id) { return view->onCommand(id); }, chooser, reporter,
                                          dir.path(), text);
    EXPECT_EQ(chooser.defaults(), 1);
    // With a PDF path as the default printer, Print Direct now has somewhere to print, so it must
    // succeed, report nothing and leave the file.
    chooser.setDefaultPrinter(QString::fromStdString((dir.path() / "direct.pdf").string()));
    EXPECT_TRUE(view->onCommand(cmd::FilePrintDirect));
    EXPECT_TRUE(reporter.empty());
    EXPECT_TRUE(fs::exists(dir.path() / "direct.pdf"));
    // Print Direct asks nothing: only the two Print commands showed the dialog.
    EXPECT_EQ(chooser.dialogs(), 2);
}

TEST_F(CHollinViewPrintTest, PrintPreviewShowsThePrintout) {
    CHollinView* view = open(projectPath("concave-three-soils.prj"));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->commandEnabled(cmd::FilePrintPreview), std::optional<bool>(true));
    EXPECT_EQ(view->commandEnabled(cmd::Run), std::optional<bool>(true));
    qt_testing::ModalDriver modals;
    bool previewed = false;
    // The handler is queued before the command because the modal dialog holds up onCommand until
    // it is closed. Rejecting the dialog in the handler lets the command return.
    modals.then([&](QWidget* w) {
        previewed = qobject_cast<QPrintPreviewDialog*>(w) != nullptr;
        if (const char* keep = std::getenv("HILLSLOPE_PNG_DIR")) w->grab().save(QString::fromLocal8Bit(keep) + "/preview.png");
        qt_testing::ModalDriver::reject(w);
    });
    EXPECT_TRUE(view->onCommand(cmd::FilePrintPreview));
    EXPECT_TRUE(previewed);
    EXPECT_EQ(modals.unexpected(), 0);
}
