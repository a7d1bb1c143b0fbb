// What lies under the watershed map, on the sample's projects without the
// window: Use Image shows only a picture that was read, a project with a
// picture is white without it, and a chosen colour hides the picture but
// keeps it for Use Image.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "desktop/watershed/drawing/MapBackground.h"
#include "tests/desktop/watershed/WatershedWindowTestSupport.h"

namespace {

using MapBackgroundTopic = watershed_window_testing::WatershedSessionTest;

TEST_F(MapBackgroundTopic, UseImageNeedsAPictureThatWasRead) {
    const std::string text = std::regex_replace(testing_support::readText(sample()), std::regex("fernhall-creek.jpg"),
                                                "no-such-picture.jpg");
    testing_support::writeText(projects() + "/unpictured.prw", text);
    const ProjectNet unpictured(projects() + "/unpictured.prw");
    MapBackground background;
    background.load(unpictured);
    EXPECT_FALSE(background.hasImage());
    background.toggleImage();
    EXPECT_FALSE(background.hasImage());
    EXPECT_EQ(background.colour(), 0xFFFFFFu) << "a picture that cannot be read leaves white, never black";

    const ProjectNet pictured(sample());
    background.load(pictured);
    EXPECT_TRUE(background.hasImage());
    background.toggleImage();
    EXPECT_FALSE(background.hasImage());
    // The project stores no colour beside its picture: white under it.
    EXPECT_EQ(background.colour(), 0xFFFFFFu);
    background.toggleImage();
    EXPECT_TRUE(background.hasImage());
}

TEST_F(MapBackgroundTopic, AChosenColourHidesThePictureAndKeepsItForUseImage) {
    const ProjectNet pictured(sample());
    MapBackground background;
    background.load(pictured);
    background.setColour(0x28780A);
    EXPECT_FALSE(background.hasImage());
    EXPECT_EQ(background.colour(), 0x28780Au);
    background.toggleImage();
    EXPECT_TRUE(background.hasImage());
}

}  // namespace
