/*
 * Checks the rules for the values typed into the climate dialog, then the command line and the
 * answer text made from the same kind of fields for the generator. Nothing is run and no file is
 * written: each case fills a ClimateFields and compares the returned text.
 */
#include <gtest/gtest.h>

#include "desktop/climate/generator/ClimateInputCheck.h"
#include "desktop/climate/generator/PluvexAnswers.h"

namespace {

ClimateFields storm(const std::string& date, const std::string& amount, float duration, float intensity,
                    bool metric = false) {
    ClimateFields f;
    f.type = ClimateType::SingleStorm;
    f.first = date;
    f.second = amount;
    f.duration = duration;
    f.peakIntensity = intensity;
    f.metric = metric;
    return f;
}

// Folds the three outcomes into one text: empty for accepted values, "(silent)" for a refusal that
// carries no message, and otherwise the message.
std::string refusal(const ClimateFields& f) {
    const auto r = checkClimateInput(f);
    return r ? (r->text.empty() ? "(silent)" : r->text) : "";
}

TEST(ClimateInputCheck, StormValues) {
    struct Case {
        ClimateFields fields;
        std::string starts;
    };
    // The amount limit is 999 mm, which is 999 / 25.4 = 39.33 in, so 39 passes and 40 does not.
    // The peak may not be below the mean: 2 in over 1 hour is 2 in/hr, so 1.9 is refused and 2 is
    // just enough.
    const Case cases[] = {
        {storm("6/1/2001", "2", 1, 2), ""},
        {storm("6-1-2001", "2", 1, 2), "Please enter a correct format for the date"},
        {storm("6/1", "2", 1, 2), "Please enter a correct format for the date"},
        {storm("13/1/2001", "2", 1, 2), "Please enter a valid day, month, or year"},
        {storm("6/1/2001", "39", 24, 2), ""},
        {storm("6/1/2001", "40", 24, 2), "Please enter a number between 0 and 39.33 for Storm Amount"},
        {storm("6/1/2001", "999", 24, 50, true), ""},
        {storm("6/1/2001", "1000", 24, 50, true), "Please enter a number between 0 and 999 for Storm Amount"},
        {storm("6/1/2001", "2", 1, 1.9f), "Max Intensity must be greater than or equal to"},
        {storm("6/1/2001", "2", 120, 2), "(silent)"},
        {storm("6/1/2001", "1", 1, 2000), "Please enter a number between 0 and 999 for Max Intensity"},
    };
    for (const Case& c : cases) {
        const std::string got = refusal(c.fields);
        // Every text starts with the empty text, so an accepted case has to be compared in full or
        // a refusal would pass unseen.
        if (c.starts.empty())
            EXPECT_EQ(got, "") << c.fields.first << " " << c.fields.second;
        else
            EXPECT_TRUE(got.starts_with(c.starts)) << c.fields.first << " " << c.fields.second << ": " << got;
    }
}

TEST(ClimateInputCheck, YearsOfAContinuousClimate) {
    ClimateFields f;
    for (const auto& [years, message] : std::initializer_list<std::pair<const char*, const char*>>{
             {"10", ""},
             {"0", "Please enter a number greater then 0 for Years of Simulation"},
             {"", "Please enter a number greater then 0 for Years of Simulation"},
             {"1a", "Please enter an integer for Years of Simulation"}}) {
        f.first = years;
        EXPECT_EQ(refusal(f), message) << years;
    }
}

TEST(PluvexAnswers, CommandLineQuotesEveryArgumentAndOrdersTheOptions) {
    ClimateFields f;
    f.versionIndex = 1;
    f.interpolation = 2;
    f.seedChecked = true;
    f.seed = 42;
    EXPECT_EQ(pluvex_answers::commandLine(f, "/opt/my gen", false),
              "'/opt/my gen/pluvex' '-itemp.par' '-I2' '-r42' < 'clifile.tmp' > 'Clierr.txt'");
    // The interpolation and the seed are still set from above, yet the older generator's command
    // must carry neither.
    f.versionIndex = 0;
    EXPECT_EQ(pluvex_answers::commandLine(f, "/g", true), "'/g/pluvex430' < 'clifile.tmp'");
}

TEST(PluvexAnswers, AnswersOfBothVersions) {
    ClimateFields f;
    f.first = "25";
    f.second = "1";
    EXPECT_EQ(pluvex_answers::version43(f), "\ntemp.par\nn\n5\n1\n25\ntmpout.cli\nn\n");
    // Metric values are turned into inches: 50.8 mm becomes 2, 76.2 mm/hr becomes 3.000000, and
    // the time to peak of 25 percent becomes 0.250000.
    ClimateFields s = storm("6/1/2001", "50.8", 2, 76.2f, true);
    s.timeToPeak = 25;
    EXPECT_EQ(pluvex_answers::version5(s, "cmd"),
              "4\n6 1 2001\n2\n2.000000\n0.250000\n3.000000\ntmpout.cli\ncmd\n");
    // Duration, time to peak and intensity are still filled in but must stay out; this storm is
    // given by date and amount alone.
    s.type = ClimateType::Tr55Storm;
    s.metric = false;
    s.second = "3.5";
    EXPECT_EQ(pluvex_answers::version5(s, "cmd"), "7\n6 1 2001\n3.5\ntmpout.cli\ncmd\n");
}

}  // namespace
