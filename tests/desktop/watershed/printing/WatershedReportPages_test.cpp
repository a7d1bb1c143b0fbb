// The printed report of a watershed longer than its page: the rows go on to
// another page under their block's heading, none cut, none twice, and every
// page ends with the footer below its last row.

#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPrinter>

#include <algorithm>
#include <map>

#include "tests/desktop/watershed/WatershedViewTestSupport.h"
#include "desktop/watershed/printing/WatershedReport.h"
#include "tests/desktop/plotting/PrintTestSupport.h"

namespace {

using namespace map_view_testing;
namespace wr = watershed_report;

// Prints to PDF as the scripted chooser does, on a page turned as asked.
class TurnedPageChooser : public print_testing::ScriptedPrintChooser {
public:
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    bool choose(QPrinter& printer, GPrintDeviceData& record, QWidget* parent) override {
        if (!ScriptedPrintChooser::choose(printer, record, parent)) return false;
        printer.setPageOrientation(orientation);
        return true;
    }
};

bool isRowLabel(const QString& text) {
    static const QRegularExpression row(QStringLiteral(R"(^(H\d+|C\d+|I\d+)-)"));
    return row.match(text).hasMatch();
}

class WatershedReportPages : public WatershedViewTest {
protected:
    std::string brackenmoor() const { return projects() + "/brackenmoor-vale.prw"; }

    testing_support::TempDir dir;
    TurnedPageChooser chooser;
};

// Brackenmoor-vale's eleven hillslopes on an upright page, then on a turned
// one that holds only part of its rows.
TEST_F(WatershedReportPages, EveryRowIsPrintedOnceAboveItsPagesFooter) {
    CWaterView* view = open(brackenmoor());
    ASSERT_TRUE(view);
    ASSERT_EQ(view->getProject()->hillslopeCount(), 11);
    giveResults(*view->getProject(), std::vector<std::string>(11, "1 120 2500 300 1800"));
    const std::string document = "Document " + view->getProject()->path();
    struct Case {
        QPageLayout::Orientation orientation;
        int pages;
    };
    for (const Case& c : {Case{QPageLayout::Portrait, 1}, Case{QPageLayout::Landscape, 2}}) {
        SCOPED_TRACE(c.pages);
        chooser.orientation = c.orientation;
        const fs::path pdf = dir.path() / (std::to_string(c.pages) + "-pages.pdf");
        chooser.answerOk(QString::fromStdString(pdf.string()));
        ASSERT_EQ(view->printWatershed(false), GPrintJob::Printed);
        if (const char* grab = std::getenv("TROV_GRAB_DIR"))
            print_testing::run("pdftoppm", {"-png", "-r", "50", QString::fromStdString(pdf.string()),
                                            QString::fromStdString(std::string(grab) + "/report-" +
                                                                   std::to_string(c.pages))});
        const QStringList pages = print_testing::pdfPages(pdf);
        ASSERT_EQ(pages.size(), c.pages);
        const std::vector<print_testing::PdfWord> words = print_testing::pdfWords(pdf);
        const double pageHeight = c.orientation == QPageLayout::Portrait ? 842 : 595;

        std::map<QString, int> rows;
        for (int p = 1; p <= c.pages; ++p) {
            const print_testing::PdfWord* footer = nullptr;
            double lowest = 0;
            for (const auto& w : words) {
                if (w.page != p) continue;
                if (w.text == "Document") footer = &w;
                else if (w.text.toStdString() != view->getProject()->path()) lowest = std::max(lowest, w.yMax);
                if (isRowLabel(w.text)) ++rows[w.text];
            }
            ASSERT_TRUE(footer) << "page " << p;
            EXPECT_TRUE(pages[p - 1].simplified().contains(QString::fromStdString(document))) << p;
            // Below the page's last row with room between, and on the page.
            EXPECT_GT(footer->yMin, lowest + 5) << "page " << p;
            EXPECT_LT(footer->yMax, pageHeight) << "page " << p;
        }
        for (int h = 1; h <= 11; ++h) {
            const QString label =
                QString("H%1-%2").arg(h).arg(QString::fromStdString(view->getProject()->hillslopes()[h - 1]->fileLabel()));
            EXPECT_EQ(rows[label], 1) << label.toStdString();
        }
        EXPECT_EQ(rows.size(), 11u + 5u + 1u);
        if (c.pages > 1) {
            // The continued block says again what its columns are.
            const QString next = pages[1].simplified();
            EXPECT_TRUE(next.startsWith("Hillslopes:") || next.startsWith("Channels:") ||
                        next.startsWith("Impoundments:"))
                << next.toStdString();
        }
    }
}

// On numbers, for page heights from a few rows to a whole page and two line
// heights: nothing below its page's bottom, every page's footer a line under
// its lowest row, each row once, the map's band left to the first page.
TEST_F(WatershedReportPages, RowsBreakOntoNewPagesAndEachPageKeepsItsFooter) {
    trov::RecordingReporter quiet;
    ProjectNet net(brackenmoor());
    ASSERT_EQ(net.hillslopeCount(), 11);
    for (const int lineHeight : {172, 260}) {
        for (const int pageHeight : {8000, 11000, 15000, 0}) {
            SCOPED_TRACE(std::to_string(lineHeight) + " " + std::to_string(pageHeight));
            wr::Metrics metrics;
            metrics.lineHeight = lineHeight;
            metrics.pageHeight = pageHeight;
            const std::vector<wr::Text> texts = wr::reportTexts(net, true, metrics, "now");
            const int pages = wr::pageCount(texts);
            // A whole page holds the usual font's rows; a few rows' page does not.
            EXPECT_EQ(pages == 1, pageHeight == 0 || (pageHeight == 15000 && lineHeight == 172)) << pages;
            std::map<QString, int> rows;
            for (int p = 0; p < pages; ++p) {
                int footers = 0, footerY = 0, lowest = 0, top = -pageHeight;
                for (const wr::Text& t : texts) {
                    if (t.page != p) continue;
                    if (t.line.text.startsWith("Document ")) {
                        ++footers;
                        footerY = t.line.at.y();
                        continue;
                    }
                    lowest = std::min(lowest, t.line.at.y());
                    top = std::max(top, t.line.at.y());
                    if (isRowLabel(t.line.text)) ++rows[t.line.text];
                }
                ASSERT_EQ(footers, 1) << "page " << p;
                EXPECT_LE(footerY, lowest - lineHeight) << "page " << p;
                if (pageHeight > 0) {
                    EXPECT_GE(footerY - lineHeight, -pageHeight) << "page " << p;
                }
                if (p > 0) {
                    EXPECT_LE(top, 0) << "page " << p;
                } else {
                    EXPECT_LE(lowest, wr::kTextTop);
                }
            }
            EXPECT_EQ(rows.size(), 11u + 5u + 1u);
            for (const auto& [label, count] : rows) EXPECT_EQ(count, 1) << label.toStdString();
        }
    }
}

}  // namespace
