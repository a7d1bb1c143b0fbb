#pragma once
// A toolbar drawn by the plain style in strips of rows (see ImageStrips.h). A
// toolbar docked at a side is as tall as the frame, and the plain style fills
// it with a gradient and edges it with translucent lines: each a tall blend,
// handed to the thread pool. Drawn in strips, the pixels are the same.

class QToolBar;

namespace trov::qt {

// Gives the toolbar the striped drawing where it is drawn by the plain style;
// any other style draws it as it is.
void drawToolBarInStrips(QToolBar& bar);

}  // namespace trov::qt
