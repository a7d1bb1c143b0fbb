/*
 * Draws a watershed's printed report: the result texts page by page, and on the first page the
 * visible part of the map with a scale bar. Print and preview both end in printPage, which
 * measures the bold font in twips, has the report laid out from those measures and maps the twips
 * back to device pixels. drawPrintedMap fits the shown area into the band above the text. Printing
 * also touches the window: its scale is hidden and a repaint is requested.
 */
#include "desktop/watershed/printing/WatershedPrintout.h"

#include <QFont>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <vector>

#include "desktop/hillslope/print/HillslopePrintJob.h"
#include "desktop/map/drawing/MapSurface.h"
#include "desktop/plotting/PagePreview.h"
#include "desktop/plotting/PrintResult.h"
#include "desktop/watershed/MapWindow.h"
#include "desktop/watershed/drawing/MapBackground.h"
#include "desktop/watershed/drawing/WatershedMapPainter.h"
#include "desktop/watershed/state/WatershedMapState.h"
#include "desktop/watershed/printing/WatershedReport.h"
#include "engine/config/text/Timestamp.h"
#include "engine/projects/watershed/ProjectNet.h"

namespace {

constexpr int kTwipsPerInch = 1440;
constexpr int kFontTwips = 150;
constexpr double kBarDpi = 600;

// Integer division drops the fraction: 150 twips at 600 dpi give 62 pixels, not 62.5.
int twipsToDevice(int twips, int dpi) { return twips * dpi / kTwipsPerInch; }
int deviceToTwips(int pixels, int dpi) { return pixels * kTwipsPerInch / std::max(1, dpi); }

QFont reportFont(const QString& family, int pixels, bool bold) {
    QFont font(family);
    font.setPixelSize(std::max(1, pixels));
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

}  // namespace

WatershedPrintout::WatershedPrintout(MapWindow& window, WatershedMapPainter& painter, MapBackground& background,
                                     QWidget& canvas)
    : window_(window), painter_(painter), background_(background), canvas_(canvas) {}

void WatershedPrintout::printPage(QPainter& painter, const QRect& page, int dpi) {
    const ProjectNet* net = window_.getProject();
    if (!net) return;
    const double scale = static_cast<double>(dpi) / kTwipsPerInch;
    // The negative vertical scale turns twips that count upwards into device pixels that count
    // downwards: at 600 dpi a y of -1440 lands 600 pixels below the page's top.
    const QTransform twips = QTransform::fromTranslate(page.left(), page.top()).scale(scale, -scale);
    const QFont bold = reportFont(QStringLiteral("Arial"), twipsToDevice(kFontTwips, dpi), true);
    const QFont normal = reportFont(QStringLiteral("Arial"), twipsToDevice(kFontTwips, dpi), false);
    watershed_report::Metrics metrics;
    {
        const QFontMetrics boldMetrics(bold, painter.device());
        metrics.lineHeight = deviceToTwips(boldMetrics.height() + boldMetrics.leading(), dpi);
        metrics.descriptionIndent = deviceToTwips(boldMetrics.horizontalAdvance(QStringLiteral("Description:XX")), dpi);
        // Captures the font metrics by value, because boldMetrics ends with this block while
        // reportTexts calls the function later.
        metrics.boldWidth = [boldMetrics, dpi](const std::string& text) {
            return deviceToTwips(boldMetrics.horizontalAdvance(QString::fromStdString(text)), dpi);
        };
    }
    // The print job and the preview hand over one page; a longer report asks their printer for the next.
    auto* printer = dynamic_cast<QPagedPaintDevice*>(painter.device());
    // On a device that is not paged the height stays 0, which keeps the whole report on page 0 and
    // the loop below at one pass.
    if (printer) metrics.pageHeight = deviceToTwips(page.height(), dpi);
    const std::vector<watershed_report::Text> texts =
        watershed_report::reportTexts(*net, window_.isMetric(), metrics, formatTimestamp());
    const int pages = watershed_report::pageCount(texts);
    for (int at = 0; at < pages; ++at) {
        // The page the caller handed over serves for page 0. newPage must succeed before later
        // texts are drawn, and a refusal ends the report there.
        if (at > 0 && (!printer || !printer->newPage())) break;
        {
            PainterStateGuard keep(&painter);
            painter.setPen(Qt::black);
            for (const watershed_report::Text& text : texts) {
                if (text.page != at) continue;
                painter.setFont(text.bold ? bold : normal);
                profile_print::drawPrintLine(painter, text.line, twips);
            }
        }
        if (at == 0) drawPrintedMap(painter, page, dpi);
    }
    // The status bar's scale belongs to the screen.
    window_.hideScale();
}

void WatershedPrintout::drawPrintedMap(QPainter& painter, const QRect& page, int dpi) {
    const WatershedMapState& state = window_.mapState();
    const bool metric = window_.isMetric();
    // The part of the map the window shows, in map pixels.
    const QRect shown = canvas_.visibleRegion().boundingRect();
    const MapTransform screen = state.transform();
    const QPoint topLeft = screen.toMap(shown.topLeft());
    const double width = std::max(1.0, shown.width() / screen.scale());
    const double height = std::max(1.0, shown.height() / screen.scale());
    const double band = twipsToDevice(watershed_report::kMapHeight, dpi);
    // The smaller ratio lets the whole shown area fit: 800 by 400 map pixels in a band 4800 wide
    // and 2208 high give min(5.52, 6), so the height decides.
    const double s = std::min(band / height, page.width() / width);
    // Reads the scale back from a MapTransform so that the origin and the clip use the same value
    // as `printed`; the negated test also stops a NaN.
    const double printScale = MapTransform(static_cast<float>(s)).scale();
    if (!(printScale > 0)) return;
    const QPoint bandCorner = page.topLeft() + QPoint(0, twipsToDevice(watershed_report::kMapTop, dpi));
    // Moves the origin back by the scaled corner, so the first visible map pixel falls on the
    // band's corner: a corner at (100, 50) with a scale of 2 shifts it by (200, 100).
    const QPoint origin = bandCorner - QPoint(static_cast<int>(topLeft.x() * printScale),
                                              static_cast<int>(topLeft.y() * printScale));
    const MapTransform printed(static_cast<float>(s), origin, state.metresPerPixel());
    const QRectF mapRect(topLeft, QSizeF(width, height));

    PainterStateGuard keep(&painter);
    // Objects may reach past the shown area; the clip keeps them out of the report text.
    painter.setClipRect(
        QRect(bandCorner, QSize(static_cast<int>(width * printScale), static_cast<int>(height * printScale))));
    {
        PainterStateGuard inMap(&painter);
        painter.setTransform(printed.painterTransform(), true);
        background_.print(painter, mapRect);
    }
    {
        MapSurface surface(&painter, printed, true);
        painter_.drawObjects(surface);
        surface.useMapSpace();
        // The scale bar below the top right corner, in map pixels. Its sizes
        // are pixels of a 600 dpi printer, so it reads the same on any page.
        const double k = std::max(1.0, dpi / kBarDpi);
        // Dividing by k asks for a section k times as long in device pixels: at 1200 dpi k is 2,
        // and the usual 300 pixels become about 600.
        const watershed_report::ScaleBar bar = watershed_report::scaleBar(printScale / k, state.metresPerPixel(), metric);
        const double unit = k / printScale;  // map pixels per bar pixel
        const double top = mapRect.top() + 100 * unit, right = mapRect.right() - 150 * unit;
        // Both sections end 150 bar pixels from the map's right edge. Without a positive
        // metres-per-pixel value the length is 0 and the labels are empty, so no bar shows.
        const double len = bar.sectionLength, h = 15 * unit, left = right - 2 * len;
        painter.setPen(Qt::NoPen);
        painter.fillRect(QRectF(left, top, len, h), QColor(255, 0, 0));
        painter.fillRect(QRectF(left + len, top, len, h), QColor(0, 0, 255));
        surface.useDeviceSpace();
        painter.setFont(reportFont(QStringLiteral("Courier New"), static_cast<int>(50 * k), true));
        painter.setPen(Qt::black);
        const double middle = top + h / 2;
        // Text is drawn in device space, so its anchor is mapped by hand; adding the ascent puts
        // the top of the text at the bar's middle.
        const auto label = [&](double x, const QString& text) {
            const QPointF at = printed.painterTransform().map(QPointF(x, middle));
            painter.drawText(at + QPointF(0, painter.fontMetrics().ascent()), text);
        };
        label(left, bar.labels[0]);
        label(left + len - 10, bar.labels[1]);
        label(right - 20, bar.labels[2]);
    }
    // The elements' hit regions are the page's now: the screen's come back at the next paint.
    window_.repaintMap();
}

int WatershedPrintout::print(bool direct) {
    if (!window_.getProject()) return GPrintJob::NotStarted;
    HillslopePrintJob job(window_.documentTitle(),
                          [this](QPainter& painter, const QRect& page, int dpi) { printPage(painter, page, dpi); });
    if (direct) job.useDefaultPrinter();
    const int result = job.print();
    tellPrintResult(result, window_.documentTitle());
    return result;
}

void WatershedPrintout::preview() {
    if (!window_.getProject()) return;
    // The callback holds `this`, so this object must outlive any drawing the preview asks of it.
    page_preview::show(&window_.viewWidget(), window_.documentTitle(),
                       [this](QPainter& painter, const QRect& page, int dpi) { printPage(painter, page, dpi); });
}
