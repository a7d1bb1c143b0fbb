#pragma once
// The wait cursor for the length of a scope: long calls that block the window
// show it, and it goes again however the scope is left.

#include <QCursor>
#include <QGuiApplication>

namespace trov::qt {

class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace trov::qt
