// The watershed map in the running program: the map pens are built when the
// main frame starts and again when the watershed preferences are stored, and
// reach the lines of an open map; the Measure button lets go when a double
// click ends the measuring.

#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QSpinBox>
#include <QTabWidget>

#include "desktop/common/CommandIds.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/map/drawing/MapPens.h"
#include "desktop/shell/CMainFrame.h"
#include "desktop/shell/COptionProp.h"
#include "desktop/shell/CPageWatershed.h"
#include "desktop/shell/ShellFixture.h"
#include "desktop/watershed/window/CWaterView.h"
#include "platform/qt/Document.h"

using namespace shell_fixture;

namespace {

class WatershedFrame : public StartedShell {
protected:
    CWaterView* openSample() {
        trov::qt::Document* doc = app->OpenDocumentFile((install / "data" / "projects" / "fernhall-creek.prw").string());
        return doc ? dynamic_cast<CWaterView*>(doc->firstView()) : nullptr;
    }
    // The width in pixels of the outlet channel's line, from its left half halfway up (C1 runs from (310, 400)
    // to (310, 200)).
    static int outletLineWidth(CWaterView* view) {
        QImage image(400, 400, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        view->paintMap(painter, image.rect());
        painter.end();
        // The hillslope on its right covers the right half of the line.
        int x = 290;
        while (x < 310 && (image.pixel(x, 300) & 0xFFFFFFu) != 0x00FF00u) ++x;
        return 2 * (310 - x);
    }
    void send(QWidget* map, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(at), QPointF(map->mapToGlobal(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(map, &e);
    }
    void click(QWidget* map, QPoint at) {
        send(map, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        send(map, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        send(map, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
};

}  // namespace

TEST_F(WatershedFrame, ThePensComeFromThePreferencesAtStartAndWhenTheyAreStored) {
    deleteMapPens();
    setProfile("hillborderthickness", "4");
    setProfile("channelborderthickness", "6");
    ASSERT_TRUE(runs(start()));
    ASSERT_NE(getMapPen(0), nullptr);
    EXPECT_EQ(getMapPen(0)->width(), 4);
    EXPECT_EQ(getMapPen(4)->width(), 6);
    CWaterView* view = openSample();
    ASSERT_TRUE(view);
    EXPECT_EQ(outletLineWidth(view), 6);

    // Options > Preferences, the WaterShed page: the channel border stepped up to 8, then OK.
    modals.then([](QWidget* w) {
        auto* sheet = qobject_cast<COptionProp*>(w);
        ASSERT_TRUE(sheet);
        QTabWidget* tabs = sheet->tabs();
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == "WaterShed") tabs->setCurrentIndex(i);
        auto* border = sheet->watershedPage()->findChild<QSpinBox*>(res::controlName(CPageWatershed::ChannelBorder));
        ASSERT_TRUE(border);
        border->stepBy(2);
        sheet->accept();
    });
    app->mainFrame()->action(cmd::Preferences)->trigger();
    EXPECT_EQ(modals.handled(), 1);
    EXPECT_EQ(getMapPen(4)->width(), 8);
    EXPECT_EQ(getMapPen(0)->width(), 4);
    EXPECT_EQ(outletLineWidth(view), 8);
}

TEST_F(WatershedFrame, TheMeasureButtonLetsGoWhenADoubleClickEndsTheMeasuring) {
    ASSERT_TRUE(runs(start()));
    CWaterView* view = openSample();
    ASSERT_TRUE(view);
    CSplashWnd::hideIfShown();  // a click on the program would only take the splash away
    CMainFrame* frame = app->mainFrame();
    QAction* measure = frame->action(cmd::Measure);
    measure->trigger();
    ASSERT_TRUE(measure->isChecked());
    QWidget* map = view->mapWidget();
    click(map, {700, 700});
    click(map, {800, 700});
    send(map, QEvent::MouseButtonDblClick, {800, 700}, Qt::LeftButton, Qt::LeftButton);
    send(map, QEvent::MouseButtonRelease, {800, 700}, Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(hasInfo("Distance Measure", "Total distance is"));
    EXPECT_FALSE(measure->isChecked()) << "no menu opened since";
}
