// Stored values of initial-condition records and keys of records, as cover
// calibration sets them on record copies.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/config/records/IniDB.h"

namespace {

TEST(IniRecordValues, NumberParametersAreStoredAsGivenAndOthersLeftAlone) {
    IniRecord r("CORNRES", "Corn residue");
    struct Case {
        int index;
        float value;
        float read;
    };
    // 6 and 10 are fractions shown as percentages, 5 a length shown in cm:
    // the stored value is taken as it is. Whole-number and out-of-range slots take nothing.
    for (const Case c : {Case{6, 0.627f, 0.627f}, Case{10, 0.05f, 0.05f}, Case{5, 0.2f, 0.2f}, Case{22, 1.0f, 1.0f},
                         Case{3, 7.0f, 0.0f}, Case{7, 2.0f, 0.0f}, Case{0, 1.0f, 0.0f}, Case{23, 1.0f, 0.0f}}) {
        r.setValue(c.index, c.value);
        EXPECT_FLOAT_EQ(r.getValue(c.index), c.read) << c.index;
    }
    EXPECT_EQ(r.getParameterText(6, false), "62.7");
    // Whole-number slots keep their own storage.
    EXPECT_EQ(r.getParameterText(3, false), "0");
}

TEST(IniRecordValues, AKeyIsReplacedAndCutLikeOneReadFromAFile) {
    IniRecord r("CORNRES", "Corn residue");
    r.setKey("CORNRES75");
    EXPECT_EQ(r.getKey(), "CORNRES75");
    r.setKey(std::string(40, 'K'));
    EXPECT_EQ(r.getKey(), std::string(DatabaseRecord::kMaxKeyLength, 'K'));
    EXPECT_EQ(r.getName(), "Corn residue");
}

}  // namespace
