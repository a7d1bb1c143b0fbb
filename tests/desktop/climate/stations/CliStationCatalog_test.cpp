/*
 * Checks how the station catalogue turns states into codes, folders and lists of stations, and how
 * it fetches one station's file. The lists pair a visible name with a hidden value, either a
 * parameter file name or a county's coordinates. Fetching unpacks a file from an archive to
 * "temp.par" in the sandbox's program folder, where the tests read it back. Every test gets a
 * sandbox and a catalogue of its own, so the folders and archives it changes do not carry over.
 */
#include <gtest/gtest.h>

#include <QComboBox>

#include "desktop/climate/stations/CliStationCatalog.h"
#include "support/TestSupport.h"
#include "tests/desktop/climate/ClimateSandbox.h"
#include "tests/desktop/common/DesktopTestApp.h"

namespace {

using climate_testing::ClimateSandbox;
using testing_support::readText;
using testing_support::writeText;

// Members are built in the order written and destroyed in reverse, so the sandbox exists for the
// catalogue's whole life.
class CliStationCatalogTest : public desktop_testing::QtTest {
protected:
    ClimateSandbox box;
    CliStationCatalog catalogue{std::string("stations2015.txt")};
};

// Codes and names are matched without regard to case. The two directions do not mirror each other:
// Canada has the folder "CA", but the code "CA" leads back to California.
TEST_F(CliStationCatalogTest, NamesAndCodesOfStatesAndCountries) {
    EXPECT_EQ(catalogue.nameForCode("PR"), "Puerto Rico");
    EXPECT_EQ(catalogue.nameForCode("in"), "Indiana");
    EXPECT_EQ(catalogue.nameForCode("MX"), "Mexico");
    // A Canadian station's state word is three letters; "CA" alone is California.
    EXPECT_EQ(catalogue.nameForCode("CAN"), "Canada");
    EXPECT_EQ(catalogue.nameForCode("CA"), "California");
    EXPECT_EQ(catalogue.nameForCode("ZZ"), std::nullopt);
    EXPECT_EQ(catalogue.countryFolder("pacific islands"), "PI");
    EXPECT_EQ(catalogue.countryFolder("Indiana"), "IN");
    EXPECT_EQ(catalogue.countryFolder("mexico"), "MX");
    EXPECT_EQ(catalogue.countryFolder("Canada"), "CA");
    EXPECT_EQ(catalogue.countryFolder("Atlantis"), std::nullopt);
    EXPECT_TRUE(CliStationCatalog::isUsStateName("new YORK"));
    EXPECT_FALSE(CliStationCatalog::isUsStateName("Mexico"));
}

TEST_F(CliStationCatalogTest, StateListAddsCountryFoldersOnly) {
    std::filesystem::create_directories(box.pluvex() / "maps");
    std::filesystem::create_directories(box.pluvex() / "iowa");
    std::filesystem::create_directories(box.pluvex() / "stapick_help");
    QComboBox combo;
    catalogue.fillStateCombo(combo, false, box.pluvex().string());
    // Filling the same list a second time must not double its entries.
    catalogue.fillStateCombo(combo, false, box.pluvex().string());
    EXPECT_EQ(combo.count(), 55);  // 53 states, Canada and Mexico, each once
    EXPECT_GE(combo.findText("Canada"), 0);
    EXPECT_GE(combo.findText("Mexico"), 0);
    EXPECT_LT(combo.findText("maps"), 0);
    // findText minds case by default, so a listed "Iowa" does not count as "iowa".
    EXPECT_LT(combo.findText("iowa"), 0);
    EXPECT_LT(combo.findText("stapick_help"), 0);
    EXPECT_EQ(combo.itemText(0), "Alabama");  // sorted
}

TEST_F(CliStationCatalogTest, StationsOfAStateFromItsFolderAndTheList) {
    QComboBox combo;
    catalogue.fillParStationCombo("Indiana", combo);
    ASSERT_EQ(combo.count(), 5);
    EXPECT_EQ(combo.itemText(0), "CEDAR KNOLL IN");
    // The combo shows the station's name, while itemText gives the file name stored behind it. The
    // two need not look alike: the next station's file is named by number.
    EXPECT_EQ(CliStationCatalog::itemText(combo, 0), "CEDAR KNOLL IN.par");
    EXPECT_EQ(combo.itemText(1), "FERNHALL RIDGE IN");
    EXPECT_EQ(CliStationCatalog::itemText(combo, 1), "in120784.par");
    EXPECT_EQ(combo.currentIndex(), 0);
    QComboBox nebraska;
    catalogue.fillParStationCombo("Nebraska", nebraska);
    EXPECT_EQ(nebraska.count(), 2);  // the next state's lines end the reading
}

TEST_F(CliStationCatalogTest, CountyStationsComeFromTheDatabase) {
    QComboBox combo;
    catalogue.fillCountyStationCombo("Indiana", combo);
    ASSERT_EQ(combo.count(), 4);
    const int howard = combo.findText("Howard");
    // findText gives -1 for a missing name, which must not be used as an index below.
    ASSERT_GE(howard, 0);
    EXPECT_EQ(CliStationCatalog::itemText(combo, howard), "40.48|-86.13");
    // A name that would change the statement is only a value.
    catalogue.fillCountyStationCombo("IN' OR '1'='1", combo);
    EXPECT_EQ(combo.count(), 0);
}

TEST_F(CliStationCatalogTest, StationNameOfAParameterFile) {
    // The name is padded to 40 characters, as in a parameter file's first line. The spaces inside
    // it shrink to one, and the padding and the numbers after it are left off.
    writeText(box.root() / "a.par", " " + std::string("KOKOMO          IN").append(22, ' ') + " 999999 0\n");
    EXPECT_EQ(CliStationCatalog::readParStationName((box.root() / "a.par").string()), "KOKOMO IN");
    EXPECT_EQ(CliStationCatalog::readParStationName((box.pluvex() / "Mexico/mx000100.par").string()), "SIERRA VERDE MX");
}

TEST_F(CliStationCatalogTest, ExtractsAStationFileFromTheArchive) {
    // The file lands as "temp.par" and not under its own name.
    ASSERT_TRUE(catalogue.copyParToTemp(".", "parfiles-2015.zip", "ne255090.par"));
    EXPECT_TRUE(readText(box.pluvex() / "temp.par").starts_with(" SANDHILL CROSSING NE"));
    EXPECT_FALSE(std::filesystem::exists(box.pluvex() / "ne255090.par"));
    EXPECT_FALSE(catalogue.copyParToTemp(".", "parfiles-2015.zip", "zz000000.par"));
    // A name that climbs out of the folder is refused, although the archive does hold
    // ne255090.par.
    EXPECT_FALSE(catalogue.copyParToTemp(".", "parfiles-2015.zip", "../ne255090.par"));
    EXPECT_FALSE(catalogue.copyParToTemp(".", "missing.zip", "ne255090.par"));
}

TEST_F(CliStationCatalogTest, NearestListedStationIsFoundAndExtracted) {
    // Per-state archives named by the code, in the state's folder of the installed folder.
    std::filesystem::create_directories(box.pluvex() / "Indiana");
    std::filesystem::copy_file(box.pluvex() / "parfiles-2015.zip", box.pluvex() / "Indiana/in.zip");
    std::string code;
    // The return value is the file's name, and the state's code comes back through the second
    // argument.
    EXPECT_EQ(catalogue.findParFile(41.6, code), "in124250.par");
    EXPECT_EQ(code, "IN");
    EXPECT_TRUE(readText(box.pluvex() / "temp.par").starts_with(" KESTREL HOLLOW IN"));
}

TEST_F(CliStationCatalogTest, WithoutAStateArchiveTheInstallationsArchiveServes) {
    std::string code;
    EXPECT_EQ(catalogue.findParFile(42.4, code), "ia130200.par");
    EXPECT_EQ(code, "IA");
    EXPECT_TRUE(readText(box.pluvex() / "temp.par").starts_with(" ORCHARD GROVE IA"));
    // Falling back to the installation's archive does not create a folder for the state.
    EXPECT_FALSE(std::filesystem::exists(box.pluvex() / "Iowa"));

    // A station no archive holds leaves the earlier "temp.par" as it was.
    std::filesystem::rename(box.pluvex() / "parfiles-2015.zip", box.pluvex() / "elsewhere.zip");
    // With the archive renamed, neither a state archive nor the common one is left to search.
    EXPECT_EQ(catalogue.findParFile(41.6, code), std::nullopt);
    EXPECT_TRUE(readText(box.pluvex() / "temp.par").starts_with(" ORCHARD GROVE IA"));
}

}  // namespace
