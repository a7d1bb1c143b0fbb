// The watershed project file in the runner's forms beside the desktop's:
// definition files named by the project, names resolved against the working
// directory, channel values, run options and what is written back.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/config/records/ChannelDB.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/session/EngineVariant.h"
#include "engine/config/session/Session.h"
#include "engine/inputs/Slope.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "platform/core/Reporter.h"
#include "runner/RunnerTestSupport.h"

namespace fs = std::filesystem;

namespace {

// A channel block; its profile inline when a slope is given.
std::string channel(const std::string& name, const std::string& extra) {
    return "   " + name + " {\n      Head = (0,0)\n      Tail = (100,0)\n" + extra + "   }\n";
}

std::string inlineProfile(const char* drop) {
    return std::string("      Profile = {\n\t270.0000  2.0000\n\t2  100.0000\n\t0, ") + drop + " 1, " + drop + " \n      }\n";
}

class RunnerWatershedTest : public ::testing::Test {
protected:
    RunnerWatershedTest() {
        fs::create_directories(work / "runs");
        fs::copy_file(runner_test::kSampleData + "/climates/pluvex/fernhall_ridge_in.cli", work / "here.cli");
        previous_ = fs::current_path();
        fs::current_path(work.path());
    }
    ~RunnerWatershedTest() override {
        fs::current_path(previous_);
        delete gDatabaseManager;
        gDatabaseManager = nullptr;
    }

    // Reads the project text in the given forms; its console text goes to `console`.
    std::unique_ptr<ProjectNet> read(const std::string& text, EngineVariant variant = EngineVariant::Runner) {
        testing_support::writeText(work / "w.prw", text);
        EngineVariantScope forms(variant, work.str());
        delete gDatabaseManager;
        gDatabaseManager = DatabaseManager::createDefinitionDatabases().release();
        const size_t before = rec.consoleText().size();
        auto net = std::make_unique<ProjectNet>((work / "w.prw").string());
        console = rec.consoleText().substr(before);
        return net;
    }

    trov::RecordingReporter rec;
    testing_support::TempDir work;
    std::string console;

private:
    fs::path previous_;
};

}  // namespace

TEST_F(RunnerWatershedTest, DefinitionFilesNamedByTheProjectJoinTheirDatabases) {
    fs::copy_file(runner_test::kSampleData + "/databases/channels.db", work / "channels.db");
    fs::copy_file(runner_test::kSampleData + "/databases/impoundments.db", work / "impoundments.db");
    auto net = read("Version = 99.1\nChannelDB {\n# the sample's\n   File = \"channels.db\"\n   not a file line\n}\n"
                    "ImpoundmentDB {\n   File = \"impoundments.db\"\n}\n");
    EXPECT_TRUE(net->isLoaded());
    EXPECT_EQ(gDatabaseManager->findDatabase("ChannelDef")->getRecordCount(), 5);
    EXPECT_GT(gDatabaseManager->findDatabase("ImpoundmentDef")->getRecordCount(), 0);
    const runner_test::Outcome shown{0, console};
    EXPECT_TRUE(shown.inOrder({"Reading channelDB...\n", "Filetemp: >channels.db<\n",
                               "final: >" + work.str() + "/channels.db< >channels.db<\n", "Done Reading channelDB...\n"}))
        << console;

    // Without its block nothing is read; the desktop knows neither keyword.
    read("ChannelDB\n");
    EXPECT_EQ(console, "Reading channelDB...\nDone Reading channelDB...\n");
    EXPECT_EQ(gDatabaseManager->findDatabase("ChannelDef")->getRecordCount(), 0);
    auto desktop = read("ChannelDB {\n}\n", EngineVariant::Desktop);
    EXPECT_FALSE(desktop->isLoaded());
    EXPECT_EQ(console, "");
    EXPECT_TRUE(rec.hasError("Error in project file", "Unrecognized line"));
}

TEST_F(RunnerWatershedTest, ClimateNamesAreResolvedAgainstTheWorkingDirectory) {
    struct Case {
        std::string name;
        std::string path;  // as the project then holds it
        bool loaded;
    };
    const std::string absolute = work.str() + "/here.cli";
    const std::vector<Case> cases{
        {"here.cli", absolute, true},
        {absolute, absolute, true},
        {"./here.cli", "./here.cli", true},
        {"C:/data/here.cli", "C:/data/here.cli", false},
        {"elsewhere.cli", work.str() + "/elsewhere.cli", false},
    };
    for (const Case& c : cases) {
        rec.clear();
        auto net = read("Climate {\n   File = \"" + c.name + "\"\n}\n");
        EXPECT_EQ(net->climateFileName(), c.path) << c.name;
        EXPECT_EQ(net->isLoaded(), c.loaded) << c.name;
        // A missing file is noted, tried once more and stops the reading.
        EXPECT_EQ(console.find("Could not file: " + work.str() + " - *.cli - " + c.path + "\n") != std::string::npos,
                  !c.loaded)
            << c.name << console;
        EXPECT_EQ(rec.hasError("Missing Climate file:", c.path), !c.loaded) << c.name;
    }
}

TEST_F(RunnerWatershedTest, ChannelsKeepTheirOwnProfileAndManagement) {
    const std::string text = "Channels {\n" +
                             channel("C1", inlineProfile("0.02") + "      Soil = \"s.sol\"\n      Management = \"own.rot\"\n") +
                             channel("C2", inlineProfile("0.05")) + "}\n";
    auto net = read(text);
    ASSERT_EQ(net->channelCount(), 2);
    const WsChannel& c1 = *net->channels()[0];
    const WsChannel& c2 = *net->channels()[1];
    // Each inline profile was read before the next one took its file's place.
    ASSERT_TRUE(c1.profile() && c2.profile());
    EXPECT_NEAR(c1.profile()->getDrop(), 2.0, 1e-3);
    EXPECT_NEAR(c2.profile()->getDrop(), 5.0, 1e-3);
    EXPECT_EQ(c1.profileFileName(), work.str() + "/runs/chan.slp");
    // The block's own management; soil and management do not carry over to the next channel.
    EXPECT_EQ(c1.definitionText().value_or(""), "own.rot");
    EXPECT_FALSE(c2.definitionText());
    EXPECT_EQ(c2.soilName(), "");
    EXPECT_FALSE(fs::exists(work / "watersheds"));
}

TEST_F(RunnerWatershedTest, RunOptionsAndWhatIsWrittenBack) {
    const std::string text = "Climate {\n   File = \"here.cli\"\n}\nRunOptions {\n   CalcMethod = 3\n}\n";
    auto runner = read(text);
    EXPECT_EQ(runner->chanTimeStep(), 0);
    auto desktop = read(text, EngineVariant::Desktop);
    EXPECT_EQ(desktop->chanTimeStep(), 10);

    auto timed = read("Climate {\n   File = \"here.cli\"\n}\nRunOptions {\n   ChanTimeStep = 5\n}\n");
    EXPECT_EQ(timed->chanTimeStep(), 5);
    {
        EngineVariantScope forms(EngineVariant::Runner, work.str());
        ASSERT_TRUE(timed->save());
    }
    const std::string saved = testing_support::readText(work / "w.prw");
    // The climate by its full path; the run options end with the length-to-width ratio.
    EXPECT_NE(saved.find("   File = \"" + work.str() + "/here.cli\"\n"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("ChanTimeStep"), std::string::npos) << saved;
    EXPECT_NE(saved.find("   LenWidthRatio = 0.000000\n}\n"), std::string::npos) << saved;
}

// Channel numbers with a gap (C1 and C3, no C2): C3 is written all the same, in
// the runner as in the desktop, and an element of the other kind is no fault to tell.
TEST_F(RunnerWatershedTest, TheInputsWalkLosesNoChannelAfterAMissingNumber) {
    const std::string text = "Channels {\n" + channel("C1", "") + channel("C3", "") + "}\n" +
                             "Impoundments {\n   I1 {\n   }\n}\n" +
                             "Network {\n   I1 (0, 0, 0,   0, 0, 0,   0, 0, 0)\n"
                             "   C3 (0, 0, 0,   0, 0, 0,   0, 0, 0)\n"
                             "   C1 (0, 0, 0,   C3, 0, 0,   I1, 0, 0)\n}\n";
    // The inputs go to <work>/runs, as runhost's session places them.
    const Directories saved = gDirectories;
    gDirectories.set(work.str(), work.str(), work.str());
    for (const EngineVariant variant : {EngineVariant::Runner, EngineVariant::Desktop}) {
        const bool runner = variant == EngineVariant::Runner;
        SCOPED_TRACE(runner ? "runner" : "desktop");
        auto net = read(text, variant);
        EngineVariantScope forms(variant, work.str());
        ASSERT_TRUE(net->writeStructureFile());
        // C3 lies upstream of C1, so it comes first in the element order.
        ASSERT_LT(net->channelElementNumber(3), net->channelElementNumber(1));
        const size_t before = rec.consoleText().size();
        ASSERT_TRUE(net->writeChannelFile() && net->writeImpoundmentFile());
        const std::string walk = rec.consoleText().substr(before);
        EXPECT_EQ(walk, runner ? "3 ID matched\n1 ID matched\n" : "") << walk;
        EXPECT_EQ(net->findChannel("C1")->sequenceNumber(), 2);
        EXPECT_EQ(net->findChannel("C3")->sequenceNumber(), 1);
        EXPECT_EQ(net->findImpoundment("I1")->displayNumber(), 1);
    }
    gDirectories = saved;
}

// With every impoundment number in use, the search for an element that is no
// impoundment runs to the table's end, which the runner tells.
TEST_F(RunnerWatershedTest, AnImpoundmentSearchThatRunsToTheTablesEndIsTraced) {
    constexpr int kPonds = ProjectNet::kMaxElementNumber;
    std::string ponds = "Impoundments {\n", network = "Network {\n   C1 (0, 0, 0,   0, 0, 0,   0, 0, 0)\n";
    for (int i = 1; i <= kPonds; ++i) {
        ponds += "   I" + std::to_string(i) + " {\n   }\n";
        // Each pond takes the one before it; the first takes the channel.
        network += "   I" + std::to_string(i) + (i == 1 ? " (0, 0, 0,   C1, 0, 0,   0, 0, 0)\n"
                                                        : " (0, 0, 0,   0, 0, 0,   I" + std::to_string(i - 1) +
                                                              ", 0, 0)\n");
    }
    const Directories saved = gDirectories;
    gDirectories.set(work.str(), work.str(), work.str());
    auto net = read("Channels {\n" + channel("C1", "") + "}\n" + ponds + "}\n" + network + "}\n");
    ASSERT_EQ(net->impoundmentCount(), kPonds);
    EngineVariantScope forms(EngineVariant::Runner, work.str());
    ASSERT_TRUE(net->writeStructureFile());
    ASSERT_EQ(net->channelElementNumber(1), 1);
    const size_t before = rec.consoleText().size();
    ASSERT_TRUE(net->writeImpoundmentFile());
    // Element 1, the channel, is searched for over all 999 numbers; then every pond is found.
    EXPECT_EQ(rec.consoleText().substr(before), ">0 999 1\n");
    EXPECT_EQ(net->findImpoundment("I1")->displayNumber(), 1);
    EXPECT_EQ(net->findImpoundment("I999")->displayNumber(), kPonds);
    gDirectories = saved;
}
