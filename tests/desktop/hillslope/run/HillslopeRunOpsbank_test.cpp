// The run of a project of OPSBANK managements: the conversion through the
// management web service (its stand-in), whose rotation files the calibration
// run and the normal run through the real runhost take, in both ways of
// showing the model.

#include <gtest/gtest.h>

#include "support/WebStub.h"
#include "tests/desktop/hillslope/HillslopeRunTestSupport.h"

namespace {

using namespace hillslope_run_testing;
using testing_support::WebStub;

constexpr const char* kMgt = "corn_two_managements.mgt";

class HillslopeOpsbankRun : public HillslopeRunTest {
protected:
    void SetUp() override {
        HillslopeRunTest::SetUp();
        fs::copy_file(TROV_FIXTURES_DIR "/mgt/corn_two_managements.mgt", install + "/data/managements/" + kMgt);
        gConfiguration->setCalYears(2);
    }

    // The service's address in the URL table the session reads.
    void useService(const WebStub& stub, std::string_view query = {}) {
        testing_support::writeText(install + "/trovdesk/urls.txt", stub.urlTable(query));
        gConfiguration->loadUrls(install, "urls.txt");
    }

    CHollinView* openOpsbankProject() {
        write("opsbank-corn", "convex.slp", 100, {{"harrowfield_silt_loam.sol", 100.0f}},
              {{kMgt, 60.0f}, {kMgt, 40.0f}});
        CHollinView* view = open(projectPath("opsbank-corn.prj"));
        if (view && view->getProject()) {
            EXPECT_TRUE(view->getProject()->usesMgtFiles());
        }
        return view;
    }

    std::string readRuns(const std::string& name) const { return testing_support::readText(install + "/runs/" + name); }

    static void expectResults(CHollinView* view) {
        EXPECT_TRUE(view->resultsValid());
        EXPECT_TRUE(outputButtonsEnabled(view));
        EXPECT_GT(view->getProject()->summaryValue(0, true), 0.0f);
    }
    // Each crop's line of the calibration results says it was calibrated in the last run.
    void expectCalibrated(std::initializer_list<std::string> crops) const {
        const std::string results = readRuns("calibrationResults.txt");
        for (const std::string& crop : crops) {
            const std::size_t at = results.find(crop + "\t");
            const std::size_t end = results.find('\n', at);
            EXPECT_TRUE(at != std::string::npos && results.substr(0, end).ends_with(" Yes")) << crop << "\n" << results;
        }
    }

    static int conversions(const WebStub& stub) {
        int n = 0;
        for (const auto& r : stub.requests()) n += r.method == "POST";
        return n;
    }
    // The runner's calibrate flag of a runner batch line.
    static QString calibrateFlag(const QString& batch) { return batch.trimmed().section(' ', -5, -5); }
};

TEST_F(HillslopeOpsbankRun, ConvertsCalibratesAndRunsThroughTheRunner) {
    WebStub stub;
    useService(stub);
    CHollinView* view = openOpsbankProject();
    ASSERT_TRUE(view);
    reporter.answerYesNo(true);  // the web service may be used
    const RunWatch watch = run(view);

    ASSERT_FALSE(reporter.entries().empty());
    EXPECT_EQ(reporter.entries().front().caption, "Using External web service");
    EXPECT_NE(reporter.entries().front().text.find(stub.serviceUrl("")), std::string::npos);
    EXPECT_EQ(reporter.entries().size(), 1u) << reporter.entries().back().text;
    ASSERT_EQ(conversions(stub), 1);
    // Both sections' rotations went to the service, with the first one's contour.
    const std::string body = stub.requests().front().body;
    EXPECT_NE(body.find("\"contour\""), std::string::npos);
    EXPECT_NE(body.find("},{\"rotation\""), std::string::npos);

    // The calibration run with the calibration years first, then the run itself.
    ASSERT_EQ(watch.windows, 2) << watch.batches.join("|").toStdString();
    EXPECT_NE(watch.batches[0].indexOf("runhost"), -1);
    EXPECT_EQ(calibrateFlag(watch.batches[0]), "1");
    EXPECT_EQ(calibrateFlag(watch.batches[1]), "0");
    EXPECT_EQ(watch.statuses.front(), "Year 1 of 2");
    expectResults(view);

    // The runner ran the service's rotations, one per section, and calibrated their crop.
    for (const char* name : {"1_FLDOP.rot", "2_FLDOP.rot"})
        EXPECT_NE(readRuns(name).find("trovwebstub"), std::string::npos) << name;
    EXPECT_NE(readRuns("2_FLDOP.rot").find("Name = Corn after soybean, \"mulch\" till\n"), std::string::npos);
    expectCalibrated({"Corn, grain"});
}

TEST_F(HillslopeOpsbankRun, TheSampleOpsbankProjectRuns) {
    WebStub stub;
    useService(stub);
    CHollinView* view = openSample("opsbank/opsbank-corn-soybean");
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->getProject()->usesMgtFiles());
    reporter.answerYesNo(true);
    const RunWatch watch = run(view);
    EXPECT_EQ(reporter.entries().size(), 1u) << reporter.entries().back().text;
    ASSERT_EQ(watch.windows, 2);
    expectResults(view);
    expectCalibrated({"Corn, grain", "Soybeans"});
}

TEST_F(HillslopeOpsbankRun, WithoutCalibrationYearsOnlyTheRunItselfGoes) {
    WebStub stub;
    useService(stub);
    gConfiguration->setCalYears(0);
    CHollinView* view = openOpsbankProject();
    ASSERT_TRUE(view);
    testing_support::writeText(install + "/runs/calibrationResults.txt", "old\n");
    reporter.answerYesNo(true);
    const RunWatch watch = run(view);
    ASSERT_EQ(watch.windows, 1);
    EXPECT_EQ(calibrateFlag(watch.batches[0]), "0");
    EXPECT_TRUE(view->resultsValid());
    // No calibration: an old calibration result is not used.
    EXPECT_FALSE(fs::exists(install + "/runs/calibrationResults.txt"));
}

TEST_F(HillslopeOpsbankRun, AConversionDeclinedOrFailedRunsNothing) {
    WebStub stub;
    CHollinView* view = openOpsbankProject();
    ASSERT_TRUE(view);

    useService(stub);
    reporter.answerYesNo(false);
    EXPECT_EQ(run(view).windows, 0);
    EXPECT_EQ(conversions(stub), 0);
    EXPECT_FALSE(view->resultsValid());
    EXPECT_EQ(reporter.entries().size(), 1u);

    useService(stub, "fail=Failed");
    reporter.clear();
    reporter.answerYesNo(true);
    EXPECT_EQ(run(view).windows, 0);
    EXPECT_EQ(conversions(stub), 1);
    EXPECT_TRUE(reporter.hasError("OPSBANK Request Error", "Error converting OPSBANK management to TROV format"));
    EXPECT_FALSE(view->resultsValid());
    EXPECT_FALSE(outputButtonsEnabled(view));
}

TEST_F(HillslopeOpsbankRun, TheModelWindowTakesTheSameRoad) {
    WebStub stub;
    useService(stub);
    gConfiguration->setTrovDos(true);
    CHollinView* view = openOpsbankProject();
    ASSERT_TRUE(view);
    reporter.answerYesNo(true);
    const RunWatch watch = run(view);
    EXPECT_EQ(conversions(stub), 1);
    ASSERT_EQ(watch.windows, 2);
    EXPECT_EQ(calibrateFlag(watch.batches[0]), "1");
    EXPECT_EQ(calibrateFlag(watch.batches[1]), "0");
    EXPECT_NE(watch.console.indexOf("SIMULATION YEAR"), -1);
    EXPECT_TRUE(view->resultsValid());
}

}  // namespace
