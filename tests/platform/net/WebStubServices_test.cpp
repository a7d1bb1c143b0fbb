// The soil and update endpoints of the web-service stand-in, as the soil
// dialog and the update check will call them through the client.

#include <gtest/gtest.h>

#include "platform/core/Reporter.h"
#include "platform/net/HttpClient.h"
#include "platform/net/ServiceAnswer.h"
#include "platform/net/ServiceRequest.h"
#include "support/WebStub.h"

namespace {

using testing_support::WebStub;
using trov::net::HttpClient;
using trov::net::ServiceAnswer;
using trov::net::ServiceRequest;

// Posts the pairs as text parameters in the given order to the soil data address, with urlQuery
// added to its end. The fallback is an empty text, so an empty return means that the call failed.
// The split address is used unchecked, so urlQuery has to leave it valid.
std::string query(const WebStub& stub, std::initializer_list<std::pair<const char*, std::string>> params,
                  const std::string& urlQuery = {}) {
    ServiceRequest r;
    for (const auto& [name, value] : params) r.addText(name, value);
    const auto to = HttpClient::splitUrl(stub.serviceUrl("/services/data/soils") + urlQuery);
    return HttpClient().HTTPPost(*to, r.finish(), "");
}

// Each answer supplies the key for the next question: a survey's lkey finds map units, a unit's
// mukey finds components, and a component's cokey fetches the soil file.
TEST(WebStubSoil, QueriesNarrowFromCountyToComponentWithStableKeys) {
    WebStub stub;
    const ServiceAnswer areas(query(stub, {{"query", "pedexsurveys"}, {"state", "IN"}, {"county", "Tippecanoe"}}));
    const auto areaRows = areas.queryRows();
    // An assertion that stops the test, because row 0 is read right after it.
    ASSERT_EQ(areaRows.size(), 3u);
    EXPECT_EQ(areaRows[0].at("areaname"), "Tippecanoe County, IN");
    // Asking the same again has to give equal rows, keys included, while another county has to
    // give different ones.
    EXPECT_EQ(areaRows, ServiceAnswer(query(stub, {{"query", "pedexsurveys"}, {"state", "IN"}, {"county", "Tippecanoe"}}))
                            .queryRows());
    EXPECT_NE(areaRows, ServiceAnswer(query(stub, {{"query", "pedexsurveys"}, {"state", "IN"}, {"county", "Benton"}}))
                            .queryRows());

    const auto units = ServiceAnswer(query(stub, {{"query", "pedexscounty"}, {"lkey", areaRows[0].at("lkey")}})).queryRows();
    ASSERT_FALSE(units.empty());
    EXPECT_TRUE(units[0].count("muname") && units[0].count("mukey"));
    const auto comps = ServiceAnswer(query(stub, {{"query", "pedexcomps"}, {"mukey", units[0].at("mukey")}})).queryRows();
    ASSERT_FALSE(comps.empty());
    for (const char* field : {"compname", "comppct_r", "tfact", "cokey"}) EXPECT_TRUE(comps[0].count(field)) << field;

    ServiceRequest soil;
    // queryRows keeps only text members, so the key arrives as text and has to be turned into the
    // integer this request sends.
    soil.addInteger("cokey", std::stoll(comps[0].at("cokey")), "Cokey of soil parameters needed");
    soil.addBool("stream_file", true);
    const auto to = HttpClient::splitUrl(stub.url("/cloud-soils/d/trovsoilinput/2.0"));
    const auto file = ServiceAnswer(HttpClient().HTTPPost(*to, soil.finish(), "")).firstResultText();
    ASSERT_TRUE(file);
    EXPECT_EQ(file->rfind("94.1\n", 0), 0u);
    // The component's name in quotes ties the file to the key that was sent.
    EXPECT_NE(file->find("'" + comps[0].at("compname") + "'"), std::string::npos);
}

TEST(WebStubSoil, FailuresOnRequest) {
    WebStub stub;
    // Asks the same valid question each time; only the fail mode in the address changes what the
    // stub does.
    auto surveys = [&stub](const char* mode) {
        return query(stub, {{"query", "pedexsurveys"}, {"state", "IN"}, {"county", "Tippecanoe"}},
                     std::string("?fail=") + mode);
    };
    EXPECT_TRUE(ServiceAnswer(surveys("FAILED")).isFailed());
    EXPECT_FALSE(ServiceAnswer(surveys("badjson")).isParsed());
    EXPECT_TRUE(ServiceAnswer(surveys("noresult")).queryRows().empty());
    // The answer is well formed and the name comes through unchanged, so code that builds a file
    // name from it has to deal with the leading ../ itself.
    EXPECT_EQ(ServiceAnswer(surveys("dotdot")).queryRows().at(0).at("areaname").rfind("../", 0), 0u);
    // A dropped connection and the HTTP 500 below both return the empty fallback; the difference
    // is the box, which is why a recorder is made before the second.
    EXPECT_EQ(surveys("drop"), "");
    trov::RecordingReporter rec;
    EXPECT_EQ(surveys("http500"), "");
    EXPECT_TRUE(rec.hasError(trov::net::kServiceErrorCaption, "Error HTTPPost\n"));
    // An unknown query name is answered with a failed status without any fail mode.
    EXPECT_TRUE(ServiceAnswer(query(stub, {{"query", "nosuchquery"}})).isFailed());
}

TEST(WebStubUpdates, TheUpdateTextStartsWithTheReleaseDate) {
    // The date is passed to the stub as an option, so the test does not depend on a built-in one.
    WebStub stub({"--update-date", "3-4-2031"});
    testing_support::TempDir dir;
    ASSERT_TRUE(HttpClient().HTTPGetFile(*HttpClient::splitUrl(stub.serviceUrl("/updates/latest.txt")), dir / "u.txt"));
    EXPECT_EQ(testing_support::readText(dir / "u.txt").rfind("3-4-2031\n", 0), 0u);
}

}  // namespace
