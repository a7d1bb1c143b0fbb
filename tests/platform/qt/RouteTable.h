#pragma once
// Route tables: each row a command reached where a user reaches it (a menu by
// its caption path, a button by its caption or tip, a key, a click) and the
// effect it must have (a dialog, a box, a mode, a value changed). What a window
// needs of its own (where its menus are, what is closed after each row) its
// fixture adds around these. The rows, the walk and the effects that need no
// window are in support/RouteWalk.h; here how a window's commands are reached.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/QtTestSupport.h"
#include "support/RouteWalk.h"
#include "tests/platform/qt/KeyHook.h"

namespace route_table {

// "&File|Print Pre&view" as the captions of its steps.
inline QStringList path(const char* p) { return QString::fromLatin1(p).split(QLatin1Char('|')); }

// ---- effects ----

// A dialog of the class (and, when given, the title) comes up; `close` answers it
// (Cancel unless told).
inline Arm opens(qt_testing::ModalDriver& modals, const char* className, const QString& title = {},
                 qt_testing::ModalDriver::Handler close = qt_testing::ModalDriver::reject) {
    return [&modals, className, title, close]() -> Check {
        auto seen = std::make_shared<std::string>("nothing");
        modals.then([seen, close](QWidget* w) {
            *seen = std::string(w->metaObject()->className()) + " \"" + w->windowTitle().toStdString() + "\"";
            close(w);
        });
        // The class whole (not one whose name begins with it), the title whole when given.
        const std::string shown =
            std::string(className) + (title.isEmpty() ? "" : " \"" + title.toStdString() + "\"");
        const std::string wanted =
            std::string(className) + " \"" + (title.isEmpty() ? "" : title.toStdString() + "\"");
        return [seen, wanted, shown]() -> std::string {
            if (seen->rfind(wanted, 0) == 0) return {};
            return "came up: " + *seen + "; wanted " + shown;
        };
    };
}
// A window of the class that stays open beside the one it came from shows; it is closed.
inline Arm shows(const char* className) {
    return [className]() -> Check {
        return [className]() -> std::string {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (!w->isVisible() || !w->inherits(className)) continue;
                w->close();
                return {};
            }
            return std::string("no ") + className + " window";
        };
    };
}

// ---- reaching a command ----

// A mouse event as the mouse gives it, at the point of the widget.
inline void mouseEvent(QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::LeftButton) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &e);
}

// A click as the mouse gives it, in the middle of the widget.
inline void mouseClick(QWidget* widget) {
    const QPointF at = QRectF(widget->rect()).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) mouseEvent(widget, type, at);
}

// Triggers the action found when the command is reached, as an open menu does: only an enabled one.
inline Route::Reach trigger(std::function<QAction*()> find) {
    return [find]() -> std::string {
        QAction* a = find();
        if (!a) return "not on the menu";
        if (!a->isEnabled()) return "greyed";
        a->trigger();
        return {};
    };
}
// Clicks the button of the window with that caption (or, failing that, tip), as the mouse does.
inline Route::Reach press(QWidget* window, const QString& caption) {
    return [window, caption]() -> std::string {
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
            if (b->text() != caption && b->toolTip() != caption) continue;
            if (!b->isVisible()) return "hidden";
            if (!b->isEnabled()) return "greyed";
            mouseClick(b);
            return {};
        }
        return "no button \"" + caption.toStdString() + "\"";
    };
}

// Clicks the shown button of the window with that caption (its "&" left out; the second of
// two for which 1), as its click signal does.
inline Route::Reach pressShown(QWidget* window, const QString& caption, int which = 0) {
    return [window, caption, which]() -> std::string {
        int seen = 0;
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
            if (b->text().remove(QLatin1Char('&')) != caption || !b->isVisible()) continue;
            if (seen++ != which) continue;
            if (!b->isEnabled()) return "greyed";
            b->click();
            return {};
        }
        return "no button \"" + caption.toStdString() + "\"";
    };
}

// A key typed with the window active, the window system's way: its shortcuts (F1) are tried
// as they are for a real key.
inline void typeKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QApplication::setActiveWindow(window);
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        qt_handleKeyEvent(window->windowHandle(), type, key, modifiers, QString(), false, 1);
    QCoreApplication::processEvents();
}

// ---- the pointer, the window system's way ----

// A pointer event at the point of the widget, given to its window as the window system gives
// it: the widget under the pointer gets its Enter and Leave, an open popup takes the event.
inline void pointer(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::NoButton) {
    static int timestamp = 0;
    // Far enough apart that two clicks are never taken for a double click.
    timestamp += type == QEvent::MouseButtonRelease ? 1000 : 10;
    QWindow* window = widget->window()->windowHandle();
    const QPointF global = widget->mapToGlobal(QPointF(at));
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    qt_handleMouseEvent(window, window->mapFromGlobal(global), global, held, button, type, Qt::NoModifier,
                        timestamp);
    QCoreApplication::processEvents();
}
inline void pointTo(QWidget* widget, QPoint at) { pointer(widget, QEvent::MouseMove, at); }

// ---- popup menus ----

// In the open popup menu, each step of the path found and picked (told whether it is the last
// step); what went wrong, if anything.
using PickItem = std::function<void(QMenu& menu, QAction& item, bool last)>;
inline std::string followPopupPath(const QStringList& path, const PickItem& pick) {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return "no menu";
    const auto close = [](std::string why) {
        while (QWidget* open = QApplication::activePopupWidget()) open->close();
        return why;
    };
    for (qsizetype i = 0; i < path.size(); ++i) {
        QAction* item = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == path[i]) item = a;
        if (!item) return close("no item \"" + path[i].toStdString() + "\"");
        if (!item->isEnabled()) return close("greyed");
        const bool last = i + 1 == path.size();
        pick(*menu, *item, last);
        if (last) return {};
        menu = item->menu();
        if (!menu || QApplication::activePopupWidget() != menu) return close("the submenu did not open");
    }
    return "empty path";
}

// The path chosen by keys as a user does.
inline std::string choosePopupPath(const QStringList& path) {
    return followPopupPath(path, [](QMenu& menu, QAction& item, bool last) {
        menu.setActiveAction(&item);
        qt_testing::keyClick(&menu, last ? Qt::Key_Return : Qt::Key_Right);
    });
}

// The path chosen with the pointer as a user does: it moves in at the menu's edge, down onto
// the item, and clicks it.
inline std::string pointPopupPath(const QStringList& path) {
    return followPopupPath(path, [](QMenu& menu, QAction& item, bool) {
        const QPoint centre = menu.actionGeometry(&item).center();
        for (const QPoint at : {QPoint(1, 1), QPoint(centre.x(), 1), centre}) pointTo(&menu, at);
        pointer(&menu, QEvent::MouseButtonPress, centre, Qt::LeftButton);
        pointer(&menu, QEvent::MouseButtonRelease, centre, Qt::LeftButton);
    });
}

// A context menu that `open` brings up and the path `choose` takes in it; what went wrong, if
// anything. The menu may run at once (exec) or be left open (popup).
inline std::string inContextMenu(const std::function<void()>& open, const std::function<std::string()>& choose) {
    auto chosen = std::make_shared<std::string>("no menu");
    auto done = std::make_shared<bool>(false);
    const auto once = [chosen, done, choose] {
        if (*done || !QApplication::activePopupWidget()) return;
        *done = true;
        *chosen = choose();
    };
    QTimer::singleShot(0, once);
    open();
    once();
    return *chosen;
}

// A right click's menu at the point of the widget, and the caption path chosen in it by keys.
inline std::string chooseInContextMenu(QWidget* widget, QPoint at, const QStringList& path) {
    return inContextMenu(
        [widget, at] {
            QContextMenuEvent e(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
            QApplication::sendEvent(widget, &e);
        },
        [path] { return choosePopupPath(path); });
}

// The pointer moved to the point of the widget, a right click there and the caption path
// chosen with the pointer in the menu it opens.
inline std::string pointInContextMenu(QWidget* widget, QPoint at, const QStringList& path) {
    // It comes from beside the point: a move to where the pointer already is goes nowhere.
    pointTo(widget, at - QPoint(1, 0));
    pointTo(widget, at);
    const std::string why = inContextMenu([widget, at] { pointer(widget, QEvent::MouseButtonPress, at, Qt::RightButton); },
                                          [path] { return pointPopupPath(path); });
    if (!QApplication::activePopupWidget()) pointer(widget, QEvent::MouseButtonRelease, at, Qt::RightButton);
    return why;
}

// Reaches each command and checks its effect, the events of the command handled first;
// `settle` runs after each row (closing what it opened, putting the window back).
inline void walk(const std::vector<Route>& routes, const std::function<void()>& before,
                 const std::function<void()>& settle) {
    walk(routes, before, [] { QCoreApplication::processEvents(); }, settle);
}

}  // namespace route_table
