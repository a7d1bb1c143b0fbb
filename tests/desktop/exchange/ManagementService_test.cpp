#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "desktop/exchange/ManagementService.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Session.h"
#include "engine/inputs/OpsbankRotation.h"
#include "platform/core/Reporter.h"
#include "support/TestSupport.h"
#include "support/WebStub.h"
#include "tests/platform/net/JsonTesting.h"

namespace {

namespace fs = std::filesystem;
using testing_support::readText;
using testing_support::TempDir;
using testing_support::WebStub;
using testing_support::writeText;

using json_testing::compact;
using json_testing::parsed;

// The two JSON rotations of the fixture project, joined as the hillslope run joins them.
std::string twoRotations() {
    OpsbankRotation first(TROV_FIXTURES_DIR "/mgt/corn_two_managements.mgt");
    OpsbankRotation second(TROV_FIXTURES_DIR "/mgt/corn_two_managements.mgt");
    second.setManagementName("Soybean after corn");
    return first.toServiceRequestText() + "," + second.toServiceRequestText();
}

std::vector<std::string> parameterNames(const rapidjson::Document& request) {
    std::vector<std::string> names;
    for (const auto& p : request["parameter"].GetArray()) names.push_back(p["name"].GetString());
    return names;
}

TEST(ManagementRequest, SendsContourAndItsYearsOnlyWhenThereIsAContour) {
    using Names = std::vector<std::string>;
    const Names head = {"opsbank", "latitude", "longitude", "onlyConvertManagements", "soilPtr"};
    auto with = [&head](Names middle) {
        Names n = head;
        n.insert(n.end(), middle.begin(), middle.end());
        n.push_back("opsbank");
        return n;
    };
    const struct {
        const char* contour;
        const char* years;
        Names names;
    } cases[] = {{"", "", with({})},
                 {"", "1,2", with({})},
                 {"rows 0.5 m", "", with({"contour"})},
                 {"rows 0.5 m", "1,2", with({"contour", "contour_years"})}};
    for (const auto& c : cases) {
        const auto request = parsed(ManagementService::buildRequest("{}", c.contour, c.years));
        EXPECT_EQ(parameterNames(request), c.names) << c.contour << "|" << c.years;
    }
    const auto full = parsed(ManagementService::buildRequest("{}", "rows \"0.5\" m", "1,2"));
    const auto& p = full["parameter"];
    EXPECT_EQ(compact(full["metainfo"]), R"({"mode":"sync"})");
    EXPECT_EQ(compact(p[0]["value"]), "true");
    EXPECT_EQ(compact(p[1]["value"]), "0");
    EXPECT_EQ(compact(p[2]["value"]), "0");
    EXPECT_EQ(compact(p[3]["value"]), "true");
    EXPECT_EQ(compact(p[4]["value"]), R"(["0"])");
    EXPECT_STREQ(p[5]["value"].GetString(), "rows \"0.5\" m");
    EXPECT_STREQ(p[6]["value"].GetString(), "1,2");
}

TEST(ManagementRequest, TheRotationsGoUnchangedIntoTheLastParameter) {
    const std::string rotations = twoRotations();
    const std::string text = ManagementService::buildRequest(rotations, "", "");
    const auto request = parsed(text);
    EXPECT_EQ(compact(request), text);  // written compactly
    EXPECT_NE(text.find("[" + rotations + "]"), std::string::npos);
    const auto& files = request["parameter"][5]["value"]["rotationFiles"];
    ASSERT_EQ(files.Size(), 2u);
    EXPECT_STREQ(files[1]["rotation"]["managements"][0]["name"].GetString(), "Soybean after corn");
}

class ManagementConversion : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(runs); }
    void TearDown() override { gConfiguration = previous_; }

    // A session whose URL table is the text.
    void useUrlTable(const std::string& table) {
        writeText(install / "trovdesk" / "urls.txt", table);
        config_ = std::make_unique<Configuration>(install.str());
        config_->loadUrls(install.str(), "urls.txt");
        gConfiguration = config_.get();
    }
    bool convert() const { return ManagementService().convertRotation(twoRotations(), "rows 0.5 m", runs.string(), "1,2"); }
    int downloads(const WebStub& stub) const {
        int n = 0;
        for (const auto& r : stub.requests()) n += r.method == "GET";
        return n;
    }
    std::vector<std::string> namesIn(const fs::path& folder) const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TempDir install, work;
    fs::path runs = work / "runs";
    std::unique_ptr<Configuration> config_;
    Configuration* previous_ = gConfiguration;
};

TEST_F(ManagementConversion, WritesEveryResultFileIntoTheFolderInPlaceOfTheOldOnes) {
    WebStub stub;
    useUrlTable(stub.urlTable());
    writeText(runs / "rotation1.man", "stale\n");
    trov::RecordingReporter rec;
    ASSERT_TRUE(convert());
    EXPECT_TRUE(rec.empty());

    const auto requests = stub.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, "/cloud.trovmodel.gov/services/trov/convert");
    EXPECT_EQ(requests[0].contentType, "application/json");
    EXPECT_EQ(parsed(requests[0].body), parsed(ManagementService::buildRequest(twoRotations(), "rows 0.5 m", "1,2")));
    EXPECT_EQ(downloads(stub), 2);

    EXPECT_EQ(namesIn(runs), (std::vector<std::string>{"rotation1.man", "rotation2.man"}));
    const std::string first = readText(runs / "rotation1.man");
    EXPECT_EQ(first.rfind("98.4\n", 0), 0u);
    EXPECT_NE(first.find("# rotation 1 of 2: FLDOP\n# contour: rows 0.5 m (years 1,2)\n"), std::string::npos);
    EXPECT_NE(first.find("#   0001-04-15 Chisel plow\n"), std::string::npos);
    EXPECT_NE(readText(runs / "rotation2.man").find("# management: Soybean after corn\n"), std::string::npos);
}

TEST_F(ManagementConversion, EveryBadAnswerFailsWithoutWritingAnythingAnywhere) {
    WebStub stub;
    const struct {
        const char* mode;
        const char* box;  // the client's box, caption "2"; none when empty
    } cases[] = {{"http500", "Error HTTPPost"}, {"badjson", ""}, {"Failed", ""},   {"FAILED", ""}, {"failed", ""},
                 {"noresult", ""},              {"badentry", ""}, {"dotdot", ""},  {"slash", ""},  {"drop", ""}};
    writeText(runs / "p1.run", "kept\n");
    for (const auto& c : cases) {
        useUrlTable(stub.urlTable(std::string("fail=") + c.mode));
        const int before = downloads(stub);
        trov::RecordingReporter rec;
        EXPECT_FALSE(convert()) << c.mode;
        EXPECT_EQ(downloads(stub), before) << c.mode;
        if (*c.box)
            EXPECT_TRUE(rec.hasError("2", c.box) && rec.entries().size() == 1) << c.mode;
        else
            EXPECT_TRUE(rec.empty()) << c.mode;
        EXPECT_EQ(namesIn(runs), std::vector<std::string>{"p1.run"}) << c.mode;
        EXPECT_EQ(namesIn(work.path()), std::vector<std::string>{"runs"}) << c.mode;
    }
}

TEST_F(ManagementConversion, AFailedDownloadFailsAndLeavesNoOldFileOfThatName) {
    WebStub stub;
    for (const char* mode : {"file404", "filedrop"}) {
        useUrlTable(stub.urlTable(std::string("fail=") + mode));
        writeText(runs / "rotation1.man", "stale\n");
        writeText(runs / "rotation2.man", "stale\n");
        trov::RecordingReporter rec;
        EXPECT_FALSE(convert()) << mode;
        EXPECT_FALSE(fs::exists(runs / "rotation2.man")) << mode;
        EXPECT_NE(readText(runs / "rotation1.man"), "stale\n") << mode;
        if (std::string(mode) == "file404")
            EXPECT_TRUE(rec.hasError("2", "Error HTTPGetFile") && rec.entries().size() == 1);
        else
            EXPECT_TRUE(rec.empty());
    }
}

TEST_F(ManagementConversion, ASlowAnswerIsWaitedFor) {
    WebStub stub({"--delay-ms", "100"});
    useUrlTable(stub.urlTable("fail=slow"));
    EXPECT_TRUE(convert());
    EXPECT_TRUE(fs::exists(runs / "rotation2.man"));
}

TEST_F(ManagementConversion, NoServiceAddressSendsNothing) {
    WebStub stub;
    const std::string unreachable = "cloud-trov = \"http://127.0.0.1:1/cloud.trovmodel.gov/services/trov/convert\"\n";
    for (const std::string& table : {std::string("cloud-trov-data = \"" + stub.serviceUrl("/x") + "\"\n"),
                                     std::string("cloud-trov = \"ftp://cloud.trovmodel.gov/convert\"\n"), unreachable}) {
        useUrlTable(table);
        trov::RecordingReporter rec;
        EXPECT_FALSE(convert()) << table;
        EXPECT_TRUE(rec.empty()) << table;
    }
    gConfiguration = nullptr;
    EXPECT_FALSE(convert());
    EXPECT_TRUE(stub.requests().empty());
    EXPECT_TRUE(namesIn(runs).empty());
}

}  // namespace
