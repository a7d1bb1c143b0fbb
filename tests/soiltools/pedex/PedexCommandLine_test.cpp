/*
 * Checks how pedex's command line becomes the folders it starts with. The first test covers the
 * parsing of flags alone; the second passes parsed lines on to startFolders together with a saved
 * folder, the current folder and the program's path.
 */
#include "soiltools/pedex/PedexCommandLine.h"

#include <gtest/gtest.h>

#include "soiltools/pedex/PedexStartup.h"

namespace {

TEST(PedexCommandLine, FlagsTakeTheNextParameterWhateverItIs) {
    struct Case {
        std::vector<std::string> arguments;
        std::string source, destination;
        int autosub;
    };
    // In the third case -dd takes "-sd" as its value, which loses its dash, and "/a" is left
    // without a flag. A flag at the end has no value and sets nothing.
    const Case cases[] = {
        {{"-sd", "/data/Soils", "-dd", "/data/soils", "-autosub"}, "/data/Soils", "/data/soils", 1},
        {{"-SD", "/a", "-DD", "/b"}, "/a", "/b", 0},
        {{"-dd", "-sd", "/a"}, "", "sd", 0},
        {{"-wndtitle", "Extract Soil Data File", "-sd", "/a", "-dd", "/b"}, "/a", "/b", 0},
        {{"/a", "-sd"}, "", "", 0},
        {{"-sd", "/with space/x"}, "/with space/x", "", 0},
    };
    for (const Case& c : cases) {
        CWinCmdLine line;
        line.parse(c.arguments);
        EXPECT_EQ(line.sourceFolder(), c.source) << c.arguments.front();
        EXPECT_EQ(line.destinationFolder(), c.destination) << c.arguments.front();
        EXPECT_EQ(line.autosub(), c.autosub) << c.arguments.front();
    }
}

TEST(PedexCommandLine, FoldersApplyOnlyWhenBothAreGiven) {
    const std::string program = "/opt/trov/trovdesk/pedex";
    struct Case {
        std::vector<std::string> arguments;
        std::string saved;
        std::string source, destination;
    };
    // With either folder missing, the source is the saved one, or the current folder if none is
    // saved, and the destination is derived from the program's path.
    const Case cases[] = {
        {{"-sd", "/src", "-dd", "/dst"}, "/saved", "/src", "/dst"},
        {{"-sd", "/src"}, "/saved", "/saved", "/opt/trov/Data/Soils"},
        {{"-dd", "/dst"}, "", "/current", "/opt/trov/Data/Soils"},
        {{"-dd", "-sd", "/src"}, "", "/current", "/opt/trov/Data/Soils"},
    };
    for (const Case& c : cases) {
        CWinCmdLine line;
        line.parse(c.arguments);
        const auto f = pedex::startFolders(line, c.saved, "/current", program);
        EXPECT_EQ(f.source, c.source);
        EXPECT_EQ(f.destination, c.destination);
        EXPECT_EQ(f.work, c.destination) << "the work folder is the destination at start";
    }
}

}  // namespace
