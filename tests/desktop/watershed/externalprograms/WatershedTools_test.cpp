// The external programs on watershed results: the command line of
// "output.bat", the submenu filled at the first run, and a small script tool
// run on the last run's files.

#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>

#include "tests/desktop/watershed/WatershedViewTestSupport.h"
#include "desktop/common/CommandIds.h"
#include "desktop/watershed/externalprograms/WatershedTools.h"
#include "desktop/watershed/WatershedCommands.h"
#include "engine/config/session/Directories.h"
#include "platform/core/ShellQuote.h"
#include "platform/qt/DesktopOpener.h"
#include "tests/desktop/common/ExternalToolsTestSupport.h"

namespace {

using namespace map_view_testing;
using watershed_tools::Tools;

// Tools is reached through instance(), so a loaded list outlives the test that loaded it. The
// override hands the base fixture a way to drop that list, and the tests below rely on starting
// without one.
class WatershedToolsTest : public external_tools_testing::ExternalToolsTest<WatershedViewTest> {
protected:
    void resetTools() override { Tools::instance().reset(); }
    // Builds the menu by hand with one ready item, so the tests can see whether that item is
    // reused or replaced. The window owns the menus and the action, so both pointers are good only
    // as long as the window lives.
    static QMenu* externalPrograms(QMainWindow& window, QAction*& water) {
        QMenu* external = window.menuBar()->addMenu("&Tools")->addMenu("External Programs");
        water = external->addAction("Water Balance");
        water->setObjectName("command33078");
        return external;
    }
};

// The command line is worked out from the project alone, without its window.
using WatershedToolsLine = watershed_window_testing::WatershedSessionTest;

TEST_F(WatershedToolsLine, TheCommandLineQuotesEveryValueAndNamesTheRunsFiles) {
    ProjectNet net(sample());
    ASSERT_TRUE(net.isReadWhole());
    const std::string n = std::to_string(net.runNumber());
    net.runOptions().waterBalance = true;
    // Names in angle brackets are matched in any case: <out_main_file> is recognised and adds
    // nothing, while the unknown <-x> and <a b; rm x> pass through as plain text without their
    // brackets. The quote in "it's" closes the string, adds \' and opens it again, and a blank
    // follows each value, the last one too.
    const auto line = watershed_tools::commandLine(
        "/opt/it's tools/check",
        {"<IN_CLI_FILE>", "<-x>", "<OUT_WATER_FILE>", "<out_main_file>", "<OUT_MSG_FILE>", "<IN_RUN_FILE>",
         "<IN_MAN_FILE>", "<IN_SLOPE_FILE>", "<IN_SOIL_FILE>", "<a b; rm x>"},
        net);
    ASSERT_TRUE(line);
    EXPECT_EQ(*line, "'/opt/it'\\''s tools/check' '../runs/pw" + n + ".cli' '-x' '../output/wat_pw" + n +
                         ".txt' '../runs/pwa" + n + ".err' '../runs/pwa" + n + ".run' '../runs/pw" + n +
                         ".man' '../runs/pw" + n + ".slp' '../runs/pw" + n + ".sol' 'a b; rm x' ");
    // One argument that needs a missing file is enough to give no line at all, even though -v
    // alone would be fine.
    net.runOptions().waterBalance = false;
    EXPECT_FALSE(watershed_tools::commandLine("/t/wb", {"<-v>", "<OUT_WATER_FILE>"}, net));
}

TEST_F(WatershedToolsTest, BeforeTheFirstRunAToolAsksForOneAndWithoutToolsTheSubmenuIsGrey) {
    CWaterView* view = open(sample());
    ASSERT_TRUE(view);
    command(view, cmd::ExternalPrograms);
    ASSERT_EQ(reporter.entries().size(), 1u);
    EXPECT_EQ(reporter.entries()[0].text, "External water balance program is not installed");
    writeToolsFile("W \"Balance\" \"wb\"\n");
    reporter.clear();
    // The tools file exists by now, but nothing has loaded it, so the command can only ask for a
    // run.
    command(view, watershed_cmd::ExternalToolBase + 1);
    ASSERT_EQ(reporter.entries().size(), 1u);
    EXPECT_EQ(reporter.entries()[0].caption, "Tools");
    EXPECT_EQ(reporter.entries()[0].text,
              "Make a TROV run first, then tools will be loaded and attached to that simulation");

    // The file must be gone before installMenu, which would otherwise find the tool just written
    // and leave the submenu enabled.
    fs::remove(tools + "/tools.txt");
    QMainWindow window;
    QAction* water = nullptr;
    QMenu* external = externalPrograms(window, water);
    Tools::instance().installMenu(&window);
    EXPECT_FALSE(external->menuAction()->isEnabled());
    // It stays so: the menu is filled once.
    writeToolsFile("W \"Balance\" \"wb\"\n");
    Tools::instance().installMenu(&window);
    EXPECT_FALSE(Tools::instance().list());
}

TEST_F(WatershedToolsTest, AfterARunTheToolsOfTheWatershedFillTheMenuAndRunOnItsFiles) {
    // The blank in the tool's name makes the run fail if the path is not quoted on its way to the
    // shell.
    writeTool("balance tool");
    writeToolsFile("H \"Hillslope Only\" \"balance tool\"\n"
                   "W \"Check Water\" \"balance tool\" <OUT_WATER_FILE> <-v> # Reads the water output\n"
                   "W \"Climate\" \"balance tool\" <IN_CLI_FILE> <OUT_MAIN_FILE>\n");
    QMainWindow window;
    QAction* water = nullptr;
    QMenu* external = externalPrograms(window, water);
    CWaterView* view = open(withoutPivot());
    ASSERT_TRUE(view);
    ProjectNet& net = *view->getProject();
    net.runOptions().simulationYears = 2;
    // The water output is switched on before the run, because the first W tool is refused without
    // it.
    net.runOptions().waterBalance = true;
    docOf(view).OnRunTotalWatershed();
    ASSERT_TRUE(Tools::instance().list());
    // The items go into the main window's submenu, made anew or not.
    Tools::instance().attach(&window);
    EXPECT_EQ(water->text(), "Check Water");
    QStringList items;
    for (QAction* a : external->actions()) items << a->objectName() + "=" + a->text();
    // The H line is left out. The first W tool takes over the existing item and keeps its object
    // name; the second gets a new item, the one that ExternalToolBase + 1 runs below.
    EXPECT_EQ(items.join(", "), "command33078=Check Water, command35011=Climate");

    reporter.clear();
    opened.clear();
    command(view, cmd::ExternalPrograms);
    ASSERT_EQ(reporter.entries().size(), 1u);
    EXPECT_EQ(reporter.entries()[0].caption, "Check Water");
    EXPECT_EQ(reporter.entries()[0].text, "Reads the water output");
    ASSERT_EQ(opened, (std::vector<std::string>{tools + "/output.txt"}));
    const std::string n = std::to_string(net.runNumber());
    // The script writes one argument per line, so -v arrives as a word of its own and the text
    // after # does not arrive at all: it went to the reporter.
    EXPECT_EQ(testing_support::readText(tools + "/output.txt"), "../output/wat_pw" + n + ".txt\n-v\n");

    // The second tool through its own command; the main output adds nothing.
    command(view, watershed_cmd::ExternalToolBase + 1);
    EXPECT_EQ(testing_support::readText(tools + "/output.txt"), "../runs/pw" + n + ".cli\n");
    EXPECT_EQ(testing_support::readText(tools + "/output.bat"),
              trov::shellQuote(tools + "/balance tool") + " '../runs/pw" + n + ".cli' \n");

    // Without the water output the tool does not start.
    net.runOptions().waterBalance = false;
    // The earlier runs left this file behind. With it removed, its absence at the end shows that
    // the tool is refused before the command line is written.
    fs::remove(tools + "/output.bat");
    reporter.clear();
    command(view, cmd::ExternalPrograms);
    ASSERT_EQ(reporter.errors().size(), 1u);
    EXPECT_EQ(reporter.errors()[0].caption, "Check Water");
    EXPECT_EQ(reporter.errors()[0].text, "Program requires TROV water output file");
    EXPECT_FALSE(fs::exists(tools + "/output.bat"));
}

}  // namespace
