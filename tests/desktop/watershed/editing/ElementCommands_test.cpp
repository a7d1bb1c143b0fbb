// The element commands the watershed window carries out itself, on a small
// watershed: the watershed's direction through the compass, and the map's
// real context menu reaching a command of the element under the cursor. The
// commands' own logic is tested on the element editor (ElementEditorTopic).

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include "tests/desktop/watershed/ElementTestSupport.h"
#include "desktop/map/editors/CCompass.h"
#include "desktop/watershed/editing/WatershedEditController.h"
#include "desktop/watershed/elements/ElementCommands.h"

namespace {

using namespace element_testing;
using Handler = qt_testing::ModalDriver::Handler;

// Drives the view's command handler with real Qt mouse and key events and answers the dialogs that
// come up. SetUp lays out three linked elements, and run queues one handler for each expected
// dialog before it calls onElementCommand, because that call comes back only after its dialogs
// have closed. The second test leaves run aside and goes the whole way from the hover through the
// popup menu to the channel's width, so it queues its menu keys and its dialog answer before the
// menu opens.
void sendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::NoButton) {
    QMouseEvent event(type, QPointF(at), QPointF(w->mapToGlobal(at)), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

void click(QWidget* w, QPoint at) {
    sendMouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton);
    sendMouse(w, QEvent::MouseButtonRelease, at, Qt::LeftButton);
}

class ElementCommands : public ElementFixture {
protected:
    void SetUp() override {
        ElementFixture::SetUp();
        // The keep-length option decides without a question.
        gConfiguration->setOptionFlag(0, false);
        // The rows form a chain: I1 names C2 and C1 names I1, each listed after the element it
        // refers to.
        view = openLaidOut(writeNetwork(
            "commands", {"C2 (H2, 0, 0,   0, 0, 0,   0, 0, 0)", "I1 (0, 0, 0,   C2, 0, 0,   0, 0, 0)",
                         "C1 (H1, 0, 0,   0, 0, 0,   0, 0, I1)"},
            samplePivot()));
        // A fatal failure in SetUp keeps the test body from running, so the tests can use view
        // without a null check.
        ASSERT_TRUE(view);
    }
    MapObject* object(const char* name) { return view->findObjectByName(name); }
    // Runs the command with the dialogs answered by the handlers in turn.
    void run(int id, std::vector<Handler> handlers, MapObject* hovered = nullptr, QPoint at = {}) {
        qt_testing::ModalDriver driver;
        for (auto& h : handlers) driver.then(std::move(h));
        EXPECT_TRUE(view->onElementCommand(id, hovered, at));
        // The handlers must match the dialogs exactly: unexpected() catches one too many, idle() a
        // handler still waiting for its dialog.
        EXPECT_EQ(driver.unexpected(), 0);
        EXPECT_TRUE(driver.idle());
    }

    CWaterView* view = nullptr;
};

TEST_F(ElementCommands, SetDirectionTakesTheCompassDirectionAndMarksTheWatershedChanged) {
    docOf(view).setModifiedFlag(false);
    const auto clickAt = [](QPoint offset) {
        // The offset is captured by value, as the handler runs long after clickAt has returned.
        return [offset](QWidget* w) {
            auto* compass = qobject_cast<CCompass*>(w);
            ASSERT_TRUE(compass);
            // Widget y grows downward, so (20, 0) from the centre points east, 90 degrees, and (0,
            // -20) points north, 0 degrees.
            click(compass, compass->centre() + offset);
            compass->setButton()->click();
        };
    };
    run(element_cmd::SetDirection, {qt_testing::ModalDriver::reject});
    EXPECT_FALSE(docOf(view).isModified()) << "Cancel changes nothing";
    run(element_cmd::SetDirection, {clickAt(QPoint(20, 0))});
    EXPECT_NEAR(view->getProject()->orientation(), 90.0f, 0.5f);
    EXPECT_TRUE(docOf(view).isModified()) << "the direction is saved with the watershed";
    // Cancelled again with 90 set: the first Cancel alone could not tell a kept direction from one
    // reset to its start value.
    run(element_cmd::SetDirection, {qt_testing::ModalDriver::reject});
    EXPECT_NEAR(view->getProject()->orientation(), 90.0f, 0.5f);
    run(element_cmd::SetDirection, {clickAt(QPoint(0, -20))});
    EXPECT_NEAR(view->getProject()->orientation(), 0.0f, 0.5f);
}

TEST_F(ElementCommands, TheContextMenuOfAChannelReachesItsCommands) {
    WatershedEditController* controller = WatershedEditController::of(*view);
    ASSERT_TRUE(controller);
    MapObject* c1 = object("C1");
    view->setSelectedObject(c1);
    // The device points read below come from painting, so the map is painted before the middle of
    // C1 is worked out.
    view->mapWidget()->repaint();
    QCoreApplication::processEvents();
    const QPoint over = (c1->getFirstDevicePoint() + c1->getSecondDevicePoint()) / 2;
    sendMouse(view->mapWidget(), QEvent::MouseMove, over);
    QCoreApplication::processEvents();
    ASSERT_TRUE(controller->hoverChannel());
    // The menu's "Change Width" runs the command; its dialog is answered.
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        for (QAction* a : menu->actions())
            if (a->text() == "Change Width") menu->setActiveAction(a);
        // Return triggers the action made active above; without an active action it would choose
        // nothing.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(menu, &press);
    });
    // The driver has to exist before contextMenu, which blocks while the menu and then the width
    // dialog are open.
    qt_testing::ModalDriver driver;
    driver.then(typeLength("3.25"));
    controller->contextMenu(view->mapWidget()->mapToGlobal(over));
    EXPECT_EQ(driver.handled(), 1);
    EXPECT_NEAR(c1->getChannel()->width(), 3.25f, 0.001f);
}

}  // namespace
