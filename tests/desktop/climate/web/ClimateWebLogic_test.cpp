/*
 * Checks the parts of the climate web download that work on values alone, without a network or
 * files to write. One choice of place and years is turned into a JSON request, a one-line source
 * note and a file name, and the note is read back into its fields. The service's answer goes the
 * other way, from JSON text to a list of climate addresses. Tables of odd input fix what is
 * refused, replaced or passed over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "desktop/climate/web/ClimateSourceNote.h"
#include "desktop/climate/web/ClimateWebNames.h"
#include "desktop/climate/web/ClimateWebRequest.h"
#include "desktop/climate/web/ClimateWebService.h"
#include "platform/core/PlainFileName.h"
#include "support/TestSupport.h"
#include "tests/platform/net/JsonTesting.h"

namespace {

using json_testing::compact;
using json_testing::parsed;

// The base choice, which leaves the mode at its default; the source note test shows that default
// to be County. Tests copy it and change only the fields they are about.
ClimateWebChoice story() {
    ClimateWebChoice c;
    c.state = "Iowa";
    c.county = "Story";
    c.latitude = 42.036;
    c.longitude = -93.465;
    c.years = 25;
    c.gridnorm = true;
    return c;
}

TEST(ClimateWebRequest, IsTheServiceEnvelopeWithThePointAsGeoJson) {
    const std::string body = climateRequestBody(story());
    // Both sides are parsed first, so spacing in the fixture file doesn't matter. The number
    // format is lost in parsing, which is why the coordinates are then looked up in the raw text.
    EXPECT_EQ(parsed(body), parsed(testing_support::readText(TROV_FIXTURES_DIR "/climate_web/story_request.json")));
    // Coordinates as "%f", longitude first.
    EXPECT_NE(body.find(R"("coordinates":[-93.465000,42.036000])"), std::string::npos);

    ClimateWebChoice point = story();
    point.mode = ClimateWebChoice::Mode::LatLong;
    point.gridnorm = false;
    point.years = 100;
    // A quote and a backslash must be escaped in the body, or it could not be parsed again below.
    point.state = "Quote \" and \\ slash";
    const auto request = parsed(climateRequestBody(point));
    const auto& p = request["parameter"];
    // The duration is sent as a string although years is a number, while useGRIDNORM is a real
    // JSON boolean. Both are found by their position in the parameter array.
    EXPECT_EQ(compact(p[2]), R"({"name":"duration","value":"100"})");
    EXPECT_EQ(compact(p[4]), R"({"name":"useGRIDNORM","value":false})");
}

TEST(ClimateSourceNote, IsWrittenAndReadBackFieldByField) {
    EXPECT_EQ(makeSourceNote(story()), "|County|Iowa|Story|42.036000|-93.465000|Y");
    ClimateWebChoice point = story();
    point.mode = ClimateWebChoice::Mode::LatLong;
    point.county.clear();
    point.gridnorm = false;
    // An empty county still keeps its place between two bars, so the fields after it don't shift.
    EXPECT_EQ(makeSourceNote(point), "|LatLong|Iowa||42.036000|-93.465000|N");

    // The rows also cover a trailing newline, a mode in small letters, whole-number coordinates
    // and "yes" in place of "Y".
    const struct {
        const char* note;
        bool latLong;
        const char* state;
        const char* county;
        double lat, lon;
        bool gridnorm;
    } cases[] = {
        {"|County|Iowa|Story|42.036000|-93.465000|Y\n", false, "Iowa", "Story", 42.036, -93.465, true},
        {"|county|Iowa|Story|1|2|yes", false, "Iowa", "Story", 1, 2, true},
        {"|LatLong|Indiana|Monroe|40.500000|-86.250000|N", true, "Indiana", "Monroe", 40.5, -86.25, false},
        // A state without counties: the coordinates stay in their places.
        {"|LatLong|Alabama||7.250000|-104.800000|Y", true, "Alabama", "", 7.25, -104.8, true},
    };
    for (const auto& c : cases) {
        const auto f = readSourceNote(c.note);
        ASSERT_TRUE(f) << c.note;
        EXPECT_EQ(f->mode == ClimateWebChoice::Mode::LatLong, c.latLong) << c.note;
        EXPECT_EQ(f->state, c.state) << c.note;
        EXPECT_EQ(f->county, c.county) << c.note;
        // No row expects -1, so a coordinate that was not read fails the comparison instead of
        // passing unnoticed.
        EXPECT_DOUBLE_EQ(f->latitude.value_or(-1), c.lat) << c.note;
        EXPECT_DOUBLE_EQ(f->longitude.value_or(-1), c.lon) << c.note;
        EXPECT_EQ(f->gridnorm, c.gridnorm) << c.note;
    }
    // Text without a mode gives no note at all. A note that stops early is accepted, and its
    // absent fields stay empty rather than becoming zero or false.
    EXPECT_FALSE(readSourceNote(""));
    EXPECT_FALSE(readSourceNote("|\n"));
    const auto shortNote = readSourceNote("|LatLong|Iowa");
    ASSERT_TRUE(shortNote);
    EXPECT_FALSE(shortNote->latitude);
    EXPECT_FALSE(shortNote->gridnorm);
}

TEST(ClimateWebNames, AreMadeFromTheLocationAndStayPlain) {
    EXPECT_EQ(countyClimateFileName("Iowa", "Story"), "Iowa_Story.cli");
    EXPECT_EQ(countyClimateFileName("Indiana", "St. Joseph"), "Indiana_St. Joseph.cli");
    // The coordinates are written with three decimals and the decimal point becomes an underscore:
    // 40.5 gives 40_500. The minus sign stays.
    EXPECT_EQ(pointClimateFileName(40.5, -93.25), "climate_lat_40_500_long_-93_250.cli");
    EXPECT_EQ(pointClimateFileName(7.25, -104.8), "climate_lat_7_250_long_-104_800.cli");

    // A pair of dots becomes one underscore, as does each slash, backslash or line break.
    // "../../etc/passwd" thus begins with four underscores, and the one joining state and county
    // makes five. A last dot is replaced too, since "St." followed by ".cli" would form "..",
    // while the dot inside "St. Joseph" stays.
    const struct {
        const char* state;
        const char* county;
        const char* name;
    } unsafe[] = {{"Iowa", "../../etc/passwd", "Iowa_____etc_passwd.cli"},
                  {"..", "..", "___.cli"},
                  {"Iowa", "a\\b/c", "Iowa_a_b_c.cli"},
                  {"Iowa", "Line\nbreak", "Iowa_Line_break.cli"},
                  {"Iowa", "St.", "Iowa_St_.cli"},
                  {"Iowa", "...", "Iowa___.cli"}};
    for (const auto& c : unsafe) {
        const std::string name = countyClimateFileName(c.state, c.county);
        EXPECT_EQ(name, c.name) << c.county;
        EXPECT_TRUE(trov::isPlainFileName(name)) << name;
        EXPECT_EQ(name.find(".."), std::string::npos) << name;
    }
}

// The limits themselves are in range and anything just beyond is not. NaN is refused in either
// place, and a latitude of 180 shows that the two limits are not interchangeable.
TEST(ClimateWebNames, HoldLatitudeToNinetyAndLongitudeTo180) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double lat, lon;
        bool ok;
    } cases[] = {{90, -180, true},  {-90, 180, true},     {0, 0, true},      {90.0001, 0, false}, {-90.0001, 0, false},
                 {180, 0, false},   {0, 180.0001, false}, {0, -180.0001, false}, {nan, 0, false}, {0, nan, false}};
    for (const auto& c : cases) EXPECT_EQ(isPointInRange(c.lat, c.lon), c.ok) << c.lat << " " << c.lon;
}

TEST(ClimateWebAnswer, FindsTheClimateEntriesInAnyLetterCase) {
    // Entries without a text name, and the bare string, are skipped. A matching name without a
    // value keeps its place as an empty optional, so three entries come back in the order of the
    // answer.
    const auto a = ClimateWebService::readAnswer(
        R"({"metainfo":{"status":"Succeeded"},"result":[{"name":"trov.par","value":"http://h/1"},)"
        R"({"name":"TROV.CLI","value":"http://h/2"},{"name":7},{"value":"http://h/3"},"odd",)"
        R"({"name":"trov.cli"},{"name":"Trov.Cli","value":"http://h/4"}]})");
    ASSERT_TRUE(a.parsed);
    EXPECT_FALSE(a.failed);
    const std::vector<std::optional<std::string>> urls = {"http://h/2", std::nullopt, "http://h/4"};
    EXPECT_EQ(a.climateUrls, urls);

    // Parsed means that the text is a JSON object: "[1,2]" is valid JSON but doesn't count. Failed
    // depends on the status alone, so an answer without a result is parsed and not failed, just
    // without addresses.
    const struct {
        const char* text;
        bool parsed, failed;
    } others[] = {{"not json", false, false},
                  {"[1,2]", false, false},
                  {R"({"result":{"name":"trov.cli","value":"http://h/1"}})", true, false},
                  {R"({"metainfo":{"status":"FAILED"},"result":[{"name":"trov.cli","value":"http://h/1"}]})", true, true},
                  {R"({"metainfo":{"status":"Succeeded"}})", true, false},
                  {R"({"result":[{"name":"../trov.cli","value":"http://h/1"}]})", true, false}};
    for (const auto& o : others) {
        const auto b = ClimateWebService::readAnswer(o.text);
        EXPECT_EQ(b.parsed, o.parsed) << o.text;
        EXPECT_EQ(b.failed, o.failed) << o.text;
        // A failed answer may still name a file, so its address list is left unchecked.
        if (!o.failed) {
            EXPECT_TRUE(b.climateUrls.empty()) << o.text;
        }
    }
}

}  // namespace
