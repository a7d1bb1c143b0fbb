/*
 * Checks ManagementService from the request text it builds to the files it leaves in a run folder.
 * The request tests parse the JSON and compare parameters by position. The conversion tests write
 * a URL table that points at a local WebStub, install it through the global configuration, call
 * convertRotation, and then look at the requests the stub recorded, the folder contents and the
 * reports made. The URL table has to be in place before a conversion, because the service takes
 * its address from the global configuration and not from an argument.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <tuple>

#include "desktop/exchange/ManagementService.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Session.h"
#include "platform/net/HttpClient.h"
#include "engine/inputs/OpsbankRotation.h"
#include "engine/inputs/Rotation.h"
#include "engine/inputs/RotationEvent.h"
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
    // Both rotations come from one fixture file; renaming the second gives a test a way to tell
    // which of the two reached a given place. The result is two objects with a comma between them
    // and no brackets, so it is not JSON by itself until buildRequest puts it into an array.
    OpsbankRotation first(TROV_FIXTURES_DIR "/mgt/corn_two_managements.mgt");
    OpsbankRotation second(TROV_FIXTURES_DIR "/mgt/corn_two_managements.mgt");
    second.setManagementName("Soybean after corn");
    return first.toServiceRequestText() + "," + second.toServiceRequestText();
}

// Keeps the order and the duplicates of the parameter array, since opsbank occurs twice in a
// request and the position tells the two apart. The names are copied into strings and so do not
// depend on the document's lifetime.
std::vector<std::string> parameterNames(const rapidjson::Document& request) {
    std::vector<std::string> names;
    for (const auto& p : request["parameter"].GetArray()) names.push_back(p["name"].GetString());
    return names;
}

// The years mean something only beside a contour: years "1,2" with an empty contour must leave
// both parameters out, and a contour without years must send contour alone.
TEST(ManagementRequest, SendsContourAndItsYearsOnlyWhenThereIsAContour) {
    using Names = std::vector<std::string>;
    const Names head = {"opsbank", "latitude", "longitude", "onlyConvertManagements", "soilPtr"};
    // Builds an expected name list: the five fixed parameters, the optional ones, then the closing
    // opsbank that carries the rotations.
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
    // With contour and years both present the array has eight entries, so contour sits at index 5
    // and contour_years at 6. The quotes inside the contour show that the text is escaped on the
    // way into the JSON and comes back unchanged.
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
    // Parsing and rewriting gives the same bytes only if the request has no extra white space and
    // its numbers and escapes are already in the writer's form.
    EXPECT_EQ(compact(request), text);  // written compactly
    EXPECT_NE(text.find("[" + rotations + "]"), std::string::npos);
    // Without a contour only the five fixed parameters come first, so the rotations are at index 5
    // here and not at 7 as in a full request.
    const auto& files = request["parameter"][5]["value"]["rotationFiles"];
    ASSERT_EQ(files.Size(), 2u);
    EXPECT_STREQ(files[1]["rotation"]["managements"][0]["name"].GetString(), "Soybean after corn");
}

// Gives each test its own install folder and run folder, and swaps the global configuration for
// one the test controls. A test calls useUrlTable before convert; it may call it again to change
// the address or the stub's failure mode.
class ManagementConversion : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(runs); }
    // The global pointer must go back before the members are destroyed, or it would be left
    // pointing at the configuration that config_ owns.
    void TearDown() override { gConfiguration = previous_; }

    // A session whose URL table is the text.
    void useUrlTable(const std::string& table) {
        // The table must be on disk before loadUrls reads it. Each call replaces config_ and so
        // destroys the configuration of the call before, which is why the global pointer is set
        // anew at the end.
        writeText(install / "trovdesk" / "urls.txt", table);
        config_ = std::make_unique<Configuration>(install.str());
        config_->loadUrls(install.str(), "urls.txt");
        gConfiguration = config_.get();
    }
    bool convert() const { return ManagementService().convertRotation(twoRotations(), "rows 0.5 m", runs.string(), "1,2"); }
    int downloads(const WebStub& stub) const {
        int n = 0;
        // The comparison adds 1 for a GET and 0 for another method. The count runs over the stub's
        // whole life, so a test with several cases compares it with an earlier value.
        for (const auto& r : stub.requests()) n += r.method == "GET";
        return n;
    }
    std::vector<std::string> namesIn(const fs::path& folder) const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
        // A directory iterator promises no order, so the names are sorted before they are compared
        // with a fixed list. Subfolders are listed like files.
        std::sort(names.begin(), names.end());
        return names;
    }

    TempDir install, work;
    // Built from work, so it has to be declared after it: members are initialised in the order of
    // their declaration.
    fs::path runs = work / "runs";
    std::unique_ptr<Configuration> config_;
    // Read while the fixture is constructed, before a test can install its own configuration.
    Configuration* previous_ = gConfiguration;
};

// Starts with an old 1_FLDOP.rot in the folder, so the test shows replacement as well as creation.
TEST_F(ManagementConversion, WritesEveryResultFileIntoTheFolderInPlaceOfTheOldOnes) {
    WebStub stub;
    useUrlTable(stub.urlTable());
    writeText(runs / "1_FLDOP.rot", "stale\n");
    trov::RecordingReporter rec;
    ASSERT_TRUE(convert());
    EXPECT_TRUE(rec.empty());

    const auto requests = stub.requests();
    // One POST for the conversion and then one GET for each of the two result files.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, "/cloud.trovmodel.gov/services/trov/convert");
    EXPECT_EQ(requests[0].contentType, "application/json");
    // Compared as parsed JSON, so a difference shows up as a difference in values and not in
    // layout.
    EXPECT_EQ(parsed(requests[0].body), parsed(ManagementService::buildRequest(twoRotations(), "rows 0.5 m", "1,2")));
    EXPECT_EQ(downloads(stub), 2);

    // The names the runner project gives the converted rotations, one per section.
    EXPECT_EQ(namesIn(runs), (std::vector<std::string>{"1_FLDOP.rot", "2_FLDOP.rot"}));
    const std::string first = readText(runs / "1_FLDOP.rot");
    EXPECT_NE(first.find("Contour: rows 0.5 m (years 1,2)\n"), std::string::npos);
    EXPECT_NE(readText(runs / "2_FLDOP.rot").find("Name = Soybean after corn\n"), std::string::npos);

    // The same request gives the same files.
    ASSERT_TRUE(convert());
    EXPECT_EQ(readText(runs / "1_FLDOP.rot"), first);
}

// The record keys of a block of a rotation file: its records' first lines.
std::vector<std::string> blockKeys(const std::string& text, const std::string& keyword) {
    std::vector<std::string> keys;
    std::size_t at = text.find("\n" + keyword + " {\n");
    if (at == std::string::npos) return keys;
    // Skips the newline, the keyword, the space, the brace and the second newline. For CropDB that
    // is 6 + 4 = 10 characters, which lands on the first character of the block's first line.
    at += keyword.size() + 4;
    // A block ends at a line that begins with a closing brace. The first line of the block counts
    // as the start of a record, and after that a line does so only when it follows an empty one.
    for (bool recordStarts = true; at < text.size() && text[at] != '}';) {
        const std::size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end - at);
        // The key is the text up to the first space, so "CORN_GRAIN 0 1 0.941515 0" gives
        // CORN_GRAIN. The record's other lines are passed over.
        if (recordStarts && !line.empty()) keys.push_back(line.substr(0, line.find(' ')));
        recordStarts = line.empty();
        at = end + 1;
    }
    return keys;
}

// Reads the converted file back with the engine's own rotation class, then checks the embedded
// records in the raw text, where the order and the number of records in a block can be seen.
TEST_F(ManagementConversion, TheRotationFilesHoldTheEventsAndTheRecordsTheyName) {
    WebStub stub;
    useUrlTable(stub.urlTable());
    ASSERT_TRUE(convert());
    const fs::path file = runs / "1_FLDOP.rot";
    const std::string text = readText(file);

    // The engine's rotation reader takes it: dates from the events, OPSBANK names become records.
    trov::RecordingReporter rec;
    const rotation rot(file.string());
    EXPECT_TRUE(rec.empty());
    ASSERT_TRUE(rot.isFileFound());
    EXPECT_EQ(rot.getName(), "Corn after soybean, \"mulch\" till");
    EXPECT_TRUE(rot.isCropland());
    const struct {
        const char* type;
        int month, day, year;
        const char* reference;
    } expected[] = {{"Tillage", 4, 15, 1, "OpCropDef.CHISEL_PLOW"},
                    {"Tillage", 5, 1, 1, "OpCropDef.PLANTER_DOUBLE_DISK_OPEN"},
                    {"Plant-Annual", 5, 1, 1, "CropDef.CORN_GRAIN"},
                    {"Residue-Addition", 5, 1, 1, "ResidueDef.CORN_STALKS"},
                    {"Tillage", 10, 20, 1, "OpCropDef.HARVEST_KILLING_CROP"},
                    {"Harvest-Annual", 10, 20, 1, "CropDef.CORN_GRAIN"}};
    // Has to stop the test on a mismatch, because the loop below indexes the events by the
    // expected count.
    ASSERT_EQ(rot.countEvents(), static_cast<int>(std::size(expected)));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const rotationEvent& e = *rot.events()[i];
        const auto& x = expected[i];
        EXPECT_EQ(kCropEventNames.at(static_cast<std::size_t>(e.getType())), x.type) << i;
        EXPECT_EQ(std::tuple(e.getMonth(), e.getDay(), e.getYear()), std::tuple(x.month, x.day, x.year)) << i;
        // An event without a record key gives an empty part after the dot and fails the comparison
        // instead of reading an empty optional.
        EXPECT_EQ(e.getReferenceDatabaseName() + "." + e.getRecordKey().value_or(""), x.reference) << i;
    }
    EXPECT_FLOAT_EQ(rot.events()[0]->getFloat(0), 0.15f);  // a primary tillage's depth
    EXPECT_EQ(rot.events()[0]->getInt(0), 1);
    EXPECT_FLOAT_EQ(rot.events()[2]->getFloat(0), 0.762f);  // corn rows
    EXPECT_EQ(rot.getInitialConditions().getRecordKey().value_or(""), "INI_CORN_GRAIN");

    // Every record named is embedded once, in the block of its kind; the corn
    // carries its yield (150 bu/ac) as the calibration target in kg/m2.
    using Keys = std::vector<std::string>;
    EXPECT_EQ(blockKeys(text, "CropDB"), (Keys{"CORN_GRAIN", "CORN_STALKS"}));
    EXPECT_EQ(blockKeys(text, "OperationsDB"), (Keys{"CHISEL_PLOW", "PLANTER_DOUBLE_DISK_OPEN", "HARVEST_KILLING_CROP"}));
    EXPECT_EQ(blockKeys(text, "ResidueDB"), Keys{"CORN_STALKS"});
    EXPECT_EQ(blockKeys(text, "InitialConditionsDB"), Keys{"INI_CORN_GRAIN"});
    // At 56 lb a bushel, 150 bu/ac is 8400 lb/ac, or about 3810.2 kg on 4046.86 m2, which is
    // 0.941515 kg/m2. The stalks in the same block have no yield, so their flag and target are
    // both 0.
    EXPECT_NE(text.find("\nCORN_GRAIN 0 1 0.941515 0\nCorn, grain\n"), std::string::npos);
    EXPECT_NE(text.find("\nCORN_STALKS 0 0 0 0\nCorn stalks\n"), std::string::npos);
}

// The three inputs are valid JSON but cannot be converted: a date that is a word, a 30th of
// February, and a rotation without managements. The call returns false, makes no report and leaves
// the folder empty.
TEST_F(ManagementConversion, ARotationThatCannotBeConvertedFailsTheRequest) {
    WebStub stub;
    useUrlTable(stub.urlTable());
    for (const char* rotations :
         {R"({"rotation":{"name":"FLDOP","managements":[{"name":"x","events":[{"date":"spring"}]}]}})",
          R"({"rotation":{"name":"FLDOP","managements":[{"name":"x","events":[{"date":"0001-02-30"}]}]}})",
          R"({"rotation":{"name":"FLDOP"}})"}) {
        trov::RecordingReporter rec;
        EXPECT_FALSE(ManagementService().convertRotation(rotations, "", runs.string(), "")) << rotations;
        EXPECT_TRUE(rec.empty());
        EXPECT_TRUE(namesIn(runs).empty()) << rotations;
    }
}

TEST_F(ManagementConversion, EveryBadAnswerFailsWithoutWritingAnythingAnywhere) {
    WebStub stub;
    const struct {
        const char* mode;
        const char* box;  // the client's box; none when empty
    } cases[] = {{"http500", "Error HTTPPost"}, {"badjson", ""}, {"Failed", ""},   {"FAILED", ""}, {"failed", ""},
                 {"noresult", ""},              {"badentry", ""}, {"dotdot", ""},  {"slash", ""},  {"drop", ""}};
    // A file unrelated to the conversion, which must still be there alone after each bad answer.
    writeText(runs / "p1.run", "kept\n");
    for (const auto& c : cases) {
        useUrlTable(stub.urlTable(std::string("fail=") + c.mode));
        // Taken afresh in each case because the stub keeps its requests from one case to the next.
        // An unchanged count shows that the answer was refused before a download began.
        const int before = downloads(stub);
        trov::RecordingReporter rec;
        EXPECT_FALSE(convert()) << c.mode;
        EXPECT_EQ(downloads(stub), before) << c.mode;
        if (*c.box)
            EXPECT_TRUE(rec.hasError(trov::net::kServiceErrorCaption, c.box) && rec.entries().size() == 1) << c.mode;
        else
            EXPECT_TRUE(rec.empty()) << c.mode;
        EXPECT_EQ(namesIn(runs), std::vector<std::string>{"p1.run"}) << c.mode;
        // The parent folder is listed too, so a file written beside the run folder instead of
        // inside it would be noticed.
        EXPECT_EQ(namesIn(work.path()), std::vector<std::string>{"runs"}) << c.mode;
    }
}

// The first file arrives and replaces its old copy; the second fails. Its old copy must be gone,
// so that a result of an earlier run cannot be taken for a new one. An HTTP error is reported
// once, a dropped connection not at all.
TEST_F(ManagementConversion, AFailedDownloadFailsAndLeavesNoOldFileOfThatName) {
    WebStub stub;
    for (const char* mode : {"file404", "filedrop"}) {
        useUrlTable(stub.urlTable(std::string("fail=") + mode));
        writeText(runs / "1_FLDOP.rot", "stale\n");
        writeText(runs / "2_FLDOP.rot", "stale\n");
        trov::RecordingReporter rec;
        EXPECT_FALSE(convert()) << mode;
        EXPECT_FALSE(fs::exists(runs / "2_FLDOP.rot")) << mode;
        EXPECT_NE(readText(runs / "1_FLDOP.rot"), "stale\n") << mode;
        if (std::string(mode) == "file404")
            EXPECT_TRUE(rec.hasError(trov::net::kServiceErrorCaption, "Error HTTPGetFile\n") && rec.entries().size() == 1);
        else
            EXPECT_TRUE(rec.empty());
    }
}

// The delayed answer must still end in success, and the second file is checked because it is the
// last to be fetched.
TEST_F(ManagementConversion, ASlowAnswerIsWaitedFor) {
    WebStub stub({"--delay-ms", "100"});
    useUrlTable(stub.urlTable("fail=slow"));
    EXPECT_TRUE(convert());
    EXPECT_TRUE(fs::exists(runs / "2_FLDOP.rot"));
}

TEST_F(ManagementConversion, NoServiceAddressSendsNothing) {
    WebStub stub;
    const std::string unreachable = "cloud-trov = \"http://127.0.0.1:1/cloud.trovmodel.gov/services/trov/convert\"\n";
    // The tables in turn lack the cloud-trov entry, give it a scheme other than HTTP, and point it
    // at a port where no answer is expected. The first names the running stub under another key,
    // so a mix-up of keys would show among its requests.
    for (const std::string& table : {std::string("cloud-trov-data = \"" + stub.serviceUrl("/x") + "\"\n"),
                                     std::string("cloud-trov = \"ftp://cloud.trovmodel.gov/convert\"\n"), unreachable}) {
        useUrlTable(table);
        trov::RecordingReporter rec;
        EXPECT_FALSE(convert()) << table;
        EXPECT_TRUE(rec.empty()) << table;
    }
    // A missing configuration must give a plain failure too. TearDown puts the former pointer
    // back.
    gConfiguration = nullptr;
    EXPECT_FALSE(convert());
    EXPECT_TRUE(stub.requests().empty());
    EXPECT_TRUE(namesIn(runs).empty());
}

}  // namespace
