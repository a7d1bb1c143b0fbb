/*
 * Writes address tables, loads them into a configuration and looks the keys up again, to pin down
 * which lines are kept. A line counts only with a key, an opening quote and an address of an .edu
 * or .gov site, and both key and address have a length limit. loadUrls must run before getUrl, and
 * a rejected or unknown key gives an empty optional rather than an error.
 */
#include <gtest/gtest.h>

#include <string>

#include "ConfigurationFixture.h"
#include "engine/config/session/Configuration.h"

namespace {

using config_testing::ConfigurationFixture;

using ConfigurationUrlsTest = ConfigurationFixture;

TEST_F(ConfigurationUrlsTest, OnlyQuotedAddressesOfEduAndGovSitesAreKept) {
    // A key of 255 characters is one too long; the second table below shows that 254 still fits.
    const std::string longKey(255, 'k');
    const std::string longUrl = "http://x.gov/" + std::string(243, 'u');  // 256 characters
    // An unclosed quote runs to the end of its line, a repeated key takes its last address, and
    // the final line counts without a newline. The site ending is compared with case, so x.GOV is
    // refused.
    writeProgramFile("urls.txt",
                     "# comment = \"http://a.gov/\"\n"
                     "cloud-trov      = \"https://cloud.trovmodel.gov/convert\"\n"
                     "  trov-online=\"https://www.example.edu/\"\r\n"
                     "unquoted = https://x.gov/\n"
                     "commercial = \"https://www.example.com/\"\n"
                     "nokey\n"
                     " = \"https://empty.gov/\"\n"
                     "empty = \"\"\n"
                     "open = \"https://open.gov/no-close\n"
                     "twice = \"https://first.gov/\"\n"
                     "twice = \"https://second.gov/\"\n"
                     "case = \"https://x.GOV/\"\n" +
                         longKey + " = \"https://long.gov/\"\n" + "long = \"" + longUrl + "\"\n" + "huge = \"" +
                         std::string(5000, 'h') + ".gov\"\n" + "last = \"https://last.gov/\"");
    auto c = make();
    c->loadUrls(install().string(), "urls.txt");
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"cloud-trov", "https://cloud.trovmodel.gov/convert"},
        {"trov-online", "https://www.example.edu/"},
        {"Cloud-Trov", std::nullopt},
        {"comment", std::nullopt},
        {"unquoted", std::nullopt},
        {"commercial", std::nullopt},
        {"nokey", std::nullopt},
        {"", std::nullopt},
        {"empty", std::nullopt},
        {"open", "https://open.gov/no-close"},
        {"twice", "https://second.gov/"},
        {"case", std::nullopt},
        {"long", std::nullopt},
        {"huge", std::nullopt},
        {"last", "https://last.gov/"},
    };
    for (const auto& [key, url] : cases) EXPECT_EQ(c->getUrl(key), url) << key;
    EXPECT_EQ(c->getUrl(longKey), std::nullopt);
    // The prefix has 13 characters, so 13 + 242 = 255 is kept, while the 256 of longUrl were
    // refused.
    const std::string fitting = "http://x.gov/" + std::string(242, 'u');
    config_testing::writeText(program() / "more.txt", "fits = \"" + fitting + "\"\n" + std::string(254, 'k') + " = \"a.edu\"\n");
    // The file was written as more.txt, so the lookup must ignore the case of the name. The
    // address a.edu also shows that no scheme is required.
    c->loadUrls(install().string(), "MORE.TXT");
    EXPECT_EQ(c->getUrl("fits"), fitting);
    EXPECT_EQ(c->getUrl(std::string(254, 'k')), "a.edu");
}

TEST_F(ConfigurationUrlsTest, MissingOrEmptyFileGivesNoAddresses) {
    auto c = make();
    c->loadUrls(install().string(), "urls.txt");
    EXPECT_EQ(c->getUrl("cloud-trov"), std::nullopt);
    // A file of no length must behave like the missing one above.
    writeProgramFile("urls.txt", "");
    c->loadUrls(install().string(), "urls.txt");
    EXPECT_EQ(c->getUrl("cloud-trov"), std::nullopt);
}

}  // namespace
