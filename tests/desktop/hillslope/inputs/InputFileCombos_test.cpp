// The input selections' file combos filled from the sample folders, with the
// project's slope and climate selected, inside the folders and outside them.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "desktop/common/CMultiSubCombo.h"
#include "desktop/hillslope/inputs/InputFileCombos.h"
#include "tests/desktop/hillslope/ProfileTestSupport.h"

namespace {

using namespace hillslope_inputs;
namespace fs = std::filesystem;

class InputFileCombos : public profile_testing::ProfileSampleTest {};

TEST_F(InputFileCombos, SelectTheProjectsFiles) {
    auto p = open("concave-three-soils.prj");
    CMultiSubCombo slopes;
    CMultiSubCombo climates;
    fillSlopeCombo(slopes, *p);
    EXPECT_EQ(slopes.folder(), install + "/data/slopes/");
    EXPECT_EQ(slopes.pattern(), "*.slp");
    ASSERT_GE(slopes.currentIndex(), 0);
    EXPECT_EQ(slopes.entry(slopes.currentIndex())->name, "concave");
    // The generator's folder holds its help, stations and scratch climate beside the climates.
    const std::string pluvex = install + "/data/climates/pluvex";
    testing_support::writeText(pluvex + "/tmpout.cli", "");
    testing_support::writeText(pluvex + "/stapick_help/index.html", "");
    fillClimateCombo(climates, *p);
    EXPECT_EQ(climates.pattern(), "*.cli");
    ASSERT_GE(climates.currentIndex(), 0);
    EXPECT_EQ(climates.entry(climates.currentIndex())->name, "pluvex/fernhall_ridge_in");
    for (int i = 0; i < climates.count(); ++i) {
        const auto entry = climates.entry(i);
        ASSERT_TRUE(entry);
        if (entry->isFolder) {
            EXPECT_EQ(entry->name, "pluvex");
        }
        EXPECT_NE(entry->name, "pluvex/tmpout");
    }

    // Filling again starts from an empty list.
    const int listed = slopes.count();
    fillSlopeCombo(slopes, *p);
    EXPECT_EQ(slopes.count(), listed);

    // Files outside the folders: the slope by its bare name, the climate as the first entry.
    const std::string elsewhere = install + "/elsewhere";
    fs::create_directories(elsewhere);
    fs::copy_file(install + "/data/slopes/uniform.slp", elsewhere + "/uniform.slp");
    fs::copy_file(install + "/data/climates/pluvex/fernhall_ridge_in.cli", elsewhere + "/fernhall_ridge_in.cli");
    ASSERT_TRUE(p->loadProfile(elsewhere + "/uniform.slp"));
    p->setClimateFile(elsewhere + "/fernhall_ridge_in.cli");
    fillSlopeCombo(slopes, *p);
    EXPECT_EQ(slopes.entry(slopes.currentIndex())->name, "uniform");
    climates.setCurrentIndex(climates.count() - 1);
    fillClimateCombo(climates, *p);
    EXPECT_EQ(climates.currentIndex(), 0);
}

}  // namespace
