// The names of cover calibration's copies: files, rotations, records and keys.

#include <gtest/gtest.h>

#include <string>

#include "desktop/hillslope/calibration/CoverCalibrationNames.h"

namespace {

namespace cc = cover_calibration;

// Checks the string functions that name a calibration's copies, by tables of input, cover and
// expected result. They share one rule: a name that already carries a cover tag has it replaced,
// so tags do not pile up when a copy is calibrated again. Files and rotations give just a name,
// while a record's naming also says whether to copy it and how its key must change, and
// calibratedKey then carries that change out.
TEST(CoverCalibrationNames, FilesAreTaggedOnceWithTheCover) {
    struct Case {
        const char* path;
        int cover;
        const char* expected;
    };
    // Calibrating corn_75_percent_cover.rot for 80 first drops the old tag and gives
    // corn_80_percent_cover.rot. Covers below ten are padded to two digits, and the extension
    // comes out as .rot even from .ROT.
    for (const Case c : {
             Case{"/d/managements/corn.rot", 75, "/d/managements/corn_75_percent_cover.rot"},
             Case{"/d/managements/corn_75_percent_cover.rot", 75, "/d/managements/corn_75_percent_cover.rot"},
             Case{"/d/managements/corn_75_percent_cover.rot", 80, "/d/managements/corn_80_percent_cover.rot"},
             Case{"/d/managements/corn.rot", 5, "/d/managements/corn_05_percent_cover.rot"},
             Case{"/d/managements/corn_05_percent_cover.rot", 5, "/d/managements/corn_05_percent_cover.rot"},
             Case{"/d/m/corn.ROT", 62, "/d/m/corn_62_percent_cover.rot"},
             Case{"corn.rot", 100, "corn_100_percent_cover.rot"},
             // Too short to hold the tag it names: nothing is left of the name, nothing breaks.
             Case{"/d/x_percent_cover.rot", 50, "/d/_50_percent_cover.rot"},
         })
        EXPECT_EQ(cc::calibratedFileName(c.path, c.cover), c.expected) << c.path << " " << c.cover;
}

TEST(CoverCalibrationNames, RotationNamesCarryTheCoverInParentheses) {
    EXPECT_EQ(cc::calibratedRotationName("Corn-soybean", 75), "Corn-soybean (75 percent cover)");
    EXPECT_EQ(cc::calibratedRotationName("Corn-soybean (75 percent cover)", 75), "Corn-soybean (75 percent cover)");
    EXPECT_EQ(cc::calibratedRotationName("Corn-soybean (75 percent cover)", 80), "Corn-soybean (80 percent cover)");
    // Replacing a tag keeps the padding here, unlike in record names, where a rebuilt tag says 5
    // and not 05.
    EXPECT_EQ(cc::calibratedRotationName("Corn-soybean (75 percent cover)", 5), "Corn-soybean (05 percent cover)");
}

TEST(CoverCalibrationNames, RecordsAreCopiedUnderTheirCoverWithKeysToMatch) {
    using K = cc::KeyChange;
    struct Case {
        const char* name;
        int cover;
        const char* expected;
        bool copy;
        K key;
    };
    // In these rows copy is false exactly where the name already carries the wanted cover, and the
    // key then stays as it is. An untagged name goes with Append, another cover's tag with
    // ReplaceLast.
    for (const Case c : {
             Case{"Corn, high production", 75, "Corn, high production 75 percent cover", true, K::Append},
             Case{"Corn, high production 75 percent cover", 75, "Corn, high production 75 percent cover", false,
                  K::None},
             Case{"Corn, high production 75 percent cover", 80, "Corn, high production 80 percent cover", true,
                  K::ReplaceLast},
             Case{"Corn", 5, "Corn 05 percent cover", true, K::Append},
             Case{"Corn 05 percent cover", 5, "Corn 05 percent cover", false, K::None},
             // A rebuilt tag writes the cover without its leading zero.
             Case{"Corn 75 percent cover", 5, "Corn 5 percent cover", true, K::ReplaceLast},
         }) {
        const cc::RecordNaming naming = cc::calibratedRecordName(c.name, c.cover);
        EXPECT_EQ(naming.name, c.expected) << c.name << " " << c.cover;
        EXPECT_EQ(naming.copy, c.copy) << c.name << " " << c.cover;
        EXPECT_EQ(naming.key, c.key) << c.name << " " << c.cover;
    }
    // ReplaceLast writes over the last two characters, so it fits only a key that already ends in
    // a cover: CORN_HI75 becomes CORN_HI80, or CORN_HI05 for a cover of 5. None ignores the cover
    // passed with it.
    EXPECT_EQ(cc::calibratedKey("CORN_HI", K::Append, 75), "CORN_HI75");
    EXPECT_EQ(cc::calibratedKey("CORN_HI75", K::ReplaceLast, 80), "CORN_HI80");
    EXPECT_EQ(cc::calibratedKey("CORN_HI75", K::ReplaceLast, 5), "CORN_HI05");
    EXPECT_EQ(cc::calibratedKey("CORN_HI", K::None, 80), "CORN_HI");
    // A key at its full length keeps the cover at its end.
    const std::string full(31, 'K');
    // Appending to 31 characters would make 33, so the last two K's give way: 29 and the two
    // digits are 31 again.
    EXPECT_EQ(cc::calibratedKey(full, K::Append, 75), std::string(29, 'K') + "75");
}

}  // namespace
