// Files a user can trust: a missing climate or background keeps the network
// whole, a file read only in part (or not a watershed at all) is never
// written over, Save As keeps the old name until the new file is written, and
// a loop or elements off the map are said once the file is read.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DamagedWatershedText.h"
#include "WatershedTestSupport.h"
#include "engine/projects/watershed/NetworkFaults.h"
#include "platform/core/Reporter.h"
#include "support/SaveFault.h"

namespace {

namespace fs = std::filesystem;
using testing_support::readText;
using watershed_test::randomBytes;
using watershed_test::replacedOnce;
using watershed_test::WatershedSandbox;

// The cases below are made by changing this text, and they depend on its contents: the element
// counts, the exact strings replaced and the line number 51 in an expected reason. Changing the
// fixture means changing them too.
const std::string kGolden = std::string(TROV_FIXTURES_DIR) + "/watersheds/golden.prw";

}  // namespace

TEST(WatershedReadWhole, AMissingClimateOrBackgroundKeepsEveryElementAndItsName) {
    const std::string golden = readText(kGolden);
    struct Case {
        const char* what;
        std::string text;
        std::string box;  // caption of the one box; empty: none
    };
    // The climate case changes a file name the fixture already has; the background case puts an
    // Image block in place of the colour line. Only the climate is expected to raise a box.
    const std::vector<Case> cases{
        {"missing climate", replacedOnce(golden, "fernhall_ridge_in.cli", "gone.cli"), "Missing Climate file:"},
        {"missing background", replacedOnce(golden, "Color = 16777215\n", "Image {\n   File = \"gone.jpg\"\n}\n"), ""},
    };
    for (const Case& c : cases) {
        WatershedSandbox box;
        trov::RecordingReporter rec;  // the chooser is cancelled
        const std::string path = box.writeWatershed("w.prw", c.text);
        ProjectNet net(path);
        // A missing climate gives exactly one error box, while a missing background is passed over
        // silently.
        EXPECT_EQ(rec.errors().size(), c.box.empty() ? 0u : 1u) << c.what;
        if (!c.box.empty()) {
            EXPECT_TRUE(rec.hasError(c.box, "gone.cli")) << c.what;
        }
        EXPECT_TRUE(net.isReadWhole()) << c.what << ": " << net.unreadReason();
        EXPECT_EQ(net.channelCount(), 2) << c.what;
        EXPECT_EQ(net.impoundmentCount(), 1) << c.what;
        // Three nodes match the two channels and one impoundment, so the network was read to its
        // end despite the missing file.
        EXPECT_EQ(net.networkNodeCount(), 3) << c.what;
        EXPECT_EQ(net.pivotCount(), 1) << c.what;
        // Saved, the file names the same climate and background again.
        ASSERT_TRUE(net.save()) << c.what;
        // The name that could not be found must be written back as it was. Otherwise one save
        // would lose the reference, even if the file turned up again later.
        const std::string saved = readText(path);
        EXPECT_NE(saved.find(c.box.empty() ? "File = \"gone.jpg\"" : "File = \"gone.cli\""), std::string::npos)
            << c.what << "\n" << saved;
        ProjectNet again(path);
        EXPECT_EQ(again.networkNodeCount(), 3) << c.what;
    }
}

TEST(WatershedReadWhole, AFileNotReadWholeIsNeverWrittenOver) {
    const std::string golden = readText(kGolden);
    struct Case {
        const char* what;
        std::string text;
        bool holdsElements;
        std::string reason;  // the start of unreadReason()
    };
    // The random bytes fix only the start of the reason, as the line it names depends on the
    // bytes. The cut file relies on finding the C1 row: if that text were missing from the
    // fixture, substr would keep everything and the case would test nothing. In the last case a
    // bad line follows as well, but the reason expected is the hillslope's project.
    const std::vector<Case> cases{
        {"text", "These are my notes about the creek.\nNothing more.\n", false,
         "line 1 is not a statement of a watershed project (\"These are my notes"},
        {"random bytes", randomBytes(5000, 55), false, "line "},
        {"a bad line after the channels", replacedOnce(golden, "Impoundments {", "Impondments {"), true,
         "line 51 is not a statement of a watershed project (\"Impondments {\")"},
        {"a file ending inside its network", golden.substr(0, golden.find("   C1 (0, 0, 0,   C2")), true,
         "the file ends inside a block: Missing ending } in network section."},
        {"an older file that names its project, then a bad line",
         "Hillslopes {\n   H1 {\n      File = \"h1.prj\"\n   }\n}\nBogus\n", true,
         "the project of hillslope H1 ("},
    };
    for (const Case& c : cases) {
        WatershedSandbox box;
        trov::RecordingReporter rec;
        const std::string path = box.writeWatershed("w.prw", c.text);
        const std::string other = box.data("projects/elsewhere.prw");
        {
            ProjectNet net(path);
            EXPECT_FALSE(net.isReadWhole()) << c.what;
            // rfind with position 0 matches only at the start, so this checks the beginning of the
            // reason.
            EXPECT_EQ(net.unreadReason().rfind(c.reason, 0), 0u) << c.what << ": " << net.unreadReason();
            // Elements read before the reading stopped are kept, which is why a partly read file
            // can still be worth saving under another name.
            EXPECT_EQ(net.holdsElements(), c.holdsElements) << c.what;
            EXPECT_FALSE(net.save()) << c.what;
            EXPECT_NE(net.saveFailure().find(path + " was not read whole ("), std::string::npos)
                << c.what << ": " << net.saveFailure();
            // Nor under another spelling of its name.
            EXPECT_FALSE(net.saveAs(box.data("projects/./w.prw"))) << c.what;
            EXPECT_EQ(net.path(), path) << c.what;
            // Under another name it is written, and is the new file's whole project.
            ASSERT_TRUE(net.saveAs(other)) << c.what << ": " << net.saveFailure();
            // After the successful Save As the net counts as whole, since the new file holds all
            // that it has. Plain saves work again from here on.
            EXPECT_TRUE(net.isReadWhole()) << c.what;
            EXPECT_TRUE(net.save()) << c.what;
        }
        // Compared once the net is closed, so neither the refused saves nor the closing may have
        // touched the original.
        EXPECT_EQ(readText(path), c.text) << c.what;
    }
    // No file at all is a new project, whole.
    WatershedSandbox box;
    trov::RecordingReporter rec;
    // A path with no file must not count as a failed reading, or a new project could never be
    // saved.
    EXPECT_TRUE(ProjectNet(box.data("projects/new.prw")).isReadWhole());
}

TEST(WatershedReadWhole, AFailedSaveAsKeepsTheOldNameAndSaysWhy) {
    WatershedSandbox box;
    trov::RecordingReporter rec;
    const std::string path = box.writeWatershed("w.prw", readText(kGolden));
    const std::string copy = box.data("projects/copy.prw");
    ProjectNet net(path);
    {
        // The failure comes at the rename, so the new file never appears under its name. The net
        // must take the new path only after that step has succeeded.
        const testing_support::ScopedSaveFault fault("rename", "copy.prw");
        EXPECT_FALSE(net.saveAs(copy));
    }
    EXPECT_EQ(net.path(), path);
    EXPECT_NE(net.saveFailure().find("copy.prw"), std::string::npos) << net.saveFailure();
    EXPECT_FALSE(fs::exists(copy));
    // The next save goes to the file the project came from.
    const std::string before = readText(path);
    // The name is changed so that the saved text has to differ; comparing the file with its
    // earlier text then proves that the save reached the old path.
    net.setName("renamed");
    ASSERT_TRUE(net.save());
    // A successful save clears the message of the failed one, so a caller never shows an outdated
    // reason.
    EXPECT_TRUE(net.saveFailure().empty());
    EXPECT_NE(readText(path), before);
    EXPECT_FALSE(fs::exists(copy));
}

TEST(WatershedReadWhole, LoopsAndElementsOffTheMapAreSaidWhenRead) {
    const std::string channels = "Channels {\n   C1 {\n   }\n   C2 {\n   }\n   C3 {\n   }\n}\n";
    struct Case {
        const char* what;
        std::string network;
        std::string loop;  // empty: none
    };
    // A channel listed in another's row drains into it, so "C1 (0, 0, 0, C2" means that C2 drains
    // into C1. In the second case C3's row comes first, yet the text begins with the channel
    // draining into C1. It also puts C2 in the fifth place, so more than one channel place is
    // followed.
    const std::vector<Case> cases{
        {"two channels taking each other",
         "   C1 (0, 0, 0, C2, 0, 0, 0, 0, 0)\n   C2 (0, 0, 0, C1, 0, 0, 0, 0, 0)\n",
         "C2 drains into C1 and C1 drains into C2."},
        {"three around", "   C3 (0, 0, 0, C1, 0, 0, 0, 0, 0)\n   C2 (0, 0, 0, C3, 0, 0, 0, 0, 0)\n"
                         "   C1 (0, 0, 0, 0, C2, 0, 0, 0, 0)\n",
         "C2 drains into C1, C1 drains into C3 and C3 drains into C2."},
        {"one taking itself", "   C1 (0, 0, 0, C1, 0, 0, 0, 0, 0)\n", "C1 drains into C1."},
        {"a tree", "   C2 (0, 0, 0, C3, 0, 0, 0, 0, 0)\n   C1 (0, 0, 0, C2, 0, 0, 0, 0, 0)\n", ""},
    };
    for (const Case& c : cases) {
        WatershedSandbox box;
        trov::RecordingReporter rec;
        ProjectNet net(box.writeWatershed("loop.prw", channels + "Network {\n" + c.network + "}\n"));
        EXPECT_TRUE(net.isReadWhole()) << c.what;
        const auto loop = network_faults::findLoop(net);
        EXPECT_EQ(loop.empty() ? "" : network_faults::loopText(loop), c.loop) << c.what;
        // A loop is the only thing here that refuses a run: the optional holds a text exactly when
        // one was found.
        const auto refusal = network_faults::runRefusal(net);
        EXPECT_EQ(refusal.has_value(), !c.loop.empty()) << c.what;
        if (c.loop.empty()) {
            EXPECT_TRUE(rec.errors().empty()) << c.what;
            // The tree must raise no error at all, and the loop checks below do not apply to it.
            continue;
        }
        EXPECT_TRUE(rec.hasError("Error in project file", "The network has a loop: " + c.loop)) << c.what;
        EXPECT_EQ(refusal->rfind("The network has a loop: " + c.loop, 0), 0u) << c.what;
        // The written file keeps the loop as the file gave it.
        ASSERT_TRUE(net.save());
        // Reading the saved file again must find the loop, as saving neither breaks it nor drops a
        // row.
        ProjectNet again(net.path());
        EXPECT_FALSE(network_faults::findLoop(again).empty()) << c.what;
    }

    WatershedSandbox box;
    trov::RecordingReporter rec;
    // At scale 2 the map ends at 6000 m. C2 has one end at x 5999 and the other at y 6000 and
    // still counts as inside, so the limit itself belongs to the map.
    ProjectNet far(box.writeWatershed(
        "far.prw", "Scale = 2\nChannels {\n   C1 {\n      Head = (310000000,20)\n      Tail = (310000000,80)\n   }\n"
                   "   C2 {\n      Head = (5999,20)\n      Tail = (10,6000)\n   }\n}\n"
                   "Network {\n   C2 (0, 0, 0, 0, 0, 0, 0, 0, 0)\n   C1 (0, 0, 0, C2, 0, 0, 0, 0, 0)\n}\n"));
    EXPECT_EQ(far.channelCount(), 2);
    // Both ends of C1 lie outside, but it is listed once, with the position of its head.
    EXPECT_EQ(network_faults::elementsOffMap(far), std::vector<std::string>{"C1 (310000000.0, 20.0)"});
    EXPECT_TRUE(rec.hasError("Error in project file",
                             "These elements lie outside the map, which runs from 0 to 6000 m each way at its scale; "
                             "they cannot be seen on it:\n   C1 (310000000.0, 20.0)"))
        << (rec.errors().empty() ? "" : rec.errors()[0].text);
    // Elements off the map are only reported; unlike a loop, they do not stop a run.
    EXPECT_FALSE(network_faults::runRefusal(far));
}
