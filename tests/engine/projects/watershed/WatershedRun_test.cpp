// Watershed runs: the run answer files, the batch line, the judgement of the
// console log, the run sequence with its failures, and whole runs of the
// sample watershed with the model stand-in.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "WatershedTestSupport.h"
#include "engine/config/databases/DatabaseTestSupport.h"
#include "engine/inputs/Climate.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "engine/projects/watershed/WatershedRunner.h"
#include "platform/core/BatchProcess.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"
#include "support/ManagementNotes.h"

namespace {

namespace fs = std::filesystem;
using namespace watershed_test;
using testing_support::readText;
using testing_support::writeText;

bool logCompleted(const std::string& log, std::string_view line) {
    trov::LineReader in(log);
    for (std::string text; in.next(text);)
        if (text.starts_with(line)) return true;
    return false;
}

// Runs the batch files as the desktop does, with trov::BatchProcess; can make
// one hillslope run or the watershed run fail, or cancel the watershed run.
class BatchRunner : public WatershedRunner {
public:
    BatchRunner() : previous_(setWatershedRunner(this)) {}
    ~BatchRunner() override { setWatershedRunner(previous_); }
    BatchRunner(const BatchRunner&) = delete;
    BatchRunner& operator=(const BatchRunner&) = delete;

    int runWatershedHillslope(project& p, int, int runIndex) override {
        hillslopeRuns.push_back(runIndex);
        const std::string runs = gDirectories.getRunsDir();
        const std::string batch = runs + "/trovbat.bat";
        if (!p.writeRunBatch(batch, std::nullopt)) return 1;
        const bool ran = run(batch, runIndex == failingHillslope ? "error" : "") == 0 &&
                         logCompleted(p.runErrFileName(true), "TROV COMPLETED HILLSLOPE SIMULATION");
        std::error_code ec;
        fs::current_path(runs, ec);
        return ran ? 0 : 1;
    }
    int runPivotHillslopeModel(CenterPivot&, project&, int, float, float) override { return 1; }
    int runWatershedBatch(ProjectNet& w, int, int runType) override {
        const std::string batch = gDirectories.getRunsDir() + "/trovbat.bat";
        if (!w.writeBatchFile(batch, runType)) return 0;
        return run(batch, watershedFailure, cancelWhen);
    }

    int failingHillslope = 0;
    std::string watershedFailure;  // TROV_STANDIN_FAIL of the watershed run
    std::function<bool()> cancelWhen;  // the watershed run is cancelled once this holds
    std::vector<int> hillslopeRuns;

private:
    // 0 after a normal end, 1 when cancelled or failed to end.
    static int run(const std::string& batch, const std::string& failure, const std::function<bool()>& cancelWhen = {}) {
        if (!failure.empty()) setenv("TROV_STANDIN_FAIL", failure.c_str(), 1);
        trov::BatchProcess process;
        trov::BatchProcess::WaitOptions wait{20, 3000, {}, {}};
        if (cancelWhen) wait.keepGoing = [&] { return !cancelWhen(); };
        const bool started = process.startBatch(batch, gDirectories.getRunsDir());
        unsetenv("TROV_STANDIN_FAIL");
        if (!started) return 1;
        return process.wait(wait) == trov::BatchProcess::End::Finished && process.exitCode() == 0 ? 0 : 1;
    }
    WatershedRunner* previous_;
};

class WatershedSampleRun : public database_test::SampleSessionTest {
protected:
    void SetUp() override {
        SampleSessionTest::SetUp();
        ASSERT_EQ(start(), 1);
        ASSERT_TRUE(initConfiguration());
    }
    std::string sample() const { return install + "/data/projects/fernhall-creek.prw"; }
};

void expectNoResults(const ProjectNet& net) {
    for (int code = 13; code <= 19; ++code) EXPECT_EQ(net.summaryValue(code, true), 0.0f) << code;
    for (const auto& c : net.channels()) EXPECT_EQ(c->summaryValue(5, true), 0.0f) << c->elementName();
    for (const auto& m : net.impoundments()) EXPECT_EQ(m->summaryValue(11, true), 0.0f) << m->name();
    for (const auto& h : net.hillslopes()) EXPECT_EQ(h->summaryValue(1, true), 0.0f) << h->name();
}

// The run answer file's lines with "{N}" for the run number.
std::string watershedRunAnswers(const ProjectNet& net, std::string text) {
    for (size_t at; (at = text.find("{N}")) != std::string::npos;) text.replace(at, 3, std::to_string(net.runNumber()));
    return text;
}

std::string twoHillslopes(std::string_view climate, std::string_view options) {
    return "Climate {\n   File = \"" + std::string(climate) + "\"\n}\n" + hillslopesBlock({"H1", "H2"}) +
           "RunOptions {\n" + std::string(options) + "}\n";
}

// Leaves the given console log for the watershed run, or none.
class LogRunner : public FakeRunner {
public:
    int runWatershedBatch(ProjectNet& w, int years, int runType) override {
        if (log) writeText(w.runErrFileName(runType, true), *log);
        return FakeRunner::runWatershedBatch(w, years, runType);
    }
    std::optional<std::string> log;
};

}  // namespace

TEST(WatershedRunFile, AContinuousWholeRunNamesEveryHillslopesPassFile) {
    WatershedSandbox box;
    ProjectNet net(box.writeWatershed("a.prw", twoHillslopes("fernhall_ridge_in.cli", "   SimulationYears = 5\n")));
    writeText(net.lossFileName(true), "old");
    ASSERT_TRUE(net.writeRunFile(ProjectNet::kWatershedRun, 3));
    EXPECT_EQ(readText(net.runFileName(ProjectNet::kWatershedRun, true)),
              watershedRunAnswers(net,
                      "E\nYes\n1\n2\n../output/pass_pw{N}.txt\n2\nM\nY\nH1_pass.txt\nM\nY\nH2_pass.txt\n\n"
                      "Yes\nNo\n0\n../output/loss_pw{N}.txt\n"
                      "No\nNo\nNo\nNo\nNo\nNo\nNo\nNo\nNo\nNo\n"
                      "pw{N}.str\npw{N}.chn\npw{N}.imp\npw{N}.man\npw{N}.slp\npw{N}.cli\npw{N}.sol\n0\n3\n"));
    // No output of an earlier run may pass for this run's.
    EXPECT_FALSE(fs::exists(net.lossFileName(true)));
    EXPECT_FALSE(fs::exists(ProjectNet::runDirPrefix(true) + "trov_ch.txt"));
}

TEST(WatershedRunFile, ASingleStormRunOfThePassFileTypeLeavesOutTheContinuousAnswers) {
    WatershedSandbox box;
    ProjectNet net(box.writeWatershed(
        "b.prw", "Units = Meters\n" + twoHillslopes("fernhall_storm_in.cli",
                                                    "   WaterBalanceFile = AutoName\n   PlotFile = AutoName\n"
                                                    "   EventFile = AutoName\n   FinalSummaryFile = AutoName\n"
                                                    "   YieldFile = AutoName\n   ImpoundmentFile = AutoName\n"
                                                    "   ChanErodFlag = 1\n")));
    ASSERT_EQ(net.getClimate()->getSimulationMode(), 2);
    ASSERT_TRUE(net.writeRunFile(ProjectNet::kPassFileRun, 1));
    EXPECT_EQ(readText(net.runFileName(ProjectNet::kPassFileRun, true)),
              watershedRunAnswers(net,
                      "M\nYes\n2\n3\n2\n../output/pass_pw{N}.txt\nYes\n../output/loss_pw{N}.txt\n"
                      "Yes\n../output/plot_pw{N}.txt\nYes\n../output/ebe_pw{N}.txt\nYes\n../output/sum_pw{N}.txt\n"
                      "No\nYes\n../output/imp_pw{N}.txt\n"
                      "pw{N}.str\npw{N}.chn\npw{N}.imp\npw{N}.man\npw{N}.slp\npw{N}.cli\npw{N}.sol\n0\n1\n"));
    // The marker of the channel erodibility flag stands beside it, until a run without the flag.
    const std::string marker = ProjectNet::runDirPrefix(true) + "trov_ch.txt";
    EXPECT_EQ(readText(marker), "");
    ProjectNet plain(box.writeWatershed("c.prw", twoHillslopes("fernhall_ridge_in.cli", "")));
    ASSERT_TRUE(plain.writeRunFile(ProjectNet::kWatershedRun, 1));
    EXPECT_FALSE(fs::exists(marker));
}

TEST(WatershedRunFile, TheBatchFileIsOneQuotedCommandLine) {
    WatershedSandbox box;
    ProjectNet net(box.writeWatershed("d.prw", twoHillslopes("fernhall_ridge_in.cli", "")));
    const std::string batch = box.path("runs/trovbat.bat");
    for (const int type : {ProjectNet::kWatershedRun, ProjectNet::kPassFileRun}) {
        ASSERT_TRUE(net.writeBatchFile(batch, type));
        const std::string stem = (type == ProjectNet::kWatershedRun ? "pwa" : "pwb") + std::to_string(net.runNumber());
        EXPECT_EQ(readText(batch), "'" + box.path("trov/trov1000") + "' < '" + stem + ".run' > '" + stem + ".err'\n");
    }
    trov::RecordingReporter rec;
    EXPECT_FALSE(net.writeBatchFile(box.path("no/such/trovbat.bat"), ProjectNet::kWatershedRun));
    EXPECT_TRUE(rec.hasError("Could not setup input files", "trovbat.bat"));
}

TEST(WatershedRunModel, OnlyTheCompletionLineOfThisRunsLogCountsAsCompleted) {
    WatershedSandbox box;
    ProjectNet net(box.writeWatershed("e.prw", twoHillslopes("fernhall_ridge_in.cli", "")));
    const std::string log = net.runErrFileName(ProjectNet::kWatershedRun, true);
    EXPECT_FALSE(net.runWatershedModel(ProjectNet::kWatershedRun, 1));  // no runner installed
    struct Case {
        std::optional<std::string> log;
        bool completed;
    };
    const Case cases[] = {
        {" SIMULATION YEAR =     1\n   TROV COMPLETED WATERSHED SIMULATION SUCCESSFULLY\n", true},
        {"TROV COMPLETED WATERSHED SIMULATION\n", true},
        {"\tTROV COMPLETED WATERSHED SIMULATION\n", false},
        {" SIMULATION YEAR =     1\n *** ERROR ***\n", false},
        {std::nullopt, false},  // the model never started: the log of the run before does not count
    };
    for (const Case& c : cases) {
        writeText(log, "TROV COMPLETED WATERSHED SIMULATION\n");
        LogRunner runner;
        runner.log = c.log;
        EXPECT_EQ(net.runWatershedModel(ProjectNet::kWatershedRun, 1), c.completed) << c.log.value_or("(none)");
        EXPECT_EQ(runner.calls, (std::vector<std::string>{"watershed 2"}));
    }
}

TEST(WatershedRunSequence, ANetworkThatFailsTheCheckRunsNothing) {
    WatershedSandbox box;
    DefinitionDatabases databases(box);
    ProjectNet net(box.writeWatershed(
        "f.prw", channelsBlock({"C1", "C2"}) + twoHillslopes("fernhall_ridge_in.cli", "") +
                     "Network {\n   C2 (0, 0, 0,   0, 0, 0,   0, 0, 0)\n"
                     "   C1 (H1, H2, 0,   C2, 0, 0,   0, 0, 0)\n}\n"));
    trov::RecordingReporter rec;
    FakeRunner runner;
    EXPECT_EQ(net.runTotalWatershed(1), WatershedRunResult::NotCompleted);
    EXPECT_EQ(net.runChannelsOnly(1), WatershedRunResult::NotCompleted);
    EXPECT_TRUE(runner.calls.empty());
    ASSERT_EQ(rec.errors().size(), 2u);
    EXPECT_TRUE(rec.hasError("Can not run simulation", "Element C2 has no hillslope, channel or impoundment inputs"));
    EXPECT_FALSE(fs::exists(net.structureFileName(true)));
}

TEST_F(WatershedSampleRun, AWholeRunAndAChannelsOnlyRunFillTheProjectAndItsElements) {
    trov::RecordingReporter rec;
    ProjectNet net(sample());
    BatchRunner runner;
    const int years = 2;  // the sample climate's years
    ASSERT_EQ(net.runTotalWatershed(years), WatershedRunResult::Completed) << (rec.empty() ? "" : rec.entries().front().text);
    EXPECT_EQ(runner.hillslopeRuns, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(testing_support::boxesBesidesNotes(rec).empty()) << rec.entries().front().caption << ": " << rec.entries().front().text;
    for (int code : {13, 14, 15, 16, 17, 18, 19}) EXPECT_GT(net.summaryValue(code, true), 0.0f) << code;
    for (const auto& h : net.hillslopes()) {
        EXPECT_GT(h->soilLoss(), 0.0f) << h->name();
        EXPECT_TRUE(fs::exists(install + "/runs/" + h->name() + "_pass.txt"));
    }
    // The summary lists the channels in the order of their input: C2, then the outlet C1.
    const WsChannel& outlet = *net.findChannel("C1");
    EXPECT_EQ(net.findChannel("C2")->sequenceNumber(), 1);
    EXPECT_EQ(outlet.sequenceNumber(), 2);
    EXPECT_GT(net.findChannel("C2")->summaryValue(5, true), 0.0f);
    EXPECT_GT(net.findImpoundment("I1")->summaryValue(12, true), 0.0f);
    EXPECT_NEAR(net.summaryValue(18, true), outlet.summaryValue(5, true), 0.01f);
    EXPECT_NEAR(net.summaryValue(17, true), outlet.summaryValue(6, true), 0.001f);
    EXPECT_FALSE(fs::exists(install + "/data/projects/w" + std::to_string(net.runNumber()) + "_999.prj"));

    // The channels alone, on the hillslopes' pass files of that run.
    const float discharge = net.summaryValue(18, true);
    runner.hillslopeRuns.clear();
    ASSERT_EQ(net.runChannelsOnly(years), WatershedRunResult::Completed);
    EXPECT_TRUE(runner.hillslopeRuns.empty());
    EXPECT_FLOAT_EQ(net.summaryValue(18, true), discharge);
    EXPECT_GT(net.findHillslope("H2")->soilLoss(), 0.0f);
    EXPECT_TRUE(testing_support::boxesBesidesNotes(rec).empty());
}

// What the user sees of the elements, and the file a save writes.
std::vector<std::string> shownNames(const ProjectNet& net) {
    std::vector<std::string> names;
    for (const auto& c : net.channels()) names.push_back(c->name());
    for (const auto& m : net.impoundments()) names.push_back(m->displayLabel());
    for (const auto& h : net.hillslopes()) names.push_back(h->name() + " " + h->fileLabel());
    return names;
}

TEST_F(WatershedSampleRun, ARunLeavesTheHillslopeProjectsAndTheNamesAsTheFileHasThem) {
    trov::RecordingReporter rec;
    ProjectNet net(sample());
    const std::string before = install + "/data/projects/before.prw";
    ASSERT_TRUE(net.saveAs(before));
    const std::vector<std::string> names = shownNames(net);
    BatchRunner runner;
    ASSERT_EQ(net.runTotalWatershed(2), WatershedRunResult::Completed) << (rec.empty() ? "" : rec.entries().front().text);
    // The run numbered the channels its own way (the outlet C1 comes last); the names stay.
    ASSERT_EQ(net.findChannel("C1")->sequenceNumber(), 2);
    EXPECT_EQ(shownNames(net), names);
    EXPECT_GT(net.findChannel("C1")->summaryValue(5, true), 0.0f);

    // The hillslopes ran 2 years with pass files; their projects keep their own 10 years and no pass file.
    const std::string after = install + "/data/projects/after.prw";
    ASSERT_TRUE(net.saveAs(after));
    using watershed_test::withoutTimestamp;
    const std::string text = withoutTimestamp(testing_support::readText(after));
    EXPECT_EQ(text, withoutTimestamp(testing_support::readText(before)));
    EXPECT_EQ(text.find("HillSlopePassFile"), std::string::npos);
    EXPECT_TRUE(testing_support::boxesBesidesNotes(rec).empty());
}

TEST(WatershedRunSequence, AHillslopeRunTheUserStoppedSaysItWasCancelled) {
    WatershedSandbox box;
    DefinitionDatabases databases(box);
    ProjectNet net(box.writeWatershed("s.prw", channelsBlock({"C1"}) + twoHillslopes("fernhall_ridge_in.cli", "") +
                                                   "Network {\n   C1 (H1, H2, 0,   0, 0, 0,   0, 0, 0)\n}\n"));
    trov::RecordingReporter rec;
    FakeRunner runner;
    runner.result = WatershedRunner::kStopped;
    EXPECT_EQ(net.runTotalWatershed(1), WatershedRunResult::HillslopeFailed);
    EXPECT_EQ(runner.calls.size(), 1u);
    EXPECT_TRUE(rec.errors().empty()) << rec.errors().front().caption;
    ASSERT_EQ(rec.entries().size(), 1u);
    EXPECT_EQ(rec.entries()[0].caption, "Hillslope run cancelled");
    EXPECT_NE(rec.entries()[0].text.find("cancelled at hillslope H1"), std::string::npos);
    EXPECT_FALSE(fs::exists(net.structureFileName(true)));
    // A run that failed by itself still says so.
    rec.clear();
    runner.result = 1;
    EXPECT_EQ(net.runTotalWatershed(1), WatershedRunResult::HillslopeFailed);
    EXPECT_TRUE(rec.hasError("Hillslope run failed"));
}

// One missing climate that the watershed and its three hillslopes name asks
// once: the No holds for the rest of the read. The failed run names the file.
TEST(WatershedRunSequence, AMissingClimateIsAskedOnceAndNamedWhenTheRunFails) {
    WatershedSandbox box;
    DefinitionDatabases databases(box);
    std::string text = "Climate {\n   File = \"lost.cli\"\n}\n" + channelsBlock({"C1"}) +
                       hillslopesBlock({"H1", "H2", "H3"}) +
                       "Network {\n   C1 (H1, H2, H3,   0, 0, 0,   0, 0, 0)\n}\n";
    for (size_t at = text.find("fernhall_ridge_in.cli"); at != std::string::npos;
         at = text.find("fernhall_ridge_in.cli", at))
        text.replace(at, std::string_view("fernhall_ridge_in.cli").size(), "lost.cli");
    const std::string path = box.writeWatershed("lost.prw", text);
    trov::RecordingReporter rec;
    for (int i = 0; i < 4; ++i) rec.answerYesNo(false);
    ProjectNet net(path);
    int questions = 0;
    for (const auto& e : rec.entries())
        if (e.kind == trov::RecordingReporter::Kind::Question) ++questions;
    EXPECT_EQ(questions, 1);

    rec.clear();
    FakeRunner runner;
    EXPECT_EQ(net.runTotalWatershed(1), WatershedRunResult::HillslopeFailed);
    const std::string lost = trov::joinPath(gDirectories.climateGeneratorDir(), "lost.cli");
    EXPECT_TRUE(rec.hasError("Hillslope run failed", "The climate file " + lost + " could not be found."))
        << (rec.errors().empty() ? std::string() : rec.errors().back().text);
}

TEST_F(WatershedSampleRun, AFailedRunShowsNoResultsOfTheRunBefore) {
    trov::RecordingReporter rec;
    ProjectNet net(sample());
    BatchRunner runner;
    ASSERT_EQ(net.runTotalWatershed(2), WatershedRunResult::Completed);
    ASSERT_GT(net.summaryValue(18, true), 0.0f);
    const std::string log = net.runErrFileName(ProjectNet::kWatershedRun, true);

    // The model stops with an error: no completion line, and nothing of the run before.
    runner.watershedFailure = "error";
    EXPECT_EQ(net.runChannelsOnly(2), WatershedRunResult::NotCompleted);
    EXPECT_FALSE(logCompleted(log, " TROV COMPLETED"));
    expectNoResults(net);
    EXPECT_FALSE(fs::exists(net.lossFileName(true)));

    // Cancelled while it runs: judged by its log, which never completed. Cancel
    // waits for the model's first year, however late a busy machine starts it;
    // the log of the run before goes first, so the year is this run's.
    runner.watershedFailure = "slow";
    fs::remove(log);
    runner.cancelWhen = [&log] { return readText(log).find("SIMULATION YEAR =") != std::string::npos; };
    EXPECT_EQ(net.runChannelsOnly(2), WatershedRunResult::NotCompleted);
    EXPECT_TRUE(readText(log).find("SIMULATION YEAR =") != std::string::npos);
    expectNoResults(net);

    // A whole run whose hillslopes ran: their own results go with the failed run.
    runner.watershedFailure = "error";
    runner.cancelWhen = nullptr;
    EXPECT_EQ(net.runTotalWatershed(2), WatershedRunResult::NotCompleted);
    EXPECT_EQ(runner.hillslopeRuns.size(), 6u);
    expectNoResults(net);
    EXPECT_TRUE(testing_support::boxesBesidesNotes(rec).empty());
}

TEST_F(WatershedSampleRun, AFailingHillslopeStopsTheRunBeforeAnyWatershedInput) {
    trov::RecordingReporter rec;
    ProjectNet net(sample());
    BatchRunner runner;
    runner.failingHillslope = 2;
    EXPECT_EQ(net.runTotalWatershed(2), WatershedRunResult::HillslopeFailed);
    EXPECT_EQ(runner.hillslopeRuns, (std::vector<int>{1, 2}));
    const auto errors = testing_support::errorsBesidesNotes(rec);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].caption, "Hillslope run failed");
    EXPECT_EQ(errors[0].text, net.findHillslope("H2")->projectFile());
    EXPECT_FALSE(fs::exists(net.structureFileName(true)));
    EXPECT_FALSE(fs::exists(net.runFileName(ProjectNet::kWatershedRun, true)));
    expectNoResults(net);
}

// Every watershed's hillslope outputs go to the one runs folder under the
// elements' names: Channels Only takes them only after its own full run.
TEST_F(WatershedSampleRun, ChannelsOnlyRefusesTheHillslopeResultsOfAnotherWatershed) {
    trov::RecordingReporter rec;
    ProjectNet other(install + "/data/projects/brackenmoor-vale.prw");
    ProjectNet net(sample());
    BatchRunner runner;
    const auto refused = [&](ProjectNet& w) {
        rec.clear();
        runner.hillslopeRuns.clear();
        const WatershedRunResult result = w.runChannelsOnly(2);
        EXPECT_TRUE(runner.hillslopeRuns.empty());
        return result == WatershedRunResult::HillslopeFailed && rec.errors().size() == 1u &&
               rec.hasError("Can not run simulation", "The hillslopes of this watershed have not been run");
    };
    // Nothing has run yet.
    EXPECT_TRUE(refused(net));
    EXPECT_FALSE(fs::exists(net.structureFileName(true)));
    expectNoResults(net);

    ASSERT_EQ(net.runTotalWatershed(2), WatershedRunResult::Completed);
    EXPECT_TRUE(refused(other)) << (rec.empty() ? "" : rec.entries().front().text);
    expectNoResults(other);
    rec.clear();
    EXPECT_EQ(net.runChannelsOnly(2), WatershedRunResult::Completed);
    EXPECT_FALSE(rec.hasError("Can not run simulation"));

    // The other's own full run takes the folder over, and this one is refused in turn.
    ASSERT_EQ(other.runTotalWatershed(2), WatershedRunResult::Completed);
    EXPECT_TRUE(refused(net));
    rec.clear();
    EXPECT_EQ(other.runChannelsOnly(2), WatershedRunResult::Completed);
    EXPECT_GT(other.findHillslope("H1")->soilLoss(), 0.0f);

    // A full run stopped at a hillslope leaves outputs of both: neither may use them.
    runner.failingHillslope = 1;
    EXPECT_EQ(net.runTotalWatershed(2), WatershedRunResult::HillslopeFailed);
    EXPECT_TRUE(refused(net));
    EXPECT_TRUE(refused(other));
}
