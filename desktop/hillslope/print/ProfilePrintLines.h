#pragma once
// The first and last lines of a hillslope project's printout: the report
// title with the date and time flush right, and the document's name at the
// foot. Positions are twips from the printout's origin, y upwards; the
// printout maps them to the printer with its own transform. On a printer the
// header and footer keep half an inch inside the paper's edges.

#include <QPoint>
#include <QString>
#include <QTransform>

#include <string>
#include <vector>

#include "engine/config/text/Timestamp.h"

class QPainter;

namespace profile_print {

struct ProfilePrintLine {
    QString text;
    QPoint at;              // twips: the top left corner, or with endsAt the top right one
    bool endsAt = false;
};

inline constexpr int kPrintRightEdge = 11520;
inline constexpr int kPrintFooterY = -14400;

std::vector<ProfilePrintLine> printHeaderLines(const std::string& timestamp);
ProfilePrintLine printFooterLine(const QString& documentTitle);

// Draws the line in the painter's font, its corner where the transform puts
// the twips position (the transform may turn y upwards; the text stays upright).
void drawPrintLine(QPainter& painter, const ProfilePrintLine& line, const QTransform& twipsToDevice);

void printHeader(QPainter& painter, const QTransform& twipsToDevice, const std::string& timestamp = formatTimestamp());
void printFooter(QPainter& painter, const QTransform& twipsToDevice, const QString& documentTitle);

}  // namespace profile_print
