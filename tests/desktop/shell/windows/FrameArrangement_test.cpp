// Where the main frame's windows are after the user arranges them or makes a
// new one: tiling or cascading more windows than fit side by side keeps each inside
// the frame's visible area and the frame on the screen, and the
// project wizard's new project comes up in front.

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>

#include "desktop/common/CommandIds.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/hillslope/wizard/CProjWizard.h"
#include "desktop/shell/CStartScreen.h"
#include "engine/config/session/Configuration.h"
#include "tests/desktop/hillslope/ProjectWizardSupport.h"
#include "tests/desktop/shell/windows/WindowsTestSupport.h"

using namespace windows_testing;

namespace {

namespace fs = std::filesystem;

class FrameArrangement : public ShellOnDisplay {
protected:
    // A copy of a sample project under another name, opened in a window of its own.
    void openCopy(const std::string& from, const std::string& name) {
        const fs::path projects = install / "data" / "projects";
        fs::copy_file(projects / (from + ".prj"), projects / (name + ".prj"));
        const auto before = area()->subWindowList().size();
        app->OpenDocumentFile((projects / (name + ".prj")).string());
        ASSERT_EQ(area()->subWindowList().size(), before + 1) << name;
    }
    static QRect screen() { return QGuiApplication::primaryScreen()->availableGeometry(); }
};

}  // namespace

// Seven windows of at least 600 x 400 do not fit side by side: Tile and Cascade put each
// wholly inside the area's visible part, the frame with its title bar and status bar stays
// where the user had it.
TEST_F(FrameArrangement, TileAndCascadeKeepEveryWindowInsideTheVisibleArea) {
    gConfiguration->setAeolaView(true);
    for (int i = 1; i < 7; ++i) ASSERT_NO_FATAL_FAILURE(openCopy("irrigated-corn", "tile" + std::to_string(i)));
    ASSERT_EQ(area()->subWindowList().size(), 7);
    ASSERT_TRUE(settle([&] { return inFront(area()->subWindowList().back()); }));
    const QRect before = frameGeometry(idOf(frame));
    ASSERT_TRUE(screen().contains(before)) << before.width() << "x" << before.height();

    for (const auto& [command, name] : {std::pair{cmd::WindowTile, "tiled"}, {cmd::WindowCascade, "cascaded"}}) {
        SCOPED_TRACE(name);
        frame->action(command)->trigger();
        processEventsFor(500);
        const QRect after = frameGeometry(idOf(frame));
        EXPECT_EQ(after, before) << after.width() << "x" << after.height();
        const QRect status(frame->statusBar()->mapToGlobal(QPoint(0, 0)), frame->statusBar()->size());
        EXPECT_TRUE(screen().contains(status)) << status.bottom();
        const QRect visible = area()->viewport()->rect();
        for (QMdiSubWindow* w : area()->subWindowList()) {
            SCOPED_TRACE(w->windowTitle().toStdString());
            EXPECT_TRUE(visible.contains(w->geometry()))
                << w->x() << "," << w->y() << " " << w->width() << "x" << w->height();
            EXPECT_GE(w->width(), 600);
            EXPECT_GE(w->height(), 400);
        }
        if (const char* dir = std::getenv("FRAME_PNG_DIR"))
            frame->grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
    }
}

// Tools > Show Task Selector, a new project: the project made at the wizard's Finish is
// the window in front, above the one the user was in, and the frame is the active window.
TEST_F(FrameArrangement, TheWizardsNewProjectOpensInFront) {
    QMdiSubWindow* current = area()->activeSubWindow();
    ASSERT_TRUE(current);
    modals.then([](QWidget* w) {
        auto* screen = qobject_cast<CStartScreen*>(w);
        ASSERT_TRUE(screen) << w->metaObject()->className();
        w->findChild<QRadioButton*>(res::controlName(CStartScreen::NewProjectRadio))->setChecked(true);
        w->findChild<QPushButton*>("IDOK")->click();
    });
    modals.then([](QWidget* w) {
        auto* wizard = qobject_cast<CProjWizard*>(w);
        ASSERT_TRUE(wizard) << w->metaObject()->className();
        project_wizard_testing::walkToFinish(*wizard, QStringLiteral("wizard-made"));
    });
    QAction* item = nullptr;
    for (QAction* top : frame->menuBar()->actions())
        if (top->text() == "&Tools") {
            emit top->menu()->aboutToShow();
            for (QAction* a : top->menu()->actions())
                if (a->text() == "Show Task Selector") item = a;
        }
    ASSERT_TRUE(item);
    item->trigger();
    EXPECT_TRUE(modals.idle());
    ASSERT_EQ(area()->subWindowList().size(), 2);
    QMdiSubWindow* made = area()->subWindowList().back();
    EXPECT_NE(made, current);
    EXPECT_TRUE(made->windowTitle().contains("wizard-made")) << made->windowTitle().toStdString();
    EXPECT_TRUE(settle([&] { return QApplication::activeWindow() == frame && inFront(made); }))
        << inFront(made).message();
    EXPECT_EQ(x11::activeWindow(), idOf(frame));
    if (const char* dir = std::getenv("FRAME_PNG_DIR")) frame->grab().save(QString::fromLocal8Bit(dir) + "/wizard.png");
}
