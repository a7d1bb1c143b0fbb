/*
 * Lays out and draws a paged table for a print job. print() prepares fonts, measures and columns
 * in that order. printCell then draws into the current column set at the job's vertical position
 * and records the tallest cell, and endRow moves down by that height. Text that does not fit above
 * the bottom of the print area waits in its column until endRow carries it to a new page.
 * startPage and endPage call the hooks through which a derived unit adds its page heading and
 * footer.
 */
#include "desktop/plotting/GPrintUnit.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QScopedValueRollback>
#include <algorithm>
#include <numeric>
#include <utility>

#include "desktop/plotting/GPrintJob.h"
#include "desktop/plotting/PrintDrawFlags.h"

// Only a reference is kept, so the job must outlive the unit.
GPrintUnit::GPrintUnit(GPrintJob& job) : job_(job) {}

GPrintUnit::~GPrintUnit() = default;

int GPrintUnit::print() {
    createFonts();
    measureFonts();
    layoutColumns();
    return 1;
}

// Places the columns of each set side by side from the left edge: with left 50 and widths 100 and
// 200, x becomes 50 and 150. Columns need defining before this runs, because defineColumns sets no
// x.
void GPrintUnit::layoutColumns() {
    for (auto& set : columnSets_) {
        int x = job_.printArea().left;
        for (auto& column : set) {
            column.x = x;
            x += column.width;
        }
    }
    if (currentSet_ < 0 && !columnSets_.empty()) currentSet_ = 0;
}

void GPrintUnit::createFonts() {}

void GPrintUnit::measureFonts() {}

// The width comes from the print area as it is now, so margins have to be applied first; a later
// change of the area does not resize the column.
void GPrintUnit::defineColumns(int position, const QString& heading, double widthFraction, int set,
                               unsigned flags) {
    if (set < 0) return;
    // Skipped set numbers become empty sets: set 2 on a new unit also creates sets 0 and 1.
    if (set >= columnSetCount()) columnSets_.resize(static_cast<std::size_t>(set) + 1);
    auto& columns = columnSets_[static_cast<std::size_t>(set)];
    tagPrintColumnDef column;
    column.heading = heading;
    column.flags = flags | tagPrintColumnDef::StopShort;
    // Only columns already in the set count as taken. With 0.3 and 0.25 defined, the rest is 0.45,
    // or 450 pixels of a 1000 pixel area; if they fill the area, it is 0.
    if (flags & tagPrintColumnDef::TakeRest) {
        const double taken = std::accumulate(columns.begin(), columns.end(), 0.0,
                                             [](double sum, const tagPrintColumnDef& c) { return sum + c.widthFraction; });
        widthFraction = std::max(0.0, 1.0 - taken);
    }
    column.widthFraction = widthFraction;
    column.width = static_cast<int>(job_.printArea().width() * widthFraction);
    // A position past the end appends the column, a negative one puts it first.
    const auto at = std::clamp<std::ptrdiff_t>(position, 0, static_cast<std::ptrdiff_t>(columns.size()));
    columns.insert(columns.begin() + at, std::move(column));
}

void GPrintUnit::setCurrentColumnSet(int set) {
    if (set >= 0 && set < columnSetCount()) currentSet_ = set;
}

// The pointer holds only until defineColumns adds a set, which can move the vectors. Null means
// that no set is selected.
std::vector<tagPrintColumnDef>* GPrintUnit::currentColumns() {
    if (currentSet_ < 0 || currentSet_ >= columnSetCount()) return nullptr;
    return &columnSets_[static_cast<std::size_t>(currentSet_)];
}

QPainter* GPrintUnit::painter() const {
    PrintSurface* surface = job_.printerDC();
    return surface && surface->isActive() ? &surface->painter() : nullptr;
}

void GPrintUnit::startPage() {
    job_.setInPage(true);
    // The position and the printer's page are ready before the hook, so it can draw at the top of
    // the new page.
    job_.position() = QPoint(job_.printArea().left, job_.printArea().top);
    if (PrintSurface* surface = job_.printerDC()) surface->startPage();
    pageStartHook();
    // Nothing of the print area is used yet; a row of the last page must not
    // set the height of the first one here.
    lastRowHeight_ = 0;
}

void GPrintUnit::endPage() {
    job_.setInPage(false);
    // The hook runs while the printer's page is still open and before the page number goes up, so
    // a footer lands on the finished page with that page's number.
    pageEndHook();
    if (PrintSurface* surface = job_.printerDC()) surface->endPage();
    if (GPrintInfo* info = job_.printInfo()) ++info->pageNumber;
}

bool GPrintUnit::ensureLines(int height) {
    if (height == LineHeight) height = lineHeight_;
    else if (height == HeadingHeight) height = headingHeight_;
    if (height < 1) return false;
    // A height that ends exactly on the bottom edge still fits: y 950 plus 50 with the bottom at
    // 1000 starts no page. After a break the position is at the top of the new page, so callers
    // must read it again.
    if (job_.position().y() + height <= job_.printArea().bottom) return false;
    endPage();
    startPage();
    return true;
}

bool GPrintUnit::endRow(bool continuePending) {
    auto* columns = currentColumns();
    const auto pending = [](const tagPrintColumnDef& c) { return !c.pendingText.isEmpty(); };
    if (continuePending && columns && std::any_of(columns->begin(), columns->end(), pending)) {
        // The old row's height is not added, as the rests start at the top of the new page. Any
        // heading drawn by the page start hook comes before them.
        newPage();
        for (std::size_t i = 0; i < columns->size(); ++i) {
            // Taken first: what still does not fit becomes the column's pending text again.
            QString rest = std::exchange((*columns)[i].pendingText, QString());
            if (!rest.isEmpty()) printCell(static_cast<int>(i), rest, PrintDraw::Continued);
        }
        // A rest may overflow this page too, so this repeats page by page. It comes to an end
        // because a Continued cell takes at least one line per page.
        endRow(true);
        return true;
    }
    job_.position().ry() += lastRowHeight_;
    job_.position().rx() = job_.printArea().left;
    lastRowHeight_ = 0;
    return false;
}

void GPrintUnit::newPage() {
    endPage();
    startPage();
}

void GPrintUnit::printCell(int column, const QString& text, unsigned drawFlags) {
    auto* columns = currentColumns();
    if (text.isEmpty() || !columns || column < 0 || column >= static_cast<int>(columns->size())) return;
    tagPrintColumnDef& def = (*columns)[static_cast<std::size_t>(column)];
    // The rectangle does not depend on the position's x, so a cell skipped for its empty text does
    // not shift the ones after it.
    const PrintRect cell = def.cell(job_.position().y(), lineHeight_);
    const int used = drawCellText(text, cell, drawFlags, def);
    // Cells of a row share the same top, so the tallest one sets how far endRow moves.
    lastRowHeight_ = std::max(lastRowHeight_, used);
    job_.position().rx() += def.width;
}

// Returns the height used. Without a painter it is 0 and nothing becomes pending, so endRow starts
// no extra pages.
int GPrintUnit::drawCellText(const QString& text, PrintRect cell, unsigned drawFlags, tagPrintColumnDef& column) {
    QPainter* p = painter();
    if (!p) return 0;
    const QFontMetrics metrics = p->fontMetrics();
    // The width is measured in the painter's font, while wrapped text uses the unit's current font
    // when one is set. Text exactly as wide as the cell already wraps.
    const bool wrap = (column.flags & tagPrintColumnDef::AlwaysWrap) || (drawFlags & PrintDraw::Continued) ||
                      text.contains(QLatin1Char('\n')) || metrics.horizontalAdvance(text) >= cell.width();
    if (!wrap) {
        p->drawText(cell.toQRect(), PrintDraw::qtAlignment(drawFlags) | Qt::TextSingleLine, text);
        return metrics.height();
    }
    // Wrapped text may grow down to the end of the page, not just one line.
    cell.bottom = job_.printArea().bottom;
    const PrintTextFit fit = formatRichText(text, cell, drawFlags);
    // If 80 of 120 characters fit, the last 40 wait here for endRow.
    if (fit.fitted < text.size()) column.pendingText = text.mid(fit.fitted);
    return fit.height;
}

PrintTextFit GPrintUnit::formatRichText(const QString& text, const PrintRect& area, unsigned drawFlags) {
    QPainter* p = painter();
    if (!p) return {};
    // A carried-over rest, or a cell at the top of the page, must make headway
    // even when one line is taller than the page.
    const bool atLeastOneLine = (drawFlags & PrintDraw::Continued) || area.top <= job_.printArea().top;
    return flowText(*p, currentFont_ ? *currentFont_ : p->font(), text, area, PrintDraw::qtAlignment(drawFlags),
                    atLeastOneLine);
}

void GPrintUnit::printColumnHeadings(unsigned drawFlags, int hookMode) {
    // A page break in ensureLines runs the page start hook, which may print headings itself. That
    // nested call returns here, so the headings are drawn once, by the outer call.
    if (busy_) return;
    const QScopedValueRollback busy(busy_, true);
    ensureLines(HeadingHeight);
    if (auto* columns = currentColumns()) {
        for (std::size_t i = 0; i < columns->size(); ++i) {
            const tagPrintColumnDef& column = (*columns)[i];
            const PrintRect cell = column.cell(job_.position().y(), headingHeight_);
            const bool before = hookMode != 0 && hookMode % 2 == 0;
            if (before) headingCellHook(static_cast<int>(i), cell, hookMode);
            drawHeadingText(column.heading, cell, drawFlags);
            if (hookMode % 2 != 0) headingCellHook(static_cast<int>(i), cell, hookMode);
        }
    }
    lastRowHeight_ = headingHeight_;
    // False matters when a page start hook prints headings during a continued row: the pending
    // texts stay in their columns for the outer endRow and start no further page.
    endRow(false);
}

void GPrintUnit::drawHeadingText(const QString& heading, const PrintRect& cell, unsigned drawFlags) {
    QPainter* p = painter();
    if (!p) return;
    const QFontMetrics metrics = p->fontMetrics();
    QString text = heading;
    // Cuts characters off the end until the heading fits. A surrogate pair goes as a whole, so no
    // half character is left.
    while (!text.isEmpty() && metrics.horizontalAdvance(text) > cell.width())
        text.chop(text.size() > 1 && text.back().isLowSurrogate() ? 2 : 1);
    p->drawText(cell.toQRect(), PrintDraw::qtAlignment(drawFlags) | Qt::TextSingleLine, text);
}

void GPrintUnit::headingCellHook(int, const PrintRect&, int) {}

void GPrintUnit::pageEndHook() {}

void GPrintUnit::pageStartHook() {}

void GPrintUnit::applyMargins() {
    const GPrintInfo* info = job_.printInfo();
    if (!info) return;
    // Starts from the full drawing rectangle each time, so repeated calls do not add up the
    // margins.
    PrintRect area = info->drawRect;
    area.top += margins_.top;
    area.bottom -= margins_.bottom;
    area.left += margins_.left;
    area.right -= margins_.right;
    job_.printArea() = area.normalized();
}
