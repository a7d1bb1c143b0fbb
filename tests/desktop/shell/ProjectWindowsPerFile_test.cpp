// The hillslope windows of the running program and their files: one window per
// file (File > Open of a file already open brings its window forward, the start
// window's included; Save As onto it is refused), and a close of the program that a
// later window's Cancel stops leaves every window whole, with its project and
// its edits.

#include <QFileDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>

#include "desktop/hillslope/window/CHollinDoc.h"
#include "desktop/hillslope/window/CHollinView.h"
#include "desktop/shell/ShellFixture.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/qt/DocManager.h"
#include "platform/qt/MdiChildFrame.h"

using namespace shell_fixture;

namespace {

class ProjectWindowsPerFile : public StartedShell {
protected:
    void SetUp() override {
        StartedShell::SetUp();
        ASSERT_TRUE(runs(start()));
        frame = app->mainFrame();
    }
    std::string project(const std::string& name) const { return (install / "data" / "projects" / name).string(); }
    QMdiArea* area() const { return frame->mdiArea(); }
    static CHollinView* viewOf(QMdiSubWindow* w) { return w ? qobject_cast<CHollinView*>(w->widget()) : nullptr; }
    CHollinView* open(const std::string& name) {
        trov::qt::Document* doc = app->OpenDocumentFile(project(name));
        return doc ? dynamic_cast<CHollinView*>(doc->firstView()) : nullptr;
    }
    void trigger(const QStringList& path) {
        QAction* item = entry(path);
        ASSERT_NE(item, nullptr) << path.join("|").toStdString();
        ASSERT_TRUE(item->isEnabled()) << path.join("|").toStdString();
        item->trigger();
    }
    // The next file dialog chooses the file, as a user picks it.
    void chooseFile(const std::string& path) {
        modals.then([path](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_TRUE(dialog) << w->metaObject()->className();
            qt_testing::chooseInFileDialog(dialog, QString::fromStdString(path));
        });
    }

    CMainFrame* frame = nullptr;
};

TEST_F(ProjectWindowsPerFile, OpeningAFileAlreadyOpenBringsItsWindowForward) {
    ASSERT_EQ(area()->subWindowList().size(), 1);
    QMdiSubWindow* start = area()->subWindowList().front();
    ASSERT_TRUE(viewOf(start) && viewOf(start)->getProject());
    ASSERT_TRUE(open("irrigated-corn.prj"));
    QMdiSubWindow* corn = area()->activeSubWindow();
    ASSERT_NE(corn, start);

    // The start window holds the default project.
    chooseFile(project("default.prj"));
    trigger({"&File", "&Open..."});
    EXPECT_TRUE(modals.idle());
    EXPECT_EQ(area()->subWindowList().size(), 2);
    EXPECT_EQ(area()->activeSubWindow(), start);

    // File > New makes a window of its own from the template, unnamed; while that
    // one is unnamed, File > New again brings it forward.
    area()->setActiveSubWindow(corn);
    trigger({"&File", "&New"});
    ASSERT_EQ(area()->subWindowList().size(), 3);
    QMdiSubWindow* made = area()->activeSubWindow();
    EXPECT_NE(made, start);
    ASSERT_TRUE(viewOf(made));
    EXPECT_TRUE(viewOf(made)->GetDocument()->pathName().empty());
    area()->setActiveSubWindow(corn);
    trigger({"&File", "&New"});
    EXPECT_EQ(area()->subWindowList().size(), 3);
    EXPECT_EQ(area()->activeSubWindow(), made);
    // Another spelling of the open file's name is the same file.
    area()->setActiveSubWindow(start);
    EXPECT_TRUE(open("../projects/./irrigated-corn.prj"));
    EXPECT_EQ(area()->subWindowList().size(), 3);
    EXPECT_EQ(area()->activeSubWindow(), corn);
    EXPECT_TRUE(rec.errors().empty()) << rec.errors().front().text;
}

// Save As onto the file of another window would leave two windows on one file, the
// other's Save later writing over it: refused, and that window comes forward.
TEST_F(ProjectWindowsPerFile, SaveAsOntoAFileOpenInAnotherWindowIsRefusedAndBringsThatWindowForward) {
    struct Case {
        const char* other;
        const char* saved;
    };
    for (const Case c : {Case{"irrigated-corn.prj", "concave-three-soils.prj"},
                         Case{"fernhall-creek.prw", "brackenmoor-vale.prw"}}) {
        SCOPED_TRACE(c.saved);
        ASSERT_TRUE(app->OpenDocumentFile(project(c.other)));
        QMdiSubWindow* other = area()->activeSubWindow();
        ASSERT_TRUE(app->OpenDocumentFile(project(c.saved)));
        QMdiSubWindow* saved = area()->activeSubWindow();
        ASSERT_NE(saved, other);
        const std::string before = testing_support::readText(project(c.other));
        rec.clear();
        rec.answerYesNo(true);  // replace the file that is there
        chooseFile(project(c.other));
        trigger({"&File", "Save &As..."});
        EXPECT_TRUE(modals.idle());
        EXPECT_TRUE(rec.hasError("Warning", project(c.other) + " is open in another window.\n"
                                            "Close that window first, or save under another name."));
        EXPECT_EQ(area()->activeSubWindow(), other);
        EXPECT_EQ(testing_support::readText(project(c.other)), before);
        auto* window = dynamic_cast<trov::qt::MdiChildFrame*>(saved);
        ASSERT_TRUE(window && window->document());
        EXPECT_EQ(window->document()->pathName(), project(c.saved));
    }
}

TEST_F(ProjectWindowsPerFile, ACancelledCloseLeavesEveryWindowWithItsProjectAndItsEdits) {
    QMdiSubWindow* start = area()->subWindowList().front();
    CHollinView* untouched = viewOf(start);
    ASSERT_TRUE(untouched);
    CHollinView* declined = open("irrigated-corn.prj");
    CHollinView* kept = open("concave-three-soils.prj");
    ASSERT_TRUE(declined && kept);
    for (CHollinView* v : {declined, kept}) v->markModified();
    const std::string cornBefore = testing_support::readText(project("irrigated-corn.prj"));

    // File > Exit: No for the first window asked, Cancel for the next.
    modals.then(qt_testing::ModalDriver::press(QMessageBox::No));
    modals.then(qt_testing::ModalDriver::press(QMessageBox::Cancel));
    trigger({"&File", "E&xit"});
    EXPECT_TRUE(modals.idle());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(area()->subWindowList().size(), 3);
    EXPECT_TRUE(frame->isVisible());
    for (CHollinView* v : {untouched, declined, kept}) EXPECT_TRUE(v->getProject());
    // The edits answered No are still there, and still asked about.
    EXPECT_TRUE(declined->GetDocument()->isModified());
    EXPECT_EQ(testing_support::readText(project("irrigated-corn.prj")), cornBefore);

    // The untouched window still runs its project (Option > Run on it).
    rec.answerYesNo(true);  // to run the years the climate holds
    area()->setActiveSubWindow(start);
    trigger({"&Option", "Run"});
    EXPECT_TRUE(untouched->resultsValid());
}

}  // namespace
