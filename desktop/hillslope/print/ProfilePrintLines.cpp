#include "desktop/hillslope/print/ProfilePrintLines.h"

#include <QFontMetrics>
#include <QPainter>

#include "desktop/hillslope/profile/ProfileTools.h"

namespace profile_print {

std::vector<ProfilePrintLine> printHeaderLines(const std::string& timestamp) {
    return {{QStringLiteral("Simulation Report for TROV Project"), {0, 0}, false},
            {QString::fromStdString(timestamp), {kPrintRightEdge, 0}, true}};
}

ProfilePrintLine printFooterLine(const QString& documentTitle) {
    return {QStringLiteral("Document %1").arg(documentTitle), {0, kPrintFooterY}, false};
}

void drawPrintLine(QPainter& painter, const ProfilePrintLine& line, const QTransform& twipsToDevice) {
    QPoint at = twipsToDevice.map(line.at);
    if (line.endsAt) at.rx() -= painter.fontMetrics().horizontalAdvance(line.text);
    painter.save();
    painter.resetTransform();
    profile_tools::drawTextTopLeft(painter, at, line.text);
    painter.restore();
}

void printHeader(QPainter& painter, const QTransform& twipsToDevice, const std::string& timestamp) {
    for (const ProfilePrintLine& line : printHeaderLines(timestamp)) drawPrintLine(painter, line, twipsToDevice);
}

void printFooter(QPainter& painter, const QTransform& twipsToDevice, const QString& documentTitle) {
    drawPrintLine(painter, printFooterLine(documentTitle), twipsToDevice);
}

}  // namespace profile_print
