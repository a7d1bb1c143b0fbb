/*
 * Reads window lists, titles and the active window from properties held by the X server, and asks
 * the window manager to bring a window forward. Everything runs over Qt's own connection; without
 * one the calls return empty results or false. Reads wait for the server's reply, while messages
 * to the manager are only sent, so true from showNormalInFront means asked, not done.
 */
#include "platform/qt/X11Windows.h"

#include <QGuiApplication>
#include <qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace trov::qt::x11 {

namespace {

// Messages to the window manager come from a pager, the source it always honours
// (an application's own request may be refused as focus stealing).
constexpr std::uint32_t kSourcePager = 2;
constexpr std::uint32_t kStateRemove = 0;

// xcb allocates replies with malloc, so they must go through free, not delete.
struct FreeReply {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

// Null when Qt runs on another platform than X11. The connection belongs to Qt and must not be
// closed here.
xcb_connection_t* connection() {
    auto* app = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return app ? app->connection() : nullptr;
}

xcb_window_t rootWindow(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    // The 0 makes the server create a name it does not know yet. Each call waits for a round trip.
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The whole value of a property of the type, or nothing when it is not set.
Reply<xcb_get_property_reply_t> property(xcb_connection_t* c, xcb_window_t window, const char* name, xcb_atom_t type) {
    // The length counts units of four bytes, hence the division by 4.
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, atom(c, name), type, 0, UINT32_MAX / 4), nullptr));
    // An unset property comes back with type none, and one of another type with its real type but
    // no value.
    if (!reply || reply->type != type) return nullptr;
    return reply;
}

std::vector<WindowId> windowList(xcb_connection_t* c, xcb_window_t window, const char* name) {
    const auto reply = property(c, window, name, XCB_ATOM_WINDOW);
    if (!reply) return {};
    const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
    // The value's length is in bytes: 12 bytes are three windows.
    const auto count = static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) / sizeof(xcb_window_t);
    return std::vector<WindowId>(ids, ids + count);
}

// A client message to the window manager about the window.
void tellManager(xcb_connection_t* c, WindowId window, const char* message, std::uint32_t d0, std::uint32_t d1,
                 std::uint32_t d2) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom(c, message);
    event.data.data32[0] = d0;
    event.data.data32[1] = d1;
    event.data.data32[2] = d2;
    // A state message carries its source in this slot. An activation carries it in the first, so
    // showNormalInFront passes it as d0 too.
    event.data.data32[3] = kSourcePager;
    // Sent to the root window with these masks, the event reaches the window manager; event.window
    // names the window meant.
    xcb_send_event(c, 0, rootWindow(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
}

}  // namespace

bool available() { return connection() != nullptr; }

std::vector<WindowId> clientWindows(bool stackingOrder) {
    xcb_connection_t* c = connection();
    if (!c) return {};
    return windowList(c, rootWindow(c), stackingOrder ? "_NET_CLIENT_LIST_STACKING" : "_NET_CLIENT_LIST");
}

QString windowTitle(WindowId window) {
    xcb_connection_t* c = connection();
    if (!c) return {};
    auto reply = property(c, window, "_NET_WM_NAME", atom(c, "UTF8_STRING"));
    // A UTF-8 title that is set but empty still counts, and WM_NAME is then not read.
    const bool utf8 = reply != nullptr;
    if (!reply) reply = property(c, window, "WM_NAME", XCB_ATOM_STRING);
    if (!reply) return {};
    const auto* text = static_cast<const char*>(xcb_get_property_value(reply.get()));
    // The text has no closing zero, so its length goes along.
    const int length = xcb_get_property_value_length(reply.get());
    return utf8 ? QString::fromUtf8(text, length) : QString::fromLatin1(text, length);
}

std::optional<WindowId> activeWindow() {
    xcb_connection_t* c = connection();
    if (!c) return std::nullopt;
    const std::vector<WindowId> active = windowList(c, rootWindow(c), "_NET_ACTIVE_WINDOW");
    // The property can be set and yet hold no window, when nothing is active.
    if (active.empty() || active.front() == XCB_WINDOW_NONE) return std::nullopt;
    return active.front();
}

std::optional<WindowId> findWindowByTitle(const QString& title) {
    // The match is exact, and the first window in the list wins where titles repeat.
    for (const WindowId window : clientWindows())
        if (windowTitle(window) == title) return window;
    return std::nullopt;
}

bool showNormalInFront(WindowId window) {
    xcb_connection_t* c = connection();
    if (!c) return false;
    // One message can name two states, so both directions are undone together.
    tellManager(c, window, "_NET_WM_STATE", kStateRemove, atom(c, "_NET_WM_STATE_MAXIMIZED_VERT"),
                atom(c, "_NET_WM_STATE_MAXIMIZED_HORZ"));
    // Activating a minimised window restores it as well.
    tellManager(c, window, "_NET_ACTIVE_WINDOW", kSourcePager, XCB_CURRENT_TIME, XCB_WINDOW_NONE);
    // xcb buffers requests, so the last message could otherwise wait unsent.
    xcb_flush(c);
    return true;
}

bool showNormalInFront(const QString& title) {
    const std::optional<WindowId> window = findWindowByTitle(title);
    return window && showNormalInFront(*window);
}

}  // namespace trov::qt::x11
