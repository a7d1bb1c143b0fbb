// The channel width as typed: "%f" of its first 31 characters, above 0, in metres or feet.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "desktop/map/editors/ChannelEdit.h"
#include "desktop/common/Units.h"

namespace {

using channel_edit::ChannelEdit;

// Both tests call the editor's parsing and naming rules directly, without a window. A width comes
// back in metres, or as an empty optional when it is refused.
TEST(ChanEditorWidth, ParsesLikeTheWidthField) {
    struct Case {
        std::string text;
        bool metric;
        std::optional<float> metres;
    };
    // In feet, 12.5 gives about 3.81 m. In the last case the 4 is the 32nd character, so the part
    // that is read holds just blanks and no number.
    const Case cases[] = {
        {"2", true, 2.0f},
        {" 3.5 m", true, 3.5f},  // the leading number counts
        {"12.5", false, units::toMetres(12.5f)},
        {"0", true, std::nullopt},
        {"-1", true, std::nullopt},
        {"wide", true, std::nullopt},
        {"", false, std::nullopt},
        // Only the first 31 characters are read.
        {std::string(31, ' ') + "4", true, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto got = ChannelEdit::parseWidth(c.text, c.metric);
        ASSERT_EQ(got.has_value(), c.metres.has_value()) << '"' << c.text << '"';
        if (got) {
            EXPECT_FLOAT_EQ(*got, *c.metres) << c.text;
        }
    }
}

// Letter case is ignored, but the whole relative name has to match: a subfolder or a longer name
// makes it an ordinary slope.
TEST(ChanEditorWidth, OnlyTheScratchProfileFileIsTheCurrentEntry) {
    EXPECT_TRUE(channel_edit::isCurrentProfileEntry("temporary"));
    EXPECT_TRUE(channel_edit::isCurrentProfileEntry("TEMPORARY"));
    EXPECT_FALSE(channel_edit::isCurrentProfileEntry("sub/temporary"));
    EXPECT_FALSE(channel_edit::isCurrentProfileEntry("temporary_ridge"));
    EXPECT_FALSE(channel_edit::isCurrentProfileEntry("convex"));
}

}  // namespace
