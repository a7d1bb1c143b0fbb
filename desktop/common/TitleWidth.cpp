#include "desktop/common/TitleWidth.h"

#include <QFont>
#include <QFontMetrics>
#include <QWidget>

#include <algorithm>

namespace {

// The window icon and the minimise, maximise and close buttons with their margins.
constexpr int kTitleBarButtons = 140;

}  // namespace

void keepTitleWhole(QWidget& window) {
    // Title bars mostly set their text in a bold face a little larger than the window's.
    QFont font = window.font();
    font.setBold(true);
    const int text = QFontMetrics(font).horizontalAdvance(window.windowTitle());
    window.setMinimumWidth(std::max(window.minimumWidth(), text + text / 8 + kTitleBarButtons));
}
