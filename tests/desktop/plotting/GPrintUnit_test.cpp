/*
 * Checks column layout, page breaks, headings and text blocks of the print unit. Most tests print
 * a job to a PDF file and read back its words with page and position, so they compare what stands
 * on the paper rather than internal state. Whole tables go through printTable(), while ProbeUnit
 * lets a test call single operations inside a job body and logs the heading calls. Positions in
 * the PDF grow downwards, so a smaller y is higher on the page.
 */
#include <gtest/gtest.h>

#include <QPainter>

#include "desktop/plotting/PrintDrawFlags.h"
#include "tests/desktop/plotting/PrintTestSupport.h"

namespace {

using namespace print_testing;
using Row = SampleTableUnit::Row;

class GPrintUnitTest : public PrintTest {
protected:
    // Prints a job with the body to a new PDF file and returns its words.
    std::vector<PdfWord> printed(const char* name, std::function<void(GPrintJob&)> body) {
        // The file name has to be given before print() runs, and the words are then read from that
        // same file.
        chooser.answerOk(pdf(name));
        BodyJob job(std::move(body));
        EXPECT_EQ(job.print(), GPrintJob::Printed);
        return pdfWords(path(name));
    }
};

// Numbers are padded to three digits, so row 7 becomes the single word "Row007" and the tests can
// find rows by the prefix "Row" and check their order by comparing text.
std::vector<Row> numberedRows(int count, int from = 1) {
    std::vector<Row> rows;
    for (int i = from; i < from + count; ++i)
        rows.push_back({QStringLiteral("1/%1/2001").arg(i), QStringLiteral("Tillage"),
                        QStringLiteral("Row%1").arg(i, 3, 10, QChar('0')), QStringLiteral("note")});
    return rows;
}

// The pointers lead into the caller's vector, which must outlive the result and stay unchanged.
std::vector<const PdfWord*> wordsOnPage(const std::vector<PdfWord>& words, int page, const QString& text) {
    std::vector<const PdfWord*> out;
    for (const PdfWord& w : words)
        if (w.page == page && w.text == text) out.push_back(&w);
    return out;
}

TEST_F(GPrintUnitTest, ColumnsShareTheWidthAndLayOutLeftToRight) {
    GPrintJob job;
    // The area runs from 100 to 1100, so it is 1000 wide and a fraction of 0.25 gives 250.
    job.printArea() = {100, 0, 1100, 500};
    GPrintUnit unit(job);
    unit.defineColumns(0, "A", 0.25);
    unit.defineColumns(1, "C", 0.25);
    unit.defineColumns(1, "B", 0.2);  // inserted before C
    // Index 9 lies beyond the end of the set, and the column is simply added last. Its own
    // fraction of 0 is replaced in the layout by what the others leave.
    unit.defineColumns(9, "Rest", 0.0, 0, tagPrintColumnDef::TakeRest);
    unit.defineColumns(0, "Other", 0.5, 2);  // a set beyond the last: sets 1 and 2 appear
    unit.layoutColumns();

    ASSERT_EQ(unit.columnSetCount(), 3);
    EXPECT_EQ(unit.currentColumnSet(), 0);
    EXPECT_TRUE(unit.columnSet(1).empty());
    struct Expect {
        const char* heading;
        int x, width;
    };
    // Each x is the previous x plus the previous width: 100 + 250 = 350, 350 + 200 = 550, 550 +
    // 250 = 800. The fixed fractions add up to 0.7, so Rest gets 0.3 of 1000, which is 300, and
    // ends exactly at the right edge of 1100.
    const std::vector<Expect> expected = {{"A", 100, 250}, {"B", 350, 200}, {"C", 550, 250}, {"Rest", 800, 300}};
    const auto& set = unit.columnSet(0);
    ASSERT_EQ(set.size(), expected.size());
    for (std::size_t i = 0; i < set.size(); ++i) {
        SCOPED_TRACE(expected[i].heading);
        EXPECT_EQ(set[i].heading, expected[i].heading);
        EXPECT_EQ(set[i].x, expected[i].x);
        EXPECT_EQ(set[i].width, expected[i].width);
        // This holds for Rest too, although its definition names just TakeRest.
        EXPECT_TRUE(set[i].flags & tagPrintColumnDef::StopShort);
    }
    EXPECT_NEAR(set[3].widthFraction, 0.3, 1e-9);
    // Each set starts again at the left edge and takes its fractions from the full width, here 0.5
    // of 1000.
    EXPECT_EQ(unit.columnSet(2)[0].x, 100);
    EXPECT_EQ(unit.columnSet(2)[0].width, 500);
    // The text stops 1.5 % of the width short of the right edge.
    EXPECT_EQ(set[0].cell(10, 20), (PrintRect{100, 10, 347, 30}));
}

TEST_F(GPrintUnitTest, OnePageTable) {
    const auto words = printed("one.pdf", printTable({{"1/1/1", "Initial", "Corn residue", "start"},
                                                      {"4/15/1", "Planting", "Corn", ""},
                                                      {"10/1/1", "Harvest", "Corn", "grain"}}));
    const QStringList pages = pdfPages(path("one.pdf"));
    ASSERT_EQ(pages.size(), 1);
    const QString& page = pages[0];
    qsizetype at = 0;
    // The texts are listed in reading order, and each search starts where the previous text was
    // found, so a text that comes too early on the page counts as missing. After a miss the
    // position stays put, which lets the remaining texts still be checked.
    for (const char* text : {"Sample Table", "Date", "OperationType", "Name", "Comment", "1/1/1", "Initial",
                             "Corn residue", "start", "4/15/1", "Planting", "10/1/1", "Harvest", "grain",
                             "Printed today", "Rotation", "Page: 1"}) {
        const qsizetype found = page.indexOf(QString::fromUtf8(text), at);
        EXPECT_GE(found, 0) << text << " after " << at << "\n" << page.toStdString();
        if (found >= 0) at = found;
    }
    // Heading on the left, "Rotation" in the middle, the page number on the right.
    const PdfWord* left = findWord(words, "Printed");
    const PdfWord* middle = findWord(words, "Rotation");
    const PdfWord* right = findWord(words, "1");
    ASSERT_TRUE(left && middle && right);
    EXPECT_LT(left->xMax, middle->xMin);
    EXPECT_LT(middle->xMax, right->xMin);
    // The middle word is centred on the whole footer line, from the left edge of the first word to
    // the right edge of the page number, and not on the gap between its neighbours.
    EXPECT_NEAR((middle->xMin + middle->xMax) / 2, (left->xMin + right->xMax) / 2, 3.0);
}

TEST_F(GPrintUnitTest, LongTableRepeatsHeadingsAndNumbersItsPages) {
    const auto words = printed("long.pdf", printTable(numberedRows(150)));
    // Takes the page of the last word as the page count, which relies on the words coming in page
    // order. The count of the PDF's own pages confirms it below.
    const int pages = words.empty() ? 0 : words.back().page;
    // With three pages there is at least one that is neither the first nor the last.
    ASSERT_GE(pages, 3);
    EXPECT_EQ(pdfPages(path("long.pdf")).size(), pages);
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        const auto title = wordsOnPage(words, page, "Sample");
        const auto headings = wordsOnPage(words, page, "OperationType");
        const auto footer = wordsOnPage(words, page, "Page:");
        ASSERT_TRUE(title.size() == 1 && headings.size() == 1 && footer.size() == 1);
        EXPECT_LT(title[0]->yMax, headings[0]->yMin);
        // The page number can be counted as a word of its own because dates and row names never
        // consist of the bare number.
        EXPECT_EQ(wordsOnPage(words, page, QString::number(page)).size(), 1u);
        // Every row of the page lies between the column headings and the footer.
        for (const PdfWord& w : words)
            if (w.page == page && w.text.startsWith("Row")) {
                EXPECT_GT(w.yMin, headings[0]->yMax - 0.5);
                EXPECT_LT(w.yMax, footer[0]->yMin);
            }
    }
    // All rows once, in order.
    int next = 1;
    // The counter moves on with each row word, so a lost, repeated or swapped row shows up as a
    // mismatch. After 150 rows it stands at 151.
    for (const PdfWord& w : words) {
        if (!w.text.startsWith("Row")) continue;
        EXPECT_EQ(w.text, QStringLiteral("Row%1").arg(next++, 3, 10, QChar('0')));
    }
    EXPECT_EQ(next, 151);
}

TEST_F(GPrintUnitTest, LongCellGoesOnInItsColumnOnTheNextPages) {
    QStringList longWords;
    for (int i = 1; i <= 1500; ++i) longWords << QStringLiteral("w%1").arg(i, 4, 10, QChar('0'));
    // Forty ordinary rows come first, so the long cell does not begin directly below the column
    // headings.
    std::vector<Row> rows = numberedRows(40);
    rows.push_back({"2/2/2", "Long", longWords.join(' '), "short"});
    rows.push_back({"3/3/3", "After", "Next", "row"});
    const auto words = printed("cell.pdf", printTable(rows));

    const PdfWord* nameHeading = findWord(words, "Name");
    const PdfWord* dateHeading = findWord(words, "Date");
    ASSERT_TRUE(nameHeading && dateHeading);
    int expected = 1;
    int lastPage = 0;
    for (const PdfWord& w : words) {
        // The comparison is case-sensitive, and the long cell's words are the ones here that begin
        // with a small w.
        if (!w.text.startsWith('w')) continue;
        // value() gives an empty string beyond the end of the list, so surplus words fail the
        // comparison instead of reading out of range.
        EXPECT_EQ(w.text, longWords.value(expected - 1));
        ++expected;
        // In the Name column on every page.
        EXPECT_GE(w.xMin, nameHeading->xMin - 0.5);
        EXPECT_LT(w.xMax, findWord(words, "Comment")->xMin);
        if (w.page != lastPage) {
            if (lastPage != 0) {
                // Continued at the top of the page's print area, after the page heading.
                EXPECT_NEAR(w.xMin, nameHeading->xMin, 0.5);
                // The cell's text resumes at the height where the first page has its column
                // headings, so no headings are printed above a continued cell.
                EXPECT_NEAR(w.yMin, dateHeading->yMin, 1.0);
            }
            lastPage = w.page;
        }
    }
    EXPECT_EQ(expected, 1501);
    EXPECT_GE(lastPage, 3);
    // The other cells of that row stay on its first page; the next row follows the long cell.
    EXPECT_EQ(findWord(words, "short")->page, findWord(words, "2/2/2")->page);
    const PdfWord* after = findWord(words, "After");
    const PdfWord* last = findWord(words, longWords.back());
    ASSERT_TRUE(after && last);
    EXPECT_EQ(after->page, last->page);
    // The next row has to start below the end of the long cell, not below the short cells that
    // ended pages earlier.
    EXPECT_GT(after->yMin, last->yMax);
    EXPECT_EQ(wordsOnPage(words, last->page, "Page:").size(), 1u);
}

// A unit for single operations: line heights from the painter's font, margins
// for a heading and a footer line.
class ProbeUnit : public GPrintUnit {
public:
    using GPrintUnit::GPrintUnit;
    using GPrintUnit::painter;
    // Heading texts and hook calls in the order they happen, so that a test can compare the
    // sequence.
    QStringList calls;

    // Gives all line kinds the same height, so tests can compute positions in whole lines. The
    // margins are set from that height and must be in place before applyMargins() uses them.
    void measureFonts() override {
        lineHeight_ = headingHeight_ = footerLineHeight_ = headingLineHeight_ = painter()->fontMetrics().height();
        margins_.top = margins_.bottom = 2 * lineHeight_;
        applyMargins();
    }
    // The columns have to be defined before the base class turns their fractions into positions.
    // Date gets 2 % of the width, too narrow for its heading, and the heading test depends on
    // that.
    void layoutColumns() override {
        defineColumns(0, "Date", 0.02);
        defineColumns(1, "Name", 0.5);
        GPrintUnit::layoutColumns();
    }
    // Runs for a new page, also when the break comes from within printColumnHeadings(). The flag
    // is off by default so that the other tests get pages without headings.
    void pageStartHook() override {
        if (headingsOnNewPage) printColumnHeadings();
    }
    void headingCellHook(int column, const PrintRect&, int) override { calls << QStringLiteral("hook %1").arg(column); }
    // Logs the full heading and leaves the drawing to the base class, so the log says "Date" even
    // where the page shows a shortened word.
    void drawHeadingText(const QString& heading, const PrintRect& cell, unsigned flags) override {
        calls << heading;
        GPrintUnit::drawHeadingText(heading, cell, flags);
    }
    int lineHeight() const { return lineHeight_; }
    bool headingsOnNewPage = false;
};

TEST_F(GPrintUnitTest, TextBlocksWithLeadersAndAlignedPieces) {
    const QChar leader(28), right(30), centre(31);
    const auto words = printed("blocks.pdf", [&](GPrintJob& job) {
        ProbeUnit unit(job);
        unit.print();
        unit.startPage();
        const PrintRect area = job.printArea();
        // Reads the current position on each call, so that a block starts where EndRow left the
        // one before. The rectangle starts with no height, as top and bottom are both y.
        const auto block = [&](const QString& text) {
            const int y = job.position().y();
            unit.printTextBlock({text, 0, {area.left, y, area.right, y}, 0, GPrintTextBlock::EndRow});
        };
        block(QStringLiteral("Name") + leader + right + QStringLiteral("Page 5"));
        block(QStringLiteral("A") + leader + leader + QStringLiteral("B"));
        block(centre + QStringLiteral("Middle"));
        // The piece after the right mark is empty, so the dots have to run on without a text to
        // end at.
        block(QStringLiteral("Total") + leader + right);
        unit.endPage();
    });
    // Empty lines are dropped, which makes line i of the page text the block printed as number i.
    const QStringList lines = pdfPages(path("blocks.pdf")).value(0).split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 4);
    const auto dots = [](const QString& line) { return line.count('.'); };
    EXPECT_TRUE(lines[0].trimmed().startsWith("Name") && lines[0].trimmed().endsWith("Page 5")) << lines[0].toStdString();
    EXPECT_GT(dots(lines[0]), 20);
    EXPECT_EQ(dots(lines[1]), 0) << lines[1].toStdString();
    EXPECT_GT(dots(lines[3]), 20);

    // Dots fill the gap between the pieces and do not overlap them.
    const PdfWord* name = findWord(words, "Name");
    const PdfWord* page = findWord(words, "Page");
    const PdfWord* five = findWord(words, "5");
    ASSERT_TRUE(name && page && five);
    const PdfWord* leaderWord = nullptr;
    // The "Total" block has a row of dots as well, so the height is compared to pick the one on
    // the line of "Name".
    for (const PdfWord& w : words)
        if (w.text.startsWith("...") && std::abs(w.yMin - name->yMin) < 1) leaderWord = &w;
    ASSERT_NE(leaderWord, nullptr);
    EXPECT_GE(leaderWord->xMin, name->xMax - 0.1);
    EXPECT_LE(leaderWord->xMax, page->xMin + 0.1);
    // The dots need to cover more than 80 % of the gap; whole dots rarely fill it exactly.
    EXPECT_GT(leaderWord->xMax - leaderWord->xMin, (page->xMin - name->xMax) * 0.8);
    const PdfWord* middle = findWord(words, "Middle");
    ASSERT_NE(middle, nullptr);
    // "Name" starts at the left edge and "5" ends at the right edge, so the midpoint between them
    // is the middle of the print area.
    EXPECT_NEAR((middle->xMin + middle->xMax) / 2, (name->xMin + five->xMax) / 2, 2.0);
    EXPECT_LT(name->xMin, five->xMin);
}

TEST_F(GPrintUnitTest, PageBreaksMakeRoomAndKeepTheCursor) {
    int topY = 0, lineHeight = 0, afterBlock = 0;
    // Both flags start with the opposite of the expected value, so they fail if the job never runs
    // the body.
    bool zeroBreaks = true, lineBreaks = false;
    const auto words = printed("breaks.pdf", [&](GPrintJob& job) {
        ProbeUnit unit(job);
        unit.print();
        unit.startPage();
        const PrintRect area = job.printArea();
        topY = area.top;
        lineHeight = unit.lineHeight();

        // Half a line left: nothing with height 0, a new page for one line.
        job.position().ry() = area.bottom - lineHeight / 2;
        // The order matters: the call with 0 has to leave the position alone, or the second call
        // would no longer find just half a line.
        zeroBreaks = unit.ensureLines(0);
        lineBreaks = unit.ensureLines(GPrintUnit::LineHeight);
        EXPECT_EQ(job.position().y(), area.top);
        EXPECT_EQ(job.printInfo()->pageNumber, 2);

        // Two lines left, a block of three: it starts the next page and prints at its top.
        job.position().ry() = area.bottom - 2 * lineHeight;
        // Page 2 has two lines left and the text needs three, so MakeRoom moves the whole block to
        // page 3. With EndRow the position then stands three lines below the top.
        unit.printTextBlock({"First\nSecond\nThird", 0, {area.left, job.position().y(), area.right, area.bottom}, 0,
                             GPrintTextBlock::MakeRoom | GPrintTextBlock::EndRow});
        afterBlock = job.position().y();
        unit.endPage();
    });
    EXPECT_FALSE(zeroBreaks);
    EXPECT_TRUE(lineBreaks);
    EXPECT_EQ(afterBlock, topY + 3 * lineHeight);
    const PdfWord* first = findWord(words, "First");
    const PdfWord* third = findWord(words, "Third");
    ASSERT_TRUE(first && third);
    EXPECT_EQ(first->page, 3);
    EXPECT_EQ(third->page, 3);
    EXPECT_LT(first->yMin, third->yMin);
    EXPECT_EQ(pdfPages(path("breaks.pdf")).size(), 3);
}

TEST_F(GPrintUnitTest, ColumnHeadingsAreCutToFitAndPrintedOncePerPage) {
    struct Result {
        QStringList calls;
        int page = 0;
    };
    Result before, after, breaking;
    const auto words = printed("headings.pdf", [&](GPrintJob& job) {
        ProbeUnit unit(job);
        unit.print();
        unit.startPage();
        // With 2 as the second argument the hook runs before each heading is drawn, with 1 after
        // it, and with the default arguments not at all.
        unit.printColumnHeadings(0, 2);
        // Takes the log and leaves it empty, so the next call starts from nothing.
        before.calls = std::exchange(unit.calls, {});
        unit.printColumnHeadings(0, 1);
        after.calls = std::exchange(unit.calls, {});
        // A page break inside the heading printer whose new page prints headings itself.
        unit.headingsOnNewPage = true;
        // One unit is too little for a line of headings, so the call has to break the page. The
        // new page's hook prints the headings, and the outer call must not print them a second
        // time. The flag is set this late so that page 1 has just the two rows printed above.
        job.position().ry() = job.printArea().bottom - 1;
        unit.printColumnHeadings();
        breaking.calls = unit.calls;
        breaking.page = job.printInfo()->pageNumber;
        unit.endPage();
    });
    EXPECT_EQ(before.calls, (QStringList{"hook 0", "Date", "hook 1", "Name"}));
    EXPECT_EQ(after.calls, (QStringList{"Date", "hook 0", "Name", "hook 1"}));
    EXPECT_EQ(breaking.calls, (QStringList{"Date", "Name"}));
    EXPECT_EQ(breaking.page, 2);
    // "Date" does not fit 2 % of the width less its 1.5 %: cut from the end.
    const QStringList pages = pdfPages(path("headings.pdf"));
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0].count("Name"), 2);
    EXPECT_EQ(pages[1].count("Name"), 1);
    EXPECT_FALSE(pages[0].contains("Date"));
    bool cut = false;
    // Looks for a word that is the beginning of "Date"; the full word was ruled out just before,
    // so a match is a shortened one. Empty words are skipped because any text starts with the
    // empty string.
    for (const PdfWord& w : words)
        if (w.page == 1 && !w.text.isEmpty() && QStringLiteral("Date").startsWith(w.text)) cut = true;
    EXPECT_TRUE(cut) << pages[0].toStdString();
}

}  // namespace
