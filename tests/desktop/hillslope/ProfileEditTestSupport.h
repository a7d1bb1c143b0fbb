#pragma once
// Profile editing tests: a hillslope window on a copy of a sample project,
// the mouse moved, pressed and released at the drawn bands' pixels, and the
// context menu driven while it is open.

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include <functional>
#include <vector>

#include "desktop/hillslope/editing/SectionClipboard.h"
#include "tests/desktop/hillslope/HillslopeViewTestSupport.h"

namespace profile_edit_testing {

using namespace hillslope_view_testing;

class ProfileEditTest : public HillslopeViewTest {
protected:
    void SetUp() override {
        HillslopeViewTest::SetUp();
        SectionClipboard::instance().clear();
    }
    void TearDown() override {
        SectionClipboard::instance().clear();
        HillslopeViewTest::TearDown();
    }

    CHollinView* openPainted(const std::string& name) {
        CHollinView* view = open(projectPath(name));
        if (view) view->repaint();
        return view;
    }

    static void mouse(CHollinView* view, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::NoButton) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove
                                          ? Qt::MouseButtons()
                                          : Qt::MouseButtons(button);
        QMouseEvent event(type, QPointF(at), QPointF(view->mapToGlobal(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(view, &event);
    }
    static void moveTo(CHollinView* view, QPoint at) { mouse(view, QEvent::MouseMove, at); }
    static void click(CHollinView* view, QPoint at) {
        moveTo(view, at);
        mouse(view, QEvent::MouseButtonPress, at, Qt::LeftButton);
        mouse(view, QEvent::MouseButtonRelease, at, Qt::LeftButton);
        view->repaint();
    }

    // A point inside band i of the kind, a third of the way along it.
    static QPoint inBand(CHollinView* view, bool soil, std::size_t i) {
        const ProfileBandList& bands = soil ? view->profileResult().soilBands : view->profileResult().managementBands;
        const QRect box = bands[i].region.boundingRect();
        const auto at = profile_testing::inside(bands[i].region, box.left() + box.width() / 3);
        EXPECT_TRUE(at);
        return at.value_or(QPoint());
    }
    // A point on the break handle at the right end of band i.
    static QPoint onHandle(CHollinView* view, bool soil, std::size_t i) {
        const ProfileBandList& bands = soil ? view->profileResult().soilBands : view->profileResult().managementBands;
        const auto at = profile_testing::inside(bands[i].region, bands[i].rightEnd.x() - 2);
        EXPECT_TRUE(at);
        return at.value_or(QPoint());
    }
    // The x pixel of a distance down the drawn slope.
    static int pixelOf(CHollinView* view, float metres) {
        const ProfileResult& r = view->profileResult();
        return r.topX + static_cast<int>(metres / r.length * static_cast<float>(r.footX - r.topX) + 0.5f);
    }

    // Opens the context menu at the point; `act` sees it while it is open and
    // may pick one of its actions (the command then runs).
    static void contextMenu(CHollinView* view, QPoint at, std::function<QAction*(QMenu&)> act) {
        moveTo(view, at);
        QTimer::singleShot(0, [act] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_TRUE(menu);
            QAction* chosen = act(*menu);
            if (!chosen) {
                menu->close();
                return;
            }
            menu->setActiveAction(chosen);
            qt_testing::keyClick(menu, Qt::Key_Return);
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->mapToGlobal(at));
        QApplication::sendEvent(view, &event);
        view->repaint();
    }
    static QAction* action(QMenu& menu, const char* text) {
        for (QAction* a : menu.actions())
            if (a->text() == QString::fromLatin1(text)) return a;
        return nullptr;
    }

    static std::vector<float> lengths(const BreakList& list) {
        std::vector<float> out;
        for (const auto& b : list) out.push_back(b->length());
        return out;
    }
    static float total(const BreakList& list) {
        float sum = 0;
        for (const auto& b : list) sum += b->length();
        return sum;
    }
};

}  // namespace profile_edit_testing
