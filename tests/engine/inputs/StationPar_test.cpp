#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/inputs/StationPar.h"
#include "platform/core/Reporter.h"
#include "support/TestSupport.h"

using testing_support::readText;
using testing_support::TempDir;
using testing_support::writeText;

namespace {

const std::string kPluvex = std::string(TROV_SOURCE_DIR) + "/sample/install/data/climates/pluvex/";

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

std::string joined(const std::vector<std::string>& ls) {
    std::string out;
    for (const auto& l : ls) out += l + "\n";
    return out;
}

// A name line as the writer makes it: a blank, the text filled to 39 characters, the rest.
std::string nameLine(const std::string& text) {
    return " " + text + std::string(text.size() < 39 ? 39 - text.size() : 0, ' ') + " 999999 0";
}

// A row of the sample's third kind with the given second field.
std::string rowWithSecondField(const std::string& field) {
    std::string row = " P(W/W)   0.37" + field;
    for (int m = 2; m < 12; ++m) row += "  0.38";
    return row;
}

// The sample station with line `index` (0-based) replaced.
std::string sampleWithLine(std::size_t index, const std::string& line) {
    auto ls = lines(readText(kPluvex + "in120784.par"));
    ls.at(index) = line;
    return joined(ls);
}

TEST(StationPar, SampleStationsRoundTripUnchanged) {
    TempDir tmp;
    for (const char* name : {"in120784.par", "ia134101.par"}) {
        SCOPED_TRACE(name);
        stationPar first(kPluvex + name);
        ASSERT_TRUE(first.read());
        const std::string copy = (tmp / name).string();
        ASSERT_TRUE(first.write(copy));
        EXPECT_EQ(first.getPath(), copy);
        EXPECT_EQ(readText(copy), readText(kPluvex + name));

        stationPar second(copy);
        ASSERT_TRUE(second.read());
        EXPECT_EQ(second.getStationName(), first.getStationName());
        EXPECT_EQ(second.getStateCode(), first.getStateCode());
        EXPECT_EQ(second.getYears(), first.getYears());
        EXPECT_EQ(second.getType(), first.getType());
        EXPECT_FLOAT_EQ(second.getElevation(), first.getElevation());
        EXPECT_FLOAT_EQ(second.getTP6(), first.getTP6());
        for (int r = 0; r < stationPar::kRows; ++r) {
            stationPar::Row a{}, b{};
            first.getRow(r, a);
            second.getRow(r, b);
            EXPECT_EQ(a, b) << r;
            EXPECT_EQ(second.getLabel(r), first.getLabel(r));
        }
    }
    stationPar in(kPluvex + "IN120784.PAR");  // found ignoring case
    ASSERT_TRUE(in.read());
    EXPECT_EQ(in.getStationName(), "FERNHALL RIDGE");
    EXPECT_EQ(in.getStateCode(), "IN");
    EXPECT_FLOAT_EQ(in.getLatitude(), 40.42f);
    EXPECT_EQ(in.getYears(), 44);
    EXPECT_EQ(in.getType(), 3);
    EXPECT_EQ(in.getStateName(), "Indiana");
}

TEST(StationPar, NameLineGivesNameAndStateAndStaysPutOverRewrites) {
    struct Case {
        std::string line1;
        std::string name;
        const char* state;
    };
    const Case cases[] = {
        {nameLine("CEDAR BLUFF IN"), "CEDAR BLUFF", "IN"},
        {nameLine("CEDAR BLUFF" + std::string(23, ' ') + "IN"), "CEDAR BLUFF", "IN"},
        {" " + std::string("ROCKY FORD") + std::string(25, ' ') + "IOWA 999999 0",
         "ROCKY FORD" + std::string(25, ' ') + "IOWA", "???"},
        {" SHORT IN", "SHORT IN", "???"},
    };
    TempDir tmp;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line1);
        const auto path = (tmp / "s.par").string();
        writeText(path, sampleWithLine(0, c.line1));
        stationPar par(path);
        ASSERT_TRUE(par.read());
        EXPECT_EQ(par.getStationName(), c.name);
        EXPECT_EQ(par.getStateCode(), c.state);
        // Written and read again, several times: the name gains no blanks.
        ASSERT_TRUE(par.write());
        const std::string once = readText(path);
        for (int i = 0; i < 3; ++i) {
            stationPar again(path);
            ASSERT_TRUE(again.read());
            EXPECT_EQ(again.getStationName(), c.name);
            ASSERT_TRUE(again.write());
        }
        EXPECT_EQ(readText(path), once);
    }
    writeText(tmp / "s.par", sampleWithLine(0, cases[0].line1));
    stationPar par((tmp / "s.par").string());
    ASSERT_TRUE(par.read());
    ASSERT_TRUE(par.write());
    EXPECT_EQ(lines(readText(tmp / "s.par")).at(0), " CEDAR BLUFF IN" + std::string(25, ' ') + " 999999 0");
}

TEST(StationPar, RowsAreWrittenInTheirColumns) {
    const stationPar::Row values{-0.25f, 0.5f, 12.345f, -1.5f, 0, 0, 0, 0, 0, 0, 0, -0.004f};
    EXPECT_EQ(stationPar::writeRows(" MEAN P ", values),
              " MEAN P   -.25  0.50 12.35 -1.50  0.00  0.00  0.00  0.00  0.00  0.00  0.00  -.00\n");
    EXPECT_EQ(stationPar::writeRows(" SOL.RAD", values),
              " SOL.RAD  -0.2   0.5  12.3  -1.5   0.0   0.0   0.0   0.0   0.0   0.0   0.0  -0.0\n");
    EXPECT_EQ(stationPar::writeRows(" Time Pk", values),
              " Time Pk -.250 0.50012.345-1.500 0.000 0.000 0.000 0.000 0.000 0.000 0.000 -.004\n");
    EXPECT_EQ(stationPar::writeRows("SKEW", values).substr(0, 14), "    SKEW  -.25");
}

TEST(StationPar, RowsAndStatesAreAddressedWithinBounds) {
    stationPar par(kPluvex + "in120784.par");
    ASSERT_TRUE(par.read());
    stationPar::Row row{};
    row.fill(7.0f);
    EXPECT_EQ(par.getRow(79, row), 0);
    EXPECT_EQ(par.getRow(-1, row), 0);
    EXPECT_EQ(row[0], 7.0f);
    EXPECT_EQ(par.getRow(78, row), 12);
    EXPECT_NE(row[0], 7.0f);
    row.fill(1.5f);
    par.setRow(79, row);
    par.setRow(-3, row);
    par.setRow(0, row);
    stationPar::Row back{};
    par.getRow(0, back);
    EXPECT_EQ(back, row);

    TempDir tmp;
    struct Case {
        std::string line1;
        std::optional<std::string> state;
    };
    const Case cases[] = {
        {nameLine("PORT TOWN DC"), "District of Columbia"},
        {nameLine("ISLAND PI"), "Pacific Islands"},
        {nameLine("WY STATION WY"), "Wyoming"},
        {nameLine("NOWHERE ZZ"), std::nullopt},
        {nameLine("NOWHERE ZZZ"), std::nullopt},
        {nameLine("LONGWORD ABCD"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line1);
        writeText(tmp / "s.par", sampleWithLine(0, c.line1));
        stationPar s((tmp / "s.par").string());
        ASSERT_TRUE(s.read());
        EXPECT_EQ(s.getStateName(), c.state);
    }
}

TEST(StationPar, BadFilesAreReportedAndLeaveTheReadFlagClear) {
    TempDir tmp;
    const auto path = (tmp / "bad.par").string();
    const std::string sample = readText(kPluvex + "in120784.par");
    const std::string rowsCaption = "Error in reading .PAR file " + path;
    auto firstLines = [&](std::size_t n) {
        auto ls = lines(sample);
        ls.resize(n);
        return joined(ls);
    };
    struct Case {
        const char* name;
        std::string text;  // empty: no file
        bool read;
        std::string caption;
        std::string textPart;
    };
    const Case cases[] = {
        {"missing file", "", false, path, "Could not find PAR file " + path + " from directory: "},
        {"blank field", sampleWithLine(5, rowWithSecondField("      ")), false, rowsCaption, path},
        {"non-number", sampleWithLine(5, rowWithSecondField("  abcd")), false, rowsCaption, path},
        {"short row", sampleWithLine(5, " P(W/W)   0.37  0.37"), false, rowsCaption, path},
        {"truncated file", firstLines(40), false, rowsCaption, path + " ends at line 40"},
        {"only the name line", firstLines(1), false, rowsCaption, path + " ends at line 1"},
        {"over-long row", sampleWithLine(5, lines(sample)[5] + std::string(300, ' ')), true, rowsCaption,
         "Line 6 of " + path},
        {"over-long name line", sampleWithLine(0, lines(sample)[0] + std::string(100, ' ') + "x"), true, rowsCaption,
         "Line 1 of " + path},
        // Readers take the elevation as a whole number: one beyond any station is refused.
        {"huge elevation", sampleWithLine(2, " ELEVATION =3e38 TP5 = 1.85 TP6= 3.62 "), false, rowsCaption,
         "The elevation 3e+38 of " + path + " is not from -2000 to 30000 feet"},
        {"deep elevation", sampleWithLine(2, " ELEVATION =-2001. TP5 = 1.85 TP6= 3.62 "), false, rowsCaption,
         "The elevation -2001 of "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(path);
        if (!c.text.empty()) writeText(path, c.text);
        trov::RecordingReporter rec;
        stationPar par(path);
        EXPECT_EQ(par.read(), c.read);
        EXPECT_EQ(par.isRead(), c.read);
        ASSERT_EQ(rec.errors().size(), 1u);
        EXPECT_TRUE(rec.hasError(c.caption, c.textPart)) << rec.errors()[0].caption << " / " << rec.errors()[0].text;
    }
    trov::RecordingReporter rec;
    stationPar unnamed("");
    EXPECT_FALSE(unnamed.read());
    EXPECT_TRUE(rec.empty());
}

TEST(StationPar, FailedWritesReturnFalse) {
    TempDir tmp;
    stationPar par(kPluvex + "in120784.par");
    ASSERT_TRUE(par.read());
    EXPECT_FALSE(par.write((tmp / "no/such/folder/x.par").string()));
    trov::RecordingReporter rec;
    const std::string deep = tmp.str() + "/" + std::string(260, 'p') + ".par";
    EXPECT_FALSE(par.write(deep));
    EXPECT_TRUE(rec.hasError("Path too long", deep));
    EXPECT_EQ(par.getPath(), (tmp / "no/such/folder/x.par").string());
}

}  // namespace
