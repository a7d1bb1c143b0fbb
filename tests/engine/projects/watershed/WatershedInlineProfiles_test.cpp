// The profiles a watershed's hillslope projects hold inline: each hillslope
// reads its own, though the files they are written to reach the disk only
// once the hillslopes are read; a write that fails there is said.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "WatershedTestSupport.h"
#include "engine/config/session/ScratchFolder.h"
#include "engine/inputs/Slope.h"
#include "platform/core/Reporter.h"
#include "platform/core/SafeFiles.h"
#include "support/SaveFault.h"

namespace {

namespace fs = std::filesystem;

std::string scratchHill() { return (processScratchFolder() / "hill.slp").string(); }
using testing_support::readText;
using testing_support::ScopedSaveFault;
using watershed_test::WatershedSandbox;

constexpr const char* kSteepness[] = {"0.05", "0.10", "0.15"};

// The profile block as a saved watershed holds it: 100 m at one steepness.
std::string profileData(const std::string& steepness) {
    return "\t180.0000  10.0000\n\t2  100.0000\n\t0, " + steepness + " 1, " + steepness + "\n";
}

// A watershed of three hillslopes, each with its own profile inline.
std::string watershedText() {
    std::string project(watershed_test::kInlineProject);
    const std::string named = "Profile {\n   File = \"uniform.slp\"\n}\n";
    const size_t at = project.find(named);
    std::string text = "Climate {\n   File = \"fernhall_ridge_in.cli\"\n}\nHillslopes {\n   Number = 3\n";
    for (int i = 0; i < 3; ++i) {
        std::string own = project;
        own.replace(at, named.size(), "Profile {\n   Data {\n" + profileData(kSteepness[i]) + "   }\n}\n");
        text += "   H" + std::to_string(i + 1) + " {\n      File = \"h" + std::to_string(i + 1) + "\"  {\n" + own +
                "      }\n      Head = (0.000,0.000)\n   }\n";
    }
    return text + "}\n";
}

std::vector<std::string> temporariesIn(const std::string& folder) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".tmp-") != std::string::npos)
            found.push_back(entry.path().filename().string());
    return found;
}

float steepnessOf(const WsHillslope& h) {
    const project* p = h.getProject();
    return p && p->profile() && !p->profile()->points().empty() ? p->profile()->points().front().steepness : -1;
}

}  // namespace

TEST(WatershedInlineProfiles, EachHillslopeReadsItsOwnAndNoneIsLeftInTheSlopesFolder) {
    WatershedSandbox box;
    trov::RecordingReporter rec;
    ProjectNet net(box.writeWatershed("w.prw", watershedText()));
    EXPECT_TRUE(rec.errors().empty());
    EXPECT_TRUE(net.isReadWhole()) << net.unreadReason();
    ASSERT_EQ(net.hillslopeCount(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const WsHillslope& h = *net.hillslopes()[static_cast<size_t>(i)];
        ASSERT_TRUE(h.getProject()->isValid());
        EXPECT_FLOAT_EQ(steepnessOf(h), std::stof(kSteepness[i]));
        EXPECT_EQ(h.getProject()->profile()->getPath(), scratchHill());
    }
    EXPECT_EQ(readText(scratchHill()), "97.5\n1\n" + profileData(kSteepness[2]));
    EXPECT_FALSE(fs::exists(box.data("slopes/hill.slp")));
    EXPECT_TRUE(temporariesIn(box.data("slopes")).empty());
}

// A write that fails once the hillslopes are read is said in a box naming it;
// the profiles stay those of the projects. One that fails at once fails the
// projects as before.
TEST(WatershedInlineProfiles, AFailedWriteOfTheProfilesIsSaid) {
    struct Case {
        const char* fault;
        trov::SafeWriteStep step;
        const char* named;  // in the box's text
        bool read;          // the projects read whole
    };
    for (const Case& c : {Case{"sync", trov::SafeWriteStep::Sync, "hill.slp", true},
                          Case{"rename", trov::SafeWriteStep::Replace, "hill.slp", true},
                          Case{"dirsync", trov::SafeWriteStep::FolderSync, "trov-scratch-", true},
                          Case{"write", trov::SafeWriteStep::None, "", false}}) {
        SCOPED_TRACE(c.fault);
        WatershedSandbox box;
        trov::RecordingReporter rec;  // a chooser for a missing profile is cancelled
        const std::string path = box.writeWatershed("w.prw", watershedText());
        std::unique_ptr<ProjectNet> opened;
        {
            const ScopedSaveFault fault(c.fault, "hill.slp");
            opened = std::make_unique<ProjectNet>(path);
        }
        const ProjectNet& net = *opened;
        ASSERT_EQ(net.hillslopeCount(), 3);
        EXPECT_TRUE(temporariesIn(box.data("slopes")).empty());
        if (!c.read) {
            EXPECT_FALSE(fs::exists(scratchHill()));
            for (const auto& h : net.hillslopes()) EXPECT_FALSE(h->getProject()->isValid());
            continue;
        }
        EXPECT_TRUE(rec.hasError(std::string(trov::safeWriteStepCaption(c.step)), c.named));
        EXPECT_EQ(rec.errors().size(), 1u);
        for (int i = 0; i < 3; ++i) {
            const WsHillslope& h = *net.hillslopes()[static_cast<size_t>(i)];
            ASSERT_TRUE(h.getProject()->isValid());
            EXPECT_FLOAT_EQ(steepnessOf(h), std::stof(kSteepness[i]));
        }
    }
}
