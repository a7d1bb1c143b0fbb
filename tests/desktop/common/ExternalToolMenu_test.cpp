// The run of a listed tool that both windows share, apart from their command
// lines: the tool's program and parameters handed to the window's builder,
// and failures told rather than run.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "desktop/common/ExternalToolMenu.h"
#include "tests/desktop/common/ExternalToolsTestSupport.h"
#include "tests/desktop/common/SampleSessionTest.h"

namespace {

namespace fs = std::filesystem;

class ExternalToolMenuTest : public external_tools_testing::ExternalToolsTest<desktop_testing::SampleSessionTest> {
protected:
    void resetTools() override { menu.reset(); }
    std::optional<std::string> line = std::string("true");
    std::vector<std::string> given;
    ExternalToolMenu::CommandLine builder = [this](const std::string& program,
                                                   const std::vector<std::string>& parameters) {
        given = parameters;
        given.insert(given.begin(), program);
        return line;
    };
    ExternalToolMenu menu{'H', 35000};
};

TEST_F(ExternalToolMenuTest, TheBuilderGetsTheProgramAndParametersAndFailuresAreTold) {
    writeTool("check");
    writeToolsFile("H \"Check\" \"check\" <IN_SOIL_FILE> <-v> # Checks\n");
    menu.install(nullptr);
    ASSERT_TRUE(menu.list());

    menu.run(0, builder);
    EXPECT_EQ(given, (std::vector<std::string>{tools + "/check", "<IN_SOIL_FILE>", "<-v>"}));
    EXPECT_EQ(testing_support::readText(tools + "/output.bat"), "true\n");
    ASSERT_EQ(rec_.entries().size(), 1u);
    EXPECT_EQ(rec_.entries()[0].caption, "Check");

    // A tool out of the list does nothing.
    rec_.clear();
    given.clear();
    menu.run(1, builder);
    EXPECT_TRUE(rec_.empty());
    EXPECT_TRUE(given.empty());

    // A batch file that cannot be written is told, and nothing runs or opens.
    fs::remove(tools + "/output.bat");
    fs::create_directories(tools + "/output.bat/in the way");
    menu.run(0, builder);
    ASSERT_EQ(rec_.errors().size(), 1u);
    EXPECT_EQ(rec_.errors()[0].caption, "Error");
    EXPECT_EQ(rec_.errors()[0].text, "Could not run check water balance ");
    EXPECT_TRUE(opened.empty());
}

}  // namespace
