/*
 * Writes winter settings texts to a temporary file and checks the sentence that winterLine gives
 * for each, including short, empty, overlong and absent input.
 */
#include "desktop/shell/StartScreenFrost.h"

#include <gtest/gtest.h>

#include "support/TestSupport.h"

using testing_support::writeText;

TEST(StartScreenWinterLine, FollowsTheFirstLineOfTheWinterSettings) {
    testing_support::TempDir dir;
    const std::string most = "   Most detailed winter simulations (1cm and 2cm freeze layers, water redistribution).";
    const std::string some =
        "   Bypassing some detailed winter processing: (2.0cm and 4.0cm freeze layers, water redistribution).";
    struct Case {
        std::string text;
        std::string line;
    };
    // In the last two cases 250 spaces and "1 5 5" make exactly 255 characters, so all three
    // numbers are read. One more space pushes the final 5 out, and two numbers give no line.
    const Case cases[] = {
        {"0 2 2\n1 1 1 1\n",
         "  Bypassing most detailed winter processing: (5.0cm and 10.0cm freeze layers, no water redistribution)."},
        {"1 10 10\n", most},
        {"1 5 5\n", some},
        {"1 5 5\r\n", some},
        {"1 5\n", ""},
        // The numbers on the next line do not count.
        {"1 5\n5\n", ""},
        {"", ""},
        // Only the first 255 characters of the line are read.
        {std::string(250, ' ') + "1 5 5\n", some},
        {std::string(251, ' ') + "1 5 5\n", ""},
    };
    for (const Case& c : cases) {
        writeText(dir / "frost.txt", c.text);
        EXPECT_EQ(start_screen::winterLine((dir / "frost.txt").string()), c.line) << c.text;
    }
    // An absent file gives the most detailed line, unlike an empty one, which gives no text.
    EXPECT_EQ(start_screen::winterLine((dir / "none.txt").string()), most);
}
