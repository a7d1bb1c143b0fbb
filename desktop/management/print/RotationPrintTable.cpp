/*
 * Lays out and prints the rotation rows as a four-column table on the print framework's unit. The
 * overrides supply columns, fonts, measures and page furniture, while print() sends the rows out
 * between startPage and endPage. The fonts must exist before measureFonts, whose line heights set
 * the margins.
 */
#include "desktop/management/print/RotationPrintTable.h"

#include <QDateTime>
#include <QLocale>
#include <QPainter>

#include "desktop/plotting/GPrintInfo.h"
#include "desktop/plotting/GPrintJob.h"
#include "desktop/plotting/GPrintSelect.h"

namespace {

// These codes split a heading or footer text: what follows 31 is its centre part, what follows 30
// its right part.
const QChar kCentre(31);
const QChar kRight(30);

}  // namespace

Table1Unit::Table1Unit(GPrintJob& job, const std::vector<RotationPrintRow>& rows, const QString& windowTitle)
    : GPrintUnit(job), rows_(rows), windowTitle_(windowTitle) {}

int Table1Unit::print() {
    GPrintUnit::print();
    // The body font is selected for the whole row loop; the page hooks select their own fonts for
    // the heading, column headings and footer.
    GSelectGdiObject body(painter(), bodyFont_);
    GSelectActiveFont active(*this, bodyFont_);
    startPage();
    for (const RotationPrintRow& row : rows_) {
        // Room for the line is asked for before the first cell, so that a row is not begun without
        // it.
        ensureLines(LineHeight);
        printCell(0, row.date);
        printCell(1, row.operationType);
        printCell(2, row.name);
        printCell(3, row.comment);
        endRow(true);
    }
    endPage();
    return 0;
}

void Table1Unit::layoutColumns() {
    // The last argument is the column's share of the width; the four add up to 1.00, so widening
    // one means narrowing another.
    defineColumns(0, QStringLiteral("Date"), 0.12);
    defineColumns(1, QStringLiteral("OperationType"), 0.19);
    defineColumns(2, QStringLiteral("Name"), 0.46);
    defineColumns(3, QStringLiteral("Comment"), 0.23);
    GPrintUnit::layoutColumns();
}

void Table1Unit::createFonts() {
    const QString sans = QStringLiteral("Arial");
    const QString serif = QStringLiteral("Garamond");
    columnHeadingFont_ = QFont(sans, 9, QFont::Bold);
    bodyFont_ = QFont(sans, 9);
    footerFont_ = QFont(serif, 11);
    headingFont_ = QFont(serif, 9);
    // Families the machine lacks fall back to one of the same kind.
    bodyFont_.setStyleHint(QFont::SansSerif);
    columnHeadingFont_.setStyleHint(QFont::SansSerif);
    footerFont_.setStyleHint(QFont::Serif);
    headingFont_.setStyleHint(QFont::Serif);
}

void Table1Unit::measureFonts() {
    const auto lineHeight = [this](const QFont& font) {
        GSelectGdiObject select(painter(), font);
        // Without a painter there is nothing to measure and the height is 0.
        return painter() ? painter()->fontMetrics().height() : 0;
    };
    footerLineHeight_ = lineHeight(footerFont_);
    headingLineHeight_ = lineHeight(headingFont_);
    // Each margin is two lines of the font printed in it: a footer line height of 15 gives a
    // bottom margin of 30. applyMargins comes last because it needs both values.
    margins_.bottom = 2 * footerLineHeight_;
    margins_.top = 2 * headingLineHeight_;
    lineHeight_ = headingHeight_ = lineHeight(bodyFont_);
    applyMargins();
}

// Only the left part has text; the centre and right parts stay empty.
QString Table1Unit::headingText() { return QStringLiteral("Rotation Sample") + kCentre + kRight; }

QString Table1Unit::footerText() const {
    const QLocale locale;
    const QDateTime now = QDateTime::currentDateTime();
    // Read anew for each footer text; without print information the page counts as 1.
    const int page = job().printInfo() ? job().printInfo()->pageNumber : 1;
    return locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(now.time(), QLocale::ShortFormat) + kCentre + windowTitle_ + kRight +
           QStringLiteral("Page: %1").arg(page);
}

void Table1Unit::pageStartHook() {
    {
        // The inner block ends the heading font's selection before the column heading font is
        // selected.
        GSelectGdiObject select(painter(), headingFont_);
        printHeading(headingText());
    }
    GSelectGdiObject bold(painter(), columnHeadingFont_);
    printColumnHeadings();
}

void Table1Unit::pageEndHook() {
    GSelectGdiObject select(painter(), footerFont_);
    printFooter(footerText());
}
