/*
 * Composes a hillslope project's page and sends it to a printer or the preview; both routes end in
 * printPage, so they show the same content. printPage measures its fonts on the target device,
 * gathers the project's data and the grids' texts, and has the body laid out in twips. It then
 * narrows the horizontal scale if something would pass the right edge, and paints header, body and
 * footer through one transform. Nothing is kept between calls.
 */
#include "desktop/hillslope/print/HillslopeProjectPrint.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

#include "desktop/hillslope/grids/HillslopeSegmentModel.h"
#include "desktop/hillslope/grids/HillslopeSummaryModel.h"
#include "desktop/hillslope/print/HillslopePrintJob.h"
#include "desktop/hillslope/print/HillslopePrintWindow.h"
#include "desktop/hillslope/print/HillslopePrintout.h"
#include "desktop/hillslope/print/ProfilePrintLines.h"
#include "desktop/hillslope/tables/HillslopeTables.h"
#include "desktop/plotting/PagePreview.h"
#include "desktop/plotting/PrintResult.h"
#include "engine/projects/hillslope/Project.h"

namespace {

constexpr int kTwipsPerInch = 1440;
// 150 twips are 7.5 points.
constexpr int kFontTwips = 150;

QFont printFont(int dpi, bool bold) {
    QFont font(QStringLiteral("Arial"));
    // At 600 dpi this is 150 * 600 / 1440 = 62 pixels after truncation. The minimum of 1 matters
    // because Qt refuses a pixel size of zero.
    font.setPixelSize(std::max(1, kFontTwips * dpi / kTwipsPerInch));
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    // Names from files print letter by letter, without ligatures.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// The inverse of the page scale: 100 pixels at 600 dpi are 240 twips. The minimum of 1 avoids
// dividing by zero.
int toTwips(int pixels, int dpi) { return pixels * kTwipsPerInch / std::max(1, dpi); }

// The share of the twips positions that keeps the printout inside the page's width: the
// sketch and its last distance reach 8 inches right of the origin, more than many pages
// hold inside their margins. Texts keep their size and the lines their heights; only
// where they start moves in.
double shareThatFits(const HillslopePrintout& printout, const QFont& bold, const QFont& normal,
                     const QPaintDevice* device, double pixelsPerTwip, int width) {
    double share = 1.0;
    const auto keep = [&](int twipsX, int pixels) {
        const double x = twipsX * pixelsPerTwip;
        // Solves x * share + pixels = width for the share, and the smallest one wins. A text
        // starting at 4000 pixels and 300 wide on a 3700 pixel page gives 3400 / 4000 = 0.85. At x
        // = 0 a smaller share would move nothing, and the division would fail.
        if (x > 0 && x + pixels > width) share = std::min(share, (width - pixels) / x);
    };
    keep(profile_print::kPrintRightEdge, 1);  // the header's date ends there
    const QFontMetrics boldMetrics(bold, device);
    const QFontMetrics normalMetrics(normal, device);
    for (const HillslopePrintText& text : printout.texts)
        keep(text.line.at.x(),
             text.line.endsAt ? 1 : (text.bold ? boldMetrics : normalMetrics).horizontalAdvance(text.line.text) + 1);
    const int pen = static_cast<int>(std::max(1.0, pixelsPerTwip * 15));
    for (const QPolygon& line : printout.lines)
        for (const QPoint& point : line) keep(point.x(), pen);
    // A text wider than the page would give a zero or negative share, which would collapse or
    // mirror the positions.
    return std::max(share, 0.1);
}

// The rows of a section grid as the printout lists them: one per section.
std::vector<HillslopePrintRow> gridRows(const HillslopeSegmentModel& grid, int sections) {
    using namespace hillslope_tables;
    // The order must be that of HillslopePrintRow, since the layout prints cells by position under
    // its headings.
    static constexpr int columns[] = {kNameColumn,       kLengthColumn,     kDetachmentColumn,
                                      kDetachmentLengthColumn, kDepositionColumn, kDepositionLengthColumn};
    std::vector<HillslopePrintRow> rows;
    // Row 0 is not a section and is skipped; a grid with fewer rows than the project has sections
    // ends the list early.
    for (int r = 1; r <= std::min(sections, kMaxSegmentRows) && r < grid.rowCount(); ++r) {
        HillslopePrintRow row;
        for (std::size_t c = 0; c < row.size(); ++c) row[c] = grid.text(r, columns[c]).trimmed();
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

namespace hillslope_print {

void printPage(HillslopePrintWindow& window, QPainter& painter, const QRect& pageArea, int dotsPerInch) {
    project* p = window.formProject();
    if (!p) return;
    // Comes before the grids are read below, so their lengths are in the units the headings will
    // name.
    window.refreshSegmentLengths();
    const double scale = static_cast<double>(dotsPerInch) / kTwipsPerInch;
    const QFont bold = printFont(dotsPerInch, true);
    const QFont normal = printFont(dotsPerInch, false);
    painter.save();

    HillslopePrintMetrics metrics;
    {
        // Measured on the painter's own device, as text widths in pixels depend on its resolution.
        const QFontMetrics boldMetrics(bold, painter.device());
        const QFontMetrics normalMetrics(normal, painter.device());
        metrics.lineHeight = toTwips(normalMetrics.height() + normalMetrics.leading(), dotsPerInch);
        metrics.descriptionIndent = toTwips(boldMetrics.horizontalAdvance(QStringLiteral("Description:XX")), dotsPerInch);
        metrics.averagesIndent =
            toTwips(boldMetrics.horizontalAdvance(QStringLiteral("Average Annual Sediment Yield:   ")), dotsPerInch);
    }
    HillslopePrintInputs in;
    in.path = p->filePath();
    in.comments = p->comments();
    in.profile = p->profile();
    in.soils = &p->soilBreaks();
    in.managements = &p->managementBreaks();
    in.metric = window.metric();
    in.soilRows = gridRows(window.soilRows(), p->soilSectionCount());
    in.managementRows = gridRows(window.managementRows(), p->managementSectionCount());
    in.resultsStale = window.resultsStale();
    const HillslopeSummaryModel& summary = window.summaryRows();
    // Grid rows 1 to 4 become averages 0 to 3, value and unit joined by a space; trimming leaves
    // an empty string when both cells are empty.
    for (int r = 1; r <= 4 && r < summary.rowCount(); ++r)
        in.averages[static_cast<std::size_t>(r - 1)] =
            (summary.text(r, 1) + QLatin1Char(' ') + summary.text(r, 2)).trimmed();

    const HillslopePrintout printout = buildHillslopePrintout(in, metrics);
    const double fitted = scale * shareThatFits(printout, bold, normal, painter.device(), scale, pageArea.width());
    // Only x takes the fitted share; y keeps the full scale, negated because twips grow upwards
    // and pixels downwards. At 600 dpi, y = -1440 lands 600 pixels below the area's top.
    const QTransform twips = QTransform::fromTranslate(pageArea.left(), pageArea.top()).scale(fitted, -scale);
    painter.setFont(normal);
    painter.setPen(Qt::black);
    profile_print::printHeader(painter, twips);
    for (const HillslopePrintText& text : printout.texts) {
        painter.setFont(text.bold ? bold : normal);
        profile_print::drawPrintLine(painter, text.line, twips);
    }
    painter.setPen(QPen(Qt::black, std::max(1.0, scale * 15)));
    for (const QPolygon& line : printout.lines) painter.drawPolyline(twips.map(line));
    // The last body text may have left the bold font set, and the footer is measured in the
    // painter's current font.
    painter.setFont(normal);
    profile_print::printFooter(painter, twips, window.printTitle());
    painter.restore();
}

int printProject(HillslopePrintWindow& window, bool direct) {
    if (!window.formProject()) return GPrintJob::NotStarted;
    const QString title = window.printTitle();
    HillslopePrintJob job(title, [&window](QPainter& painter, const QRect& page, int dpi) {
        printPage(window, painter, page, dpi);
    });
    // Must precede print(), which would otherwise go by way of the dialog.
    if (direct) job.useDefaultPrinter();
    const int result = job.print();
    tellPrintResult(result, title);
    return result;
}

void previewPrintout(HillslopePrintWindow& window) {
    if (!window.formProject()) return;
    // The window is captured by reference, which holds because the preview is modal.
    page_preview::show(&window.formWidget(), window.printTitle(), [&window](QPainter& painter, const QRect& page, int dpi) {
        printPage(window, painter, page, dpi);
    });
}

}  // namespace hillslope_print
