// Requests, answers, names and files of the soil web service, without a window.

#include <gtest/gtest.h>

#include <filesystem>

#include "desktop/exchange/CountyCatalog.h"
#include "desktop/exchange/SoilFileStore.h"
#include "desktop/exchange/SoilSurveyQueries.h"
#include "desktop/exchange/SoilWebService.h"
#include "platform/core/Reporter.h"
#include "support/TestSupport.h"
#include "tests/desktop/exchange/SoilWebFixture.h"
#include "tests/platform/net/JsonTesting.h"

namespace {

namespace fs = std::filesystem;
using json_testing::compact;
using json_testing::parsed;
using namespace soil_web;

// {"query":..,..} of a request's parameters, for comparing in one piece.
std::string parameters(const std::string& request) {
    const auto d = parsed(request);
    EXPECT_EQ(compact(d["metainfo"]), R"({"mode":"sync"})");
    return compact(d["parameter"]);
}

TEST(SoilWebRequests, ValuesAreJsonValuesWhateverTheyHold) {
    // All but the single quote would break the JSON or change the county's name if pasted in
    // without escaping, so the value is read back through the parser and compared with the
    // original.
    const std::string county = "O'Brien \"North\" \\ Part\n";
    const auto d = parsed(surveyAreasRequest("IA", county));
    ASSERT_EQ(d["parameter"].Size(), 3u);
    EXPECT_STREQ(d["parameter"][2]["value"].GetString(), county.c_str());
    EXPECT_EQ(parameters(surveyAreasRequest("IN", "Tippecanoe")),
              R"([{"name":"query","value":"pedexsurveys"},{"name":"state","value":"IN"},)"
              R"({"name":"county","value":"Tippecanoe"}])");
    // 4294967295 is the largest 32-bit unsigned value; a key that passed through a signed type of
    // that width would come out as -1. It travels as a string here.
    EXPECT_EQ(parameters(mapUnitsRequest(4294967295u)),
              R"([{"name":"query","value":"pedexscounty"},{"name":"lkey","value":"4294967295"}])");
    EXPECT_EQ(parameters(componentsRequest(17)),
              R"([{"name":"query","value":"pedexcomps"},{"name":"mukey","value":"17"}])");
    // Unlike lkey and mukey above, cokey goes out as a JSON number and stream_file as a JSON
    // boolean, so the values must not all be quoted alike.
    EXPECT_EQ(parameters(soilFileRequest(123456)),
              R"([{"name":"cokey","value":123456,"description":"Cokey of soil parameters needed"},)"
              R"({"name":"stream_file","value":true}])");
}

// The rows of both entries are joined in the order they arrive, without sorting. The first entry
// fills indexes 0 to 2 and the second 3 to 5, so Bee, the second entry's second row, is expected
// at 3 + 1 = 4.
TEST(SoilWebAnswers, RowsOfEveryEntryInOrderWithTheirKeys) {
    const std::string answer = R"({"metainfo":{"status":"Succeeded"},"result":[
        {"name":"a","value":[{"areaname":"Polk County, IA","lkey":"3"},{"areaname":"Story","lkey":"1"},{"areaname":"Ames","lkey":"2"}]},
        {"name":"b","value":[{"areaname":"Zed","lkey":"6"},{"areaname":"Bee","lkey":"4294967295"},{"areaname":"Cee","lkey":"5"}]}]})";
    std::string error;
    const auto areas = readChoices(SoilQuery::SurveyAreas, answer, error);
    ASSERT_TRUE(areas);
    ASSERT_EQ(areas->size(), 6u);
    EXPECT_EQ((*areas)[0].text, "Polk County, IA");
    EXPECT_EQ((*areas)[0].key, 3u);
    EXPECT_EQ((*areas)[4].text, "Bee");
    EXPECT_EQ((*areas)[4].key, 4294967295u);
    EXPECT_TRUE(error.empty());

    // Just the first of the six rows is usable. The others have a negative key, a key with a
    // trailing letter, a key one above the 32-bit maximum, no tfact, and a key that is a number
    // instead of a string. A bad row is dropped without failing the answer, and the absent
    // metainfo does not matter.
    const auto comps = readChoices(
        SoilQuery::Components,
        R"({"result":[{"value":[{"compname":"Fenwick","comppct_r":"85","tfact":"5","cokey":"123456"},)"
        R"({"compname":"Odd","comppct_r":"1","tfact":"1","cokey":"-1"},{"compname":"Odd","comppct_r":"1","tfact":"1","cokey":"12x"},)"
        R"({"compname":"Odd","comppct_r":"1","tfact":"1","cokey":"4294967296"},{"compname":"Odd","comppct_r":"1","cokey":"7"},)"
        R"({"compname":"Odd","comppct_r":"1","tfact":"1","cokey":7}]}]})",
        error);
    ASSERT_TRUE(comps);
    ASSERT_EQ(comps->size(), 1u);  // rows without their texts or with an unusable key are left out
    EXPECT_EQ((*comps)[0].text, "Fenwick(85%, 5T)");
    EXPECT_EQ((*comps)[0].key, 123456u);
    EXPECT_EQ(componentName((*comps)[0].text), "Fenwick");
    EXPECT_EQ(componentName("Old Quarry(10%, 4T)"), "Old Quarry");

    const auto units = readChoices(SoilQuery::MapUnits, R"({"result":[{"value":[{"muname":"Fenwick loam","mukey":"9"}]}]})", error);
    ASSERT_TRUE(units);
    EXPECT_EQ((*units)[0].text, "Fenwick loam");
}

TEST(SoilWebAnswers, AnAnswerWithoutUsableRowsFailsWithItsText) {
    // An empty answer, a missing result, an entry without a value and a row without its key all
    // end in the same message, worded per query. A failure status has its own message and wins
    // even though the row beside it is complete. The last answer breaks off after 14 characters,
    // and the parser reports that offset, where it still expected a value.
    const struct {
        SoilQuery query;
        const char* answer;
        const char* error;
    } cases[] = {
        {SoilQuery::SurveyAreas, "", "Could not get survey areas, no data returned."},
        {SoilQuery::MapUnits, "", "Could not get map units, no data returned."},
        {SoilQuery::Components, "", "Could not get components, no data returned."},
        {SoilQuery::SurveyAreas, R"({"metainfo":{}})", "Could not get survey areas, no data returned."},
        {SoilQuery::SurveyAreas, R"({"result":[{"name":"x"}]})", "Could not get survey areas, no data returned."},
        {SoilQuery::SurveyAreas, R"({"result":[{"value":[{"areaname":"A"}]}]})", "Could not get survey areas, no data returned."},
        {SoilQuery::MapUnits, R"({"metainfo":{"status":"FAILED"},"result":[{"value":[{"muname":"A","mukey":"1"}]}]})",
         "Could not get map units, the service reported a failure."},
        {SoilQuery::SurveyAreas, "{\"result\": [\r\n", "JSON parse error: Invalid value. (14)"},
    };
    for (const auto& c : cases) {
        // The earlier text must be replaced: a failing answer may not leave a previous message
        // standing.
        std::string error = "earlier";
        EXPECT_FALSE(readChoices(c.query, c.answer, error)) << c.answer;
        EXPECT_EQ(error, c.error) << c.answer;
    }
}

TEST(SoilWebAnswers, TheSoilFileIsTheFirstEntrysText) {
    std::string error;
    // The escapes inside the raw literal are JSON escapes, which the parser turns into line
    // breaks. The second entry's value is ignored.
    EXPECT_EQ(readSoilFile(R"({"result":[{"name":"1.sol","value":"94.1\n#\n"},{"value":"other"}]})", error), "94.1\n#\n");
    // A failure status wins over soil text that is present, and a value that is a number or an
    // empty string counts as no soil data.
    const struct {
        const char* answer;
        const char* error;
    } cases[] = {{"", "Could not get soil file, no data returned."},
                 {"{", "JSON parse error: Missing a name for object member. (1)"},
                 {R"({"metainfo":{"status":"failed"},"result":[{"value":"94.1"}]})",
                  "Could not get soil file, the service reported a failure."},
                 {R"({"metainfo":{"status":"Succeeded"}})", "Could not get soil file, the answer holds no soil data."},
                 {R"({"result":[{"value":123}]})", "Could not get soil file, the answer holds no soil data."},
                 {R"({"result":[{"value":""}]})", "Could not get soil file, the answer holds no soil data."}};
    for (const auto& c : cases) {
        EXPECT_FALSE(readSoilFile(c.answer, error)) << c.answer;
        EXPECT_EQ(error, c.error) << c.answer;
    }
}

TEST(SoilWebNames, NamesFromAnswersBecomePlainFileNames) {
    // Slashes, backslashes and the tab each become one underscore, while dots, commas and spaces
    // stay: "../Fenwick" turns into ".._Fenwick", which no longer climbs a folder. A name that is
    // just ".", ".." or empty has no usable form and yields nothing.
    const struct {
        const char* name;
        const char* clean;  // null: unusable
    } cases[] = {{"Tippecanoe County, Northern Part, IN", "Tippecanoe County, Northern Part, IN"},
                 {"../Fenwick", ".._Fenwick"},
                 {"north/south\\east", "north_south_east"},
                 {"tab\there", "tab_here"},
                 {"/", "_"},
                 {"..", nullptr},
                 {".", nullptr},
                 {"", nullptr}};
    for (const auto& c : cases) {
        const auto clean = cleanedName(c.name);
        if (c.clean)
            EXPECT_EQ(clean, c.clean) << c.name;
        else
            EXPECT_FALSE(clean) << c.name;
    }
    EXPECT_EQ(soilFileName("Old Quarry", 123456), "Old Quarry_123456.sol");
    EXPECT_EQ(soilFileName("../x", 1), ".._x_1.sol");
    // Refused although ".._1.sol" would be a plain file name: the name has to be usable before the
    // key and the ending are added.
    EXPECT_FALSE(soilFileName("..", 1));
}

TEST(SoilWebNames, TheFolderIsMadeInsideTheSoilsFolderOnly) {
    testing_support::TempDir root;
    const fs::path soils = root / "soils";
    EXPECT_FALSE(soilFolder(soils, "IN", "Area"));  // no soils folder: nothing is made
    EXPECT_FALSE(fs::exists(soils));
    fs::create_directories(soils);
    EXPECT_EQ(soilFolder(soils, "IN", "Tippecanoe County, IN"), soils / "IN" / "Tippecanoe County, IN");
    EXPECT_TRUE(fs::is_directory(soils / "IN" / "Tippecanoe County, IN"));
    EXPECT_EQ(soilFolder(soils, "IN", "Tippecanoe County, IN"), soils / "IN" / "Tippecanoe County, IN");  // again
    // Joined unchanged to soils/IN, this area would end up in the root beside soils; cleaned, it
    // is one folder name below IN.
    EXPECT_EQ(soilFolder(soils, "IN", "../../escaped"), soils / "IN" / ".._.._escaped");
    EXPECT_FALSE(soilFolder(soils, "IN", ".."));
    testing_support::writeText(soils / "IA", "a file in the way");
    EXPECT_FALSE(soilFolder(soils, "IA", "Area"));
    // The one entry in the root is the soils folder itself, which shows that none of the calls
    // made anything beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(root.path()), fs::directory_iterator()), 1);
}

TEST(SoilWebSave, WritesTheSoilTextAndReportsAFailedWrite) {
    testing_support::TempDir dir;
    SoilWebService service;
    trov::RecordingReporter rec;
    // The doubled backslashes leave JSON escapes in the answer, which are saved as real line
    // breaks. The line end after the closing brace must not upset the parser.
    const std::string answer = "{\"result\":[{\"value\":\"94.1\\n'Fenwick'\\n\"}]}\r\n";
    using SoilSave = SoilWebService::SoilSave;
    EXPECT_EQ(service.saveSoilFile(dir / "Fenwick_1.sol", answer), SoilSave::Saved);
    EXPECT_EQ(testing_support::readText(dir / "Fenwick_1.sol"), "94.1\n'Fenwick'\n");

    EXPECT_EQ(service.saveSoilFile(dir / "missing" / "Fenwick_1.sol", answer), SoilSave::Failed);
    EXPECT_EQ(service.errorText(), "Could not write the soil file " + (dir / "missing" / "Fenwick_1.sol").string());
    fs::create_directories(dir / "taken.sol");
    EXPECT_EQ(service.saveSoilFile(dir / "taken.sol", answer), SoilSave::Failed);

    // An answer without soil text is told by the error text alone, never shown raw; the old file stays.
    EXPECT_EQ(service.saveSoilFile(dir / "Fenwick_1.sol", R"({"result":[]})"), SoilSave::Failed);
    EXPECT_EQ(service.errorText(), "Could not get soil file, the answer holds no soil data.");
    EXPECT_EQ(testing_support::readText(dir / "Fenwick_1.sol"), "94.1\n'Fenwick'\n");
    // The reporter stays empty through all these failures: the service keeps the text in
    // errorText() and leaves showing it to the caller.
    EXPECT_TRUE(rec.empty());
}

// soilInputUrl has a built-in endpoint that an entry in the table overrides; dataServiceUrl has
// none and yields nothing without its entry. The second useUrlTable call replaces the whole table,
// so the data service set by the first is gone at the end.
TEST(SoilWebService, TheSoilInputServiceIsAFixedEndpointUnlessTheTableNamesOne) {
    soil_web_testing::SoilWebSession session;
    session.useUrlTable("cloud-trov-data = \"http://127.0.0.1:9/cloud.trovmodel.gov/services/data/soils\"\n");
    EXPECT_EQ(SoilWebService::soilInputUrl(), "http://cloud.trovmodel.gov:8083/cloud-soils/d/trovsoilinput/2.0");
    EXPECT_EQ(SoilWebService::dataServiceUrl(), "http://127.0.0.1:9/cloud.trovmodel.gov/services/data/soils");
    session.useUrlTable("cloud-trov-soilinput = \"http://127.0.0.1:9/cloud.trovmodel.gov/soil\"\n");
    EXPECT_EQ(SoilWebService::soilInputUrl(), "http://127.0.0.1:9/cloud.trovmodel.gov/soil");
    EXPECT_FALSE(SoilWebService::dataServiceUrl());
}

TEST(SoilWebCounties, StatesByNameAndCountiesFromTheDatabase) {
    EXPECT_EQ(CountyCatalog::stateNames().size(), 53u);
    EXPECT_EQ(CountyCatalog::stateCode("Indiana"), "IN");
    EXPECT_EQ(CountyCatalog::stateCode("pacific islands"), "PI");
    EXPECT_EQ(CountyCatalog::stateCode("District of Columbia"), "DC");
    EXPECT_FALSE(CountyCatalog::stateCode("Ontario"));

    soil_web_testing::SoilWebSession session;
    trov::RecordingReporter rec;
    CountyCatalog catalog(session.root.str());
    EXPECT_EQ(catalog.counties("Iowa"), (std::vector<std::string>{"O'Brien", "Polk", "Story"}));
    EXPECT_EQ(catalog.counties("INDIANA"), (std::vector<std::string>{"Allen", "Tippecanoe"}));
    EXPECT_TRUE(catalog.counties("Alaska").empty());
    EXPECT_TRUE(catalog.counties("IA' OR '1'='1").empty());
    EXPECT_TRUE(rec.empty());

    // In an empty folder the failure to open the database is reported while the catalog is
    // constructed, before a county is asked for. The object can still be queried and answers with
    // an empty list.
    testing_support::TempDir empty;
    CountyCatalog missing(empty.str());
    EXPECT_TRUE(rec.hasError((empty / "data/trov-counties-sqlite.db").string(), "Could not open database"));
    EXPECT_TRUE(missing.counties("Iowa").empty());
}

}  // namespace
