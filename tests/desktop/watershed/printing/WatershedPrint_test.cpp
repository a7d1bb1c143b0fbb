// The printed page of a watershed: the scale bar on numbers (its sections
// measured with the map's metres per pixel and labelled with what they
// cover), the page printed to PDF and read back, and its print preview.

#include <gtest/gtest.h>

#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>

#include <cmath>

#include "tests/desktop/watershed/WatershedViewTestSupport.h"
#include "desktop/common/CommandIds.h"
#include "desktop/watershed/printing/WatershedReport.h"
#include "engine/inputs/Climate.h"
#include "tests/desktop/plotting/PrintTestSupport.h"
#include "tests/platform/qt/QtTestSupport.h"

namespace {

using namespace map_view_testing;
namespace wr = watershed_report;

// The wanted length of a section is 300 device pixels turned into metres or feet, then rounded to
// a round number. For 1 device pixel to the map pixel and 1 m to the pixel in English units, 300 m
// is 984 ft, which becomes 1000.
TEST(WatershedScaleBar, SectionsCoverWhatTheirLabelsSay) {
    struct Case {
        double devicePerPixel;
        float metresPerPixel;
        bool metric;
        int value;
        const char* middle;
        const char* right;
    };
    for (const Case& c : {
             Case{1, 1, true, 300, "0.3km", "0.6km"},    // 300 device pixels are 300 m
             Case{1, 2, true, 600, "0.6km", "1.2km"},    // the map's scale counts
             Case{4, 0.25f, true, 20, "20m", "40m"},     // 18.75 m rounded to 20
             Case{1, 1, false, 1000, "1000ft", "2000ft"},
             Case{2, 10, true, 2000, "2.0km", "4.0km"},  // 1500 m to the nearest 1000
             Case{30, 0.5f, true, 1, "1m", "2m"},        // 5 m a bar is under 10: a short bar
             Case{0.05, 10, true, 10000, "10.0km", "20.0km"},  // 60 km is over 5000: a short bar
         }) {
        const wr::ScaleBar bar = wr::scaleBar(c.devicePerPixel, c.metresPerPixel, c.metric);
        EXPECT_EQ(bar.value, c.value) << c.devicePerPixel << " " << c.metresPerPixel;
        EXPECT_EQ(bar.labels[0], "0");
        EXPECT_EQ(bar.labels[1], c.middle);
        EXPECT_EQ(bar.labels[2], c.right);
        // A section is as long on the map as its label says on the ground.
        const double ground = bar.sectionLength * c.metresPerPixel * (c.metric ? 1.0 : 1 / 0.3048);
        EXPECT_NEAR(ground, c.value, 1e-3 * c.value) << c.devicePerPixel;
    }
    // Kilometres begin at 100 m, so these two values lie on either side of the change.
    EXPECT_EQ(wr::scaleLabel(99, true), "99m");
    EXPECT_EQ(wr::scaleLabel(100, true), "0.1km");
}

class WatershedPrint : public WatershedViewTest {
protected:
    // Prints the view to a PDF in the temporary folder and returns its text. The chooser must have
    // its answer before the print starts. Runs of blanks and line ends become single blanks, so
    // that the expected texts need not know how the page is laid out.
    QString printed(CWaterView* view, const char* name) {
        const fs::path pdf = dir.path() / name;
        chooser.answerOk(QString::fromStdString(pdf.string()));
        EXPECT_EQ(view->printWatershed(false), GPrintJob::Printed);
        const QStringList pages = print_testing::pdfPages(pdf);
        EXPECT_EQ(pages.size(), 1);
        // The picture is only for looking at and is made only when the variable is set.
        if (const char* grab = std::getenv("TROV_GRAB_DIR"))
            print_testing::run("pdftoppm", {"-png", "-r", "60", "-singlefile", QString::fromStdString(pdf.string()),
                                            QString::fromStdString(std::string(grab) + "/" + name)});
        return pages.join(QString()).simplified();
    }
    // Each part is looked for after the end of the one before, so "300.0" cannot be satisfied by a
    // number printed earlier. A missing part ends this function only; the test goes on.
    static void expectInOrder(const QString& text, const QStringList& parts) {
        qsizetype at = 0;
        for (const QString& part : parts) {
            const qsizetype found = text.indexOf(part, at);
            ASSERT_GE(found, 0) << part.toStdString() << "\n" << text.toStdString();
            at = found + part.size();
        }
    }

    testing_support::TempDir dir;
    print_testing::ScriptedPrintChooser chooser;
};

TEST_F(WatershedPrint, TheReportPrintsEveryElementsResultsInTheDisplayUnits) {
    CWaterView* view = open(sample());
    ASSERT_TRUE(view);
    // The headings below are the metric ones, and the unit command further down only switches
    // over, so the start must be known.
    ASSERT_TRUE(view->isMetric());
    // The numbers after the hillslope's 1 return in the same order on the page: 120.0, 2500.0,
    // 300.0 and 1800.0.
    giveResults(*view->getProject(), {"1 120 2500 300 1800"});
    EXPECT_TRUE(enabled(view, cmd::FilePrint));
    const QString text = printed(view, "watershed-report");
    const ProjectNet& net = *view->getProject();
    expectInOrder(text, {"Simulation Report for TROV Watershed Project",
                         QString("Watershed Summary for %1 Year Simulation").arg(net.simulationYears()),
                         "Description:", "Sample watershed: three hillslopes",
                         QString::fromStdString("Climate: " + net.getClimate()->getStation()),
                         "Watershed Area (ha)", "Discharge Vol (m^3/yr)", "Sediment Yield (tonne/yr)",
                         "Sediment Delivery Ratio", "Precipitation (mm/yr)",
                         "Hillslopes: Area (ha) Runoff(m^3/yr) Soil Loss(kg/yr)",
                         QString::fromStdString("H1-" + net.hillslopes()[0]->fileLabel()), "1.219", "120.0",
                         "2500.0", "300.0", "1800.0", "Channels: Discharge Vol. Sediment Yld. Length",
                         "(m^3/yr) (t/yr) (m)", "C1-ERODED", "200.00", "C2-GRASSWW", "212.13",
                         "Impoundments:", "I1", "Document " + QString::fromStdString(net.path())});
    // The scale bar's labels beside the map.
    EXPECT_TRUE(text.contains(QRegularExpression(R"(\b0 .*\b(\d+m|\d+\.\dkm)\b)"))) << text.toStdString();

    command(view, cmd::OptionMetric);
    const QString english = printed(view, "watershed-report-english");
    // The channel of 200.00 m is now 656.17 ft long, which shows that the values are converted
    // along with the headings.
    expectInOrder(english, {"Watershed Area (Acres)", "Hillslopes: Area (A) Runoff(ft^3/yr)",
                            "(ft^3/yr) (ton/yr) (ft)", "656.17"});
    // Switches back to metric, so the unit does not stay changed after the test.
    command(view, cmd::OptionMetric);
}

// Print and Print Direct tell a printer that could not print; a cancelled dialog tells nothing.
TEST_F(WatershedPrint, APrintThatFailsIsTold) {
    CWaterView* view = open(sample());
    ASSERT_TRUE(view);
    const std::string title = view->documentTitle().toStdString();
    const std::string text =
        "Could not print \"" + title + "\".\nThe printer could not start the document or failed while printing.";
    // The view's command handler is passed on as a function, so the shared check can try the print
    // commands without knowing the view.
    print_testing::expectFailedPrintsTold([view](int id) { return view->onCommand(id); }, chooser, reporter,
                                          dir.path(), text);
    // After the failures the same view prints properly: the file appears and the reporter stays
    // empty, so a failed print leaves nothing behind that spoils the next.
    chooser.answerOk(QString::fromStdString((dir.path() / "map.pdf").string()));
    EXPECT_TRUE(view->onCommand(cmd::FilePrint));
    EXPECT_TRUE(reporter.empty());
    EXPECT_TRUE(fs::exists(dir.path() / "map.pdf"));
}

// File > Print Preview shows the report's page; the preview's own printing of it is the report.
TEST_F(WatershedPrint, PrintPreviewShowsTheReportsPage) {
    CWaterView* view = open(sample());
    ASSERT_TRUE(view);
    giveResults(*view->getProject(), {"1 120 2500 300 1800"});
    ASSERT_TRUE(enabled(view, cmd::FilePrintPreview));
    const fs::path pdf = dir.path() / "preview.pdf";
    // Stays at -1 if the dialog is never handled, which no real page count could be.
    int pages = -1;
    QString title;
    qt_testing::ModalDriver modals;
    // The preview is modal and holds up the command until it closes, so the handler must be set
    // before the command is given.
    modals.then([&](QWidget* w) {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(w);
        auto* preview = w->findChild<QPrintPreviewWidget*>();
        // Another window, or a preview without its widget, is closed at once. Otherwise the
        // command would wait for ever.
        if (!dialog || !preview) return qt_testing::ModalDriver::reject(w);
        title = dialog->windowTitle();
        pages = preview->pageCount();
        desktop_testing::grabToDir(*dialog, "watershed-preview");
        // The printer is pointed at the PDF before print() is called, or the page would go to
        // whatever printer is set.
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(QString::fromStdString(pdf.string()));
        preview->print();
        // Closing the dialog lets the command return, and only then are the values read that were
        // noted here.
        qt_testing::ModalDriver::reject(w);
    });
    EXPECT_TRUE(command(view, cmd::FilePrintPreview));
    EXPECT_EQ(modals.handled(), 1);
    EXPECT_EQ(modals.unexpected(), 0);
    EXPECT_EQ(title, "Print Preview");
    EXPECT_EQ(pages, 1);
    const QStringList printed = print_testing::pdfPages(pdf);
    // A fatal check, because front() needs at least one page.
    ASSERT_EQ(printed.size(), 1);
    const QString text = printed.front().simplified();
    expectInOrder(text, {"Simulation Report for TROV Watershed Project", "Watershed Area (ha)",
                         QString::fromStdString("H1-" + view->getProject()->hillslopes()[0]->fileLabel()), "2500.0",
                         "C1-ERODED"});
    EXPECT_TRUE(reporter.empty());
}

}  // namespace
