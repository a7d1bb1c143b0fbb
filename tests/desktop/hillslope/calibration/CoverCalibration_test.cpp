// The steps of cover calibration on a copy of the sample installation: the
// calibrated rotation file, its crop and initial-conditions records, the
// project's first management, the return to the first management, and the
// averages of a run's graphics output.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "desktop/hillslope/calibration/CoverCalibration.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/records/CropDB.h"
#include "engine/config/records/IniDB.h"
#include "engine/inputs/Rotation.h"
#include "platform/core/Format.h"
#include "support/SaveFault.h"
#include "tests/desktop/hillslope/ProfileTestSupport.h"

namespace {

namespace fs = std::filesystem;
using Kind = trov::RecordingReporter::Kind;
using Outcome = CoverCalibration::Outcome;
using testing_support::readText;

// Exercises the calibration steps without the dialog: prepare makes the tagged copies and points
// the project at them, restore takes the project back, and readAverages reads a run's graphics
// output. A calibration is built on an open project and notes the management in use at that
// moment, so it has to exist before the first prepare. The tests then look at three places that
// must agree: the project's first management, the crop and initial-conditions databases, and the
// files on disk. The databases are reached through a global manager, so record counts are taken
// before a step and compared after it.
constexpr const char* kCorn = "Corn, high production";
constexpr const char* kResidue = "Corn residue after harvest";
constexpr const char* kRotation = "Corn-soybean, chisel and disk, on the contour";

class CoverCalibrationSteps : public profile_testing::ProfileSampleTest {
protected:
    std::string management(const std::string& file) const { return install + "/data/managements/" + file; }
    static CropDB& crops() { return *gDatabaseManager->getCropDB(); }
    static IniDB& inis() { return *gDatabaseManager->getIniDB(); }
    // A record that is missing or of another type gives null, so tests assert the result before
    // using it.
    static CropRecord* crop(const std::string& name) { return dynamic_cast<CropRecord*>(crops().findRecordNamed(name)); }
    static IniRecord* ini(const std::string& name) { return dynamic_cast<IniRecord*>(inis().findRecordNamed(name)); }
    // The file that holds a user record on disk, used to tell a saved record from one that exists
    // in memory alone.
    std::string userFile(const DatabaseRecord& r) const { return gDirectories.getUserDbDir() + "/" + r.userFileName() + ".db"; }

    // The fixed 40 percent and 0.008 differ from the sample's 98 and 0.0065, so a value that was
    // merely copied from the plant record would show.
    static CoverPlantSettings settings(float energyRatio) { return {energyRatio, 40, 0.008f}; }
};

TEST_F(CoverCalibrationSteps, TheFirstCalibrationCopiesTheManagementAndItsRecordsUnderTheCover) {
    auto p = open("default.prj");
    CoverCalibration calibration(*p);
    const std::string original = management("corn-soybean-contour.rot");
    // Kept to show after the calibration that the user's own file was not written to.
    const std::string before = readText(original);
    EXPECT_EQ(calibration.savedPath(), original);
    // Compares pointers: the calibration hands out the database's own record, not a copy.
    ASSERT_EQ(calibration.plantRecord(), crop(kCorn));
    const auto shown = calibration.plantSettings();
    ASSERT_TRUE(shown);
    EXPECT_FLOAT_EQ(shown->energyRatio, 33.0f);
    EXPECT_FLOAT_EQ(shown->remainingPercent, 98.0f);
    EXPECT_FLOAT_EQ(shown->decompositionRate, 0.0065f);
    const int cropCount = crops().getRecordCount();
    const int iniCount = inis().getRecordCount();

    ASSERT_EQ(calibration.prepare(75, settings(30)), Outcome::Calibrated);

    const std::string copy = management("corn-soybean-contour_75_percent_cover.rot");
    ASSERT_TRUE(fs::exists(copy));
    EXPECT_EQ(readText(original), before);
    const ProfileBreak& first = *p->managementBreakAt(0);
    EXPECT_EQ(first.file(), copy);
    EXPECT_EQ(first.name(), std::string(kRotation) + " (75 percent cover)");
    EXPECT_EQ(p->simulationYears(), 30);

    const CropRecord* calibrated = crop(std::string(kCorn) + " 75 percent cover");
    ASSERT_TRUE(calibrated);
    EXPECT_EQ(calibrated->getKey(), "CORN_HI75");
    // Value 3 takes the energy ratio and 20 the decomposition rate as given, while 12 holds the
    // remaining percentage as a fraction: 40 becomes 0.4.
    EXPECT_FLOAT_EQ(calibrated->getValue(3), 30.0f);
    EXPECT_FLOAT_EQ(calibrated->getValue(12), 0.4f);
    EXPECT_FLOAT_EQ(calibrated->getValue(20), 0.008f);
    // The plant record itself keeps its values.
    EXPECT_FLOAT_EQ(crop(kCorn)->getValue(3), 33.0f);
    const IniRecord* start = ini(std::string(kResidue) + " 75 percent cover");
    ASSERT_TRUE(start);
    EXPECT_EQ(start->getKey(), "CORNRES75");
    // The starting conditions must name the calibrated crop as well, or the run would begin with
    // the plain corn.
    EXPECT_EQ(start->getCropKey(), "CORN_HI75");
    // The cover of 75 percent is stored as the fraction 0.75, in two of the record's values.
    EXPECT_FLOAT_EQ(start->getValue(6), 0.75f);
    EXPECT_FLOAT_EQ(start->getValue(10), 0.75f);
    // One new record in each database, although the rotation names the corn both at planting and
    // at harvest.
    EXPECT_EQ(crops().getRecordCount(), cropCount + 1);
    EXPECT_EQ(inis().getRecordCount(), iniCount + 1);
    // Both are user records on disk before the run.
    EXPECT_TRUE(fs::exists(userFile(*calibrated)));
    EXPECT_TRUE(fs::exists(userFile(*start)));

    // The copy plants the calibrated corn and keeps the soybeans.
    const std::string text = readText(copy);
    EXPECT_NE(text.find("InitialConditions = IniCropDef.CORNRES75 {0.762000, 0}"), std::string::npos) << text;
    EXPECT_NE(text.find("Plant-Annual\tCropDef.CORN_HI75"), std::string::npos) << text;
    EXPECT_NE(text.find("Harvest-Annual\tCropDef.CORN_HI75"), std::string::npos) << text;
    EXPECT_NE(text.find("CropDef.SOY_MID"), std::string::npos) << text;
    // The tab matters: CropDef.CORN_HI is also the beginning of CropDef.CORN_HI75, so a search
    // without it would match the calibrated lines.
    EXPECT_EQ(text.find("CropDef.CORN_HI\t"), std::string::npos) << text;
    EXPECT_TRUE(reporter.empty());

    // Takes back the file and the name of the first management; the 30 simulation years remain.
    calibration.restore();
    EXPECT_EQ(p->managementBreakAt(0)->file(), original);
    EXPECT_EQ(p->managementBreakAt(0)->name(), kRotation);
    EXPECT_EQ(p->simulationYears(), 30);
}

TEST_F(CoverCalibrationSteps, CalibratingAgainReusesTheCoversCopiesAndAnotherCoverRenamesThem) {
    auto p = open("default.prj");
    CoverCalibration calibration(*p);
    ASSERT_EQ(calibration.prepare(75, settings(30)), Outcome::Calibrated);
    // Counted after the first calibration, so its new records are already included and a repeat
    // must add none.
    const int cropCount = crops().getRecordCount();
    const int iniCount = inis().getRecordCount();

    // The same cover: the file, the rotation and both records are those of the first press.
    ASSERT_EQ(calibration.plantRecord(), crop(std::string(kCorn) + " 75 percent cover"));
    ASSERT_EQ(calibration.prepare(75, settings(28)), Outcome::Calibrated);
    EXPECT_EQ(crops().getRecordCount(), cropCount);
    EXPECT_EQ(inis().getRecordCount(), iniCount);
    // The second press overwrites the ratio of 30 in the existing record.
    EXPECT_FLOAT_EQ(crop(std::string(kCorn) + " 75 percent cover")->getValue(3), 28.0f);
    EXPECT_EQ(p->managementBreakAt(0)->name(), std::string(kRotation) + " (75 percent cover)");

    // Another cover copies the calibrated records under their new cover.
    ASSERT_EQ(calibration.prepare(80, settings(26)), Outcome::Calibrated);
    EXPECT_EQ(p->managementBreakAt(0)->file(), management("corn-soybean-contour_80_percent_cover.rot"));
    EXPECT_EQ(p->managementBreakAt(0)->name(), std::string(kRotation) + " (80 percent cover)");
    const CropRecord* eighty = crop(std::string(kCorn) + " 80 percent cover");
    ASSERT_TRUE(eighty);
    EXPECT_EQ(eighty->getKey(), "CORN_HI80");
    EXPECT_FLOAT_EQ(eighty->getValue(3), 26.0f);
    // The record for 75 keeps its 28: the new settings went into the copy for 80.
    EXPECT_FLOAT_EQ(crop(std::string(kCorn) + " 75 percent cover")->getValue(3), 28.0f);
    const IniRecord* start = ini(std::string(kResidue) + " 80 percent cover");
    ASSERT_TRUE(start);
    EXPECT_EQ(start->getKey(), "CORNRES80");
    EXPECT_EQ(start->getCropKey(), "CORN_HI80");
    EXPECT_NE(readText(management("corn-soybean-contour_80_percent_cover.rot")).find("CropDef.CORN_HI80"),
              std::string::npos);

    // A one-digit cover: "05" in the file and the tags, "5" in names rebuilt from a tag.
    ASSERT_EQ(calibration.prepare(5, settings(26)), Outcome::Calibrated);
    EXPECT_EQ(p->managementBreakAt(0)->file(), management("corn-soybean-contour_05_percent_cover.rot"));
    EXPECT_EQ(p->managementBreakAt(0)->name(), std::string(kRotation) + " (05 percent cover)");
    // The name is rebuilt from "80 percent cover" and loses the zero, while the key goes from
    // CORN_HI80 to CORN_HI05 and keeps it.
    ASSERT_TRUE(crop(std::string(kCorn) + " 5 percent cover"));
    EXPECT_EQ(crop(std::string(kCorn) + " 5 percent cover")->getKey(), "CORN_HI05");
    EXPECT_TRUE(ini(std::string(kResidue) + " 5 percent cover"));
    EXPECT_TRUE(reporter.empty());
}

TEST_F(CoverCalibrationSteps, AFractionalCoverNamesItsWholePercentAndSetsTheExactFractions) {
    auto p = open("default.prj");
    CoverCalibration calibration(*p);
    // The names drop the fraction and say 62, where rounding would give 63; the stored values keep
    // 0.627.
    ASSERT_EQ(calibration.prepare(62.7f, settings(30)), Outcome::Calibrated);
    EXPECT_EQ(p->managementBreakAt(0)->file(), management("corn-soybean-contour_62_percent_cover.rot"));
    EXPECT_TRUE(crop(std::string(kCorn) + " 62 percent cover"));
    const IniRecord* start = ini(std::string(kResidue) + " 62 percent cover");
    ASSERT_TRUE(start);
    EXPECT_FLOAT_EQ(start->getValue(6), 0.627f);
    EXPECT_FLOAT_EQ(start->getValue(10), 0.627f);
}

TEST_F(CoverCalibrationSteps, WithoutAPlantingTheInitialCropIsCalibrated) {
    // The one operation is a tillage, so there is no planting to take the crop from. What remains
    // is the initial-conditions record CORNRES, which names the corn.
    testing_support::writeText(management("corn-stubble.rot"),
                               "Version = 2017.1\nName = Corn stubble\nColor = 100 100 100\nLandUse = 1\n"
                               "InitialConditions = IniCropDef.CORNRES {0.762000, 0}\n\n"
                               "Operations {\n4  10  1  1 Tillage\tOpCropDef.CHISEL_ST\t{0.150000, 1}\n}\n");
    auto p = write("stubble", "convex.slp", 120, {{"harrowfield_silt_loam.sol", 120}}, {{"corn-stubble.rot", 120}});
    CoverCalibration calibration(*p);
    // The same corn as in the planted sample, found here by way of the initial conditions.
    ASSERT_EQ(calibration.plantRecord(), crop(kCorn));
    ASSERT_EQ(calibration.prepare(75, settings(30)), Outcome::Calibrated);
    const IniRecord* start = ini(std::string(kResidue) + " 75 percent cover");
    ASSERT_TRUE(start);
    // The copied starting record is moved to the calibrated crop here too, although nothing in the
    // rotation plants it.
    EXPECT_EQ(start->getCropKey(), "CORN_HI75");
    EXPECT_EQ(p->managementBreakAt(0)->name(), "Corn stubble (75 percent cover)");
}

TEST_F(CoverCalibrationSteps, NothingIsCopiedWithoutACropOrAReadableCopy) {
    // A rangeland management has neither a planting nor an initial crop record.
    auto range = open("shortgrass-range.prj");
    CoverCalibration rangeland(*range);
    EXPECT_FALSE(rangeland.plantRecord());
    EXPECT_FALSE(rangeland.plantSettings());
    const int cropCount = crops().getRecordCount();
    // Refused before anything is written: no record is added and no tagged file appears.
    EXPECT_EQ(rangeland.prepare(75, settings(30)), Outcome::NoPlantRecord);
    EXPECT_EQ(crops().getRecordCount(), cropCount);
    EXPECT_FALSE(fs::exists(management("shortgrass-range-grazing_75_percent_cover.rot")));

    // The management file went away after the project was read: no copy to make.
    auto p = open("default.prj");
    CoverCalibration calibration(*p);
    const std::string original = management("corn-soybean-contour.rot");
    const std::string calibrated = management("corn-soybean-contour_75_percent_cover.rot");
    const std::string kept = readText(original);
    // Removed after the project has been read, so the failure shows that the copy is made from the
    // file on disk.
    fs::remove(original);
    EXPECT_EQ(calibration.prepare(75, settings(30)), Outcome::NotSaved);
    ASSERT_EQ(reporter.entries().size(), 1u);
    EXPECT_EQ(reporter.entries()[0].kind, Kind::Error);
    // The caption names the copy that was to be made, the text the file that could not be opened.
    EXPECT_EQ(reporter.entries()[0].caption, calibrated);
    EXPECT_EQ(reporter.entries()[0].text,
              "Could not copy management file\nCould not open " + original + ": No such file or directory");
    // The file is copied before the records are made and before the project is switched, so a
    // failed copy leaves both as they were.
    EXPECT_EQ(crops().getRecordCount(), cropCount);
    EXPECT_EQ(p->managementBreakAt(0)->file(), original);

    // A copy refused at its last step leaves an earlier calibration whole, and not calibrated instead.
    testing_support::writeText(original, kept);
    testing_support::writeText(calibrated, "an earlier calibration\n");
    reporter.clear();
    {
        // Makes the rename onto a path with this tag fail, and lasts to the end of the block.
        const testing_support::ScopedSaveFault fault("rename", "_75_percent_cover");
        EXPECT_EQ(calibration.prepare(75, settings(30)), Outcome::NotSaved);
    }
    // The earlier text survives because the new copy reaches this name by the rename that was
    // refused, not by writing into the file.
    EXPECT_EQ(readText(calibrated), "an earlier calibration\n");
    ASSERT_EQ(reporter.entries().size(), 1u);
    EXPECT_EQ(reporter.entries()[0].caption, calibrated);
    EXPECT_EQ(reporter.entries()[0].text,
              "Could not copy management file\nCould not replace " + calibrated + ": Input/output error");
    EXPECT_EQ(crops().getRecordCount(), cropCount);
    EXPECT_EQ(p->managementBreakAt(0)->file(), original);
}

TEST_F(CoverCalibrationSteps, TheAveragesAreThoseOfTheFirstElementsDays) {
    auto p = open("default.prj");
    const CoverCalibration calibration(*p);
    // No run has been made, so there is no graphics file: the result is empty and the reason is
    // reported under the file's name.
    EXPECT_FALSE(calibration.readAverages());
    ASSERT_EQ(reporter.entries().size(), 1u);
    EXPECT_EQ(reporter.entries()[0].caption, p->graphFileName(true));
    EXPECT_EQ(reporter.entries()[0].text, "Could not open daily output file from trov");

    // One year of two elements: 13 hillslope and 10 element columns; element 1
    // alternates its biomass (column 22) and keeps its cover (column 21) at a half.
    std::string text = " Run NumYears 1\n Run NumOFEs 2\n Hillslope HillVarNames[13]\n";
    for (int i = 0; i < 13; ++i) text += trov::strprintf("{Hill %d}\n", i);
    text += " Element OFEVarNames[10]\n";
    for (int i = 0; i < 10; ++i) text += trov::strprintf("{Element %d}\n", i);
    // Each day writes one row per element, so the rows of the two elements alternate and the
    // reader has to pick out those of element 1.
    for (int day = 0; day < 365; ++day)
        for (int element = 1; element <= 2; ++element) {
            for (int c = 0; c < 23; ++c) {
                double v = 1;
                // The second element's figures are far off on purpose: counting its rows would
                // raise the cover from 50 to 70 percent and the biomass from about 0.30 to about
                // 1.65.
                if (c == 21) v = element == 1 ? 0.5 : 0.9;
                if (c == 22) v = element == 1 ? (day % 2 ? 0.4 : 0.2) : 3.0;
                text += trov::strprintf(" %7.4f", v);
            }
            text += "\n";
        }
    testing_support::writeText(p->graphFileName(true), text);
    const auto averages = calibration.readAverages();
    ASSERT_TRUE(averages);
    // Days 0 to 364 hold 183 even days at 0.2 and 182 odd ones at 0.4, so the mean is 109.4 / 365,
    // about 0.2997.
    EXPECT_NEAR(averages->biomass, (183 * 0.2 + 182 * 0.4) / 365, 1e-5);
    // The file holds the cover as a fraction, 0.5, and the average is given in percent.
    EXPECT_NEAR(averages->coverPercent, 50.0, 1e-4);
}

}  // namespace
