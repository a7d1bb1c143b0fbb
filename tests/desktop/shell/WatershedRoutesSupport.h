#pragma once
// Route tests of the watershed window in the running program: the sample
// watershed open in the main frame, and each command reached where a user
// reaches it (the menu bar by its caption path, a toolbar button, the map's
// right-click menus, keys and double clicks on the map), with what it did.

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QScrollArea>
#include <QTimer>

#include <functional>
#include <string>

#include "desktop/shell/ShellRoutesSupport.h"
#include "desktop/watershed/window/CWaterView.h"
#include "platform/qt/Document.h"

namespace watershed_routes {

using namespace shell_routes;

class WatershedRoutes : public ShellRoutes {
protected:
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

    // ---- where a user reaches a command on the map ----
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
            QTimer::singleShot(0, [&why, path] { why = route_table::choosePopupPath(path); });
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

    CWaterView* view = nullptr;
};

}  // namespace watershed_routes
