// The element commands of the watershed map on a small watershed: the size
// commands through the length dialog and its limits, the undo of a channel
// length, the hillslope display modes and outline corners, the watershed's
// direction, the channel editor and the impoundment record, some of them
// through the map's real context menu.

#include <gtest/gtest.h>

#include <QLabel>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <functional>

#include "tests/desktop/watershed/ElementTestSupport.h"
#include "desktop/common/CSectLenDlg.h"
#include "desktop/map/editors/CChanEditor.h"
#include "desktop/map/objects/CChannelObject.h"
#include "desktop/map/editors/CCompass.h"
#include "desktop/map/editors/CImpoundDlg.h"
#include "desktop/map/objects/HillslopeObject.h"
#include "desktop/watershed/editing/WatershedEditController.h"
#include "desktop/watershed/elements/ElementCommands.h"
#include "engine/projects/watershed/CenterPivot.h"

namespace {

using namespace element_testing;
using Handler = qt_testing::ModalDriver::Handler;

void sendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::NoButton) {
    QMouseEvent event(type, QPointF(at), QPointF(w->mapToGlobal(at)), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

void click(QWidget* w, QPoint at) {
    sendMouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton);
    sendMouse(w, QEvent::MouseButtonRelease, at, Qt::LeftButton);
}

// Types the length into the length dialog and presses OK.
Handler typeLength(const QString& text, QString* title = nullptr, QString* shown = nullptr, QString* field = nullptr) {
    return [=](QWidget* w) {
        auto* dialog = qobject_cast<CSectLenDlg*>(w);
        ASSERT_TRUE(dialog) << w->metaObject()->className();
        if (title) *title = dialog->windowTitle();
        if (shown) *shown = dialog->lengthEdit()->text();
        if (field)
            for (QLabel* label : dialog->findChildren<QLabel*>())
                if (label->buddy() == dialog->lengthEdit()) *field = label->text();
        dialog->lengthEdit()->setText(text);
        dialog->accept();
        if (dialog->isVisible()) dialog->reject();  // refused: the test reads the box
    };
}

class ElementCommands : public ElementFixture {
protected:
    void SetUp() override {
        ElementFixture::SetUp();
        // The keep-length option decides without a question.
        gConfiguration->setOptionFlag(0, false);
        view = openLaidOut(writeNetwork(
            "commands", {"C2 (H2, 0, 0,   0, 0, 0,   0, 0, 0)", "I1 (0, 0, 0,   C2, 0, 0,   0, 0, 0)",
                         "C1 (H1, 0, 0,   0, 0, 0,   0, 0, I1)"},
            samplePivot()));
        ASSERT_TRUE(view);
    }
    MapObject* object(const char* name) { return view->findObjectByName(name); }
    MapObject* pivot() {
        for (const auto& o : view->objects())
            if (o->getTypeCode() == 'p') return o.get();
        return nullptr;
    }
    // Runs the command with the dialogs answered by the handlers in turn.
    void run(int id, std::vector<Handler> handlers, MapObject* hovered = nullptr, QPoint at = {}) {
        qt_testing::ModalDriver driver;
        for (auto& h : handlers) driver.then(std::move(h));
        EXPECT_TRUE(view->onElementCommand(id, hovered, at));
        EXPECT_EQ(driver.unexpected(), 0);
        EXPECT_TRUE(driver.idle());
    }

    CWaterView* view = nullptr;
};

TEST_F(ElementCommands, TheSizeCommandsTakeALengthWithinTheirLimits) {
    struct SizeCase {
        int id;
        const char* element;
        const char* title;
        const char* caption;
        const char* tooLong;
        const char* limitText;
        std::function<float(MapObject&)> value;
    };
    const SizeCase cases[] = {
        {element_cmd::HillslopeWidth, "H1", "Change Hillslope Width", "", "10000.5",
         "The width is limited to 10000.00 m (32808.40 ft)", [](MapObject& o) { return o.getHillslope()->base(); }},
        {element_cmd::HillslopeLength, "H1", "Change Hillslope Length", "Hilllength limited to 10000m", "10001",
         "The length is limited to 10000.00 m (32808.40 ft)", [](MapObject& o) { return o.getHillslope()->height(); }},
        {element_cmd::ChannelWidth, "C1", "Change Channel Width", "", "10001",
         "The width is limited to 10000.00 m (32808.40 ft)", [](MapObject& o) { return o.getChannel()->width(); }},
        {element_cmd::ChannelLength, "C1", "Change Channel Length", "Channel length limited to 10000m", "10001",
         "The length is limited to 10000.00 m (32808.40 ft)", [](MapObject& o) { return o.getChannel()->length(); }},
        {element_cmd::PivotSize, nullptr, "Change Pivot Radius", "Pivot radius limited to 1000m", "1000.5",
         "The radius is limited to 1000.00 m (3280.84 ft)", [](MapObject& o) { return o.getPivot()->radius(); }},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.title);
        MapObject* o = c.element ? object(c.element) : pivot();
        ASSERT_TRUE(o);
        view->setSelectedObject(o);
        MapObject* hovered = c.element ? nullptr : o;
        const float before = c.value(*o);
        reporter.clear();
        docOf(view).setModifiedFlag(false);

        // 0 is refused as not above 0 under the command's caption (the dialog's title when it has none),
        // a length above the limit too; nothing changes.
        const std::string caption = *c.caption ? c.caption : c.title;
        QString title, shown, field;
        run(c.id, {typeLength("0", &title, &shown, &field)}, hovered);
        EXPECT_EQ(title.toStdString(), c.title);
        // The field and its limit speak of what the dialog asks for.
        const std::string what = field.toLower().toStdString();
        EXPECT_NE(std::string(c.limitText).find(" " + what + " "), std::string::npos) << what;
        EXPECT_NEAR(shown.toFloat(), before, 0.01);
        ASSERT_EQ(reporter.entries().size(), 1u);
        EXPECT_EQ(reporter.entries()[0].caption, caption);
        EXPECT_EQ(reporter.entries()[0].text, "The " + what + " must be greater than 0.");
        reporter.clear();
        run(c.id, {typeLength(c.tooLong)}, hovered);
        EXPECT_EQ(reporter.entries().size(), 1u);
        EXPECT_FLOAT_EQ(c.value(*o), before);
        EXPECT_FALSE(docOf(view).isModified());

        reporter.clear();
        reporter.answerYesNo(true);  // the channel length asks to keep it
        run(c.id, {typeLength("77.5")}, hovered);
        EXPECT_NEAR(c.value(*o), 77.5f, 0.01f);
        EXPECT_TRUE(docOf(view).isModified());
    }
    // Without the element of its kind a command does nothing.
    view->setSelectedObject(object("C1"));
    run(element_cmd::HillslopeWidth, {});
    run(element_cmd::PivotSize, {});
}

TEST_F(ElementCommands, NoToKeepSettingRestoresTheChannelLengthAndUndoWorksOnce) {
    MapObject* c1 = object("C1");
    view->setSelectedObject(c1);
    const float before = c1->getChannel()->length();
    const QPoint tail = c1->getTailPoint();
    reporter.answerYesNo(false);
    run(element_cmd::ChannelLength, {typeLength("300")});
    ASSERT_EQ(reporter.entries().size(), 1u);
    EXPECT_EQ(reporter.entries()[0].caption, "Keep Setting?");
    EXPECT_EQ(reporter.entries()[0].text, "Do you want to use this new channel length\n and watershed configuration?");
    EXPECT_NEAR(c1->getChannel()->length(), before, 0.01f);
    EXPECT_EQ(c1->getTailPoint(), tail);
    EXPECT_EQ(view->savedChannelLength(), 0.0f);

    reporter.answerYesNo(true);
    run(element_cmd::ChannelLength, {typeLength("300")});
    EXPECT_NEAR(c1->getChannel()->length(), 300.0f, 0.01f);
    // What hangs at the tail moved with it.
    EXPECT_EQ(object("I1")->getHeadPoint(), c1->getTailPoint());
    // Edit > Undo of the main menu, through the document.
    EXPECT_TRUE(docOf(view).onCommand(element_cmd::Undo));
    EXPECT_NEAR(c1->getChannel()->length(), before, 0.01f);
    EXPECT_EQ(object("I1")->getHeadPoint(), c1->getTailPoint());
    view->onElementCommand(element_cmd::Undo);
    EXPECT_NEAR(c1->getChannel()->length(), before, 0.01f);
}

TEST_F(ElementCommands, DisplayModesAndOutlineCorners) {
    auto* h1 = dynamic_cast<HillslopeObject*>(object("H1"));
    auto* h2 = dynamic_cast<HillslopeObject*>(object("H2"));
    ASSERT_TRUE(h1 && h2);
    view->setSelectedObject(h1);
    view->onElementCommand(element_cmd::ViewAsPoint);
    EXPECT_EQ(h1->getViewMode(), HillslopeObject::kPoint);
    EXPECT_EQ(view->hillslopeViewMode(), HillslopeObject::kPoint);
    view->onElementCommand(element_cmd::ViewAsPolygon);
    EXPECT_EQ(h1->getViewMode(), HillslopeObject::kPolygon);
    // Only when every hillslope shows its outline does the view's mode follow.
    EXPECT_EQ(view->hillslopeViewMode(), HillslopeObject::kPoint);
    view->setSelectedObject(h2);
    view->onElementCommand(element_cmd::ViewAsPolygon);
    EXPECT_EQ(view->hillslopeViewMode(), HillslopeObject::kPolygon);
    view->onElementCommand(element_cmd::ViewAsRect);
    EXPECT_EQ(h2->getViewMode(), HillslopeObject::kRectangle);
    EXPECT_EQ(view->hillslopeViewMode(), HillslopeObject::kRectangle);

    // A corner added on an edge and taken away again; the element keeps the outline.
    view->setSelectedObject(h1);
    docOf(view).setModifiedFlag(false);
    const QPolygon corners = h1->polygon().getPoints();
    ASSERT_GE(corners.size(), 5);
    const QPoint onEdge = (corners[0] + corners[1]) / 2;
    view->onElementCommand(element_cmd::AddVertex, nullptr, onEdge);
    EXPECT_EQ(h1->polygon().getVertexCount(), corners.size() + 1);
    EXPECT_EQ(h1->getHillslope()->polygonPoints().size(), static_cast<size_t>(corners.size() + 1));
    EXPECT_TRUE(docOf(view).isModified());
    view->onElementCommand(element_cmd::DeleteVertex, nullptr, onEdge + QPoint(1, 1));
    EXPECT_EQ(h1->polygon().getVertexCount(), corners.size());
    EXPECT_EQ(h1->getHillslope()->polygonPoints().size(), static_cast<size_t>(corners.size()));
    // The outline keeps its last three corners.
    for (int i = 0; i < 3; ++i) view->onElementCommand(element_cmd::DeleteVertex, nullptr, corners[0]);
    EXPECT_GE(h1->polygon().getVertexCount(), 4);
    look(view, "element-outline");
}

TEST_F(ElementCommands, SetDirectionTakesTheCompassDirectionAndMarksTheWatershedChanged) {
    docOf(view).setModifiedFlag(false);
    const auto clickAt = [](QPoint offset) {
        return [offset](QWidget* w) {
            auto* compass = qobject_cast<CCompass*>(w);
            ASSERT_TRUE(compass);
            click(compass, compass->centre() + offset);
            compass->setButton()->click();
        };
    };
    run(element_cmd::SetDirection, {qt_testing::ModalDriver::reject});
    EXPECT_FALSE(docOf(view).isModified()) << "Cancel changes nothing";
    run(element_cmd::SetDirection, {clickAt(QPoint(20, 0))});
    EXPECT_NEAR(view->getProject()->orientation(), 90.0f, 0.5f);
    EXPECT_TRUE(docOf(view).isModified()) << "the direction is saved with the watershed";
    run(element_cmd::SetDirection, {qt_testing::ModalDriver::reject});
    EXPECT_NEAR(view->getProject()->orientation(), 90.0f, 0.5f);
    run(element_cmd::SetDirection, {clickAt(QPoint(0, -20))});
    EXPECT_NEAR(view->getProject()->orientation(), 0.0f, 0.5f);
}

TEST_F(ElementCommands, TheChannelEditorLeavesItsChannelAsTheDefaultOfNewChannels) {
    view->setSelectedObject(object("C2"));
    run(element_cmd::ChannelViewEdit, {[](QWidget* w) {
            EXPECT_TRUE(qobject_cast<CChanEditor*>(w));
            qt_testing::ModalDriver::reject(w);
        }});
    const WsChannel& c2 = *object("C2")->getChannel();
    EXPECT_FLOAT_EQ(view->channelDefaults().width, c2.width());
    EXPECT_EQ(view->channelDefaults().definition, c2.definitionName());
    EXPECT_EQ(view->channelDefaults().soil, c2.soilName());
    EXPECT_EQ(view->channelDefaults().slope, c2.profileFileName());
}

TEST_F(ElementCommands, ImpoundmentViewEditOpensItsRecordOrSaysItIsMissing) {
    view->setSelectedObject(object("I1"));
    std::string shown;
    run(element_cmd::ImpoundmentViewEdit, {[&shown](QWidget* w) {
            auto* dialog = qobject_cast<CImpoundDlg*>(w);
            ASSERT_TRUE(dialog);
            shown = dialog->recordName();
            dialog->reject();
        }});
    EXPECT_FALSE(shown.empty());
    EXPECT_TRUE(reporter.empty());

    object("I1")->getImpoundment()->setDefinition("NO_SUCH_KEY");
    run(element_cmd::ImpoundmentViewEdit, {});
    ASSERT_EQ(reporter.entries().size(), 1u);
    EXPECT_EQ(reporter.entries()[0].caption, "NO_SUCH_KEY");
    EXPECT_EQ(reporter.entries()[0].text, "Impoundmet record not found");
}

TEST_F(ElementCommands, TheContextMenuOfAChannelReachesItsCommands) {
    WatershedEditController* controller = WatershedEditController::of(*view);
    ASSERT_TRUE(controller);
    MapObject* c1 = object("C1");
    view->setSelectedObject(c1);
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
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(menu, &press);
    });
    qt_testing::ModalDriver driver;
    driver.then(typeLength("3.25"));
    controller->contextMenu(view->mapWidget()->mapToGlobal(over));
    EXPECT_EQ(driver.handled(), 1);
    EXPECT_NEAR(c1->getChannel()->width(), 3.25f, 0.001f);
}

}  // namespace
