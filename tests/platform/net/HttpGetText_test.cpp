/*
 * Tests HTTPGetText, which fetches a body into memory up to a given number of bytes. Unlike the
 * posting call it leaves line ends as they came, and unlike both other calls it shows no box even
 * for an error status. Success gives a text, which may be empty, and failure gives no value, so
 * callers can tell an empty answer from a failed one.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Reporter.h"
#include "platform/net/HttpClient.h"
#include "tests/platform/net/LocalServer.h"

namespace {

using namespace std::chrono_literals;
using net_testing::LocalServer;
using trov::net::HttpClient;

TEST(HttpGetText, GivesTheBodyAsItCameUpToTheLimit) {
    const std::string big(25000, 'x');
    // The limit cuts and is not an error: 25000 bytes come back as the first 10000, a body of
    // exactly 10000 is whole, and abc with limit 2 gives ab.
    const struct {
        std::string body;
        std::size_t limit;
        std::string expected;
    } cases[] = {{"7-1-2012\r\nnotes\n", 10000, "7-1-2012\r\nnotes\n"},
                 {"", 10000, ""},
                 {big, 10000, big.substr(0, 10000)},
                 {big.substr(0, 10000), 10000, big.substr(0, 10000)},
                 {"abc", 2, "ab"}};
    LocalServer server;
    trov::RecordingReporter rec;
    for (const auto& c : cases) {
        server.setReply({200, c.body});
        EXPECT_EQ(HttpClient().HTTPGetText(server.address("/u.txt?x=1"), c.limit), c.expected) << c.body.size();
    }
    EXPECT_EQ(server.seen().at(0).method, "GET");
    EXPECT_EQ(server.seen().at(0).target, "/u.txt?x=1");
    EXPECT_TRUE(rec.empty());
}

TEST(HttpGetText, AnyFailureGivesNothingWithoutABox) {
    LocalServer missing({404, "no"});
    LocalServer failing({500, "no"});
    LocalServer dropping({200, "an answer long enough to be cut off half-way", 0ms, true});
    LocalServer slow({200, "late", 150ms});
    // The temporary server is destroyed at the end of this statement, which frees its port again.
    const int closed = LocalServer().port();
    const struct {
        const char* what;
        trov::net::ServiceAddress from;
        std::chrono::milliseconds limit;
    } cases[] = {{"404", missing.address("/"), 0ms},
                 {"500", failing.address("/"), 0ms},
                 {"dropped", dropping.address("/"), 0ms},
                 {"refused", {"http", "127.0.0.1", closed, "/"}, 0ms},
                 {"slower than the limit", slow.address("/"), 30ms}};
    for (const auto& c : cases) {
        trov::RecordingReporter rec;
        EXPECT_FALSE(HttpClient(c.limit).HTTPGetText(c.from, 10000)) << c.what;
        EXPECT_TRUE(rec.empty()) << c.what;
    }
}

// The server announces 200 bytes, sends 100 and closes. The limit of 50 is reached before the
// break, so the client already has all it wants.
TEST(HttpGetText, ADroppedAnswerIsEnoughWhenTheLimitCameFirst) {
    LocalServer dropping({200, std::string(200, 'y'), 0ms, true});
    EXPECT_EQ(HttpClient().HTTPGetText(dropping.address("/"), 50), std::string(50, 'y'));
}

}  // namespace
