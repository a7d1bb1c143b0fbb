/*
 * Tests both ends of the service's JSON exchange without a network: ServiceRequest, which builds
 * the request text from parameters, and ServiceAnswer, which reads the reply text. Requests are
 * parsed back and compared piece by piece, with one check on the exact text for compactness. For
 * answers, the tests fix how unexpected input is treated: wrong types never throw, but depending
 * on the question they give false, an empty list or no value.
 */
#include <gtest/gtest.h>

#include "platform/net/ServiceAnswer.h"
#include "platform/net/ServiceRequest.h"
#include "tests/platform/net/JsonTesting.h"

namespace {

using trov::net::ServiceAnswer;
using trov::net::ServiceRequest;

using json_testing::compact;
using json_testing::parsed;

TEST(ServiceRequest, WritesTheEnvelopeCompactlyWithParametersInOrder) {
    ServiceRequest r;
    // A quote, a line feed and a backslash, each of which JSON requires to be escaped.
    r.addText("query", "say \"hi\"\n\\");
    r.addInteger("cokey", 123456, "Cokey of soil parameters needed");
    r.addBool("stream_file", true);
    r.addTextArray("soilPtr", {"0"});
    // The last argument is JSON already and goes between the array's brackets unquoted, so two
    // comma-separated objects become two elements.
    r.addRawArrayObject("opsbank", "rotationFiles", "{\"a\":1},{\"b\":[2]}");
    const std::string text = r.finish();
    const auto d = parsed(text);
    EXPECT_EQ(compact(d), text);  // no white space between tokens
    EXPECT_EQ(compact(d["metainfo"]), R"({"mode":"sync"})");
    ASSERT_EQ(d.MemberCount(), 2u);
    // The order of the members is checked as well; RapidJSON keeps them as they stood in the text.
    EXPECT_STREQ(d.MemberBegin()->name.GetString(), "metainfo");
    const auto& p = d["parameter"];
    ASSERT_EQ(p.Size(), 5u);
    EXPECT_EQ(compact(p[0]), R"({"name":"query","value":"say \"hi\"\n\\"})");
    EXPECT_EQ(compact(p[1]), R"({"name":"cokey","value":123456,"description":"Cokey of soil parameters needed"})");
    EXPECT_EQ(compact(p[2]), R"({"name":"stream_file","value":true})");
    EXPECT_EQ(compact(p[3]), R"({"name":"soilPtr","value":["0"]})");
    EXPECT_EQ(compact(p[4]), R"({"name":"opsbank","value":{"rotationFiles":[{"a":1},{"b":[2]}]}})");
}

// Empty raw text must still leave valid JSON, with an array of no elements.
TEST(ServiceRequest, NoRawItemsGiveAnEmptyArray) {
    ServiceRequest r;
    r.addRawArrayObject("opsbank", "rotationFiles", "");
    EXPECT_EQ(compact(parsed(r.finish())["parameter"][0]["value"]), R"({"rotationFiles":[]})");
}

TEST(ServiceAnswer, FailedInAnyLetterCaseIsAFailureAndNothingElseIs) {
    // The whole status has to match, so "Failed to fail" is no failure. A number as status, a
    // metainfo that is plain text or a top-level array also count as not failed, though each of
    // them parses.
    const struct {
        const char* text;
        bool failed;
    } cases[] = {{R"({"metainfo":{"status":"Failed"}})", true},
                 {R"({"metainfo":{"status":"FAILED"}})", true},
                 {R"({"metainfo":{"status":"failed"},"result":[]})", true},
                 {R"({"metainfo":{"status":"Succeeded"}})", false},
                 {R"({"metainfo":{"status":"Failed to fail"}})", false},
                 {R"({"metainfo":{"status":7}})", false},
                 {R"({"metainfo":{}})", false},
                 {R"({"metainfo":"Failed"})", false},
                 {R"({"result":[]})", false},
                 {R"(["Failed"])", false}};
    for (const auto& c : cases) {
        const ServiceAnswer a(c.text);
        EXPECT_TRUE(a.isParsed()) << c.text;
        EXPECT_EQ(a.isFailed(), c.failed) << c.text;
    }
}

TEST(ServiceAnswer, AParseErrorIsDescribedWithItsOffset) {
    // The number in brackets is the offset from zero: in {"a":} the closing brace, found where a
    // value should be, is character 5.
    EXPECT_EQ(ServiceAnswer("{\"a\":}").parseError(), "JSON parse error: Invalid value. (5)");
    EXPECT_EQ(ServiceAnswer("").parseError(), "JSON parse error: The document is empty. (0)");
    // Text after the document spoils the parse, so even the complete entry before it is not used.
    // Since isFailed is false and the file list is empty here, only isParsed tells a broken answer
    // from an empty one.
    const ServiceAnswer bad("{\"result\":[{\"name\":\"a\",\"value\":\"u\"}]} trailing");
    EXPECT_FALSE(bad.isParsed());
    EXPECT_FALSE(bad.isFailed());
    EXPECT_TRUE(bad.resultFiles()->empty());
}

TEST(ServiceAnswer, ResultFilesNeedATextNameAndValueInEveryEntry) {
    // The second entry has its members the other way round, as they are found by name. The answer
    // is a temporary, so the list has to hold its own texts.
    const auto files = ServiceAnswer(R"({"result":[{"name":"a.man","value":"http://h/1"},{"value":"http://h/2","name":"b"}]})")
                           .resultFiles();
    ASSERT_TRUE(files);
    ASSERT_EQ(files->size(), 2u);
    EXPECT_EQ((*files)[0].name, "a.man");
    EXPECT_EQ((*files)[1].url, "http://h/2");
    // One bad entry voids the whole list: the first text has a usable entry a, but b lacks its
    // value, so nothing is returned.
    for (const char* text : {R"({"result":[{"name":"a","value":"u"},{"name":"b"}]})",
                             R"({"result":[{"name":"a","value":5}]})", R"({"result":[{"name":null,"value":"u"}]})",
                             R"({"result":["a"]})"})
        EXPECT_FALSE(ServiceAnswer(text).resultFiles()) << text;
    // A result that is missing, empty or no array gives an empty list, which differs from the
    // missing value for bad entries above.
    for (const char* text : {R"({"metainfo":{}})", R"({"result":{}})", R"({"result":[]})", "[]"})
        EXPECT_TRUE(ServiceAnswer(text).resultFiles()->empty()) << text;
}

TEST(ServiceAnswer, QueryRowsComeFromEveryEntryInOrderWithTheirTextMembers) {
    // Looser than the file list: the number 2 is left out of its row but the row stays, and
    // entries or rows of the wrong type are skipped. That leaves A, B and C.
    const ServiceAnswer a(R"({"result":[{"value":[{"areaname":"A","lkey":"1"},{"areaname":"B","lkey":2}]},
                                        {"value":"not rows"},{"value":[{"areaname":"C"},"x"]}]})");
    const auto rows = a.queryRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].at("lkey"), "1");
    EXPECT_EQ(rows[1].count("lkey"), 0u);
    EXPECT_EQ(rows[2].at("areaname"), "C");
}

TEST(ServiceAnswer, TheInlineFileIsTheFirstEntrysTextValue) {
    EXPECT_EQ(ServiceAnswer(R"({"result":[{"value":"94.1\n#"},{"value":"x"}]})").firstResultText(), "94.1\n#");
    // A number as the value, no entries and no result at all give no value.
    for (const char* text : {R"({"result":[{"value":12}]})", R"({"result":[]})", R"({"metainfo":{}})"})
        EXPECT_FALSE(ServiceAnswer(text).firstResultText()) << text;
}

}  // namespace
