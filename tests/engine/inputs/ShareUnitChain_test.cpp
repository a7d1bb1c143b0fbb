// Burning and shredding shares from the rotation file to the management file:
// files hold percentages, the model reads fractions, under every version; files
// an earlier editor wrote with fractions are read as the user entered them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/config/records/ShareUnit.h"
#include "engine/inputs/ManagementFileChecker.h"
#include "engine/inputs/Rotation.h"
#include "engine/inputs/RotationEditing.h"
#include "support/TestSupport.h"

using namespace management_test;

namespace {

constexpr const char* kEarlierEditor = "#\n# Created with TROVDESK verion: Dec 16 2026 \n#\n";

// A two-year fallow rotation: a burning in the first year, a shredding in the second.
std::string sharesRotation(const std::string& header, const std::string& burning, const std::string& shredding) {
    return header +
           "Version = 2017.1\nName = Shares\nLandUse = 1\nInitialConditions = IniCropDef.CORNRES {0.762, 0}\n\n"
           "Operations {\n10 20 1 1 Burning\t\t\t{" +
           burning + "}\n10 1 2 1 Shredding\t\t\t{" + shredding + "}\n}\n";
}

// The model's lines for a burning of 0.4 and 0.2 and a shredding of 0.3, worked out by hand:
// 98.4 dates them in the yearly scenarios (10/20 is day 293, 10/1 day 274), the later
// versions write the built-in operation blocks.
std::vector<std::string> expectedShareLines(bool v984) {
    if (v984)
        return {"   2  # residue man - <burning>\n       293   #  10 / 20\n       0.400000\n       0.200000\n",
                "   4   # residue man - <shredding/cutting>\n       274   #  10 / 1\n       0.300000\n"};
    return {"4000_2000_BURN    # Burning\n", "15  # burning\n0 0 0 0 0 0 0 0 0\n0.4 \n0.2  \n\n\n",
            "3000_SHRED    # Shredding\n", "14  # shredding\n0 0 0 0 0 0 0 0 0\n0.3  # amount\n\n\n"};
}

class ShareUnitChainTest : public ManagementTest {
protected:
    std::string writeRotation(const std::string& name, const std::string& text) {
        const std::string path = (tmp / name).string();
        testing_support::writeText(path, text);
        return path;
    }
    // The management file of a project whose one section manages by the rotation.
    Generated generateFrom(rotation& source) {
        TestProject project;
        project.simulationYears = 2;
        project.addSection("Shares").takeEvents(source);
        return generate(project);
    }
};

TEST(ShareUnit, EarlierEditorFilesHoldFractionsAtMostOne) {
    using share_unit::FileShares;
    EXPECT_EQ(share_unit::sharesOfHeaderLine("# Created with TROVDESK verion: Sep 25 2024 "), FileShares::EarlierEditor);
    EXPECT_EQ(share_unit::sharesOfHeaderLine(share_unit::editorHeaderLine("Dec 17 2026")), FileShares::Percent);
    EXPECT_EQ(share_unit::sharesOfHeaderLine("# TROV rotation saved on: Wed"), std::nullopt);
    struct Case {
        float stored;
        FileShares unit;
        float percent;
    };
    for (const Case& c : {Case{0.4f, FileShares::EarlierEditor, 40.0f}, Case{1.0f, FileShares::EarlierEditor, 100.0f},
                          Case{0.0f, FileShares::EarlierEditor, 0.0f}, Case{50.0f, FileShares::EarlierEditor, 50.0f},
                          Case{0.4f, FileShares::Percent, 0.4f}, Case{1.0f, FileShares::Percent, 1.0f}})
        EXPECT_FLOAT_EQ(share_unit::percentFromFile(c.stored, c.unit), c.percent) << c.stored;
}

// The same shares written by hand in percent, by an earlier editor as
// fractions, and saved again by this writer reach the model alike.
TEST_F(ShareUnitChainTest, FilesInPercentAndEarlierFractionsGiveTheModelTheSameShares) {
    for (const char* version : {"98.4", "2017.1", "2024.5"}) {
        SCOPED_TRACE(version);
        useVersion(version);
        const std::string byHand = writeRotation("hand.rot", sharesRotation("", "40, 20", "30"));
        const std::string earlier = writeRotation("earlier.rot", sharesRotation(kEarlierEditor, "0.4, 0.2", "0.3"));
        rotation resaved(earlier);
        const std::string again = (tmp / "again.rot").string();
        ASSERT_TRUE(resaved.write(again, 0, rotation::kMaxSavedEvents - 1));
        for (const std::string& path : {byHand, earlier, again}) {
            SCOPED_TRACE(path);
            rotation r(path);
            ASSERT_EQ(r.countEvents(), 2);
            EXPECT_FLOAT_EQ(r.events()[0]->getFloat(0), 40.0f);
            const Generated g = generateFrom(r);
            ASSERT_TRUE(g.written);
            for (const std::string& line : expectedShareLines(std::string(version) == "98.4"))
                EXPECT_NE(g.text.find(line), std::string::npos) << line << "\nin\n" << g.text;
        }
    }
}

TEST_F(ShareUnitChainTest, ANewRowsWholeShareAndASmallPercentSurviveTheirFiles) {
    useVersion("2017.1");
    // An earlier editor stored a new row's 100 % as 1.
    rotation earlier(writeRotation("earlier.rot", sharesRotation(kEarlierEditor, "1.000000, 1.000000", "1.000000")));
    const Generated g = generateFrom(earlier);
    EXPECT_NE(g.text.find("15  # burning\n0 0 0 0 0 0 0 0 0\n1 \n1  \n"), std::string::npos) << g.text;
    EXPECT_NE(g.text.find("1  # amount\n"), std::string::npos) << g.text;

    // Half a percent saved by this writer is read back as half a percent.
    rotation typed(writeRotation("hand.rot", sharesRotation("", "0.5, 0.25", "0.5")));
    const std::string saved = (tmp / "saved.rot").string();
    ASSERT_TRUE(typed.write(saved, 0, rotation::kMaxSavedEvents - 1));
    rotation back(saved);
    EXPECT_FLOAT_EQ(back.events()[0]->getFloat(0), 0.5f);
    EXPECT_FLOAT_EQ(back.events()[0]->getFloat(1), 0.25f);
    EXPECT_FLOAT_EQ(back.events()[1]->getFloat(0), 0.5f);
    const Generated small = generateFrom(back);
    EXPECT_NE(small.text.find("15  # burning\n0 0 0 0 0 0 0 0 0\n0.005 \n0.0025  \n"), std::string::npos)
        << small.text;
}

// The editor's save rebuilds the rotation from its rows: the built-in
// herbicide, silage, burning and shredding operations stay linked.
TEST_F(ShareUnitChainTest, ARotationRebuiltFromItsRowsWritesTheSameFileAsItsFile) {
    const std::string sample = install + "/data/managements/corn-silage-burn-shred.rot";
    for (const char* version : {"98.4", "2017.1", "2024.5"}) {
        SCOPED_TRACE(version);
        useVersion(version);
        rotation fromFile(sample);
        std::vector<manEditOperation> rows(rotation::kMaxSavedEvents);
        rows.resize(static_cast<size_t>(fromFile.toEventArray(rows)));
        rotation fromRows;
        fromRows.setName(fromFile.getName());
        std::string message;
        ASSERT_TRUE(fromRows.validateEvents(rows, message)) << message;
        const Generated byFile = generateFrom(fromFile);
        const Generated byRows = generateFrom(fromRows);
        ASSERT_TRUE(byFile.written);
        EXPECT_EQ(byFile.facts.operations, std::string(version) == "98.4" ? 2 : 6);
        EXPECT_EQ(byRows.text, byFile.text);
    }
}

}  // namespace
