/*
 * Tests HttpClient's posting and file download against servers running inside the test process. A
 * server is given a reply, the client is called with its address, and then three things are
 * compared: the returned value or written file, the request the server recorded, and the boxes the
 * reporter caught. The rule running through the failure tests is that an answer with a status
 * other than 200 shows one box, while a connection that fails shows none. The last test covers
 * HTTPS with a certificate made on the spot.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/core/Reporter.h"
#include "platform/net/HttpClient.h"
#include "support/TestSupport.h"
#include "tests/platform/net/LocalServer.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using net_testing::LocalServer;
using net_testing::Reply;
using testing_support::TempDir;
using trov::net::HttpClient;

// A port nobody listens on: one a server had and gave back.
int closedPort() { return LocalServer().port(); }

// The size is checked first, so entries()[0] is read only when it exists. The final comparison
// demands the whole text, because hasError is also used in these tests with just a part of the
// message.
bool hasOnlyBox(const trov::RecordingReporter& rec, const std::string& caption, const std::string& text) {
    return rec.entries().size() == 1 && rec.hasError(caption, text) && rec.entries()[0].text == text;
}

TEST(HttpPost, SendsTheBodyAsJsonToThePathAndQuery) {
    LocalServer server({200, "ok"});
    trov::RecordingReporter rec;
    // Holds a two-byte UTF-8 letter and escaped quotes, so any re-encoding or escaping on the way
    // would show up in the comparison with seen.body.
    const std::string body = "{\"name\":\"caf\xc3\xa9 \\\"x\\\"\",\"n\":[1,2]}";
    EXPECT_EQ(HttpClient().HTTPPost(server.address("/a/b?x=1"), body, ""), "ok\r\n");
    ASSERT_EQ(server.seen().size(), 1u);
    const auto seen = server.seen()[0];
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.target, "/a/b?x=1");
    EXPECT_EQ(seen.contentType, "application/json");
    EXPECT_EQ(seen.body, body);
    EXPECT_TRUE(rec.empty());
}

TEST(HttpPost, ReturnsTheAnswerLineByLineEachEndedByCrLf) {
    // The answer is split at each line feed and every line is ended with CR LF. A final line feed
    // opens no further line, so a\nb\nc gives the same with or without one, and an empty body
    // gives no line at all.
    const struct {
        const char* body;
        const char* expected;
    } cases[] = {{"a\nb\nc", "a\r\nb\r\nc\r\n"},
                 {"a\nb\nc\n", "a\r\nb\r\nc\r\n"},
                 {"a\r\nb", "a\r\r\nb\r\n"},  // the carriage return stays part of its line
                 {"x\n\ny", "x\r\n\r\ny\r\n"},
                 {"", ""}};
    LocalServer server;
    for (const auto& c : cases) {
        server.setReply({200, c.body});
        EXPECT_EQ(HttpClient().HTTPPost(server.address("/"), "{}", ""), c.expected) << c.body;
    }
}

TEST(HttpPost, AStatusOtherThan200ShowsOneBoxAndGivesTheFallback) {
    LocalServer server;
    for (int status : {404, 500, 302}) {
        // A new recorder for each status, so that the count of one box starts from zero.
        trov::RecordingReporter rec;
        server.setReply({status, "not here"});
        EXPECT_EQ(HttpClient().HTTPPost(server.address("/"), "{}", "fallback"), "fallback") << status;
        // One box that names the service and its answer.
        EXPECT_TRUE(hasOnlyBox(rec, trov::net::kServiceErrorCaption,
                               "Error HTTPPost\n" + server.address("/").url() + " answered with status " +
                                   std::to_string(status) + "."))
            << status;
    }
}

TEST(HttpPost, AFailedConnectionShowsNoBoxAndGivesTheFallback) {
    // The last field makes the server announce the whole body but send only half of it.
    LocalServer dropping({200, "a long enough answer that is cut off", 0ms, true});
    // Answers after 150 ms, which the last case meets with a limit of 30 ms.
    LocalServer slow({200, "late", 150ms});
    const struct {
        const char* what;
        trov::net::ServiceAddress to;
        std::chrono::milliseconds limit;
    } cases[] = {{"refused", {"http", "127.0.0.1", closedPort(), "/"}, 0ms},
                 {"unknown host", {"http", "no-such-host.invalid", 80, "/"}, 0ms},
                 {"dropped half-way", dropping.address("/"), 0ms},
                 {"slower than the limit", slow.address("/"), 30ms}};
    for (const auto& c : cases) {
        trov::RecordingReporter rec;
        EXPECT_EQ(HttpClient(c.limit).HTTPPost(c.to, "{}", "fallback"), "fallback") << c.what;
        EXPECT_TRUE(rec.empty()) << c.what;
    }
}

TEST(HttpPost, WaitsForASlowAnswerWhenNoLimitIsSet) {
    // A client made without a limit sits out the 100 ms delay.
    LocalServer server({200, "late", 100ms});
    EXPECT_EQ(HttpClient().HTTPPost(server.address("/"), "{}", ""), "late\r\n");
}

TEST(HttpGetFile, WritesTheBodyLineByLineWithTheExtraTextOnTheNumberedLine) {
    const struct {
        int line;
        const char* expected;
    } cases[] = {{0, "a\nb\nc\n"}, {3, "a\nb\nc\tX 1\n"}, {1, "a\tX 1\nb\nc\n"}, {4, "a\nb\nc\n"}};
    LocalServer server({200, "a\nb\nc"});
    TempDir dir;
    for (const auto& c : cases) {
        // Each round writes to the same path, so a successful download also has to replace the
        // earlier contents.
        EXPECT_TRUE(HttpClient().HTTPGetFile(server.address("/f.txt"), dir / "f.txt", "X 1", c.line));
        EXPECT_EQ(testing_support::readText(dir / "f.txt"), c.expected) << c.line;
    }
    EXPECT_EQ(server.seen().at(0).method, "GET");
    EXPECT_EQ(server.seen().at(0).target, "/f.txt");
}

TEST(HttpGetFile, AFailedDownloadLeavesTheOldFileAsItWas) {
    LocalServer missing({404, "no"});
    LocalServer dropping({200, "new content that is cut off", 0ms, true});
    // The box field tells the two kinds of failure apart: a 404 is an answer and is reported, a
    // dropped or refused connection is silent.
    const struct {
        const char* what;
        trov::net::ServiceAddress from;
        bool box;
    } cases[] = {{"404", missing.address("/f"), true},
                 {"dropped", dropping.address("/f"), false},
                 {"refused", {"http", "127.0.0.1", closedPort(), "/f"}, false}};
    for (const auto& c : cases) {
        TempDir dir;
        testing_support::writeText(dir / "f.txt", "old\n");
        trov::RecordingReporter rec;
        EXPECT_FALSE(HttpClient().HTTPGetFile(c.from, dir / "f.txt")) << c.what;
        EXPECT_EQ(testing_support::readText(dir / "f.txt"), "old\n") << c.what;
        // Exactly one entry in the folder means that the failed download left no partial file
        // beside the old one.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1) << c.what;
        EXPECT_EQ(c.box ? hasOnlyBox(rec, trov::net::kServiceErrorCaption,
                                     "Error HTTPGetFile\n" + c.from.url() + " answered with status 404.")
                        : rec.empty(),
                  true)
            << c.what;
    }
}

TEST(HttpGetFile, NoFileIsCreatedWhenTheServerCannotBeReachedOrTheFolderIsMissing) {
    LocalServer server({200, "body"});
    TempDir dir;
    trov::RecordingReporter rec;
    EXPECT_FALSE(HttpClient().HTTPGetFile({"http", "127.0.0.1", closedPort(), "/f"}, dir / "f.txt"));
    EXPECT_FALSE(fs::exists(dir / "f.txt"));
    // The server can be reached here, so the missing folder alone makes the call fail; the next
    // check shows that the folder is not created on the way.
    EXPECT_FALSE(HttpClient().HTTPGetFile(server.address("/f"), dir / "missing" / "f.txt"));
    EXPECT_FALSE(fs::exists(dir / "missing"));
    EXPECT_TRUE(rec.empty());
}

// A certificate for 127.0.0.1 that no authority signed.
class SelfSigned : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string command = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2"
                                    " -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout '" +
                                    (dir / "key.pem").string() + "' -out '" + (dir / "cert.pem").string() +
                                    "' >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << "openssl could not make a certificate";
    }
    TempDir dir;
};

TEST_F(SelfSigned, HttpsIsTlsAndTheServerMustBeVerified) {
    LocalServer plain({200, "plain answer"});
    LocalServer tls((dir / "cert.pem").string(), (dir / "key.pem").string(), {200, "unverified answer"});
    trov::RecordingReporter rec;
    // An https address on a server that speaks plain HTTP: the TLS handshake cannot succeed, and
    // the client must not fall back to sending the request openly.
    EXPECT_EQ(HttpClient().HTTPPost(plain.address("/", "https"), "{}", ""), "");
    EXPECT_EQ(HttpClient().HTTPPost(tls.address("/", "https"), "{}", ""), "");
    EXPECT_FALSE(HttpClient().HTTPGetFile(tls.address("/f", "https"), dir / "f.txt"));
    EXPECT_FALSE(HttpClient().HTTPGetText(tls.address("/f", "https"), 100));
    // No recorded request on either server shows that the client gave up before sending anything,
    // not merely that it threw the answer away.
    EXPECT_TRUE(plain.seen().empty());
    EXPECT_TRUE(tls.seen().empty());
    EXPECT_FALSE(fs::exists(dir / "f.txt"));
    EXPECT_TRUE(rec.empty());
}

}  // namespace
