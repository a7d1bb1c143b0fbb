/*
 * Runs the whole climate download against a local web stub: the question to the user, the post of
 * the request, the fetch of the named file and its saving under the target name. The fixture holds
 * the stub, a target path in the generator folder and a recording reporter whose answers must be
 * queued before a fetch. Tests then compare three traces of a fetch: the messages, the requests
 * that the stub saw and the files on disk. Failures must leave the target as it was.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "desktop/climate/generator/ClimateBatch.h"
#include "desktop/climate/web/ClimateWebRequest.h"
#include "desktop/climate/web/ClimateWebService.h"
#include "platform/net/HttpClient.h"
#include "engine/inputs/Climate.h"
#include "platform/core/Reporter.h"
#include "support/TestSupport.h"
#include "tests/desktop/climate/ClimateWebFixture.h"
#include "tests/platform/net/JsonTesting.h"

namespace {

namespace fs = std::filesystem;
using json_testing::parsed;
using testing_support::readText;
using testing_support::writeText;

constexpr const char* kCaption = ClimateWebService::kCaption;

class ClimateWebServiceTest : public ::testing::Test {
protected:
    // A two-year climate for a point. Its coordinates match those in the target's file name, and
    // gridnorm stays at its default, which appears as N in the source note.
    ClimateWebChoice point() const {
        ClimateWebChoice c;
        c.mode = ClimateWebChoice::Mode::LatLong;
        c.state = "Iowa";
        c.county = "Story";
        c.latitude = 40.5;
        c.longitude = -93.25;
        c.years = 2;
        return c;
    }
    // Uses a new service object for each call, so nothing is carried from one fetch to the next in
    // the object. The last argument is the name shown to the user, here the target's own file
    // name.
    bool fetch(const ClimateWebChoice& c) const {
        return ClimateWebService().requestClimateFile(c, target, target.filename().string());
    }

    // Declared before the target, whose initializer asks it for the generator folder; members are
    // initialized in the order of their declaration.
    climate_testing::ClimateWebSession web;
    fs::path target = web.box.pluvex() / "climate_lat_40_500_long_-93_250.cli";
    trov::RecordingReporter rec;
};

TEST_F(ClimateWebServiceTest, AsksFirstThenFetchesAClimateTheEngineReads) {
    web.useService();
    rec.answerYesNo(true);
    // Fatal, because the checks below index into the messages and read the file that this call
    // makes.
    ASSERT_TRUE(fetch(point()));
    ASSERT_EQ(rec.entries().size(), 2u);
    EXPECT_EQ(rec.entries()[0].kind, trov::RecordingReporter::Kind::Question);
    EXPECT_EQ(rec.entries()[0].caption, "Using External web service");
    EXPECT_EQ(rec.entries()[0].text, "This will use a web service at: 127.0.0.1 to create a climate file. Proceed?");
    EXPECT_EQ(rec.entries()[1].kind, trov::RecordingReporter::Kind::Info);
    EXPECT_EQ(rec.entries()[1].caption, "Climate file created");
    EXPECT_EQ(rec.entries()[1].text, target.filename().string());

    const auto requests = web.stub.requests();
    ASSERT_EQ(requests.size(), 2u);  // the post, then only the climate file (not the parameters)
    EXPECT_EQ(requests[0].target, "/cloud.trovmodel.gov/services/pluvex/climate");
    EXPECT_EQ(requests[0].contentType, "application/json");
    // The body is compared as parsed JSON with what the request builder gives for the same choice,
    // which ties the post to the tested builder.
    EXPECT_EQ(parsed(requests[0].body), parsed(climateRequestBody(point())));
    EXPECT_EQ(requests[1].method, "GET");

    // The file is read with the engine's own climate class, so the test covers what the engine can
    // use and not just that bytes arrived.
    climate made;
    made.readHeader(target.string());
    EXPECT_EQ(made.getSimulationMode(), 1);
    EXPECT_EQ(made.getYears(), 2);
    EXPECT_FLOAT_EQ(made.getLatitude(), 40.5f);
    EXPECT_FLOAT_EQ(made.getLongitude(), -93.25f);
    EXPECT_EQ(made.getGeneratorVersion(), "5.3");
    // The newline belongs to the note as the engine returns it.
    EXPECT_EQ(made.getSourceNote(), "|LatLong|Iowa|Story|40.500000|-93.250000|N\n");
    EXPECT_TRUE(isCompleteClimateFile(target.string()));
}

TEST_F(ClimateWebServiceTest, DifferentChoicesGiveDifferentClimates) {
    web.useService();
    // Three fetches ask to send and the last two also find an existing file: 3 + 2 = 5 answers.
    for (int i = 0; i < 5; ++i) rec.answerYesNo(true);  // to send, and to replace the climate before
    ASSERT_TRUE(fetch(point()));
    const std::string plain = readText(target);
    ClimateWebChoice adjusted = point();
    adjusted.gridnorm = true;
    ASSERT_TRUE(fetch(adjusted));
    EXPECT_NE(readText(target), plain);
    ClimateWebChoice elsewhere = point();
    // Here gridnorm is off again, so only the latitude differs from the first fetch.
    elsewhere.latitude = 41.5;
    ASSERT_TRUE(fetch(elsewhere));
    EXPECT_NE(readText(target), plain);
}

TEST_F(ClimateWebServiceTest, EveryBadAnswerEndsInABoxAndLeavesTheOldFile) {
    // Each query makes the stub misbehave in one way. The downloads column tells how far the fetch
    // got: 0 when the answer gave nothing to fetch, 1 when the file was asked for and its delivery
    // failed.
    const struct {
        const char* query;
        const char* caption;  // the box that tells it
        const char* text;
        int downloads;
    } cases[] = {
        {"fail=http500", trov::net::kServiceErrorCaption, "Error HTTPPost\nhttp://127.0.0.1:", 0},
        {"fail=drop", kCaption, "sent no answer", 0},
        {"fail=badjson", kCaption, "could not be read", 0},
        {"fail=Failed", kCaption, "could not make the climate file", 0},
        {"fail=FAILED", kCaption, "could not make the climate file", 0},
        {"fail=failed", kCaption, "could not make the climate file", 0},
        {"fail=noresult", kCaption, "names no climate file", 0},
        {"fail=dotdot", kCaption, "names no climate file", 0},
        {"fail=slash", kCaption, "names no climate file", 0},
        {"cliname=other.cli", kCaption, "names no climate file", 0},
        {"fail=badentry", kCaption, "could not be downloaded", 0},
        {"fail=file404", trov::net::kServiceErrorCaption, "answered with status 404.", 1},
        {"fail=filedrop", kCaption, "could not be downloaded", 1},
    };
    writeText(target, "an older climate\n");
    // The folder listing is kept as well as the file's text, so a temporary file left beside the
    // target would be noticed.
    const auto before = web.pluvexFiles();
    for (const auto& c : cases) {
        web.useService(c.query);
        // Read after the stub is set up for this case, so that the difference below counts this
        // fetch alone.
        const int downloads = web.downloads();
        // A new reporter for each case starts empty, which lets exactly one error be required
        // below.
        trov::RecordingReporter r;
        r.answerYesNo(true);
        EXPECT_FALSE(fetch(point())) << c.query;
        EXPECT_TRUE(r.hasError(c.caption, c.text)) << c.query;
        // Each bad answer is told once, by the box above.
        EXPECT_EQ(r.errors().size(), 1u) << c.query;
        for (const auto& e : r.entries()) EXPECT_NE(e.caption, "Climate file created") << c.query;
        EXPECT_EQ(web.downloads() - downloads, c.downloads) << c.query;
        EXPECT_EQ(readText(target), "an older climate\n") << c.query;
        EXPECT_EQ(web.pluvexFiles(), before) << c.query;  // nothing half written beside it
    }
}

TEST_F(ClimateWebServiceTest, ANameInCapitalsAndASlowAnswerAreFetched) {
    web.useService("cliname=TROV.CLI");
    rec.answerYesNo(true);
    EXPECT_TRUE(fetch(point()));
    // A second stub that answers after a delay of 100 ms. The address table is pointed at it, and
    // it must stay alive until the fetch has ended.
    testing_support::WebStub slow({"--delay-ms", "100"});
    web.useUrlTable("cloud-pluvex = \"" + slow.serviceUrl("/services/pluvex/climate") + "?fail=slow\"\n");
    rec.answerYesNo(true);
    EXPECT_TRUE(fetch(point()));
    EXPECT_TRUE(isCompleteClimateFile(target.string()));
}

// Goes through three ways to stop before the post: no address in the table, an address that is not
// http, and the answer No. The first two are told as errors, while No is the user's own choice and
// adds no message after the question.
TEST_F(ClimateWebServiceTest, NoAddressOrNoSendsNothing) {
    EXPECT_FALSE(fetch(point()));
    EXPECT_TRUE(rec.hasError(kCaption, "\"cloud-pluvex\""));
    web.useUrlTable("cloud-pluvex = \"ftp://cloud.trovmodel.gov/pluvex\"\n");
    rec.clear();
    EXPECT_FALSE(fetch(point()));
    EXPECT_TRUE(rec.hasError(kCaption, "not a web address"));
    web.useService();
    rec.clear();
    rec.answerYesNo(false);
    EXPECT_FALSE(fetch(point()));
    EXPECT_EQ(rec.entries().size(), 1u);  // the question only
    // Counted at the end, so it covers all three attempts.
    EXPECT_EQ(web.posts(), 0);
    EXPECT_FALSE(fs::exists(target));
}

TEST_F(ClimateWebServiceTest, AFileThatCannotBeWrittenIsAFailure) {
    web.useService();
    rec.answerYesNo(true);
    // The parent folder doesn't exist. The download itself can succeed, but the save fails, and
    // the message must name the full path and not the short display name.
    const fs::path missing = web.box.pluvex() / "no such folder" / "x.cli";
    EXPECT_FALSE(ClimateWebService().requestClimateFile(point(), missing, "x.cli"));
    EXPECT_TRUE(rec.hasError(kCaption, "could not be written to " + missing.string()));
    EXPECT_FALSE(fs::exists(missing));
}

}  // namespace
