#pragma once
// Print tests: a scripted print chooser, jobs whose body is given by the test,
// a sample table unit, and printed PDF files read back with pdftotext.

#include <QProcess>
#include <QPrinter>
#include <QRegularExpression>
#include <deque>
#include <functional>
#include <optional>

#include "desktop/common/CommandIds.h"
#include "desktop/plotting/GPrintDialog.h"
#include "desktop/plotting/GPrintJob.h"
#include "desktop/plotting/GPrintSelect.h"
#include "desktop/plotting/GPrintUnit.h"
#include "desktop/plotting/PrintChooser.h"
#include "platform/core/Reporter.h"
#include "support/TestSupport.h"
#include "tests/desktop/common/DesktopTestApp.h"

namespace print_testing {

namespace fs = std::filesystem;

// Answers print dialogs from a queue and stands in for the default printer,
// both printing to PDF files (there may be no printer on the machine).
class ScriptedPrintChooser : public PrintChooser {
public:
    ScriptedPrintChooser() : previous_(setPrintChooser(this)) {}
    ~ScriptedPrintChooser() override { setPrintChooser(previous_); }
    ScriptedPrintChooser(const ScriptedPrintChooser&) = delete;
    ScriptedPrintChooser& operator=(const ScriptedPrintChooser&) = delete;

    // OK with the printer printing to pdf; an empty name leaves the file to be asked for.
    void answerOk(const QString& pdf) { answers_.push_back(pdf); }
    void answerCancel() { answers_.push_back(std::nullopt); }
    // The default printer prints to pdf; none without a name.
    void setDefaultPrinter(std::optional<QString> pdf) { defaultPdf_ = std::move(pdf); }

    bool choose(QPrinter& printer, GPrintDeviceData&, QWidget*) override {
        ++dialogs_;
        if (answers_.empty()) return false;
        const auto answer = answers_.front();
        answers_.pop_front();
        if (!answer) return false;
        toPdf(printer, *answer);
        return true;
    }
    bool chooseDefault(QPrinter& printer) override {
        ++defaults_;
        if (!defaultPdf_) return false;
        toPdf(printer, *defaultPdf_);
        return true;
    }
    int dialogs() const { return dialogs_; }
    int defaults() const { return defaults_; }

private:
    static void toPdf(QPrinter& printer, const QString& pdf) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    }

    PrintChooser* previous_;
    std::deque<std::optional<QString>> answers_;
    std::optional<QString> defaultPdf_;
    int dialogs_ = 0;
    int defaults_ = 0;
};

// A job whose body the test gives.
class BodyJob : public GPrintJob {
public:
    explicit BodyJob(std::function<void(GPrintJob&)> body = {}) : body_(std::move(body)) {}
    int bodies = 0;

protected:
    void printBody() override {
        ++bodies;
        if (body_) body_(*this);
    }

private:
    std::function<void(GPrintJob&)> body_;
};

// A table as the editors print it: a heading and a footer with the page number
// on every page, column headings again on each page, rows that wrap.
class SampleTableUnit : public GPrintUnit {
public:
    using Row = std::vector<QString>;

    SampleTableUnit(GPrintJob& job, std::vector<Row> rows, QString title = QStringLiteral("Sample Table"))
        : GPrintUnit(job), rows_(std::move(rows)), title_(std::move(title)) {}

    int print() override {
        GPrintUnit::print();
        startPage();
        {
            GSelectGdiObject bold(painter(), headingFont_);
            printColumnHeadings();
        }
        GSelectGdiObject body(painter(), bodyFont_);
        GSelectActiveFont active(*this, bodyFont_);
        for (const Row& row : rows_) {
            if (ensureLines(LineHeight)) printHeadingsAgain();
            for (std::size_t i = 0; i < row.size(); ++i) printCell(static_cast<int>(i), row[i]);
            endRow(true);
        }
        endPage();
        return 0;
    }
    void layoutColumns() override {
        defineColumns(0, QStringLiteral("Date"), 0.12);
        defineColumns(1, QStringLiteral("OperationType"), 0.19);
        defineColumns(2, QStringLiteral("Name"), 0.46);
        defineColumns(3, QStringLiteral("Comment"), 0.23);
        GPrintUnit::layoutColumns();
    }
    void createFonts() override {
        headingFont_ = QFont(QStringLiteral("DejaVu Sans"), 9, QFont::Bold);
        bodyFont_ = QFont(QStringLiteral("DejaVu Sans"), 9);
        footerFont_ = QFont(QStringLiteral("DejaVu Serif"), 11);
        titleFont_ = QFont(QStringLiteral("DejaVu Serif"), 9);
    }
    void measureFonts() override {
        const auto height = [this](const QFont& font) {
            GSelectGdiObject select(painter(), font);
            return painter()->fontMetrics().height();
        };
        margins_.bottom = 2 * (footerLineHeight_ = height(footerFont_));
        margins_.top = 2 * (headingLineHeight_ = height(titleFont_));
        lineHeight_ = headingHeight_ = height(bodyFont_);
        applyMargins();
    }
    void pageStartHook() override {
        GSelectGdiObject select(painter(), titleFont_);
        printHeading(title_ + QChar(31) + QChar(30));
    }
    void pageEndHook() override {
        GSelectGdiObject select(painter(), footerFont_);
        printFooter(QStringLiteral("Printed today") + QChar(31) + QStringLiteral("Rotation") + QChar(30) +
                    QStringLiteral("Page: %1").arg(job().printInfo()->pageNumber));
    }

    using GPrintUnit::painter;

private:
    void printHeadingsAgain() {
        GSelectGdiObject bold(painter(), headingFont_);
        printColumnHeadings();
    }

    std::vector<Row> rows_;
    QString title_;
    QFont headingFont_, bodyFont_, footerFont_, titleFont_;
};

inline std::function<void(GPrintJob&)> printTable(std::vector<SampleTableUnit::Row> rows) {
    return [rows = std::move(rows)](GPrintJob& job) {
        SampleTableUnit unit(job, rows);
        unit.print();
    };
}

// A window's Print to a folder that is not there, and its Print Direct without a
// default printer, each tell the failure in one "Print" box with the text; a
// cancelled Print tells nothing. `command` sends the window a command.
inline void expectFailedPrintsTold(const std::function<bool(int)>& command, ScriptedPrintChooser& chooser,
                                   trov::RecordingReporter& reporter, const fs::path& dir, const std::string& text) {
    chooser.answerOk(QString::fromStdString((dir / "no-such-folder" / "print.pdf").string()));
    EXPECT_TRUE(command(cmd::FilePrint));
    EXPECT_TRUE(reporter.hasError("Print", text)) << (reporter.empty() ? std::string() : reporter.entries().back().text);
    EXPECT_EQ(reporter.entries().size(), 1u);
    reporter.clear();
    chooser.setDefaultPrinter(std::nullopt);
    EXPECT_TRUE(command(cmd::FilePrintDirect));
    EXPECT_TRUE(reporter.hasError("Print", text));
    EXPECT_EQ(reporter.entries().size(), 1u);
    reporter.clear();
    chooser.answerCancel();
    EXPECT_TRUE(command(cmd::FilePrint));
    EXPECT_TRUE(reporter.empty());
}

inline QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of each page, laid out as printed.
inline QStringList pdfPages(const fs::path& pdf) {
    QStringList pages = run(QStringLiteral("pdftotext"),
                            {QStringLiteral("-layout"), QString::fromStdString(pdf.string()), QStringLiteral("-")})
                            .split(QChar('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

struct PdfWord {
    int page;
    QString text;
    double xMin, yMin, xMax, yMax;
};

// Every word with its page (from 1) and box in points, in reading order.
inline std::vector<PdfWord> pdfWords(const fs::path& pdf) {
    const QString html = run(QStringLiteral("pdftotext"),
                             {QStringLiteral("-bbox"), QString::fromStdString(pdf.string()), QStringLiteral("-")});
    static const QRegularExpression tag(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<PdfWord> words;
    int page = 0;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++page;
            continue;
        }
        words.push_back({page, m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return words;
}

inline const PdfWord* findWord(const std::vector<PdfWord>& words, const QString& text) {
    for (const PdfWord& w : words)
        if (w.text == text) return &w;
    return nullptr;
}

class PrintTest : public desktop_testing::QtTest {
protected:
    QString pdf(const char* name) const { return QString::fromStdString((dir.path() / name).string()); }
    fs::path path(const char* name) const { return dir.path() / name; }

    testing_support::TempDir dir;
    ScriptedPrintChooser chooser;
};

}  // namespace print_testing
