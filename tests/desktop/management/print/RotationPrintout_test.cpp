// The rotation printout printed to PDF and read back: the table, its heading
// and footer on every page, cut texts, and the box only after a finished job.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "desktop/management/print/RotationPrintout.h"
#include "platform/core/Reporter.h"
#include "tests/desktop/plotting/PrintTestSupport.h"

namespace {

using namespace print_testing;

// One constant serves as the title handed to the print job, the footer sought on the pages and the
// name quoted in the failure message, so the three cannot drift apart.
const QString kTitle = QStringLiteral("Management Editor: corn-soybean-contour.rot");

class RotationPrintoutTest : public PrintTest {
protected:
    // Kind, caption and text must all match one entry, so an error or another notice does not
    // count as completion.
    bool completeShown() const {
        return std::any_of(reporter.entries().begin(), reporter.entries().end(), [](const auto& e) {
            return e.kind == trov::RecordingReporter::Kind::Info && e.caption == "Done" && e.text == "Printing Complete";
        });
    }

    // With TROV_GRAB_DIR set, keeps the printed file there, to look at.
    void keep(const char* name) const {
        // Without the variable nothing is copied. Overwriting lets a repeated run replace the file
        // of the run before instead of throwing.
        if (const char* to = std::getenv("TROV_GRAB_DIR")) fs::copy_file(path(name), fs::path(to) / name,
                                                                          fs::copy_options::overwrite_existing);
    }

    trov::RecordingReporter reporter;
};

// The count includes the initial conditions row, so 150 gives that row and Op001 to Op149. The
// three-digit padding keeps one name from being found inside another, as Op1 would be in Op10. The
// day i % 28 + 1 stays within 1 to 28.
std::vector<RotationPrintRow> numberedRows(int count) {
    std::vector<RotationPrintRow> rows{RotationPrintRow::cut("1/1/1", "Initial Conditions", "Corn residue", "")};
    for (int i = 1; i < count; ++i)
        rows.push_back(RotationPrintRow::cut(QStringLiteral("4/%1/1").arg(i % 28 + 1), "Tillage",
                                             QStringLiteral("Op%1").arg(i, 3, 10, QChar('0')), "depth 0.1 m"));
    return rows;
}

TEST_F(RotationPrintoutTest, OnlyInitialConditions) {
    chooser.answerOk(pdf("one.pdf"));
    ASSERT_TRUE(printRotation({RotationPrintRow::cut("1/1/1", "Initial Conditions", "Corn residue", "")}, kTitle));
    const QStringList pages = pdfPages(path("one.pdf"));
    ASSERT_EQ(pages.size(), 1);
    const QString& page = pages[0];
    // In printed order: heading, column headings, the row, the footer.
    int at = 0;
    // Each search starts where the text before it was found, so a text printed too early counts as
    // missing. After a miss the position stays put and the remaining texts are still checked.
    for (const char* text : {"Rotation Sample", "Date", "OperationType", "Name", "Comment", "1/1/1",
                             "Initial Conditions", "Corn residue", "Management Editor: corn-soybean-contour.rot",
                             "Page: 1"}) {
        const int found = static_cast<int>(page.indexOf(QLatin1String(text), at));
        EXPECT_GE(found, 0) << text;
        if (found >= 0) at = found;
    }
    EXPECT_TRUE(completeShown());
}

TEST_F(RotationPrintoutTest, EveryPageHasHeadingColumnHeadingsAndNumberedFooter) {
    chooser.answerOk(pdf("long.pdf"));
    ASSERT_TRUE(printRotation(numberedRows(150), kTitle));
    keep("long.pdf");
    const QStringList pages = pdfPages(path("long.pdf"));
    // With a single page the loop below would say nothing about what is repeated after a page
    // break.
    ASSERT_GE(pages.size(), 2);
    for (int i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const QString& page = pages[i];
        EXPECT_TRUE(page.contains("Rotation Sample"));
        EXPECT_TRUE(page.contains("OperationType"));
        EXPECT_TRUE(page.contains(kTitle));
        // The footer has to be the last text of its page, and its number counts from 1 while the
        // index counts from 0.
        EXPECT_TRUE(page.trimmed().endsWith(QStringLiteral("Page: %1").arg(i + 1)));
    }
    // Every row once, in order, across the pages.
    const QString all = pages.join(QChar('\f'));
    int at = 0;
    for (int i = 1; i < 150; ++i) {
        // The search goes on from the row found last, so a missing or misplaced row gives -1 and
        // fails the comparison as well.
        const int found = static_cast<int>(all.indexOf(QStringLiteral("Op%1").arg(i, 3, 10, QChar('0')), at));
        ASSERT_GT(found, at) << i;
        at = found;
    }
}

TEST_F(RotationPrintoutTest, TextsAreCutToTheirFields) {
    QString comment;
    // Fifty pieces of four characters make 200, well past the 127 that a comment keeps, and their
    // numbers show where the cut fell.
    for (int i = 0; i < 50; ++i) comment += QStringLiteral("c%1 ").arg(i, 2, 10, QChar('0'));
    const QString longName = QString(200, QChar('n'));
    const RotationPrintRow row = RotationPrintRow::cut(QString(20, QChar('1')), QString(80, QChar('t')), longName, comment);
    EXPECT_EQ(row.date.size(), 15);
    EXPECT_EQ(row.operationType.size(), 63);
    EXPECT_EQ(row.name.size(), 127);
    EXPECT_EQ(row.comment, comment.left(127));
    // A character of two code units is not split.
    const QString wide = QString(14, QChar('1')) + QString::fromUtf8("\xF0\x9F\x8C\xBD");
    // Fourteen digits and a surrogate pair make 16 code units. A cut at 15 would leave half of the
    // pair, so the whole character goes and 14 remain.
    EXPECT_EQ(RotationPrintRow::cut(wide, "", "", "").date, QString(14, QChar('1')));

    chooser.answerOk(pdf("cut.pdf"));
    ASSERT_TRUE(printRotation({RotationPrintRow::cut("5/5/1", "Plant - Annual", "Corn", comment)}, kTitle));
    const auto words = pdfWords(path("cut.pdf"));
    // 127 characters end in the middle of the word c31.
    EXPECT_TRUE(findWord(words, "c30"));
    // The words c00 to c30 with their blanks take 124 characters, so c31 fills the last three
    // places and only its blank is lost. The word c32 would start at character 129.
    EXPECT_TRUE(findWord(words, "c31"));
    EXPECT_FALSE(findWord(words, "c32"));
}

TEST_F(RotationPrintoutTest, AJobThatCannotPrintIsToldAndNotCompleted) {
    // The test never creates this folder, so the PDF has no place to be written.
    chooser.answerOk(QString::fromStdString((path("missing") / "one.pdf").string()));
    EXPECT_FALSE(printRotation(numberedRows(3), kTitle));
    EXPECT_FALSE(completeShown());
    EXPECT_TRUE(reporter.hasError("Print", "Could not print \"" + kTitle.toStdString() +
                                               "\".\nThe printer could not start the document or failed while printing."));
}

TEST_F(RotationPrintoutTest, CancelledJobShowsNoCompletion) {
    chooser.answerCancel();
    EXPECT_FALSE(printRotation(numberedRows(3), kTitle));
    // The dialog must have come up once: a job that returned false before asking would pass the
    // other checks too.
    EXPECT_EQ(chooser.dialogs(), 1);
    EXPECT_FALSE(completeShown());
    // Cancelling returns false just as a failed job does, but it must leave no message at all.
    EXPECT_TRUE(reporter.empty());
}

}  // namespace
