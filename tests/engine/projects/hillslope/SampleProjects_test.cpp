/*
 * Runs the sample projects through reading, writing back and run preparation inside a database
 * session. start() must return 1 before a project is built, because the session supplies the
 * install folder and what the projects need from it. A RecordingReporter catches the messages
 * raised on the way, so a test can tell a silent pass from one that only warned.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/config/databases/DatabaseTestSupport.h"
#include "engine/inputs/Rotation.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/Reporter.h"

namespace fs = std::filesystem;

using SampleProjects = database_test::SampleSessionTest;

TEST_F(SampleProjects, EveryProjectReadsWithoutAMessageAndWritesBackItsSections) {
    ASSERT_EQ(start(), 1);
    trov::RecordingReporter rec;
    int count = 0;
    for (const auto& entry : fs::directory_iterator(install + "/data/projects")) {
        if (entry.path().extension() != ".prj") continue;
        ++count;
        project p(entry.path().string());
        EXPECT_TRUE(p.isValid()) << entry.path();
        EXPECT_GE(p.buildOfeTable(), 1);
        for (const auto& m : p.managementBreaks()) {
            ASSERT_TRUE(m->getRotation()) << entry.path();
            EXPECT_TRUE(m->getRotation()->isFileFound()) << m->file();
        }
        std::ostringstream text;
        p.write(text, true);
        EXPECT_NE(text.str().find("Management {\n"), std::string::npos);
    }
    EXPECT_GE(count, 5);
    EXPECT_TRUE(rec.empty()) << rec.entries().front().caption << ": " << rec.entries().front().text;
}

TEST_F(SampleProjects, EveryProjectPreparesItsRunInputs) {
    ASSERT_EQ(start(), 1);
    for (const auto& entry : fs::directory_iterator(install + "/data/projects")) {
        if (entry.path().extension() != ".prj") continue;
        trov::RecordingReporter rec;
        project p(entry.path().string());
        // The message text is fetched only if something was recorded, since a preparation can fail
        // with an empty recorder.
        ASSERT_TRUE(p.prepareRun()) << entry.path() << (rec.empty() ? "" : ": " + rec.entries().front().text);
        for (const std::string& input : {p.runClimateFileName(true), p.runSlopeFileName(true), p.runSoilFileName(true),
                                         p.runManagementFileName(true), p.runFileName(true)})
            EXPECT_TRUE(fs::exists(input)) << input;
        EXPECT_FALSE(fs::exists(install + "/runs/p" + std::to_string(p.serialNumber()) + "_1.man"));
        // prepareRun leaves the whole process in the runs folder, so later relative paths resolve
        // from there. The iterator still works because install is an absolute path.
        EXPECT_EQ(fs::current_path(), fs::path(install + "/runs"));
        // Warnings about the rotations are the user's to read; nothing may fail.
        for (const auto& e : rec.entries()) EXPECT_EQ(e.caption.rfind("Warning", 0), 0u) << e.caption << ": " << e.text;
    }
}

TEST_F(SampleProjects, DepletionAndFixedDateSprinklingGiveBothIrrigationInputs) {
    ASSERT_EQ(start(), 1);
    project p(install + "/data/projects/irrigated-corn.prj");
    ASSERT_TRUE(p.prepareRun());
    EXPECT_EQ(p.irrigationCode(), 3);
    const std::string a = testing_support::readText(p.runIrrigationFileNameA(true));
    const std::string b = testing_support::readText(p.runIrrigationFileNameB(true));
    // The nested find locates the second newline, so only the first two lines are compared. Here
    // the newlines sit at 4 and 10, which makes the substring 11 characters long.
    EXPECT_EQ(a.substr(0, a.find('\n', a.find('\n') + 1) + 1), "95.7\n1 1 1\n");
    EXPECT_EQ(b.substr(0, b.find('\n', b.find('\n') + 1) + 1), "95.7\n1 1 2\n");
    const std::string answers = testing_support::readText(p.runFileName(true));
    const std::string n = std::to_string(p.serialNumber());
    EXPECT_NE(answers.find("\n3\np" + n + "a.irr\np" + n + "b.irr\n4\n"), std::string::npos) << answers;
}
