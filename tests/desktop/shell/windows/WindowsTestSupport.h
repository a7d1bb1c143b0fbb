#pragma once
// The started program on the test's own display: real message boxes answered
// as a user answers them, and what the window manager shows afterwards (the
// active window, the stacking order) asked both of Qt and of the display.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

#include "desktop/shell/CMainFrame.h"
#include "desktop/shell/CSplashWnd.h"
#include "desktop/shell/ShellFixture.h"
#include "platform/qt/MessageBoxReporter.h"
#include "platform/qt/X11Windows.h"

#include <qguiapplication_platform.h>
#include <xcb/xcb.h>

namespace windows_testing {

namespace x11 = trov::qt::x11;

// Lets the window system's events run for the time given.
inline void processEventsFor(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Lets events run until the condition holds (at most ten seconds), then a
// while more, so that what the window manager does late has happened too.
inline bool settle(const std::function<bool()>& condition) {
    QElapsedTimer t;
    t.start();
    while (!condition() && t.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    processEventsFor(400);
    return condition();
}

using shell_fixture::click;

// The display's top-level windows from bottom to top, of this program only.
inline std::vector<x11::WindowId> ownStacking() {
    std::vector<x11::WindowId> own;
    for (const x11::WindowId id : x11::clientWindows(true))
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->internalWinId() && static_cast<x11::WindowId>(w->internalWinId()) == id)
                own.push_back(id);
    return own;
}

inline x11::WindowId idOf(const QWidget* w) { return static_cast<x11::WindowId>(w->winId()); }

// Where the window manager put the window with its frame (title bar and
// borders), in screen pixels; empty when the window is gone.
inline QRect frameGeometry(x11::WindowId window) {
    xcb_connection_t* c = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_get_geometry_reply_t* size = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    xcb_translate_coordinates_reply_t* at =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, root, 0, 0), nullptr);
    const char name[] = "_NET_FRAME_EXTENTS";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
    xcb_get_property_reply_t* extents =
        atom ? xcb_get_property_reply(c, xcb_get_property(c, 0, window, atom->atom, XCB_ATOM_CARDINAL, 0, 4), nullptr)
             : nullptr;
    QRect out;
    if (size && at) {
        out = QRect(at->dst_x, at->dst_y, size->width, size->height);
        if (extents && xcb_get_property_value_length(extents) == 16) {
            const auto* e = static_cast<const std::uint32_t*>(xcb_get_property_value(extents));  // left, right, top, bottom
            out.adjust(-static_cast<int>(e[0]), -static_cast<int>(e[2]), static_cast<int>(e[1]), static_cast<int>(e[3]));
        }
    }
    for (void* reply : {static_cast<void*>(size), static_cast<void*>(at), static_cast<void*>(atom),
                        static_cast<void*>(extents)})
        std::free(reply);
    return out;
}

// A request about the window to the window manager, as its title bar's buttons send it.
inline void tellWindowManager(x11::WindowId window, const std::string& name, std::uint32_t first,
                              std::uint32_t second = 0) {
    xcb_connection_t* c = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr);
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom ? atom->atom : 0;
    event.data.data32[0] = first;
    event.data.data32[1] = second;
    std::free(atom);
    xcb_send_event(c, 0, xcb_setup_roots_iterator(xcb_get_setup(c)).data->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
}

// Minimises the window (IconicState), as its title bar's button does.
inline void minimise(x11::WindowId window) { tellWindowManager(window, "WM_CHANGE_STATE", 3); }

// Closes the window, as its title bar's button does (the request comes from the manager's own frame).
inline void closeWindow(x11::WindowId window) { tellWindowManager(window, "_NET_CLOSE_WINDOW", XCB_CURRENT_TIME, 2); }

// The started shell with the desktop's own message boxes in place of the
// recording reporter; the boxes are answered through the modal driver.
class ShellOnDisplay : public shell_fixture::StartedShell {
protected:
    void SetUp() override {
        StartedShell::SetUp();
        ASSERT_TRUE(x11::available()) << "the tests need an X11 display";
        ASSERT_TRUE(runs(start()));
        frame = app->mainFrame();
        CSplashWnd::hideIfShown();
        previous_ = trov::setReporter(&boxes_);
        ASSERT_TRUE(settle([this] { return QApplication::activeWindow() == frame; }));
    }
    void TearDown() override {
        trov::setReporter(previous_);
        StartedShell::TearDown();
    }
    // The next message box is answered with the button.
    void answer(QMessageBox::StandardButton button) {
        modals.then([button](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_TRUE(box) << w->metaObject()->className();
            ASSERT_TRUE(box->button(button)) << box->text().toStdString();
            box->button(button)->click();
        });
    }
    QMdiArea* area() const { return frame->mdiArea(); }
    QMdiSubWindow* topSubWindow() const {
        const QList<QMdiSubWindow*> order = area()->subWindowList(QMdiArea::StackingOrder);
        return order.isEmpty() ? nullptr : order.back();
    }
    // The document window is active in the frame, on top of the others, and the
    // frame is the window the window manager has made active.
    ::testing::AssertionResult inFront(QMdiSubWindow* window) const {
        if (area()->activeSubWindow() != window)
            return ::testing::AssertionFailure()
                   << "active: " << (area()->activeSubWindow() ? area()->activeSubWindow()->windowTitle().toStdString()
                                                               : std::string("none"));
        if (topSubWindow() != window)
            return ::testing::AssertionFailure() << "on top: " << topSubWindow()->windowTitle().toStdString();
        return ::testing::AssertionSuccess();
    }

    CMainFrame* frame = nullptr;

private:
    trov::qt::MessageBoxReporter boxes_;
    trov::Reporter* previous_ = nullptr;
};

}  // namespace windows_testing
