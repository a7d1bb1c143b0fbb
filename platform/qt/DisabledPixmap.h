#pragma once
// A picture greyed for a disabled command, as the plain style greys it: the
// same pixels, from a table of the window colour's shades read once for each
// grey rather than worked out for each pixel. A toolbar at start-up greys most
// of its pictures.

class QColor;
class QPixmap;

namespace trov::qt {

// The picture in shades of the window colour of disabled widgets.
QPixmap disabledPixmap(const QPixmap& pixmap, const QColor& window);

}  // namespace trov::qt
