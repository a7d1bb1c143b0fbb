#pragma once
// Small windows are laid out for their controls, and a title bar cuts a title
// longer than the window short ("Chang... ength"): such a window is made at
// least as wide as its title needs beside the window's own buttons.

class QWidget;

// Raises the window's minimum width to fit its current title.
void keepTitleWhole(QWidget& window);
