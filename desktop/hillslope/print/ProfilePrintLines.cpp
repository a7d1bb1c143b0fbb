/*
 * Places and draws single lines of a printout, given in twips, on a painter in device pixels.
 * Every line is mapped by the caller's transform, shifted left by its width if it is
 * right-aligned, and drawn with the painter's own transform reset. Header and footer lines take
 * one more step in between, which pushes them inside the paper's edges when the device is a
 * printer.
 */
#include "desktop/hillslope/print/ProfilePrintLines.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <optional>

#include "desktop/hillslope/profile/ProfileTools.h"

namespace profile_print {

std::vector<ProfilePrintLine> printHeaderLines(const std::string& timestamp) {
    return {{QStringLiteral("Simulation Report for TROV Project"), {0, 0}, false},
            {QString::fromStdString(timestamp), {kPrintRightEdge, 0}, true}};
}

ProfilePrintLine printFooterLine(const QString& documentTitle) {
    return {QStringLiteral("Document %1").arg(documentTitle), {0, kPrintFooterY}, false};
}

namespace {

// Where a header or footer may go on a printer's page, in device pixels from
// the page's origin: half an inch inside the paper's edges, which a PDF's page
// reaches; none off a printer.
std::optional<QRect> roomInsidePaper(const QPainter& painter) {
    const auto* printer = dynamic_cast<const QPrinter*>(painter.device());
    if (!printer) return std::nullopt;
    const int dpi = printer->resolution();
    const QPageLayout layout = printer->pageLayout();
    const QRect paper = layout.fullRectPixels(dpi);
    // The painter's origin is the paper's corner in full page mode and the printable area's corner
    // otherwise. With a 150 pixel margin at 600 dpi the paper's left edge is at -150, so the room
    // starts at 150.
    const QPoint origin = printer->fullPage() ? paper.topLeft() : layout.paintRectPixels(dpi).topLeft();
    const int edge = dpi / 2;
    return paper.translated(-origin).adjusted(edge, edge, -edge, -edge);
}

QPoint linePosition(const QPainter& painter, const ProfilePrintLine& line, const QTransform& twipsToDevice) {
    QPoint at = twipsToDevice.map(line.at);
    // Subtracted after mapping, because font metrics are in pixels, not twips.
    if (line.endsAt) at.rx() -= painter.fontMetrics().horizontalAdvance(line.text);
    return at;
}

void drawAt(QPainter& painter, QPoint at, const QString& text) {
    painter.save();
    // The position is already in device pixels; a transform left on the painter would move it
    // again or flip the text.
    painter.resetTransform();
    profile_tools::drawTextTopLeft(painter, at, text);
    painter.restore();
}

// A header or footer line moved in from the paper's edges where it would come too near them.
void drawEdgeLine(QPainter& painter, const ProfilePrintLine& line, const QTransform& twipsToDevice) {
    QPoint at = linePosition(painter, line, twipsToDevice);
    if (const auto room = roomInsidePaper(painter)) {
        const QFontMetrics metrics = painter.fontMetrics();
        const QSize size(metrics.horizontalAdvance(line.text), metrics.height());
        // The outer max wins when the text is wider than the room, so its beginning stays visible
        // and its end runs over. The same order favours the top edge below.
        at.setX(std::max(room->left(), std::min(at.x(), room->right() - size.width())));
        at.setY(std::max(room->top(), std::min(at.y(), room->bottom() - size.height())));
    }
    drawAt(painter, at, line.text);
}

}  // namespace

void drawPrintLine(QPainter& painter, const ProfilePrintLine& line, const QTransform& twipsToDevice) {
    drawAt(painter, linePosition(painter, line, twipsToDevice), line.text);
}

void printHeader(QPainter& painter, const QTransform& twipsToDevice, const std::string& timestamp) {
    for (const ProfilePrintLine& line : printHeaderLines(timestamp)) drawEdgeLine(painter, line, twipsToDevice);
}

void printFooter(QPainter& painter, const QTransform& twipsToDevice, const QString& documentTitle) {
    drawEdgeLine(painter, printFooterLine(documentTitle), twipsToDevice);
}

}  // namespace profile_print
