/*
 * Runs whole print jobs into PDF files and reads the pages back. print() goes through a chain of
 * virtual steps, and small derived jobs override some of them to record the order, leave out the
 * dialog, offer a file name or set margins. Answers are queued before print() is called, because
 * it asks for them while it runs: the scripted chooser replies for the print dialog, and
 * ModalDriver handles real Qt dialogs.
 */
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QPainter>
#include <QPrintDialog>
#include <stdexcept>

#include "platform/qt/QtTestSupport.h"
#include "tests/desktop/plotting/PrintTestSupport.h"

namespace {

using namespace print_testing;

// Records the steps print() takes, each doing what the base does.
class StepJob : public BodyJob {
public:
    using BodyJob::BodyJob;
    QStringList steps;

protected:
    GPrintDialog* getPrintDialog() override { return note("getPrintDialog", GPrintJob::getPrintDialog()); }
    bool preparePrintInfo() override { return note("preparePrintInfo", GPrintJob::preparePrintInfo()); }
    int doPrintDialog() override { return note("doPrintDialog", GPrintJob::doPrintDialog()); }
    bool prepareJob(QString& file) override { return note("prepareJob", GPrintJob::prepareJob(file)); }
    std::unique_ptr<PrintSurface> createPrinterDC() override {
        return note("createPrinterDC", GPrintJob::createPrinterDC());
    }
    void onBeginPrinting() override { steps << "onBeginPrinting"; }
    void releaseDeviceData(bool abort) override {
        // arg() writes the bool as 0 or 1, which gives texts such as "releaseDeviceData 1" in the
        // expected lists.
        steps << QStringLiteral("releaseDeviceData %1").arg(abort);
        GPrintJob::releaseDeviceData(abort);
    }
    bool startDocument(const GPrintDocInfo& info) override {
        steps << "startDocument";
        return GPrintJob::startDocument(info);
    }
    void endDocument(bool abort) override {
        steps << QStringLiteral("endDocument %1").arg(abort);
        GPrintJob::endDocument(abort);
    }
    void preparePrinterDC() override {
        steps << "preparePrinterDC";
        GPrintJob::preparePrinterDC();
    }
    void setupPage() override {
        steps << "setupPage";
        GPrintJob::setupPage();
    }
    bool getMargins(PrintRect& m) override { return note("getMargins", GPrintJob::getMargins(m)); }
    void fillDocInfo(GPrintDocInfo& info) override {
        steps << "fillDocInfo";
        GPrintJob::fillDocInfo(info);
    }
    void printBody() override {
        steps << "printBody";
        BodyJob::printBody();
    }

private:
    template <typename T>
    T note(const char* step, T value) {
        // The base call is an argument, so it has already returned when its step is noted; a step
        // it called itself would be listed ahead of it. The overrides that write to steps directly
        // note first and then call the base. Returning the parameter moves it, so this also works
        // for the move-only unique_ptr.
        steps << step;
        return value;
    }
};

// Draws at the top left corner of the print area, so the word's place on the page shows where the
// margins put that area.
void writeHello(GPrintJob& job) {
    const PrintRect& area = job.printArea();
    job.printerDC()->painter().drawText(area.toQRect(), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Hello"));
}

class GPrintJobTest : public PrintTest {};

TEST_F(GPrintJobTest, DialogAnswersDecideHowFarTheStepsGo) {
    const QStringList toDialog = {"getPrintDialog", "preparePrintInfo", "doPrintDialog"};
    // Everything up to and including startDocument, the last step that a successful job and one
    // that cannot start have in common.
    const QStringList toStart = toDialog + QStringList{"prepareJob",  "createPrinterDC", "preparePrinterDC",
                                                      "setupPage",   "getMargins",      "fillDocInfo",
                                                      "onBeginPrinting", "startDocument"};
    struct Case {
        const char* name;
        std::optional<QString> answer;
        int result;
        QStringList steps;
        bool printed;
    };
    // The failing case gets through all the preparation and stops only at startDocument. Its
    // clean-up order is the reverse of a successful job's: releaseDeviceData comes before
    // endDocument, both with abort set.
    const std::vector<Case> cases = {
        {"cancel", std::nullopt, GPrintJob::Cancelled, toDialog, false},
        {"printed", pdf("out.pdf"), GPrintJob::Printed,
         toStart + QStringList{"printBody", "endDocument 0", "releaseDeviceData 0"}, true},
        // A document that cannot start is aborted.
        {"cannot start", pdf("missing/out.pdf"), GPrintJob::NotStarted,
         toStart + QStringList{"releaseDeviceData 1", "endDocument 1"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes an earlier case's output, so that the existence check below speaks for this case
        // alone.
        fs::remove_all(path("out.pdf"));
        if (c.answer) chooser.answerOk(*c.answer);
        else chooser.answerCancel();
        StepJob job(writeHello);
        EXPECT_EQ(job.print(), c.result);
        EXPECT_EQ(job.steps, c.steps);
        EXPECT_EQ(job.bodies, c.printed ? 1 : 0);
        EXPECT_EQ(fs::exists(path("out.pdf")), c.printed);
    }
}

TEST_F(GPrintJobTest, PrintedPageHoldsTheBody) {
    chooser.answerOk(pdf("hello.pdf"));
    BodyJob job(writeHello);
    ASSERT_EQ(job.print(), GPrintJob::Printed);
    EXPECT_EQ(chooser.dialogs(), 1);
    EXPECT_EQ(job.outputFile(), pdf("hello.pdf"));
    // print() has released the device data by the time it returns, while the output file name and
    // the rectangles can still be read.
    EXPECT_FALSE(job.ownsDeviceData());
    // The page keeps 12 pixels at the left edge; no margins otherwise.
    EXPECT_EQ(job.printArea().left, 12);
    EXPECT_EQ(job.printArea().top, 0);
    EXPECT_EQ(job.printArea(), job.pageRect());
    const QStringList pages = pdfPages(path("hello.pdf"));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0].trimmed(), "Hello");
}

// When the print dialog is accepted without a file name, print() goes on to ask for one in a file
// dialog. Cancelling that has its own result, NoOutputFile, distinct from Cancelled for the print
// dialog.
TEST_F(GPrintJobTest, PrintToFileAsksForTheFile) {
    qt_testing::ModalDriver driver;
    // Cancelled: no file, no printing.
    chooser.answerOk(QString());
    // Queued beforehand because the modal dialog blocks inside print().
    driver.then(qt_testing::ModalDriver::reject);
    {
        BodyJob job(writeHello);
        EXPECT_EQ(job.print(), GPrintJob::NoOutputFile);
        EXPECT_EQ(job.bodies, 0);
    }
    // Chosen: the job prints into it.
    chooser.answerOk(QString());
    QString title;
    driver.then([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        qt_testing::chooseInFileDialog(dialog, pdf("chosen.pdf"));  // the file dialog's own accept
    });
    BodyJob job(writeHello);
    EXPECT_EQ(job.print(), GPrintJob::Printed);
    EXPECT_EQ(title, "Print to File");
    EXPECT_EQ(job.outputFile(), pdf("chosen.pdf"));
    EXPECT_EQ(pdfPages(path("chosen.pdf")).value(0).trimmed(), "Hello");
    // No dialog came up beyond the two that were answered.
    EXPECT_EQ(driver.unexpected(), 0);
}

// Qt's own dialog, answered as a user would; the derived job names the file
// the dialog offers (there is no printer here).
class FileOfferingJob : public BodyJob {
public:
    FileOfferingJob(QString file) : BodyJob(writeHello), file_(std::move(file)) {}

protected:
    bool preparePrintInfo() override {
        const bool ok = GPrintJob::preparePrintInfo();
        // Set after the base has prepared the print info and before doPrintDialog, the next step,
        // so the dialog opens with this file already chosen.
        deviceData()->printer->setOutputFileName(file_);
        return ok;
    }

private:
    QString file_;
};

TEST_F(GPrintJobTest, QtPrintDialogPrintsOrCancels) {
    // Without a scripted chooser the job opens Qt's own dialog. The previous chooser is kept and
    // put back at the end; the ASSERT in the lambda below leaves only the lambda, so that last
    // line is still reached.
    PrintChooser* scripted = setPrintChooser(nullptr);
    qt_testing::ModalDriver driver;
    driver.then(qt_testing::ModalDriver::reject);
    {
        FileOfferingJob job(pdf("dialog.pdf"));
        EXPECT_EQ(job.print(), GPrintJob::Cancelled);
    }
    EXPECT_FALSE(fs::exists(path("dialog.pdf")));
    QString name;
    driver.then([&](QWidget* w) {
        name = w->objectName();
        ASSERT_NE(qobject_cast<QPrintDialog*>(w), nullptr);
        qt_testing::ModalDriver::accept(w);
    });
    FileOfferingJob job(pdf("dialog.pdf"));
    EXPECT_EQ(job.print(), GPrintJob::Printed);
    EXPECT_EQ(name, "printDialog");
    EXPECT_EQ(pdfPages(path("dialog.pdf")).size(), 1);
    EXPECT_EQ(driver.unexpected(), 0);
    setPrintChooser(scripted);
}

// Prints on the default printer without a dialog.
class SilentJob : public BodyJob {
public:
    using BodyJob::BodyJob;

protected:
    // With no dialog to supply a printer, it has to come from useDefaultPrinter(), called before
    // print().
    GPrintDialog* getPrintDialog() override { return nullptr; }
};

TEST_F(GPrintJobTest, DefaultPrinterWithoutADialog) {
    chooser.setDefaultPrinter(pdf("default.pdf"));
    SilentJob job(writeHello);
    job.useDefaultPrinter();
    // The job holds the device data from this call on, and print() uses it without asking for the
    // default a second time.
    EXPECT_TRUE(job.ownsDeviceData());
    EXPECT_EQ(job.print(), GPrintJob::Printed);
    EXPECT_EQ(chooser.dialogs(), 0);
    EXPECT_EQ(chooser.defaults(), 1);
    EXPECT_EQ(pdfPages(path("default.pdf")).value(0).trimmed(), "Hello");

    // No default printer: the bogus dialog still says OK, but nothing can start.
    chooser.setDefaultPrinter(std::nullopt);
    SilentJob none(writeHello);
    none.useDefaultPrinter();
    // The missing printer is noticed only when the document should start, so the result is
    // NotStarted rather than Cancelled.
    EXPECT_EQ(none.print(), GPrintJob::NotStarted);
    EXPECT_EQ(none.bodies, 0);
    // Without any printer choice at all.
    EXPECT_EQ(SilentJob(writeHello).print(), GPrintJob::NotStarted);
}

TEST_F(GPrintJobTest, AbortedJobLeavesNoFile) {
    // The body aborts the document.
    chooser.answerOk(pdf("aborted.pdf"));
    BodyJob job([](GPrintJob& j) {
        writeHello(j);
        j.printerDC()->abortDoc();
    });
    // The body did run, yet an aborted document gives the same result as one that never started.
    EXPECT_EQ(job.print(), GPrintJob::NotStarted);
    EXPECT_FALSE(fs::exists(path("aborted.pdf")));

    // A failure that leaves the body: the half-printed file goes with the job.
    chooser.answerOk(pdf("thrown.pdf"));
    {
        BodyJob thrower([](GPrintJob& j) {
            writeHello(j);
            throw std::runtime_error("out of data");
        });
        // The exception passes through print() to the caller. The block around the job ends its
        // life before the file is looked for, so clean-up done in the destructor counts as well.
        EXPECT_THROW(thrower.print(), std::runtime_error);
    }
    EXPECT_FALSE(fs::exists(path("thrown.pdf")));
}

// A derived job with margins of half an inch all round.
class MarginJob : public BodyJob {
public:
    using BodyJob::BodyJob;

protected:
    bool getMargins(PrintRect& m) override {
        // 600 units are half an inch, so the job works at 1200 units to the inch.
        m = {600, 600, 600, 600};
        return true;
    }
};

TEST_F(GPrintJobTest, DerivedMarginsMoveThePrintArea) {
    // Answers are used up in the order they are queued, so plain has to print before margins.
    chooser.answerOk(pdf("plain.pdf"));
    chooser.answerOk(pdf("margins.pdf"));
    BodyJob plain(writeHello);
    MarginJob margins(writeHello);
    ASSERT_EQ(plain.print(), GPrintJob::Printed);
    ASSERT_EQ(margins.print(), GPrintJob::Printed);
    const PrintRect page = margins.pageRect();
    // Margins are measured inwards from the page rectangle, not from the paper's edge: with
    // page.left at 12 the area starts at 612. The top is a plain 600 because the page rectangle
    // starts at 0 there.
    EXPECT_EQ(margins.printArea(), (PrintRect{page.left + 600, 600, page.right - 600, page.bottom - 600}));
    EXPECT_EQ(margins.printInfo()->drawRect, margins.printArea());
    const auto a = pdfWords(path("plain.pdf"));
    const auto b = pdfWords(path("margins.pdf"));
    // Exactly one word on each page, which also makes the [0] lookups below valid.
    ASSERT_TRUE(a.size() == 1 && b.size() == 1);
    // Half an inch is 36 points, the unit of the PDF positions. Comparing the two files cancels
    // out the 12 units at the left edge and the font's own offset, which both pages share.
    EXPECT_NEAR(b[0].xMin - a[0].xMin, 36.0, 0.5);
    EXPECT_NEAR(b[0].yMin - a[0].yMin, 36.0, 0.5);
}

}  // namespace
