#pragma once
// Route tests of a document window in the running program: the program started
// on a copy of the sample installation, and each command reached where a user
// reaches it in the main frame (the menu bar by its caption path, a toolbar
// button by its tip, a key typed in the frame), with what it did. After each
// row the windows it opened are closed and the tested window is active again.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include <string>
#include <vector>

#include "desktop/shell/ShellFixture.h"
#include "platform/qt/DesktopOpener.h"
#include "platform/qt/MdiChildFrame.h"
#include "tests/platform/qt/RouteTable.h"

namespace shell_routes {

using namespace shell_fixture;
using route_table::Arm;
using route_table::both;
using route_table::changes;
using route_table::Check;
using route_table::holds;
using route_table::Route;

class ShellRoutes : public StartedShell {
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

    // ---- where a user reaches a command ----
    // The entry at the end of the caption path; a greyed submenu on the way does not open.
    Route::Reach menu(const QStringList& path) {
        return [this, path]() -> std::string {
            for (qsizetype i = 1; i < path.size(); ++i) {
                const QAction* step = entry(path.first(i));
                if (step && !step->isEnabled()) return "greyed";
            }
            return route_table::trigger([this, path] { return entry(path); })();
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
    Route::Reach key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        return [this, k, modifiers]() -> std::string {
            type(k, modifiers);
            return {};
        };
    }

    // ---- what a command does ----
    // A dialog of the class (and, when given, the title) comes up; it is closed with Cancel.
    Arm opens(const char* className, const QString& title = {}) { return route_table::opens(modals, className, title); }
    // A box or question of that caption, or the data-file tree with that prompt.
    Arm says(const std::string& caption) { return route_table::says(rec, caption); }

    // Reaches each command and checks its effect; afterwards the tested window is the
    // active one again, windows the command opened closed, the boxes forgotten.
    void walk(const std::vector<Route>& routes) {
        route_table::walk(routes, [this] { rec.clear(); }, [this] { settle(); });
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

    // A stand-in soil extractor that notes its start; whether it started (waited for a while).
    void installExtractor() {
        const fs::path program = install / "trovdesk" / "pedex";
        testing_support::writeText(program, "#!/bin/sh\necho started > '" + (install / "pedex.log").string() + "'\n");
        fs::permissions(program, fs::perms::owner_all);
    }
    bool started() const {
        for (int i = 0; i < 250 && !fs::exists(install / "pedex.log"); ++i) QThread::msleep(20);
        return fs::exists(install / "pedex.log");
    }

    CMainFrame* frame = nullptr;
    QPointer<QMdiSubWindow> window;  // the tested window
    QList<QMdiSubWindow*> kept;  // windows of the program that stay open between commands
    std::vector<std::string> opened;  // the pages and addresses given to the desktop

private:
    trov::qt::UrlOpener previousOpener_;
};

}  // namespace shell_routes
