// The external programs of the hillslope windows: the text of "output.bat",
// the Tools submenu the tools file fills, and a run of a small fake tool.

#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>

#include <filesystem>
#include <string>
#include <vector>

#include "desktop/common/CommandIds.h"
#include "desktop/hillslope/tools/ExternalTools.h"
#include "desktop/hillslope/tools/OutputBatch.h"
#include "engine/config/session/Directories.h"
#include "platform/core/ShellQuote.h"
#include "platform/qt/DesktopOpener.h"
#include "tests/desktop/common/ExternalToolsTestSupport.h"
#include "tests/desktop/hillslope/HillslopeViewTestSupport.h"

namespace {

using namespace hillslope_view_testing;

// Adds the shared external tools set-up to the hillslope view fixture. ExternalTools is a single
// instance for the whole process, so resetTools gives the shared base a way to clear the list and
// menu state that one test would otherwise leave to the next.
class ExternalToolsTest : public external_tools_testing::ExternalToolsTest<HillslopeViewTest> {
protected:
    void resetTools() override { ExternalTools::instance().reset(); }
};

TEST_F(ExternalToolsTest, BatchLineQuotesEveryFilledValue) {
    // The qualified call gives a bare project, where the fixture's own open gives a view.
    auto p = profile_testing::ProfileSampleTest::open("uniform-corn-soybean.prj");
    // The water file has to be a wanted output, or the whole command line is refused, as the last
    // check of this test shows.
    p->setWanted(ProjectOutput::WaterBalance, true);
    const std::string n = std::to_string(p->serialNumber());
    // Names in angle brackets are matched without regard to case, as "<out_main_file>" shows. An
    // unknown name in brackets is passed on as its own text, so "<-v>" becomes '-v'. The bare "x"
    // has no brackets and adds nothing to the line.
    const std::vector<std::string> parameters = {
        "<OUT_WATER_FILE>", "<out_main_file>", "<OUT_MSG_FILE>",  "<OUT_GRAPHICS_FILE>", "<ROOT_DIR>",
        "<IN_RUN_FILE>",    "<IN_CLI_FILE>",   "<IN_MAN_FILE>",   "<IN_SLOPE_FILE>",     "<IN_SOIL_FILE>",
        "<-v>",             "<a b; rm x>",     "x"};
    const auto line = output_batch::commandLine("/opt/it's tools/water check", parameters, *p);
    ASSERT_TRUE(line);
    const std::string root = gDirectories.getInstallDir();
    // Each argument stands in single quotes with a blank after it, the last one included. A quote
    // inside a value closes the string, adds an escaped quote and opens it again, so "it's"
    // becomes 'it'\''s'. Blanks and the semicolon in "a b; rm x" therefore stay part of one
    // argument.
    EXPECT_EQ(*line, "'/opt/it'\\''s tools/water check' '../output/watr_" + n + ".txt' '../output/loss_" + n +
                         ".txt' 'p" + n + ".err' '../output/grph_" + n + ".txt' '" + root + "' '../runs/p" + n +
                         ".run' '../runs/p" + n + ".cli' '../runs/p" + n + ".man' '../runs/p" + n +
                         ".slp' '../runs/p" + n + ".sol' '-v' 'a b; rm x' ");

    // An install folder with blanks and quotes stays one argument.
    gDirectories.set("/srv/my \"trov\" it's", gDirectories.getDataDir(), gDirectories.getSessionDir());
    EXPECT_EQ(output_batch::commandLine("/t/wb", {"<ROOT_DIR>"}, *p), "'/t/wb' '/srv/my \"trov\" it'\\''s' ");
    // The directories are global, so the real install folder is put back for whatever runs next.
    gDirectories.set(root, gDirectories.getDataDir(), gDirectories.getSessionDir());

    p->setWanted(ProjectOutput::WaterBalance, false);
    // One file that the run does not write is enough to give no line at all, even though "<-v>"
    // could be filled.
    EXPECT_FALSE(output_batch::commandLine("/t/wb", {"<-v>", "<OUT_WATER_FILE>"}, *p));
}

TEST_F(ExternalToolsTest, TheToolsFileFillsTheSubmenuOnce) {
    // No program called "missing" is written, so the "Gone" entry below has nothing to start.
    for (const char* t : {"wb", "a", "b"}) writeTool(t);
    // Of the five entries three reach the menu. The first H entry renames the existing water item,
    // the W entry is passed over, "Gone" is dropped, and the other two H entries are added in file
    // order. Skipped entries use up no command number, so the added ones are 35001 and 35002.
    writeToolsFile(
        "# hillslope tools\n"
        "H \"Check Water\" \"wb\" <OUT_WATER_FILE> # Checks the water balance\n"
        "W \"Watershed Tool\" \"a\"\n"
        "H \"Gone\" \"missing\"\n"
        "H \"First Extra\" \"a\"\n"
        "H \"Second Extra\" \"b\" <-v>\n");
    QMainWindow window;
    QMenu* external = window.menuBar()->addMenu("&Tools")->addMenu("External Programs");
    QAction* water = external->addAction("Water Balance");
    // The object name has the same form, "command" and a number, as the names of the items that
    // buildMenu adds.
    water->setObjectName("command33078");

    ExternalTools::instance().buildMenu(&window);
    ASSERT_TRUE(ExternalTools::instance().list());
    EXPECT_EQ(water->text(), "Check Water");
    QStringList items;
    // Joining name and text of each action checks the order, the numbers and the titles in one
    // comparison.
    for (QAction* a : external->actions()) items << a->objectName() + "=" + a->text();
    EXPECT_EQ(items.join(", "),
              "command33078=Check Water, command35001=First Extra, command35002=Second Extra");

    // Menus made anew get the items back; building again changes nothing.
    QMenu* again = window.menuBar()->addMenu("&tools")->addMenu("External Programs");
    again->addAction(water);
    window.menuBar()->actions().front()->menu()->clear();
    // With the old menu off the bar, the new one is the only Tools menu left to find. Its title is
    // "&tools", so the search must not depend on case.
    window.menuBar()->removeAction(window.menuBar()->actions().front());
    ExternalTools::instance().buildMenu(&window);
    ExternalTools::instance().attach(&window);
    // The water action and the two extras: neither of the two calls above may add an item twice.
    EXPECT_EQ(again->actions().size(), 3);
    // The water command is tool 0, and the added tools count up from 35000, so 35009 is tool 9.
    // The base number itself belongs to no tool and gives -1.
    EXPECT_EQ(ExternalTools::toolOfCommand(cmd::ExternalPrograms), 0);
    EXPECT_EQ(ExternalTools::toolOfCommand(35009), 9);
    EXPECT_EQ(ExternalTools::toolOfCommand(35000), -1);
}

TEST_F(ExternalToolsTest, WithoutAToolsFileTheSubmenuIsGrayed) {
    QMainWindow window;
    QMenu* external = window.menuBar()->addMenu("&Tools")->addMenu("External Programs");
    ExternalTools::instance().buildMenu(&window);
    // A submenu is grayed through its menu action, so that is where the state is read.
    EXPECT_FALSE(external->menuAction()->isEnabled());
    EXPECT_FALSE(ExternalTools::instance().list());
    // No menu at all still counts as built.
    ExternalTools::instance().reset();
    // The reset comes first because the earlier build already counts as done. A null window must
    // be accepted and still set the built state.
    ExternalTools::instance().buildMenu(nullptr);
    EXPECT_TRUE(ExternalTools::instance().menuBuilt());
}

TEST_F(ExternalToolsTest, AToolRunsOnTheLastRunAndItsOutputOpens) {
    CHollinView* view = open(projectPath("uniform-corn-soybean.prj"));
    ASSERT_TRUE(view && view->getProject());
    project& p = *view->getProject();

    // Before there is a tools file, and before the first run.
    view->onCommand(cmd::ExternalPrograms);
    EXPECT_TRUE(reporter.entries().size() == 1 &&
                reporter.entries()[0].text == "External water balance program is not installed");
    // The blank in the program name makes the run depend on proper quoting.
    writeTool("water check");
    writeToolsFile("H \"Check Water\" \"water check\" <OUT_WATER_FILE> <-v> <ROOT_DIR> # Reads the water output\n"
                   "H \"Plain\" \"water check\" <IN_SOIL_FILE>\n");
    reporter.clear();
    // The tools file now exists but the menu has not been built, so the command asks for a run and
    // starts nothing.
    view->onCommand(cmd::ExternalPrograms);
    ASSERT_EQ(reporter.entries().size(), 1u);
    EXPECT_EQ(reporter.entries()[0].caption, "Tools");
    EXPECT_EQ(reporter.entries()[0].text,
              "Make a TROV run first, then tools will be loaded and attached to that simulation");

    // No simulation runs in this test. Building the menu is the step after which the same command
    // starts the tool.
    view->buildToolsMenu();
    reporter.clear();
    // Old text is put in place first, so the comparison below also proves that the tool's output
    // replaced it.
    testing_support::writeText(tools + "/output.txt", "old\n");
    p.setWanted(ProjectOutput::WaterBalance, true);
    view->onCommand(cmd::ExternalPrograms);
    ASSERT_EQ(reporter.entries().size(), 1u);
    // The title from the tools file becomes the caption, and the text after "#" becomes the
    // message.
    EXPECT_EQ(reporter.entries()[0].caption, "Check Water");
    EXPECT_EQ(reporter.entries()[0].text, "Reads the water output");
    ASSERT_EQ(opened, (std::vector<std::string>{tools + "/output.txt"}));
    // The fake tool writes one argument per line, which shows that each one arrived whole and in
    // the order of the tools file.
    EXPECT_EQ(testing_support::readText(tools + "/output.txt"),
              "../output/watr_" + std::to_string(p.serialNumber()) + ".txt\n-v\n" + gDirectories.getInstallDir() +
                  "\n");

    // A tool that needs the water output of a run that did not write it does not start.
    p.setWanted(ProjectOutput::WaterBalance, false);
    // Both files are left over from the run above. They must go, or finding no batch file
    // afterwards would prove nothing.
    fs::remove(tools + "/output.bat");
    fs::remove(tools + "/output.txt");
    reporter.clear();
    view->onCommand(cmd::ExternalPrograms);
    ASSERT_EQ(reporter.errors().size(), 1u);
    EXPECT_EQ(reporter.errors()[0].caption, "Check Water");
    EXPECT_EQ(reporter.errors()[0].text, "Program requires TROV water output file");
    EXPECT_FALSE(fs::exists(tools + "/output.bat"));

    // The second tool is command 35001; a tool that writes nothing opens nothing.
    testing_support::writeText(tools + "/water check", "#!/bin/sh\nexit 0\n");
    // The list still holds the path from the first tool, so it is emptied before the next check.
    opened.clear();
    view->onCommand(cmd::ExternalToolBase + 1);
    EXPECT_TRUE(opened.empty());
    // The batch file is one line: the quoted program, its quoted arguments with the trailing
    // blank, and a line feed.
    EXPECT_EQ(testing_support::readText(tools + "/output.bat"),
              trov::shellQuote(tools + "/water check") + " '../runs/p" + std::to_string(p.serialNumber()) +
                  ".sol' \n");
}

}  // namespace
