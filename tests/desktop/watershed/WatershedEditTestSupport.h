#pragma once
// Mouse tests on the sample watershed's map: events sent to the real map
// widget (moves, clicks, double clicks, right clicks choosing a menu item),
// the menu built under the cursor, and the sample's geometry.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>

#include "tests/desktop/watershed/WatershedWindowTestSupport.h"
#include "desktop/map/objects/MapObject.h"
#include "desktop/watershed/editing/WatershedEditController.h"

namespace watershed_edit_testing {

using namespace watershed_window_testing;

class WatershedEdit : public WatershedWindowTest {
protected:
    CWaterView* openMap() {
        CWaterView* v = open(withoutPivot());
        if (!v) return nullptr;
        edit = WatershedEditController::of(*v);
        map = v->mapWidget();
        map->repaint();  // the objects' hit regions come from their draw
        return v;
    }
    void send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QMouseEvent e(type, QPointF(at), QPointF(map->mapToGlobal(at)), button, held, modifiers);
        QApplication::sendEvent(map, &e);
    }
    void move(QPoint at, Qt::MouseButtons held = Qt::NoButton) { send(QEvent::MouseMove, at, Qt::NoButton, held); }
    void press(QPoint at, Qt::KeyboardModifiers m = Qt::NoModifier) {
        send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, m);
    }
    void release(QPoint at) { send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); }
    void click(QPoint at, Qt::KeyboardModifiers m = Qt::NoModifier) {
        move(at);
        press(at, m);
        release(at);
        map->repaint();
    }
    void doubleClick(QPoint at) {
        click(at);
        send(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        release(at);
    }
    // The right button goes down: selection and what lies under the cursor.
    void rightPress(QPoint at) {
        move(at);
        send(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
    }
    // A right click whose menu, open after the release, gets the item of that text chosen.
    void rightClickChoosing(QPoint at, const QString& text) {
        rightPress(at);
        QTimer::singleShot(0, [text] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_TRUE(menu);
            for (QAction* a : menu->actions())
                if (a->text() == text) menu->setActiveAction(a);
            qt_testing::keyClick(menu, Qt::Key_Return);
        });
        send(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
    }
    static MapObject* named(CWaterView* v, const std::string& name) { return v->findObjectByName(name); }
    // The enabled state of every item with a command in the menu built at the point.
    std::map<int, bool> menuAt(QPoint at) {
        rightPress(at);
        std::map<int, bool> items;
        const std::unique_ptr<QMenu> menu = edit->buildContextMenu();
        if (!menu) return items;
        std::function<void(QMenu&)> walk = [&](QMenu& m) {
            for (QAction* a : m.actions()) {
                if (a->menu()) walk(*a->menu());
                if (a->data().toInt()) items[a->data().toInt()] = a->isEnabled();
            }
        };
        walk(*menu);
        return items;
    }

    // Closes the watershed window; true when it asked whether to save (answered No).
    bool closingAsks(CWaterView* v) {
        bool asked = false;
        qt_testing::ModalDriver driver;
        driver.then([&asked](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            asked = box && box->text() == "Save changes to TROV Watershed project?";
            if (box) box->button(QMessageBox::No)->click();
        });
        frameOf(v)->close();
        QCoreApplication::processEvents();
        return asked;
    }

    WatershedEditController* edit = nullptr;
    QWidget* map = nullptr;
};

// Sample geometry (metres = pixels at zoom 1): C1 the outlet from (310,400)
// up to (310,200), C2 from there right to (522,200), I1 at its top.
inline constexpr QPoint kOnC1(310, 350);
inline constexpr QPoint kOnC2(420, 200);
inline constexpr QPoint kEmpty(900, 800);

}  // namespace watershed_edit_testing
