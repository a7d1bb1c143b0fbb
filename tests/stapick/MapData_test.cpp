// The loader on small fixture files and on the converted real map data.
#include <gtest/gtest.h>

#include <random>

#include "platform/core/Reporter.h"
#include "stapick/CStapickDoc.h"
#include "stapick/MapDataFormats.h"
#include "tests/stapick/StapickFixture.h"

namespace {

using namespace stapick_testing;

TEST(StapickFormats, HeadersAndStationLines) {
    // The sign of the point count is dropped, so -42 means 42 points, and the carriage return of a
    // Windows line end does no harm.
    const auto county = stapick::splitCountyHeader("\"18\",\"Tippecanoe\",-42\r");
    EXPECT_EQ(county.key, "18");
    EXPECT_EQ(county.name, "Tippecanoe");
    EXPECT_EQ(county.pointCount, 42);
    // A name of 80 characters is cut to 49 instead of failing the header.
    EXPECT_EQ(stapick::splitCountyHeader("\"1234567890123\",\"" + std::string(80, 'n') + "\",7").name.size(), 49u);
    // The state code keeps its case here; matching it to a state without regard to case is left to
    // the loader.
    const auto outline = stapick::parseOutlineHeader("\"in\",\"US\",-12");
    ASSERT_TRUE(outline);
    EXPECT_EQ(outline->stateCode, "in");
    EXPECT_EQ(outline->pointCount, 12);
    // The fields are state, county key, offset in the outline file and offset in the county file,
    // so 3400 is the last one.
    const auto index = stapick::parseIndexLine("IN,18,120,3400\r");
    ASSERT_TRUE(index);
    EXPECT_EQ(index->countyKey, "18");
    EXPECT_EQ(index->countyOffset, 3400);

    stapick::StationLine s;
    // Blanks and the carriage return at the end are trimmed, so the text ends in the state code.
    EXPECT_EQ(stapick::parseStationLine("40.42 -86.92 120784 FERNHALL RIDGE IN   \r", s), stapick::StationParse::Ok);
    EXPECT_EQ(s.text, "FERNHALL RIDGE IN");
    EXPECT_EQ(s.number, 120784);
    // The text stops at an apostrophe, and the line still counts as a station.
    EXPECT_EQ(stapick::parseStationLine("40 -86 1 O'NEILL NE", s), stapick::StationParse::Ok);
    EXPECT_EQ(s.text, "O");
    EXPECT_EQ(stapick::parseStationLine("no numbers here", s), stapick::StationParse::NotAStation);
    // A latitude over 90, a longitude below -180, a value that is not a number and a huge one are
    // each turned away, although all four lines have the right form.
    for (const char* offEarth : {"95 -86 1 NORTH OF THE POLE IN", "40 -186 1 WEST IN", "nan -86 1 X IN", "40 1e30 1 X IN"})
        EXPECT_EQ(stapick::parseStationLine(offEarth, s), stapick::StationParse::NotAStation) << offEarth;
    // 101 characters is one over the limit. It has a result of its own, so that such lines can be
    // told to the user while garbage is passed over silently.
    EXPECT_EQ(stapick::parseStationLine("40 -86 7 " + std::string(101, 'X'), s), stapick::StationParse::TextTooLong);
}

// Holds a small map of two states and one document to load it into, so that a test can damage the
// files, or load a second time over what the document already has.
class StapickLoader : public testing::Test {
protected:
    void SetUp() override {
        const auto ring = square(-88, 38, 3);
        // The second record announces 4 points although square writes 5, so the 8 bytes of its
        // closing point stay behind it. IA is still found, because its index line gives the byte
        // its records start at.
        files.addState("IN", "18", {record("\"IN\",\"US\",5", ring), record("\"in\",\"US\",-4", square(-87, 37, 1)).substr(0)},
                       {record("\"18\",\"Tippecanoe\",5", square(-87, 40, 1)),
                        record("\"18\",\"Islands\",15", [] {
                            // Three closed squares follow each other without a divider: 3 rings of
                            // 5 points make the 15 in the header. The county has to part them
                            // again by their repeated first points.
                            std::vector<float> run;
                            for (float w : {-86.0f, -85.5f, -85.2f}) {
                                const auto r = square(w, 39, 0.2f);
                                run.insert(run.end(), r.begin(), r.end());
                            }
                            return run;
                        }())});
        files.addState("IA", "19", {record("\"IA\",\"US\",5", square(-96, 41, 3))},
                       {record("\"17\",\"Stray\",5", square(-95, 41, 1))});
        files.setStations(
            "40.42 -86.92 120784 FERNHALL RIDGE IN\n"
            "garbage line\n"
            "39.17 -86.52 121030 ASHCOMBE IN'S OLD\n"
            "42.50 -91.45 130200 ORCHARD GROVE IA\n"
            "41.00 -90.00 999999 SOMEWHERE ZZ\n"
            "41.00 -90.00 999998 LOWER CASE ia\n");
    }
    // Writing the files first undoes any damage done to them, so each call loads the complete map.
    bool load() {
        files.write();
        return doc.OnNewDocument(files.dir().string(), "", &scale);
    }

    // The document is handed a pointer to the scale, so the scale is declared before it and
    // destroyed after it.
    MapFiles files;
    stapick::MapScale scale;
    CStapickDoc doc;
    trov::RecordingReporter rec;
};

TEST_F(StapickLoader, StatesCountiesAndStationsLoad) {
    ASSERT_TRUE(load());
    ASSERT_EQ(doc.stateList().size(), 2u);
    const CMapUSState& in = *doc.stateList()[0];
    EXPECT_EQ(in.outlines().size(), 2u);  // the lower-case header still belongs to IN
    ASSERT_EQ(in.counties().size(), 2u);
    EXPECT_EQ(in.counties()[1]->outlines().size(), 3u);
    EXPECT_TRUE(doc.stateList()[1]->counties().empty());  // its first county carries another key
    ASSERT_EQ(doc.stationList().size(), 3u);  // no copy of a garbage line; ZZ and "ia" dropped
    // The line reads "ASHCOMBE IN'S OLD"; cut at the apostrophe it ends in IN, which is how it
    // finds its state.
    EXPECT_EQ(doc.stationList()[1]->text(), "ASHCOMBE IN");
    EXPECT_EQ(doc.stationList()[2]->stateCode(), "IA");
    EXPECT_TRUE(rec.empty());

    // New loads again without doubling anything.
    ASSERT_TRUE(load());
    EXPECT_EQ(doc.stateList().size(), 2u);
    EXPECT_EQ(doc.stationList().size(), 3u);
    // Looking up a state ignores case, while a station line ending in "ia" is dropped.
    EXPECT_EQ(doc.findState("ia"), doc.stateList()[1].get());
}

TEST_F(StapickLoader, EachFailureSaysWhichFile) {
    files.write();
    const struct {
        const char* remove;
        const char* caption;
        std::string text;
    } cases[] = {{"mapdata.idx", "Error", "Can't open file mapdata.idx"},
                 {"states.bin", "Error", "Can't open file states.bin"},
                 {"counties_n.bin", "Error", "Can't open file counties_n.bin"},
                 {"cli_stat.txt", "Error", "stapick: Can't open file: '" + (files.dir() / "cli_stat.txt").string() + "'"}};
    for (const auto& c : cases) {
        // Puts back the file removed in the round before; otherwise a later round could fail on
        // that one and name the wrong file.
        files.write();
        fs::remove(files.dir() / c.remove);
        // A reporter for each round, so the count of one entry below belongs to this load alone.
        trov::RecordingReporter r;
        EXPECT_FALSE(doc.OnNewDocument(files.dir().string(), "", &scale)) << c.remove;
        ASSERT_EQ(r.entries().size(), 1u) << c.remove;
        // Only the station list's box carries the error icon.
        if (std::string_view(c.remove) == "cli_stat.txt")
            EXPECT_TRUE(r.hasError(c.caption, c.text)) << c.remove;
        else
            EXPECT_TRUE(hasMapFileBox(r, c.caption, c.text)) << c.remove;
    }
    files.write();
    std::string index;
    // Every line points at the same records at byte 0. Repeated states are not merged, so 50 lines
    // make 50 states, one more than is allowed.
    for (int i = 0; i < 50; ++i) index += "IN,18,0,0\n";
    testing_support::writeText(files.dir() / "mapdata.idx", index);
    trov::RecordingReporter many;
    EXPECT_FALSE(doc.OnNewDocument(files.dir().string(), "", &scale));
    EXPECT_TRUE(hasMapFileBox(many, "error", "too many states"));
    // Each index line is 10 characters long, so this takes off exactly one line and leaves the 49
    // that still load.
    index.resize(index.size() - 10);
    testing_support::writeText(files.dir() / "mapdata.idx", index);
    EXPECT_TRUE(doc.OnNewDocument(files.dir().string(), "", &scale));
    EXPECT_EQ(doc.stateList().size(), 49u);

    // A record announcing more points than the file holds.
    files.setIndex("IN,18,0,0\n");
    files.write();
    // The header promises 500 points and 5 follow. The unnamed stream closes at the end of the
    // statement, so the bytes are in the file before the load reads it.
    std::ofstream(files.dir() / "states.bin", std::ios::binary) << record("\"IN\",\"US\",500", square(-88, 38, 3));
    trov::RecordingReporter bad;
    EXPECT_FALSE(doc.OnNewDocument(files.dir().string(), "", &scale));
    EXPECT_TRUE(hasMapFileBox(bad, "Error", "bad data"));
    // A point off the earth, which no map unit could hold.
    std::ofstream(files.dir() / "states.bin", std::ios::binary)
        << record("\"IN\",\"US\",3", {-88, 38, -88, 9.2e12f, -87, 38});
    // The record announces 3 points and holds 3, so it is the latitude of 9.2e12 alone that makes
    // the load fail.
    trov::RecordingReporter far;
    EXPECT_FALSE(doc.OnNewDocument(files.dir().string(), "", &scale));
    EXPECT_TRUE(hasMapFileBox(far, "Error", "bad data"));
}

// A damaged file is named with what is wrong in it; nothing of it is shown as
// a map, and the map read before stays (Ctrl+N keeps the program going).
TEST_F(StapickLoader, DamagedMapDataIsToldByFileAndTheMapBeforeStays) {
    // This complete map is the one that each failed load below must leave in place.
    ASSERT_TRUE(load());
    const std::string dir = files.dir().string();
    const std::string statesBin = dir + "/states.bin", countiesBin = dir + "/counties_n.bin";
    const std::string inStates = testing_support::readText(statesBin);
    const std::string inCounties = testing_support::readText(countiesBin);
    // Outline records start with the state code, county records with the county key, hence "17"
    // for IA's stray county. Both positions equal the offsets in IA's index line, so a cut there
    // ends the file just where IA should begin.
    const size_t iaStates = inStates.find("\"IA\""), iaCounties = inCounties.find("\"17\"");
    // The fixed seed gives the same noise in every run, so a failure can be repeated.
    std::mt19937 bytes(58);
    std::string noise(4096, '\0');
    for (char& c : noise) c = static_cast<char>(bytes());
    // The cut at 40 bytes falls inside IN's first record: its header line takes 12 bytes, and the
    // 28 left hold three and a half points of 8 bytes, short of the 5 announced. In the index,
    // blank lines are passed over, so a file of nothing else holds no state, whereas a line of
    // other text is named by its number.
    const struct {
        const char* name;
        const char* file;
        std::string content;
        std::string text;
    } cases[] = {
        {"states cut before IA", "states.bin", inStates.substr(0, iaStates),
         statesBin + " is damaged: it holds no outline of IA at byte " + std::to_string(iaStates) + "."},
        {"states empty", "states.bin", "", statesBin + " is damaged: it holds no outline of IN at byte 0."},
        {"states noise", "states.bin", noise, statesBin + " is damaged: it holds no outline of IN at byte 0."},
        {"states cut in a record", "states.bin", inStates.substr(0, 40),
         statesBin + " is damaged: the outline of IN at byte 0 announces 5 points, the file ends before them."},
        {"counties cut before IA", "counties_n.bin", inCounties.substr(0, iaCounties),
         countiesBin + " is damaged: it holds no county record of IA at byte " + std::to_string(iaCounties) + "."},
        {"counties empty", "counties_n.bin", "",
         countiesBin + " is damaged: it holds no county record of IN at byte 0."},
        {"counties noise", "counties_n.bin", noise,
         countiesBin + " is damaged: it holds no county record of IN at byte 0."},
        {"index of garbage", "mapdata.idx", "IN,18,0,0\nnot a state\n\x01\x02\n",
         dir + "/mapdata.idx is damaged: line 2 is not a state line."},
        {"index empty", "mapdata.idx", "\n \r\n", dir + "/mapdata.idx is damaged: it holds no state."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores the file damaged by the case before, so that only this case's file is wrong.
        files.write();
        std::ofstream(files.dir() / c.file, std::ios::binary | std::ios::trunc) << c.content;
        trov::RecordingReporter r;
        EXPECT_FALSE(doc.OnNewDocument(dir, "", &scale));
        // One failure gives one message, without others following from it.
        ASSERT_EQ(r.entries().size(), 1u);
        ASSERT_EQ(mapFileBoxes(r).size(), 1u);
        EXPECT_EQ(r.entries()[0].caption, "Error");
        EXPECT_EQ(r.entries()[0].text, "bad data\n" + c.text);
        // The counts are those of the map loaded at the start: the failed load neither emptied the
        // document nor left a part of the new map in it.
        EXPECT_EQ(doc.stateList().size(), 2u);
        EXPECT_EQ(doc.stationList().size(), 3u);
    }
}

TEST_F(StapickLoader, StationListNamedAndTooLongTextsTold) {
    files.write();
    // The second line has a station text of 123 characters with its state code, the first is in
    // order.
    testing_support::writeText(files.dir() / "other.txt",
                               "40.42 -86.92 120784 FERNHALL RIDGE IN\n40 -86 7 " + std::string(120, 'X') + " IN\n");
    const std::string other = (files.dir() / "other.txt").string();
    // A bare file name is looked up in the map folder. A line that is too long costs only that
    // station and not the load.
    ASSERT_TRUE(doc.OnNewDocument(files.dir().string(), "other.txt", &scale));
    EXPECT_EQ(doc.stationList().size(), 1u);
    ASSERT_EQ(mapFileBoxes(rec).size(), 1u);
    EXPECT_EQ(mapFileBoxes(rec)[0].text, "stapick: 1 station line of '" + other +
                                        "' has a station text over 100 characters and was left out");
    // Now both lines are too long, the second with 104 characters. The load still succeeds without
    // a single station.
    testing_support::writeText(files.dir() / "other.txt",
                               "40 -86 7 " + std::string(120, 'X') + " IN\n40 -86 8 " + std::string(101, 'Y') + " IN\n");
    // Without this the box of the first load would be counted again; the two lines left out share
    // one box.
    rec.clear();
    ASSERT_TRUE(doc.OnNewDocument(files.dir().string(), "other.txt", &scale));
    ASSERT_EQ(mapFileBoxes(rec).size(), 1u);
    EXPECT_EQ(mapFileBoxes(rec)[0].text, "stapick: 2 station lines of '" + other +
                                        "' have a station text over 100 characters and were left out");
}

TEST(StapickRealData, TheConvertedBoundariesLoad) {
    const fs::path dir = installedMapData();
    // Stops here when the converted files are absent, since every check below would fail for that
    // reason alone.
    ASSERT_TRUE(fs::exists(dir / "states.bin")) << "the build converts the map data into " << dir;
    stapick::MapScale scale;
    CStapickDoc doc;
    trov::RecordingReporter rec;
    ASSERT_TRUE(doc.OnNewDocument(dir.string(), "cli_stat_2015.txt", &scale));
    EXPECT_TRUE(rec.empty());
    // This is also the largest number of states the loader accepts, so the real index just fits.
    ASSERT_EQ(doc.stateList().size(), 49u);
    size_t counties = 0;
    for (const auto& s : doc.stateList()) {
        EXPECT_FALSE(s->outlines().empty()) << s->code();
        EXPECT_FALSE(s->counties().empty()) << s->code();
        counties += s->counties().size();
    }
    EXPECT_GT(counties, 3000u);
    const CMapUSState* in = doc.findState("IN");
    ASSERT_TRUE(in);
    EXPECT_EQ(in->counties().size(), 92u);
    EXPECT_EQ(in->stations().size(), 4u);
    // With false the extent is asked for in degrees only; the checks below read no map units.
    const StateExtent e = in->getExtent(false);
    EXPECT_NEAR(e.west, -88.1, 0.1);
    EXPECT_NEAR(e.east, -84.8, 0.1);
    EXPECT_NEAR(e.north, 41.76, 0.1);
    EXPECT_NEAR(e.south, 37.8, 0.1);
    // Lafayette lies in Tippecanoe county.
    scale.set(20.0f);
    // Setting the scale does not move the outlines by itself. They must be worked out again before
    // the hit test, whose point is given at the same scale of 20.
    doc.rescale();
    std::string county;
    EXPECT_TRUE(in->hitTest(stapick::mapUnitX(-86.88f, 20.0f), stapick::mapUnitY(40.42f, 20.0f), &county));
    EXPECT_EQ(county, "Tippecanoe");
    EXPECT_EQ(doc.stationList().size(), 9u);
}

}  // namespace
