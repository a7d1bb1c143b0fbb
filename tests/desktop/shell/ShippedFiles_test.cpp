// The shipped files of the laid-out installation are read-only, and the
// program keeps them as they are: File > New and File > New Watershed make a
// window with the template's content under no name, whose first save asks for
// one; Save on a shipped project or watershed is refused. The first start still
// makes the files of "trovdesk/filelistwr.txt" writable.

#include <QFileDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <filesystem>

#include "desktop/hillslope/window/CHollinView.h"
#include "desktop/management/rotation/manEditDlg.h"
#include "engine/projects/hillslope/ProfileBreak.h"
#include "engine/projects/hillslope/Project.h"
#include "desktop/shell/ShellFixture.h"
#include "desktop/watershed/window/CWaterView.h"
#include "platform/qt/Document.h"
#include "platform/qt/MdiChildFrame.h"
#include "platform/qt/RecentFileList.h"
#include "tests/desktop/common/DesktopTestApp.h"
#include "tests/desktop/hillslope/ProfileTestSupport.h"

using namespace shell_fixture;

namespace {

constexpr auto kAnyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

bool writable(const fs::path& file) { return (fs::status(file).permissions() & kAnyWrite) != fs::perms::none; }

class ShippedFiles : public StartedShell {
protected:
    void SetUp() override {
        StartedShell::SetUp();
        // The test's copy takes the modes the build laid out.
        for (const auto& entry : fs::recursive_directory_iterator(TROV_INSTALL_DIR))
            if (entry.is_regular_file() && !writable(entry.path()))
                fs::permissions(install.path() / fs::relative(entry.path(), TROV_INSTALL_DIR), kAnyWrite,
                                fs::perm_options::remove);
        ASSERT_TRUE(runs(start()));
        frame = app->mainFrame();
    }
    fs::path project(const std::string& name) const { return install / "data" / "projects" / name; }
    trov::qt::Document* activeDocument() const {
        auto* active = dynamic_cast<trov::qt::MdiChildFrame*>(frame->mdiArea()->activeSubWindow());
        return active ? active->document() : nullptr;
    }
    void choose(const QStringList& path) {
        QAction* item = entry(path);
        ASSERT_TRUE(item && item->isEnabled()) << path.join("|").toStdString();
        item->trigger();
        QCoreApplication::processEvents();
    }
    // The next file dialog is the save dialog of that title, and the user names the file there.
    void nameInSaveDialog(const QString& title, const fs::path& file) {
        modals.then([title, file](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_TRUE(dialog) << w->metaObject()->className();
            EXPECT_EQ(dialog->windowTitle(), title);
            qt_testing::chooseInFileDialog(dialog, QString::fromStdString(file.string()));
        });
    }
    bool onRecentList(const fs::path& file) const {
        for (const std::string& f : app->recentFiles().files())
            if (fs::path(f) == file) return true;
        return false;
    }

    CMainFrame* frame = nullptr;
};

TEST_F(ShippedFiles, TheBuildLaysThemOutReadOnlyAndTheFirstStartOpensOnlyItsList) {
    const fs::path source = fs::path(TROV_SOURCE_DIR) / "sample";
    // A program started on the laid-out installation itself has made its list writable.
    const std::string firstStart = testing_support::readText(source / "install" / "trovdesk" / "filelistwr.txt");
    const auto listed = [&firstStart](const fs::path& rel) {
        std::string name = rel.string();
        std::replace(name.begin(), name.end(), '/', '\\');
        return firstStart.find(name) != std::string::npos;
    };
    int files = 0;
    for (const auto& [from, to] : {std::pair{source / "install", fs::path(TROV_INSTALL_DIR)},
                                   std::pair{source / "stations" / "pluvex",
                                             fs::path(TROV_INSTALL_DIR) / "data" / "climates" / "pluvex"}})
        for (const auto& entry : fs::recursive_directory_iterator(from)) {
            if (!entry.is_regular_file()) continue;
            ++files;
            const fs::path rel = fs::relative(entry.path(), from);
            if (!listed(rel)) {
                EXPECT_FALSE(writable(to / rel)) << entry.path();
            }
        }
    EXPECT_GT(files, 100);
    for (const char* made : {"data/opsbank-trov-sqlite.db", "data/trov-counties-sqlite.db",
                             "data/climates/pluvex/parfiles-2015.zip", "data/Soils/usIA.lzh", "data/Soils/zip/IA_2020.zip"})
        EXPECT_FALSE(writable(fs::path(TROV_INSTALL_DIR) / made)) << made;
    const auto tool = fs::status(fs::path(TROV_INSTALL_DIR) / "tools" / "runsummary.sh").permissions();
    EXPECT_NE(tool & fs::perms::owner_exec, fs::perms::none);

    // The program started on the copy: its list made writable, the rest as shipped.
    for (const char* opened : {"trovdesk/default.pro", "trovdesk/urls.txt"})
        EXPECT_TRUE(writable(install / opened)) << opened;
    for (const char* shipped : {"data/projects/default.prj", "data/projects/default.prw",
                                "data/projects/brackenmoor-vale.prw", "trovdesk/database.txt"})
        EXPECT_FALSE(writable(install / shipped)) << shipped;
}

TEST_F(ShippedFiles, ANewWatershedIsSavedUnderItsOwnNameAndTheTemplateStaysAsShipped) {
    const std::string shipped = testing_support::readText(project("default.prw"));
    choose({"&File", "New Watershed"});
    trov::qt::Document* made = activeDocument();
    ASSERT_TRUE(made && dynamic_cast<CWaterView*>(made->firstView()));
    EXPECT_TRUE(made->pathName().empty());
    EXPECT_FALSE(onRecentList(project("default.prw")));
    desktop_testing::grabToDir(*frame, "new-watershed-unnamed");

    // Ctrl+S asks for a name: the template is never the file saved.
    nameInSaveDialog("Save a TROV Watershed Project", project("mine.prw"));
    type(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(modals.idle());
    EXPECT_TRUE(hasInfo("Save complete", "Watershed Project saved"));
    EXPECT_EQ(made->pathName(), project("mine.prw").string());
    EXPECT_TRUE(fs::exists(project("mine.prw")));
    EXPECT_TRUE(onRecentList(project("mine.prw")));
    EXPECT_EQ(testing_support::readText(project("default.prw")), shipped);

    // The next New Watershed starts from the template as shipped, in a window of its own.
    choose({"&File", "New Watershed Project"});
    trov::qt::Document* next = activeDocument();
    ASSERT_TRUE(next);
    EXPECT_NE(next, made);
    EXPECT_TRUE(next->pathName().empty());
    EXPECT_TRUE(rec.errors().empty()) << rec.errors().front().text;
}

TEST_F(ShippedFiles, ANewProjectIsSavedUnderItsOwnNameAndSaveOfAShippedFileIsRefused) {
    const std::string shipped = testing_support::readText(project("default.prj"));
    trov::qt::Document* start = activeDocument();
    ASSERT_TRUE(start);
    EXPECT_EQ(start->pathName(), project("default.prj").string());

    // The start window holds the shipped default project itself: Save refuses it.
    type(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(rec.hasError("Warning", "Current prj file is read-only from TROV distribution.\n"
                                        "Use Save-As menu item to save to a new file."));
    rec.clear();

    choose({"&File", "&New"});
    trov::qt::Document* made = activeDocument();
    ASSERT_TRUE(made && dynamic_cast<CHollinView*>(made->firstView()));
    EXPECT_NE(made, start);
    EXPECT_TRUE(made->pathName().empty());
    desktop_testing::grabToDir(*frame, "new-project-unnamed");
    nameInSaveDialog("Save a TROV project", project("mine.prj"));
    type(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(modals.idle());
    EXPECT_EQ(made->pathName(), project("mine.prj").string());
    EXPECT_TRUE(fs::exists(project("mine.prj")));
    EXPECT_EQ(testing_support::readText(project("default.prj")), shipped);

    // A shipped watershed: Save refuses, the file stays as shipped.
    const std::string sample = testing_support::readText(project("brackenmoor-vale.prw"));
    ASSERT_TRUE(app->OpenDocumentFile(project("brackenmoor-vale.prw").string()));
    rec.clear();
    type(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(rec.hasError("Warning", "Current prw file is read-only from TROV distribution.\n"
                                        "Use Save-As menu item to save to a new file."));
    EXPECT_EQ(testing_support::readText(project("brackenmoor-vale.prw")), sample);
}

// The rotation of the start window's project is a shipped file: opened from
// its band on the profile, the editor's Save refuses it and writes nothing.
TEST_F(ShippedFiles, SaveOfAShippedRotationIsRefusedInItsEditor) {
    auto* view = dynamic_cast<CHollinView*>(activeDocument()->firstView());
    ASSERT_TRUE(view && view->getProject());
    const std::string rotationFile = view->getProject()->managementBreakAt(0)->file();
    ASSERT_FALSE(writable(rotationFile));
    const std::string before = testing_support::readText(rotationFile);
    bool editorCameUp = false;
    modals.then([&editorCameUp](QWidget* w) {
        auto* editor = qobject_cast<manEditDlg*>(w);
        ASSERT_TRUE(editor) << w->metaObject()->className();
        editorCameUp = true;
        // The editor's buttons act once its own event loop runs.
        QTimer::singleShot(0, editor, [editor] {
            editor->saveButton()->click();
            editor->reject();
        });
    });
    view->repaint();
    const ProfileBandList& bands = view->profileResult().managementBands;
    ASSERT_FALSE(bands.empty());
    const QRect box = bands[0].region.boundingRect();
    const QPoint at = profile_testing::inside(bands[0].region, box.left() + box.width() / 3).value_or(QPoint());
    for (const QEvent::Type type : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                    QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent e(type, QPointF(at), QPointF(view->mapToGlobal(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(view, &e);
    }
    EXPECT_TRUE(editorCameUp);
    EXPECT_TRUE(modals.idle());
    EXPECT_TRUE(rec.hasError("Warning", "Current management file is read-only from TROV distribution."));
    EXPECT_EQ(testing_support::readText(rotationFile), before);
    EXPECT_FALSE(view->GetDocument()->isModified());
}

}  // namespace
