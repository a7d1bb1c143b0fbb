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
#include "platform/core/ShellQuote.h"

namespace {

namespace fs = std::filesystem;
using Kind = trov::RecordingReporter::Kind;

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

// With no console of its own, what the tool prints is shown when it ends, and
// a tool that fails says how, with its last lines; a quiet tool adds no box.
TEST_F(ExternalToolMenuTest, WhatTheToolPrintsOrHowItFailedIsShown) {
    writeTool("check");  // the list takes only tools that are there
    writeToolsFile("H \"Check\" \"check\" # Checks\n");
    menu.install(nullptr);
    ASSERT_TRUE(menu.list());
    struct Case {
        const char* script;
        bool failed;
        const char* text;
    };
    std::string many;
    for (int i = 1; i <= 40; ++i) many += "echo line " + std::to_string(i) + "\n";
    std::string last30 = "...";
    for (int i = 11; i <= 40; ++i) last30 += "\nline " + std::to_string(i);
    const std::vector<Case> cases{
        {"echo balance is 0.2 mm\n", false, "balance is 0.2 mm"},
        {"echo reading the run file >&2\nexit 3\n", true,
         "The program ended with exit code 3.\n\nreading the run file"},
        {"exit 1\n", true, "The program ended with exit code 1."},
        {"kill -9 $PPID\n", true, "The program was ended before it finished."},
        {many.c_str(), false, last30.c_str()},
    };
    for (const Case& c : cases) {
        testing_support::writeText(tools + "/check", std::string("#!/bin/sh\n") + c.script);
        fs::permissions(tools + "/check", fs::perms::owner_all, fs::perm_options::add);
        rec_.clear();
        line = trov::shellQuote(tools + "/check");
        menu.run(0, builder);
        ASSERT_EQ(rec_.entries().size(), 2u) << c.script;
        EXPECT_EQ(rec_.entries()[1].kind, c.failed ? Kind::Error : Kind::Info) << c.script;
        EXPECT_EQ(rec_.entries()[1].caption, "Check") << c.script;
        EXPECT_EQ(rec_.entries()[1].text, c.text) << c.script;
    }
    // A missing program is the shell's failure, told the same way.
    fs::remove(tools + "/check");
    rec_.clear();
    menu.run(0, builder);
    ASSERT_EQ(rec_.errors().size(), 1u);
    EXPECT_NE(rec_.errors()[0].text.find("The program ended with exit code 127."), std::string::npos);
    EXPECT_NE(rec_.errors()[0].text.find("not found"), std::string::npos);
}

}  // namespace
