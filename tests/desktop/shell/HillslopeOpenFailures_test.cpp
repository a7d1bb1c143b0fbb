// File > Open of a ".prj" that holds no project: one box naming the file and
// why, no window, and the file as it was.

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QMdiArea>

#include <map>

#include "desktop/shell/CMainFrame.h"
#include "desktop/shell/ShellFixture.h"

using namespace shell_fixture;

namespace {

using HillslopeOpenFailures = StartedShell;

// The names and bytes of the folder's files.
std::map<std::string, std::string> filesIn(const fs::path& folder) {
    // Keyed by name without the folder; subfolders are not entered. Comparing two such maps shows
    // files added, removed or rewritten.
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.is_regular_file()) files[e.path().filename().string()] = testing_support::readText(e.path());
    return files;
}

TEST_F(HillslopeOpenFailures, AFileThatHoldsNoProjectGivesOneBoxAndWritesNothing) {
    ASSERT_TRUE(runs(start()));
    const fs::path projects = install / "data" / "projects";
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    // One file has no bytes, the other has text but no section, so the two reasons in the message
    // are told apart.
    const Case cases[] = {
        {"empty.prj", "", "It is not a readable TROV project: The file is empty."},
        {"notes.prj", "# Notes on the field visit\n\n# nothing else\n",
         "It is not a readable TROV project: It has no Profile section."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = projects / c.name;
        testing_support::writeText(file, c.bytes);
        // Taken after the bad file is written, so that file's own bytes are part of the
        // comparison.
        const auto before = filesIn(projects);
        const auto windows = app->mainFrame()->mdiArea()->subWindowList();
        rec.clear();
        // Queued before the menu entry is triggered, because the modal dialog is answered while
        // trigger() is still running.
        modals.then([file](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_TRUE(dialog);
            qt_testing::chooseInFileDialog(dialog, QString::fromStdString(file.string()));
        });
        QAction* open = entry({"&File", "&Open..."});
        ASSERT_TRUE(open);
        open->trigger();
        QCoreApplication::processEvents();
        // Objects released with deleteLater go when their DeferredDelete events are delivered,
        // which processEvents alone may not do; a window on its way out could otherwise still be
        // in the list compared below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        ASSERT_EQ(rec.errors().size(), 1u);
        EXPECT_EQ(rec.errors()[0].caption, "Could not open TROV project");
        EXPECT_EQ(rec.errors()[0].text, file.string() + "\n\n" + c.reason);
        EXPECT_EQ(app->mainFrame()->mdiArea()->subWindowList(), windows);
        EXPECT_EQ(filesIn(projects), before);
    }
}

}  // namespace
