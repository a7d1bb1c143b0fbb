/*
 * Runs the application's start-up and shutdown against a sample installation and checks how each
 * start ends, which boxes appear and what is left on disk. A test first changes the installation
 * or the profile, then queues the answers to the questions and dialogs it expects, and only then
 * calls start(), because those boxes open and are answered inside that call. The outcome, the
 * recorder's entries and the global directories and configuration are compared afterwards. A test
 * that starts more than once ends the interface with termInterface() in between. The later tests
 * follow help requests from a key or button to the page that would open.
 */
#include "desktop/shell/CHollinApp.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFileDialog>
#include <QPushButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <map>

#include "desktop/common/CWinterProcDlg2.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/shell/CMainFrame.h"
#include "desktop/shell/CStartScreen.h"
#include "desktop/common/CChildFrame.h"
#include "desktop/hillslope/window/CHollinDoc.h"
#include "desktop/hillslope/window/CHollinView.h"
#include "desktop/watershed/window/CWaterDoc.h"
#include "desktop/watershed/window/CWaterView.h"
#include "desktop/shell/DemWindow.h"
#include "desktop/shell/ShellFixture.h"
#include "desktop/shell/ShellServices.h"
#include "desktop/shell/ZipTestSupport.h"
#include "engine/config/session/Configuration.h"
#include "platform/qt/DocManager.h"
#include "platform/qt/DesktopOpener.h"
#include "platform/qt/DocTemplate.h"
#include "platform/qt/RecentFileList.h"

using namespace shell_fixture;
using testing_support::readText;
using testing_support::writeText;
using qt_testing::ModalDriver;

namespace {

class CHollinAppTest : public StartedShell {
protected:
    // The model programs are the installation files start-up looks for.
    void removeModels() {
        // The folder itself is made again, so it exists but holds no program.
        fs::remove_all(install / "trov");
        fs::create_directory(install / "trov");
    }
};

// Chooses a folder in the folder browser, or cancels it with an empty text.
ModalDriver::Handler chooseFolder(const std::string& folder) {
    // The folder name is captured by value: the handler runs later, inside start(), when the
    // string passed to chooseFolder may be gone.
    return [folder](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_TRUE(dialog);
        if (folder.empty()) {
            dialog->reject();
            return;
        }
        dialog->setDirectory(QString::fromStdString(folder));
        qt_testing::chooseInFileDialog(dialog, QString::fromStdString(folder));
    };
}

// Records the help pages opened instead of handing them to the desktop.
class HelpPages {
public:
    // The opener is installed while previous_ is initialised, which keeps the one it replaces. The
    // lambda writes to names_, so names_ has to be declared, and thereby constructed, before
    // previous_.
    HelpPages()
        : previous_(trov::qt::setUrlOpener([this](const QUrl& url) {
              // Only the file name is kept, so that tests can compare pages without the
              // installation's path.
              names_ << QFileInfo(url.toLocalFile()).fileName();
              return true;
          })) {}
    // The earlier opener goes back before the members are destroyed, as the installed lambda
    // points into this object.
    ~HelpPages() { trov::qt::setUrlOpener(previous_); }
    // A copy would restore the opener a second time, and the lambda would still refer to the first
    // object.
    HelpPages(const HelpPages&) = delete;
    HelpPages& operator=(const HelpPages&) = delete;
    const QStringList& names() const { return names_; }

private:
    QStringList names_;
    trov::qt::UrlOpener previous_;
};

}  // namespace

TEST_F(CHollinAppTest, StartsOnTheSampleInstallationAndEndsCleanly) {
    const auto outcome = start();
    // A start can fail without recording anything, so the message looks at the first entry only
    // when there is one.
    ASSERT_TRUE(runs(outcome)) << (rec.entries().empty() ? "" : rec.entries().front().text);
    const std::string dir = install.str();
    EXPECT_TRUE(hasInfo("TROV Directories Being Used",
                        "TROV install to be used:\n" + dir + "\n\nTROV Working Directory:\n" + dir));
    // The streamed text is evaluated only when the check fails, and then there is a first error to
    // read.
    EXPECT_TRUE(rec.errors().empty()) << rec.errors().front().caption << ": " << rec.errors().front().text;
    EXPECT_EQ(fs::current_path(), install.path());
    EXPECT_TRUE(fs::exists(install / "mydirs.txt"));
    EXPECT_EQ(gDirectories.getInstallDir(), dir);
    EXPECT_EQ(gDirectories.getSessionDir(), dir);
    // Without a title or extension lines the extension counts as accepted.
    EXPECT_TRUE(fs::exists(install / "loadconfig.txt"));

    std::vector<int> templates;
    for (const auto& t : app->docManager().templates()) templates.push_back(t->resourceId());
    // The order counts as well as the members: hillslope, watershed, then the watershed built from
    // a DEM.
    EXPECT_EQ(templates,
              (std::vector<int>{res::HillslopeDocument, res::WatershedDocument, res::WatershedDemDocument}));
    CMainFrame* frame = app->mainFrame();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->windowTitle(), "TROV Model for Windows");
    EXPECT_EQ(frame->mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(frame->currentMenu(), res::HillslopeDocument);
    EXPECT_TRUE(getHillslopeView());

    QCoreApplication::processEvents();
    // The picture goes to the tests folder next to the installation; save() fails the check if
    // that folder does not exist.
    const fs::path shot = fs::path(TROV_INSTALL_DIR).parent_path() / "tests" / "trovdesk-main-frame.png";
    EXPECT_TRUE(frame->grab().save(QString::fromStdString(shot.string())));

    // Shutdown saves the profile through the engine.
    gConfiguration->setCalYears(21);
    // The profile is read back from disk after ExitInstance, when gConfiguration is already gone,
    // so the value found there was written during shutdown.
    gConfiguration->markProfileChanged();
    frame->close();
    EXPECT_EQ(app->ExitInstance(), 0);
    EXPECT_FALSE(gConfiguration);
    EXPECT_NE(readText(profilePath()).find("calYears = 21"), std::string::npos);
}

// Counts the paints each widget gets.
class PaintCounter : public QObject {
public:
    std::map<QObject*, int> paints;
    std::map<QObject*, std::string> names;
    // Returning false lets the event go on to its widget, so counting does not alter the painting.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints[watched];
            // The name is taken at the paint, while the widget is certainly alive; later the
            // pointer serves only as a key.
            names[watched] = std::string(watched->metaObject()->className()) + " \"" +
                             watched->objectName().toStdString() + "\"";
        }
        return false;
    }
};

// A change made while the first window is shown, or a moment after, paints it
// again: start-up shows each part of the frame once.
TEST_F(CHollinAppTest, StartUpPaintsEachPartOfTheFrameOnce) {
    PaintCounter counter;
    // A filter on the application object sees the events of all widgets in this thread, including
    // those that start() has yet to create.
    qApp->installEventFilter(&counter);
    ASSERT_TRUE(runs(start()));
    // Handling one round of events may post further ones, so a late repaint gets three rounds to
    // show up.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    qApp->removeEventFilter(&counter);
    CMainFrame* frame = app->mainFrame();
    ASSERT_TRUE(frame);
    // value(0) gives null for an empty list, which has no paints, so a missing window fails the
    // check instead of reading out of range.
    EXPECT_EQ(counter.paints[frame->mdiArea()->subWindowList().value(0)], 1);
    // Without a lower bound the loop below would also pass if hardly any widget had been painted.
    EXPECT_GE(counter.paints.size(), 30U);
    for (const auto& [widget, count] : counter.paints) EXPECT_EQ(count, 1) << counter.names[widget];
    EXPECT_EQ(frame->mdiArea()->subWindowList().value(0)->windowTitle(), "default");
}

TEST_F(CHollinAppTest, TheLastCommandLineItemIsTheStartProject) {
    struct Case {
        std::vector<std::string> args;
        std::string project;
    };
    // The last item wins whatever precedes it. A lone "-p" loses its dash and gives "p", while
    // "/home/a/b.prj" keeps its leading slash and stays a path.
    for (const Case& c : {Case{{"a.prj", "b.prj"}, "b.prj"}, Case{{"/p", "x.prj"}, "x.prj"}, Case{{"-p"}, "p"},
                        Case{{"/home/a/b.prj"}, "/home/a/b.prj"}, Case{{}, ""}}) {
        CHollinApp parsed(programPath(), c.args);
        ASSERT_TRUE(runs(parsed.InitInstance()));
        EXPECT_EQ(parsed.startProject(), c.project);
        // Each round has an application of its own, so the interface is ended before the next
        // InitInstance.
        termInterface();
    }
}

TEST_F(CHollinAppTest, MissingInstallFilesAskAndNoEndsAtOnce) {
    removeModels();
    rec.answerYesNo(false);
    EXPECT_TRUE(endsAtOnce(start(), -1));
    // The question is the only box: after No nothing more is said.
    ASSERT_EQ(rec.entries().size(), 1u);
    EXPECT_EQ(rec.entries()[0].caption, "TROV Data Files Missing");
    EXPECT_EQ(rec.entries()[0].text, "Can't find TROV installation files. Do you want to search for them?");
}

TEST_F(CHollinAppTest, ASearchedFolderWithoutTheFilesEndsAtOnce) {
    removeModels();
    // The chosen folder exists but is empty, so Yes leads to the same exit code, -1, as No, with a
    // message in addition.
    testing_support::TempDir empty;
    rec.answerYesNo(true);
    modals.then(chooseFolder(empty.str()));
    EXPECT_TRUE(endsAtOnce(start(), -1));
    EXPECT_TRUE(hasInfo("TROV Data Files Missing", "Can't find TROV installation files."));
}

TEST_F(CHollinAppTest, ASearchedFolderWithTheFilesBecomesTheInstallation) {
    removeModels();
    testing_support::TempDir other;
    testing_support::copySampleInstall(other.path());
    // The copied installation gets this test's profile in place of its own, so both start with the
    // same settings.
    fs::copy_file(profilePath(), other / "trovdesk" / "default.pro", fs::copy_options::overwrite_existing);
    rec.answerYesNo(true);
    modals.then(chooseFolder(other.str()));
    ASSERT_TRUE(runs(start()));
    EXPECT_EQ(app->installDir(), other.str());
    EXPECT_EQ(gDirectories.getInstallDir(), other.str());
}

TEST_F(CHollinAppTest, ACancelledSearchGoesOnAndEndsWhenTheCatalogueIsMissing) {
    removeModels();
    // Cancelling the search does not end the start. The missing catalogue does, with code 1
    // instead of the -1 of a search that was declined or found nothing.
    fs::remove(install / "trovdesk" / "database.txt");
    rec.answerYesNo(true);
    modals.then(chooseFolder(""));
    EXPECT_TRUE(endsAtOnce(start(), 1));
    EXPECT_TRUE(rec.hasError("TROV Ending", "Error starting TROV for Windows"));
}

TEST_F(CHollinAppTest, AnInvalidCatalogueEndsNormallyWithCode99) {
    writeText(install / "trovdesk" / "database.txt", "Version 2031.1\nSomething else entirely\n");
    const auto outcome = start();
    // Unlike the other failures here, this one is an EndNormally outcome with a code of its own.
    EXPECT_EQ(outcome.kind, CHollinApp::Outcome::Kind::EndNormally);
    EXPECT_EQ(outcome.exitCode, 99);
    EXPECT_TRUE(rec.hasError("Error starting trovdesk", "Need newer version"));
}

TEST_F(CHollinAppTest, CropDefinitionsOfAnotherVersionEndWithoutASecondBox) {
    writeText(install / "data" / "databases" / "crops.db.par", "98.1\n0\n");
    EXPECT_TRUE(endsAtOnce(start(), 1));
    // The crop file's box already gives the cause, so the general "TROV Ending" box must not
    // follow it.
    ASSERT_EQ(rec.errors().size(), 1u);
    EXPECT_EQ(rec.errors()[0].caption, "A newer version of the crop parameter file is required");
}

TEST_F(CHollinAppTest, TheFirstStartUnpacksTheDataArchiveOnce) {
    ASSERT_TRUE(makeZip(install / "data" / "trovData.zip", {{"projects/first.prj", "first"}}));
    ASSERT_TRUE(runs(start()));
    EXPECT_EQ(readText(install / "data" / "projects" / "first.prj"), "first");
    // Renaming the archive is what marks the unpacking as done: the next start finds no
    // trovData.zip.
    EXPECT_FALSE(fs::exists(install / "data" / "trovData.zip"));
    EXPECT_TRUE(fs::exists(install / "data" / "trovDataOriginal.zip"));
    app.reset();
    termInterface();

    // With the unpacked file deleted, a second unpacking would show by bringing it back.
    fs::remove(install / "data" / "projects" / "first.prj");
    ASSERT_TRUE(runs(start()));
    EXPECT_FALSE(fs::exists(install / "data" / "projects" / "first.prj"));
}

TEST_F(CHollinAppTest, AFailedUnpackIsReportedAndTheArchiveStaysForTheNextStart) {
    ASSERT_TRUE(makeZip(install / "data" / "trovData.zip", {{"projects/first.prj", "first"}}));
    // The unpacking program is made to fail in two ways, and both must give the same boxes and
    // leave the archive under its first name.
    for (const char* failure : {"exit", "crash"}) {
        rec.clear();
        setenv("INSTALLZIP_FAIL", failure, 1);
        const auto outcome = start();
        // The variable is cleared right after the start, before any check, so that later starts in
        // this process are not affected.
        unsetenv("INSTALLZIP_FAIL");
        EXPECT_TRUE(runs(outcome));
        EXPECT_TRUE(rec.hasError("Error", "Error occurs when uncompressing file \n\t")) << failure;
        EXPECT_TRUE(rec.hasError("TROV Ending", "Error starting TROV, could not install data files"));
        EXPECT_TRUE(fs::exists(install / "data" / "trovData.zip"));
        EXPECT_FALSE(fs::exists(install / "data" / "trovDataOriginal.zip"));
        app.reset();
        termInterface();
    }
    // With the program itself gone the failure is reported too, and the application still runs.
    fs::remove(install / "trovdesk" / "installzip");
    rec.clear();
    EXPECT_TRUE(runs(start()));
    EXPECT_TRUE(rec.hasError("TROV Ending"));
}

TEST_F(CHollinAppTest, OnlyProjectsJoinTheRecentFiles) {
    ASSERT_TRUE(runs(start()));
    for (const char* path : {"/p/test.zip", "/p/x.PRJ", "/p/set.prs", "/p/notes.txt", "/p/shed.prw"})
        app->AddToRecentFileList(path);
    // The newest comes first, the extension is matched in either case, and the zip and text files
    // are left out. The project opened at start-up is not listed either.
    EXPECT_EQ(app->recentFiles().files(), (std::vector<std::string>{"/p/shed.prw", "/p/set.prs", "/p/x.PRJ"}));
}

TEST_F(CHollinAppTest, TheStartScreenShowsWhenTheProfileAsksForIt) {
    setProfile("startScreen", "yes");
    bool shown = false;
    // The start screen is modal and holds up start() until it is closed, so the handler notes
    // which dialog it got and then rejects it.
    modals.then([&](QWidget* w) {
        shown = w->objectName() == res::dialogName(res::StartScreenDialog);
        ModalDriver::reject(w);
    });
    ASSERT_TRUE(runs(start()));
    EXPECT_TRUE(shown);
}

TEST_F(CHollinAppTest, HelpLeavesTheWorkingDirectoryCurrentAndSaysWhenItIsMissing) {
    fs::remove_all(install / "trovdesk" / "trovdesk_help");
    ASSERT_TRUE(runs(start()));
    app->openHelpTopic(res::dialogHelpTopic(res::StartScreenDialog));
    EXPECT_EQ(fs::current_path(), install.path());
    EXPECT_TRUE(rec.hasError("Error: Help not found", "Could not find Help file: " + (install / "trovdesk" / "trovdesk_help").string()));
}

// The installation's help: the index names the windows and links their topic pages.
TEST_F(CHollinAppTest, TheShippedHelpHasAPagePerWindowTopicAndAnIndexOfThem) {
    // This test reads the installed files alone and starts no application.
    const fs::path help = install / "trovdesk" / "trovdesk_help";
    const std::string index = readText(help / "index.html");
    for (int topic : {res::dialogHelpTopic(res::StartScreenDialog), res::dialogHelpTopic(res::WinterProcessesDialog),
                      131173, 131282, 135181}) {
        // The trace names the topic in a failure message, as the checks are the same for each.
        SCOPED_TRACE(topic);
        EXPECT_TRUE(fs::is_regular_file(help / (std::to_string(topic) + ".html")));
        EXPECT_NE(index.find("href=\"" + std::to_string(topic) + ".html\""), std::string::npos);
    }
    EXPECT_NE(readText(help / "131289.html").find("Welcome to TROV for Windows"), std::string::npos);
}

TEST_F(CHollinAppTest, DialogHelpGoesThroughTheApplication) {
    ASSERT_TRUE(runs(start()));
    // Clears what start-up recorded, so that the error check below covers only the help request.
    rec.clear();
    const HelpPages pages;
    CWinterProcDlg2 winter;
    winter.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Help)->click();
    EXPECT_EQ(fs::current_path(), install.path());
    EXPECT_TRUE(rec.errors().empty());
    EXPECT_EQ(pages.names(), QStringList{"131474.html"});
}

// F1 opens the help topic of the window it is pressed in; a window without one opens the contents.
TEST_F(CHollinAppTest, F1OpensTheTopicOfTheActiveWindow) {
    ASSERT_TRUE(runs(start()));
    // The splash window may still be up after the start, and the frame has to be the active window
    // for the key.
    CSplashWnd::hideIfShown();
    const HelpPages pages;
    CMainFrame* frame = app->mainFrame();
    frame->activateWindow();
    qt_testing::keyClick(frame, Qt::Key_F1);  // the hillslope window is active

    // Queued before exec(), which returns only after this handler has rejected the dialog.
    modals.then([](QWidget* w) {
        qt_testing::keyClick(w, Qt::Key_F1);
        ModalDriver::reject(w);
    });
    CStartScreen screen(frame);
    screen.exec();

    QDialog plain;
    qt_testing::keyClick(&plain, Qt::Key_F1);
    // The pages stand in the order of the key presses: the hillslope window, the start screen, and
    // the plain dialog, which has no topic and gets the index.
    EXPECT_EQ(pages.names(), (QStringList{"131173.html", "131289.html", "index.html"}));
    EXPECT_TRUE(rec.errors().empty());
}
