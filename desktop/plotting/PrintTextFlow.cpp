/*
 * Wraps a text to a rectangle's width, draws the lines that fit its height and reports how many
 * characters they took, so that the caller can carry on from there. All lines are laid out first
 * and drawn only once the layout is closed.
 */
#include "desktop/plotting/PrintTextFlow.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <cmath>
#include <vector>

PrintTextFit flowText(QPainter& painter, const QFont& font, const QString& text, const PrintRect& area,
                      int alignment, bool atLeastOneLine) {
    PrintTextFit fit;
    if (text.isEmpty() || area.width() <= 0) return fit;
    QString laid = text;
    // Line breaks of the text stay line breaks (same length, so positions hold).
    laid.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(laid, font, painter.device());
    QTextOption option(Qt::Alignment(alignment & Qt::AlignHorizontal_Mask));
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);

    std::vector<QTextLine> fitting;
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        line.setPosition(QPointF(0, y));
        const bool fits = y + line.height() <= area.height() || (fitting.empty() && atLeastOneLine);
        if (!fits) break;
        y += line.height();
        fit.fitted = line.textStart() + line.textLength();
        fitting.push_back(line);
    }
    layout.endLayout();

    const QPointF origin(area.left, area.top);
    for (const QTextLine& line : fitting) line.draw(&painter, origin);
    // Rounded up, so 40.2 becomes 41 and what is placed below does not touch the last line.
    fit.height = static_cast<int>(std::ceil(y));
    return fit;
}
