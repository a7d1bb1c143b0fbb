#pragma once
// The "Print Preview" dialog of a one-page printout, drawn by the caller on
// the preview printer's painter.

#include <QRect>
#include <QString>

#include <functional>

class QPainter;
class QWidget;

namespace page_preview {

// Draws the page: the painter, the page's rectangle in device pixels and the printer's dots per inch.
using Page = std::function<void(QPainter&, const QRect&, int)>;

// Shows the preview over the parent, modal, until the user closes it.
void show(QWidget* parent, const QString& documentName, const Page& page);

}  // namespace page_preview
