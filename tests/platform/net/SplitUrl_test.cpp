/*
 * Tests how HttpClient::splitUrl takes a web address apart into scheme, host, port and path, and
 * how url() puts it together again. Anything that does not fit gives no value, so callers have to
 * check before using the parts.
 */
#include <gtest/gtest.h>

#include "platform/net/HttpClient.h"

namespace {

using trov::net::HttpClient;

TEST(SplitUrl, GivesSchemeHostPortAndPathWithTheSchemesPortWhenNoneIsNamed) {
    // The colon and slash in q=a:b/c belong to the query and are not read as a port or path. In
    // the last case the scheme is put in lower case, the host keeps its capitals, and the missing
    // path becomes a slash.
    const struct {
        const char* url;
        const char* scheme;
        const char* host;
        int port;
        const char* path;
    } cases[] = {
        {"http://h:8083/a/b?x=1", "http", "h", 8083, "/a/b?x=1"},
        {"https://cloud.trovmodel.gov:443/services/trov/convert", "https", "cloud.trovmodel.gov", 443,
         "/services/trov/convert"},
        {"https://cloud.trovmodel.gov/services/data/soils", "https", "cloud.trovmodel.gov", 443, "/services/data/soils"},
        {"http://127.0.0.1/p?q=a:b/c", "http", "127.0.0.1", 80, "/p?q=a:b/c"},
        {"HTTPS://Host-1.example_x:8443", "https", "Host-1.example_x", 8443, "/"},
    };
    for (const auto& c : cases) {
        const auto a = HttpClient::splitUrl(c.url);
        ASSERT_TRUE(a) << c.url;
        EXPECT_EQ(a->scheme, c.scheme) << c.url;
        EXPECT_EQ(a->host, c.host) << c.url;
        EXPECT_EQ(a->port, c.port) << c.url;
        EXPECT_EQ(a->path, c.path) << c.url;
    }
}

TEST(SplitUrl, RefusesWhatIsNoWebAddress) {
    // Ports have to lie between 1 and 65535, so 0 and 65536 are refused. Line breaks are refused
    // because they would start a new header line in the request. A query directly after the host,
    // with no slash, is refused as well.
    for (const char* url : {"", "cloud.trovmodel.gov/x", "h:80/p", "ftp://h/p", "file:///etc/passwd", "http://:80/p",
                            "http:///p", "http://h:/p", "http://h:abc/p", "http://h:0/p", "http://h:65536/p",
                            "http://h:-1/p", "http://user@h/p", "http://h p/x", "http://[::1]:80/p",
                            "http://h/p\r\nX-Injected: 1", "http://h?x=1"})
        EXPECT_FALSE(HttpClient::splitUrl(url)) << url;
}

TEST(SplitUrl, TheAddressComesBackAsAUrl) {
    // The port is written out even when it is the scheme's own and was not in the original text.
    EXPECT_EQ(HttpClient::splitUrl("https://h/p?x=1")->url(), "https://h:443/p?x=1");
}

}  // namespace
