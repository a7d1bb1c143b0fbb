/*
 * Pins the text rules by which soil files are listed, using literal input and no archive. Archiver
 * output is reduced to one name per line, a listing line yields an entry name or is refused, names
 * leading out of their folder are rejected, and state entries give their codes.
 */
#include "soiltools/pedex/SoilListing.h"

#include <gtest/gtest.h>

#include "soiltools/pedex/PedexStates.h"

using namespace pedex;

namespace {

TEST(SoilListing, ParseRuleByKindAndPosition) {
    struct Case {
        const char* line;
        FileKind kind;
        const char* entry;  // null: not listed
    };
    // The last blank-separated word is taken in lower case, and for crop or range land the letter
    // before the dot must fit. The dot may stand at positions 1 to 14, so fourteen letters pass
    // and fifteen do not.
    const Case cases[] = {
        {"ia0001.sol", AllFiles, "ia0001"},
        {"IA0001C.SOL", AllFiles, "ia0001c"},
        {"ia0001c.sol", CropLandFiles, "ia0001c"},
        {"ia0001r.sol", CropLandFiles, nullptr},
        {"ia0001r.sol", RangeLandFiles, "ia0001r"},
        {"  x ab.sol", AllFiles, "ab"},
        {".sol", AllFiles, nullptr},                      // position 0
        {"abcdefghijklmn.sol", AllFiles, "abcdefghijklmn"},  // position 14
        {"abcdefghijklmno.sol", AllFiles, nullptr},       // position 15
        {"readme.txt", AllFiles, nullptr},
        {"../ab.sol", AllFiles, nullptr},
        {"a/b.sol", AllFiles, nullptr},
        {"..\\ab.sol", AllFiles, nullptr},
    };
    for (const Case& c : cases) {
        const auto entry = parseListingLine(c.line, c.kind);
        if (c.entry)
            EXPECT_EQ(entry, std::string(c.entry)) << c.line;
        else
            EXPECT_FALSE(entry) << c.line << " gave " << entry.value_or("");
    }
}

// Only the last field of a line is kept; "\r\n" becomes "\n" and the blank line leaves nothing.
TEST(SoilListing, ArchiverLinesBecomeNameLines) {
    EXPECT_EQ(listingLinesFromArchiver("[generic]                  352 100.0% Jan 15  2020 clarionc.sol\n"
                                       "-rw-r--r--  1000/1000     12 100.0% Dec 15 15:54 tama.sol\r\n\n"),
              "clarionc.sol\ntama.sol\n");
}

TEST(SoilListing, EntriesThatLeaveTheirFolder) {
    for (const char* name : {"ok.sol", "IA/ok.sol", "a/./b.sol"}) EXPECT_TRUE(staysInFolder(name)) << name;
    // "a/../../x.sol" goes down one folder and up two, so it ends outside.
    for (const char* name : {"../x.sol", "a/../../x.sol", "/etc/x.sol", "..\\x.sol", ""})
        EXPECT_FALSE(staysInFolder(name)) << name;
}

TEST(PedexStates, EntriesAndCodes) {
    const auto& states = stateEntries();
    EXPECT_EQ(states.size(), 51u);
    EXPECT_EQ(states.front(), "( None )");
    EXPECT_EQ(states[1], "AK ( Alaska )");
    EXPECT_NE(std::find(states.begin(), states.end(), "ID( Idaho )"), states.end());
    EXPECT_NE(std::find(states.begin(), states.end(), "WV ( West Verginia )"), states.end());
    // This entry has no blank before its bracket, yet the code must still come out as two letters.
    EXPECT_EQ(stateCode("ID( Idaho )"), "ID");
    EXPECT_EQ(stateCode("( None )"), "");
}

}  // namespace
