#pragma once
// Route tests of the watershed window in the running program: the sample
// watershed open in the main frame, and each command reached where a user
// reaches it (the menu bar by its caption path, a toolbar button, the map's
// right-click menus, keys and double clicks on the map), with what it did.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include <functional>
#include <string>

#include "desktop/shell/ShellFixture.h"
#include "desktop/watershed/window/CWaterView.h"
#include "platform/qt/DesktopOpener.h"
#include "platform/qt/Document.h"
#include "platform/qt/MdiChildFrame.h"

namespace watershed_routes {

using namespace shell_fixture;

// Checks a command's effect once it was reached: empty when it happened, else what was seen.
using Check = std::function<std::string()>;
// Readies a command's effect (queues the answer to its dialog, notes the state before) and
// returns the check.
using Arm = std::function<Check()>;

struct Route {
    // Reaches the command as a user does; empty when it was reached, else why not.
    using Reach = std::function<std::string()>;
    std::string where;
    Reach reach;
    Arm effect;
};

class WatershedRoutes : public StartedShell {
protected:
    void SetUp() override {
        StartedShell::SetUp();
        ASSERT_TRUE(runs(start()));
        frame = app->mainFrame();
        CSplashWnd::hideIfShown();  // a click on the program would only take the splash away
        previousOpener_ = trov::qt::setUrlOpener([this](const QUrl& url) {
            opened.push_back(url.toString().toStdString());
            return true;
        });
    }
    void TearDown() override {
        trov::qt::setUrlOpener(previousOpener_);
        StartedShell::TearDown();
    }

    // Opens a watershed of the sample's projects folder; its map view, laid out for clicks.
    CWaterView* openWatershed(const std::string& name) {
        trov::qt::Document* doc = app->OpenDocumentFile((install / "data" / "projects" / name).string());
        auto* v = doc ? dynamic_cast<CWaterView*>(doc->firstView()) : nullptr;
        if (!v) return nullptr;
        window = frame->mdiArea()->activeSubWindow();
        window->showMaximized();
        QCoreApplication::processEvents();
        v->mapWidget()->repaint();  // the objects' hit regions come from their draw
        view = v;
        return v;
    }
    QWidget* map() const { return view->mapWidget(); }

    // ---- where a user reaches a command ----
    Route::Reach menu(const QStringList& path) {
        return [this, path]() -> std::string {
            QAction* a = entry(path);
            if (!a) return "not on the menu";
            if (!a->isEnabled()) return "greyed";
            a->trigger();
            return {};
        };
    }
    // A button of a toolbar, by its tip, clicked with the mouse.
    Route::Reach button(const char* bar, const QString& tip) {
        return [this, bar, tip]() -> std::string {
            auto* toolBar = frame->findChild<QToolBar*>(QString::fromLatin1(bar));
            if (!toolBar) return "no toolbar";
            frame->updateCommandStates();
            for (QAction* a : toolBar->actions()) {
                if (a->toolTip() != tip) continue;
                auto* b = qobject_cast<QAbstractButton*>(toolBar->widgetForAction(a));
                if (!b) return "no button";
                if (!b->isEnabled()) return "greyed";
                shell_fixture::click(b);
                return {};
            }
            return "not on the toolbar";
        };
    }
    // The item at the end of a caption path in the menu of a right click at the map point.
    Route::Reach context(QPoint at, const QStringList& path) {
        return context([at] { return at; }, path);
    }
    // The point found when the command is reached, after the commands before it.
    Route::Reach context(std::function<QPoint()> where, const QStringList& path) {
        return [this, where, path]() -> std::string {
            const QPoint at = where();
            std::string why = "no menu";
            mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
            mouse(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
            QTimer::singleShot(0, [&why, path] { why = choose(path); });
            mouse(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
            return why;
        };
    }
    Route::Reach doubleClick(QPoint at) {
        return [this, at]() -> std::string {
            click(at);
            mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
            mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
            return {};
        };
    }
    Route::Reach key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        return [this, k, modifiers]() -> std::string {
            type(k, modifiers);
            return {};
        };
    }

    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton b, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(at), QPointF(map()->mapToGlobal(at)), b, held, Qt::NoModifier);
        QApplication::sendEvent(map(), &e);
    }
    void click(QPoint at) {
        mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        map()->repaint();
    }

    // ---- what a command does ----
    // A dialog of the class (and, when given, the title) comes up; it is closed with Cancel.
    Arm opens(const char* className, const QString& title = {}) {
        return [this, className, title]() -> Check {
            auto seen = std::make_shared<std::string>("nothing");
            modals.then([seen](QWidget* w) {
                *seen = std::string(w->metaObject()->className()) + " \"" + w->windowTitle().toStdString() + "\"";
                qt_testing::ModalDriver::reject(w);
            });
            const std::string wanted = std::string(className) + (title.isEmpty() ? "" : " \"" + title.toStdString() + "\"");
            return [seen, wanted]() -> std::string {
                if (seen->rfind(wanted, 0) == 0) return {};
                return "came up: " + *seen + "; wanted " + wanted;
            };
        };
    }
    // A box or question of that caption, or the data-file tree with that prompt.
    Arm says(const std::string& caption) {
        return [this, caption]() -> Check {
            return [this, caption]() -> std::string {
                for (const auto& e : rec.entries())
                    if (e.caption == caption) return {};
                std::string seen;
                for (const auto& e : rec.entries()) seen += " [" + e.caption + ": " + e.text + "]";
                return "no \"" + caption + "\";" + seen;
            };
        };
    }
    // The value read before differs from the value after.
    template <class Read>
    Arm changes(Read read) {
        return [read]() -> Check {
            const auto before = read();
            return [read, before]() -> std::string {
                if (read() != before) return {};
                return "nothing changed";
            };
        };
    }
    // The condition holds afterwards.
    static Arm holds(std::function<bool()> condition, std::string what) {
        return [condition, what]() -> Check {
            return [condition, what]() -> std::string { return condition() ? std::string() : what; };
        };
    }
    static Arm both(Arm a, Arm b) {
        return [a, b]() -> Check {
            Check ca = a(), cb = b();
            return [ca, cb] {
                const std::string first = ca();
                return first.empty() ? cb() : first;
            };
        };
    }

    // Reaches each command and checks its effect; afterwards the watershed window is the
    // active one again, windows the command opened closed, the boxes forgotten.
    void walk(const std::vector<Route>& routes) {
        for (const Route& r : routes) {
            SCOPED_TRACE(r.where);
            rec.clear();
            const Check check = r.effect();
            const std::string why = r.reach();
            QCoreApplication::processEvents();
            EXPECT_EQ(why, "") << r.where;
            if (why.empty()) {
                EXPECT_EQ(check(), "") << r.where;
            }
            settle();
        }
    }
    void settle() {
        for (QMdiSubWindow* w : frame->mdiArea()->subWindowList()) {
            auto* f = dynamic_cast<trov::qt::MdiChildFrame*>(w);
            if (f && w != window && !kept.contains(w)) f->closeWithoutAsking();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (window) frame->mdiArea()->setActiveSubWindow(window);
        if (modals.idle()) return;
        ADD_FAILURE() << "a dialog that was waited for did not come up";
        // The answer waiting for it goes to a dialog of its own, not to the next command's.
        QDialog drain(frame);
        QTimer::singleShot(2000, &drain, &QDialog::reject);
        drain.exec();
    }

    CMainFrame* frame = nullptr;
    CWaterView* view = nullptr;
    QPointer<QMdiSubWindow> window;
    QList<QMdiSubWindow*> kept;  // windows of the program that stay open between commands
    std::vector<std::string> opened;  // the pages and addresses given to the desktop

private:
    // In the open popup menu, the path chosen by keys; what went wrong, if anything.
    static std::string choose(const QStringList& path) {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return "no menu";
        for (qsizetype i = 0; i < path.size(); ++i) {
            QAction* item = nullptr;
            for (QAction* a : menu->actions())
                if (a->text() == path[i]) item = a;
            const auto close = [&](std::string why) {
                while (QWidget* open = QApplication::activePopupWidget()) open->close();
                return why;
            };
            if (!item) return close("no item \"" + path[i].toStdString() + "\"");
            if (!item->isEnabled()) return close("greyed");
            menu->setActiveAction(item);
            if (i + 1 == path.size()) {
                qt_testing::keyClick(menu, Qt::Key_Return);
                return {};
            }
            qt_testing::keyClick(menu, Qt::Key_Right);
            menu = item->menu();
            if (!menu || QApplication::activePopupWidget() != menu) return close("the submenu did not open");
        }
        return "empty path";
    }
    trov::qt::UrlOpener previousOpener_;
};

}  // namespace watershed_routes
