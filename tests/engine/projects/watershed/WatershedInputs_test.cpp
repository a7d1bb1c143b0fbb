// The model inputs of a watershed run, against texts written by hand: the
// structure input numbering the tree, the channel, impoundment, slope and soil
// inputs listing its elements in that numbering, and the management input.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "WatershedTestSupport.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/databases/DatabaseTestSupport.h"
#include "engine/config/records/ImpoundDB.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"
#include "support/ManagementNotes.h"

namespace {

namespace fs = std::filesystem;
using namespace watershed_test;
using testing_support::readText;
using testing_support::writeText;

// The views need not end in a NUL, so each goes in as a length and a pointer through %.*s, and the
// length is cast because that precision must be an int. The profile is fixed: channels made here
// differ only in name, definition, soil and direction.
std::string channel(std::string_view name, std::string_view definition, std::string_view soil, float direction) {
    return trov::strprintf(
        "   %.*s {\n      Direction = %.3f\n      Definition = \"%.*s\"\n      Soil = \"%.*s\"\n"
        "      Profile = \"channel.slp\"\n   }\n",
        static_cast<int>(name.size()), name.data(), static_cast<double>(direction),
        static_cast<int>(definition.size()), definition.data(), static_cast<int>(soil.size()), soil.data());
}

constexpr std::string_view kClimate = "Climate {\n   File = \"fernhall_ridge_in.cli\"\n}\n";

// Three hillslopes; C2 takes H3, the outlet C1 takes H1, H2 and C2.
std::string treeWatershed(std::string_view runOptions = "") {
    // The options are spliced in after SimulationYears, inside the RunOptions block, so a caller
    // passes whole lines, each ending in a newline. C2 stands before C1 in the network because the
    // last line is the outlet, while the channel list has C1 first; that difference lets the tests
    // tell list order from element order.
    return std::string(kClimate) + "Channels {\n" +
           channel("C1", "ERODED", "harrowfield_silt_loam.sol", 90) +
           channel("C2", "GRASSWW", "fenwick_loam_over_till.sol", 0) + "}\n" +
           hillslopesBlock({"H1", "H2", "H3"}) +
           "Network {\n   C2 (H3, 0, 0,   0, 0, 0,   0, 0, 0)\n   C1 (H1, H2, 0,   C2, 0, 0,   0, 0, 0)\n}\n" +
           "RunOptions {\n   SimulationYears = 5\n" + std::string(runOptions) + "}\n";
}

// An empty second line of the description is kept as an empty line in the channel input.
constexpr std::string_view kGrassedWaterway =
    "Triangular waterway in sod, no outlet control.\n\nSample record.\n1\n0\n1\n0\n"
    "0.04000 0.10000\n5.00000 0.00150 5.00000 0.30000 1.00000\n0.00000 0.00000 0.00000\n";
// The 0.00400 and 3.50000 here come back as C1's rill erodibility and critical shear in the soil
// input when ChanErodFlag is 1.
constexpr std::string_view kErodedChannel =
    "Ephemeral gully in a cropped field;\nflow passes critical depth at the outlet.\nSample record.\n2\n1\n2\n0\n"
    "0.02000 0.05000\n1.00000 0.00400 3.50000 0.25000 2.00000\n0.00000 0.00000 0.00000\n";

// Members are built in the order declared: box first, since the databases are made from it, and
// rec before any test body opens a watershed, so boxes raised while reading are recorded too.
class WatershedInputs : public ::testing::Test {
protected:
    WatershedSandbox box;
    DefinitionDatabases databases{box};
    trov::RecordingReporter rec;
};

}  // namespace

// Hillslopes take the first element numbers, 1 to 3, and the tree's elements follow from upstream
// to the outlet: C2 is 4, C1 is 5. The structure input is written first because the other inputs
// list their elements in the numbering it gives.
TEST_F(WatershedInputs, TheTreeNumbersItsElementsAndTheInputsListThemInThatOrder) {
    ProjectNet net(box.writeWatershed("tree.prw", treeWatershed()));
    // The streamed message is evaluated only when the assertion fails, that is when a box was
    // recorded, so front() is not called on an empty list.
    ASSERT_TRUE(rec.empty()) << rec.entries().front().text;
    ASSERT_TRUE(net.writeStructureFile());
    // A line holds the kind (2 for a channel), three hillslope, three channel and three
    // impoundment numbers, then the element and channel numbers after the #. The first two slots
    // of a group change places: C1's H1, H2, 0 is written 2 1 0, and its C2, 0, 0 becomes 0 4 0,
    // with C2 under its element number.
    EXPECT_EQ(readText(net.structureFileName(true)),
              "99.1\n"
              "2    0 3 0   0 0 0   0 0 0  # 4 2 \n"
              "2    2 1 0   0 4 0   0 0 0  # 5 1 \n");
    // The argument is the number in the channel's name, not its place in the run: C2 has channel
    // number 2, element number 4 and sequence number 1.
    EXPECT_EQ(net.channelElementNumber(2), 4);
    EXPECT_EQ(net.channelElementNumber(1), 5);

    ASSERT_TRUE(net.writeChannelFile());
    // After the channel count and the calculation method the definitions follow in sequence order,
    // so C2's waterway comes before C1's gully.
    EXPECT_EQ(readText(net.channelFileName(true)),
              "99.1\n2\n1\n0.000000\n" + std::string(kGrassedWaterway) + std::string(kErodedChannel));
    EXPECT_EQ(net.findChannel("C2")->sequenceNumber(), 1);
    EXPECT_EQ(net.findChannel("C1")->sequenceNumber(), 2);
    EXPECT_EQ(net.channelBySequence(1), net.findChannel("C2"));

    // C2 runs east (aspect 270), C1 north (aspect 180).
    ASSERT_TRUE(net.writeSlopeFile());
    // Both channels name channel.slp, so the points are the same and only the aspect line tells
    // them apart. For the directions used here the aspect is 270 less the direction: 0 gives 270
    // and 90 gives 180.
    const std::string body = "2   100.0000\n0.000000  0.020000  1.000000  0.020000  \n";
    EXPECT_EQ(readText(net.runSlopeFileName(true)),
              "99.1\n2\n270.0000  2.0000\n" + body + "180.0000  2.0000\n" + body);

    ASSERT_TRUE(net.copyClimateFile());
    // The watershed gives only a file name; the climate is found in the pluvex folder and copied
    // unchanged.
    EXPECT_EQ(readText(net.runClimateFileName(true)), readText(box.data("climates/pluvex/fernhall_ridge_in.cli")));
    EXPECT_TRUE(rec.empty());
}

// Method 3 writes the routing input and removes the channel outputs of an earlier run; method 2
// leaves those outputs as they were.
TEST_F(WatershedInputs, TheRoutingInputComesWithTheThirdCalculationMethod) {
    struct Case {
        int method;
        bool routing;
    };
    for (const Case c : {Case{3, true}, Case{2, false}}) {
        ProjectNet net(box.writeWatershed(
            "route.prw", treeWatershed(trov::strprintf("   CalcMethod = %d\n   ChanOutputType = 1\n", c.method))));
        const std::string stale = "old";
        writeText(ProjectNet::channelOutputFileName(true), stale);
        writeText(ProjectNet::channelWaterBalanceFileName(true), stale);
        // The name does not depend on the net, so a routing input from the method 3 pass could
        // otherwise still be there in the method 2 pass and upset the existence check.
        fs::remove(ProjectNet::channelRoutingInputFileName(true));
        ASSERT_TRUE(net.writeStructureFile() && net.writeChannelFile());
        // Nine characters cover the version, the channel count and the method, each with its
        // newline: 5 + 2 + 2.
        EXPECT_EQ(readText(net.channelFileName(true)).substr(0, 9), trov::strprintf("99.1\n2\n%d\n", c.method));
        EXPECT_EQ(fs::exists(ProjectNet::channelRoutingInputFileName(true)), c.routing) << c.method;
        EXPECT_EQ(fs::exists(ProjectNet::channelOutputFileName(true)), !c.routing);
        EXPECT_EQ(fs::exists(ProjectNet::channelWaterBalanceFileName(true)), !c.routing);
        // The channels in list order with their element numbers; the step in seconds.
        if (c.routing) {
            // Unlike the channel input, this one puts C1, element 5, before C2, element 4.
            EXPECT_EQ(readText(ProjectNet::channelRoutingInputFileName(true)), "1 600\n0\n2\n5 4 \n");
        }
    }
}

TEST_F(WatershedInputs, TheSoilInputTakesItsVersionFromTheFirstChannelSoil) {
    // Dropping five characters removes a four-character version and its newline, so old.sol
    // differs from the sample only in its first line.
    writeText(box.data("soils/old.sol"),
              "94.3\n" + readText(box.data("soils/harrowfield_silt_loam.sol")).substr(5));
    // copy_file throws when the target exists, so this relies on the sandbox not holding this soil
    // already.
    fs::copy_file(project_test::kSampleData + "/soils/greyrock_shallow_loam_7778.sol",
                  box.data("soils/greyrock_shallow_loam_7778.sol"));
    Configuration configuration(box.path(""));
    // The destructor clears the global even when an ASSERT leaves the test early. Being declared
    // after configuration, this object is destroyed first, so gConfiguration never points at a
    // destroyed Configuration.
    struct Installed {
        ~Installed() { gConfiguration = nullptr; }
    } installed;
    struct Case {
        const char* soil;
        bool configured;
        const char* versionLine;
    };
    // The soil named here is C1's, the first in the channel list, and it decides the version
    // although C2's soil is written first. 7778 and 2006.2 pass through; the 94.3 of old.sol does
    // not, but becomes 97.5 with a configuration and 95.7 without.
    for (const Case c : {Case{"old.sol", true, "97.5"}, Case{"old.sol", false, "95.7"},
                         Case{"greyrock_shallow_loam_7778.sol", true, "7778"},
                         Case{"fenwick_loam_over_till.sol", true, "2006.2"}}) {
        gConfiguration = c.configured ? &configuration : nullptr;
        std::string text = treeWatershed();
        // 25 is the length of harrowfield_silt_loam.sol. Only C1 names that soil, so C2 keeps
        // Fenwick in each pass.
        text.replace(text.find("harrowfield_silt_loam.sol"), 25, c.soil);
        ProjectNet net(box.writeWatershed("soils.prw", text));
        ASSERT_TRUE(net.writeStructureFile());
        ASSERT_TRUE(net.writeSoilFile());
        const std::string soil = readText(net.runSoilFileName(true));
        EXPECT_EQ(soil.substr(0, soil.find('\n')), c.versionLine) << c.soil;
        EXPECT_EQ(soil.substr(soil.find('\n') + 1, 24), "comments: soil file\n2 1\n") << c.soil;
        // C2's soil first, in element order.
        EXPECT_NE(soil.find("2 1\n'Fenwick loam over till'"), std::string::npos) << c.soil;
    }
    // Fenwick has a restricting layer: one warning however many channels have it.
    EXPECT_EQ(rec.errors().size(), 4u);
    // The reporter spans all four passes, hence four warnings; in the last pass both channels have
    // the Fenwick soil and still only one is added.
    EXPECT_TRUE(rec.hasError("Channels with restricting soil layer", "only use restricting layers for hillslopes"));
}

TEST_F(WatershedInputs, TheErodibilityFlagBringsInTheChannelDefinitionsValues) {
    struct Case {
        int flag;
        const char* values;  // C1's rill erodibility and critical shear
    };
    // With the flag at 1 the ERODED definition's values replace the soil's own 0.006800 and
    // 3.100000; the rest of the soil line is the same either way.
    for (const Case c : {Case{1, "0.004000 3.500000"}, Case{0, "0.006800 3.100000"}}) {
        const std::string flag = trov::strprintf("   ChanErodFlag = %d\n", c.flag);
        ProjectNet net(box.writeWatershed("erod.prw", treeWatershed(flag)));
        ASSERT_TRUE(net.writeStructureFile() && net.writeSoilFile());
        const std::string soil = readText(net.runSoilFileName(true));
        EXPECT_NE(soil.find("'Harrowfield silt loam' 'silt loam' 3 0.210000 0.750000 4100000.000000 " +
                            std::string(c.values) + " 6.200000\n"),
                  std::string::npos)
            << soil;
    }
}

TEST_F(WatershedInputs, AChannelSoilThatCannotBeReadStopsTheSoilInput) {
    std::string text = treeWatershed();
    text.replace(text.find("harrowfield_silt_loam.sol"), 25, "gone.sol");
    ProjectNet net(box.writeWatershed("gone.prw", text));
    // The old file is planted so that the last check proves a removal: a failed write must not
    // leave an earlier run's soils for the model to read.
    writeText(net.runSoilFileName(true), "old");
    ASSERT_TRUE(net.writeStructureFile());
    EXPECT_FALSE(net.writeSoilFile());
    EXPECT_TRUE(rec.hasError("Could not setup input files", "gone.sol"));
    EXPECT_FALSE(fs::exists(net.runSoilFileName(true)));
}

TEST_F(WatershedInputs, AWatershedWithoutChannels) {
    ProjectNet net(box.writeWatershed("pond.prw", std::string(kClimate) + impoundmentsBlock({"I1"}) +
                                                      hillslopesBlock({"H1"}) +
                                                      "Network {\n   I1 (H1, 0, 0,   0, 0, 0,   0, 0, 0)\n}\n"));
    ASSERT_TRUE(net.writeStructureFile());
    // The leading 3 marks an impoundment. H1 is element 1, so I1 is 2, and H1 in the first slot
    // again lands in the second column.
    EXPECT_EQ(readText(net.structureFileName(true)), "99.1\n3    0 1 0   0 0 0   0 0 0  # 2 1 \n");
    ASSERT_TRUE(net.writeImpoundmentFile());
    std::ostringstream block;
    // The expected block comes from the record itself, so this checks the version and count
    // written ahead of it, not the record's own layout.
    net.findImpoundment("I1")->definitionRecord()->writeImpoundmentInput(block);
    EXPECT_EQ(readText(net.impoundmentInputFileName(true)), "99.1\n1\n" + block.str());
    EXPECT_EQ(net.findImpoundment("I1")->displayNumber(), 1);
    // These inputs describe channels only, yet without any they are still written, with a count of
    // 0.
    ASSERT_TRUE(net.writeSlopeFile() && net.writeSoilFile() && net.writeChannelManagement());
    EXPECT_EQ(readText(net.runSlopeFileName(true)), "99.1\n0\n");
    EXPECT_EQ(readText(net.runSoilFileName(true)), "97.5\ncomments: soil file\n0 1\n");
    EXPECT_EQ(readText(net.runManagementFileName(true)), "98.4\n#\n#\n#\n#\n\n0 # number of OFE's\n");
    EXPECT_TRUE(rec.empty());
}

// The run lists the impoundments in its own order; what the user sees of them stays the file's names.
TEST_F(WatershedInputs, TheImpoundmentsKeepTheirNamesWhateverOrderTheRunGivesThem) {
    ProjectNet net(box.writeWatershed(
        "ponds.prw", std::string(kClimate) + channelsBlock({"C1"}) + impoundmentsBlock({"I1", "I2"}) +
                         hillslopesBlock({"H1", "H2"}) +
                         "Network {\n   I1 (H1, 0, 0,   0, 0, 0,   0, 0, 0)\n   I2 (H2, 0, 0,   0, 0, 0,   0, 0, 0)\n"
                         "   C1 (0, 0, 0,   0, 0, 0,   I1, I2, 0)\n}\n"));
    // The lambda reads the net anew at each call, so the labels can be compared before and after
    // the run's numbers are given.
    const auto labels = [&net] {
        std::vector<std::string> out;
        for (const auto& m : net.impoundments()) out.push_back(m->displayLabel());
        return out;
    };
    const std::vector<std::string> before = labels();
    ASSERT_EQ(before, (std::vector<std::string>{"I1", "I2"}));
    ASSERT_TRUE(net.writeStructureFile() && net.writeImpoundmentFile());
    WsImpoundment& i1 = *net.findImpoundment("I1");
    WsImpoundment& i2 = *net.findImpoundment("I2");
    ASSERT_EQ(i2.displayNumber(), 1) << "the tree is walked upstream first, the second inlet first";
    ASSERT_EQ(i1.displayNumber(), 2);
    EXPECT_EQ(labels(), before);
    // The run's summary finds each impoundment by the run's number.
    EXPECT_EQ(net.impoundmentBySequence(1), &i2);
    EXPECT_TRUE(rec.empty());
}

TEST_F(WatershedInputs, TheHighestChannelNumberIsWritten) {
    ProjectNet net(box.writeWatershed(
        "c75.prw", std::string(kClimate) + "Channels {\n" + channel("C75", "GRASSWW", "harrowfield_silt_loam.sol", 0) +
                       "}\n" + hillslopesBlock({"H1"}) +
                       "Network {\n   C75 (H1, 0, 0,   0, 0, 0,   0, 0, 0)\n}\n"));
    // C75 carries the highest number allowed, so lookups by channel number must include the upper
    // bound. Its element number counts only what the watershed has: H1 is 1, C75 is 2.
    ASSERT_EQ(net.maxChannels(), 75);
    ASSERT_TRUE(net.writeStructureFile() && net.writeChannelFile() && net.writeSlopeFile() && net.writeSoilFile());
    EXPECT_EQ(net.channelElementNumber(75), 2);
    EXPECT_EQ(readText(net.channelFileName(true)), "99.1\n1\n1\n0.000000\n" + std::string(kGrassedWaterway));
    EXPECT_NE(readText(net.runSlopeFileName(true)).find("270.0000  2.0000\n"), std::string::npos);
    EXPECT_NE(readText(net.runSoilFileName(true)).find("'Harrowfield silt loam'"), std::string::npos);
}

// The management input needs the record databases of a session.
class WatershedManagementInput : public database_test::SampleSessionTest {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so no test goes on without a
    // session and its configuration.
    void SetUp() override {
        SampleSessionTest::SetUp();
        ASSERT_EQ(start(), 1);
        ASSERT_TRUE(initConfiguration());
    }
};

TEST_F(WatershedManagementInput, TheChannelsManagementsBecomeOneManagementInput) {
    trov::RecordingReporter rec;
    ProjectNet net(install + "/data/projects/fernhall-creek.prw");
    // Wherever the current folder is, the inputs go to the runs folder.
    fs::current_path(install + "/data");
    ASSERT_TRUE(net.writeModelInputs());
    EXPECT_TRUE(testing_support::boxesBesidesNotes(rec).empty()) << rec.entries().front().text;
    // Each input is looked for at the path the net reports and also in the current folder, where a
    // bare file name would have put it.
    for (const std::string& input :
         {net.structureFileName(true), net.channelFileName(true), net.impoundmentInputFileName(true),
          net.runManagementFileName(true), net.runSlopeFileName(true), net.runClimateFileName(true),
          net.runSoilFileName(true)}) {
        EXPECT_TRUE(fs::exists(input)) << input;
        EXPECT_FALSE(fs::exists(install + "/data/" + fs::path(input).filename().string())) << input;
    }
    const std::string man = readText(net.runManagementFileName(true));
    EXPECT_EQ(man.substr(0, man.find('\n')), gConfiguration->getManagementVersion());
    EXPECT_NE(man.find("2 # number of OFE's"), std::string::npos);
    // Nothing of the channel project is left behind.
    EXPECT_FALSE(fs::exists(install + "/data/projects/w" + std::to_string(net.runNumber()) + "_999.prj"));
    // Names beginning with pw are let through; any other .man file beginning with p counts as a
    // leftover.
    for (const std::string& name : database_test::filesIn(install + "/runs"))
        EXPECT_FALSE(name.starts_with("p") && !name.starts_with("pw") && name.ends_with(".man")) << name;
}

TEST_F(WatershedManagementInput, AManagementInputThatCannotBeMadeStopsTheInputsAndLeavesNoOldOne) {
    trov::RecordingReporter rec;
    ProjectNet net(install + "/data/projects/fernhall-creek.prw");
    // This call must succeed: it puts the inputs in place, so that their absence after the second
    // call shows they were removed.
    ASSERT_TRUE(net.writeModelInputs());
    // The upper channel's definition names a management that is gone.
    fs::remove(install + "/data/managements/brome-pasture.rot");
    // The net is the same one as before, so the failure also shows that the management is read
    // from disk again at each call.
    EXPECT_FALSE(net.writeModelInputs());
    EXPECT_TRUE(rec.hasError("Could not setup input files", net.runManagementFileName(true)));
    EXPECT_FALSE(fs::exists(net.runManagementFileName(true)));
    // Nothing after it, and nothing of the run before.
    EXPECT_FALSE(fs::exists(net.runSlopeFileName(true)));
    EXPECT_FALSE(fs::exists(net.runSoilFileName(true)));
}
