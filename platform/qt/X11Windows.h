#pragma once
// The windows of the X11 display as the window manager lists them: another
// program's window found by its title and brought to the front. Without an
// X11 display (the offscreen platform, Wayland) nothing is found.

#include <QString>

#include <optional>
#include <vector>

namespace trov::qt::x11 {

using WindowId = unsigned int;

bool available();
// The managed top-level windows, oldest first or, with stackingOrder, bottom to top.
std::vector<WindowId> clientWindows(bool stackingOrder = false);
QString windowTitle(WindowId window);
std::optional<WindowId> activeWindow();
std::optional<WindowId> findWindowByTitle(const QString& title);
// Asks the window manager to show the window in its normal state (neither
// minimised nor maximised), in front and active; false when there is no display.
bool showNormalInFront(WindowId window);
// The same for the window of that title; false when there is none.
bool showNormalInFront(const QString& title);

}  // namespace trov::qt::x11
