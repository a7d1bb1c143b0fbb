/*
 * Checks the project wizard's work apart from its pages: slope names, profiles, input checks and
 * preview first, then file names and the text of the finished project. Values arrive in feet or
 * metres with a flag saying which, and profiles and project files hold metres. The expected
 * project is compared as one whole text, so a change in spacing or order also fails.
 */
#include <gtest/gtest.h>

#include "desktop/hillslope/wizard/ProjectWizardFiles.h"
#include "desktop/hillslope/wizard/ProjectWizardSlope.h"
#include "engine/inputs/Slope.h"

namespace {

using namespace project_wizard;

TEST(ProjectWizardSlope, SlopeFileNameFromShapeAndSteepness) {
    // The whole part has at least two digits, the decimal point becomes an underscore and zeros at
    // the end are dropped: 3.25 gives 03_25. For 12.001 the underscore stays although no decimals
    // are left after it.
    const struct {
        const char* shape;
        float steepness;
        const char* name;
    } cases[] = {{"Uniform", 10.0f, "Uniform10.SLP"},  {"Uniform", 12.5f, "Uniform12_5.SLP"},
                 {"Uniform", 7.0f, "Uniform07.SLP"},   {"Convex", 3.25f, "Convex03_25.SLP"},
                 {"Uniform", 12.001f, "Uniform12_.SLP"}, {"S-Shaped", 150.0f, "S-Shaped150.SLP"}};
    for (const auto& c : cases) EXPECT_EQ(slopeFileName(c.shape, c.steepness), c.name) << c.steepness;
}

TEST(ProjectWizardSlope, ShapesBuildTheirPointsInMetres) {
    slope s;
    buildProfile(s, {"S-Shaped", 100.0f, 20.0f, 10.0f, false});
    ASSERT_EQ(s.getPointCount(), 3);
    // The steepness given is the average. An S-shape starts and ends flat, so its middle must
    // reach twice that: 10 % gives 0.2 at 50 m.
    const float expected[][2] = {{0, 0}, {50, 0.2f}, {100, 0}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(s.points()[i].distance, expected[i][0]);
        EXPECT_NEAR(s.points()[i].steepness, expected[i][1], 1e-6);
    }
    EXPECT_FLOAT_EQ(s.getWidth(), 20.0f);
    EXPECT_FLOAT_EQ(s.getAspect(), 180.0f);

    // The same slope object is used again, so its three points must be replaced, not added to. A
    // concave 5 % starts at 0.10, and 300 ft becomes 300 x 0.3048 = 91.44 m.
    buildProfile(s, {"concave", 300.0f, 100.0f, 5.0f, true});  // any letter case, feet
    ASSERT_EQ(s.getPointCount(), 2);
    EXPECT_NEAR(s.points()[0].steepness, 0.10f, 1e-6);
    EXPECT_NEAR(s.points()[1].distance, 91.44f, 1e-3);
    EXPECT_NEAR(s.getWidth(), 30.48f, 1e-3);
    // A shape the builder does not know leaves the profile empty instead of keeping the points of
    // the last one.
    buildProfile(s, {"Terraced", 300.0f, 100.0f, 5.0f, true});
    EXPECT_EQ(s.getPointCount(), 0);
}

TEST(ProjectWizardSlope, ChecksInOrderAndPreviewOfBadValuesIsFlat) {
    // The values are length, width and steepness. Both ends of the steepness range, 0 and 200, are
    // allowed.
    EXPECT_FALSE(slopeFault({"Uniform", 10, 10, 200}));
    EXPECT_FALSE(slopeFault({"Uniform", 10, 10, 0}));
    const struct {
        SlopeInput in;
        // The first case breaks all three rules and must be reported as a length fault, since only
        // the first fault found is returned.
        SlopeField field;
    } refused[] = {{{"Uniform", 0, 0, 500}, SlopeField::Length},
                   {{"Uniform", 10, -1, 10}, SlopeField::Width},
                   {{"Uniform", 10, 10, 200.5f}, SlopeField::Steepness},
                   {{"Uniform", 10, 10, -1}, SlopeField::Steepness}};
    for (const auto& r : refused) {
        const auto fault = slopeFault(r.in);
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->field, r.field);
    }
    EXPECT_EQ(slopeFault({"Uniform", 10, 10, -1})->text, "Slope steepness must be between 0 and 200.");
    EXPECT_EQ(slopeFault({"Uniform", 10, 0, 1})->text, "Slope length and width must both be greater than 0.");

    slope s;
    // A steepness of 250 is refused, so the preview is 50 points at zero, still labelled in the
    // chosen unit.
    const auto flat = previewSeries(s, {"Uniform", 100, 100, 250, true});
    ASSERT_EQ(flat.x.size(), 50u);
    for (std::size_t i = 0; i < 50; ++i) EXPECT_EQ(flat.x[i] + flat.y[i], 0.0f);
    EXPECT_EQ(flat.xLabel, "Distance  ( f t )");
    EXPECT_EQ(flat.yLabel, "Elevation ( ft )");

    const auto metric = previewSeries(s, {"Uniform", 100, 100, 10, false});
    EXPECT_EQ(metric.xLabel, "Distance  ( m )");
    EXPECT_NEAR(metric.x.back(), 100.0f, 1e-3);
    EXPECT_NEAR(metric.y.front(), 10.0f, 1e-2);  // 10 % over 100 m, ending at 0
    EXPECT_NEAR(metric.y.back(), 0.0f, 1e-6);
}

TEST(ProjectWizardFiles, DerivedNames) {
    // Station numbers are filled up with zeros to six digits; one that already has six is left
    // alone.
    EXPECT_EQ(stationParFileName("in12345.par"), "in012345.par");
    EXPECT_EQ(stationParFileName("in120784.par"), "in120784.par");
    EXPECT_EQ(withProjectExtension("field.txt"), "field.prj");
    EXPECT_EQ(withProjectExtension("sub/field"), "sub/field.prj");
    // The part below the given folder is kept, subfolder included, and the extension is replaced
    // by the given one.
    EXPECT_EQ(nameUnder("/d/slopes", "/d/slopes/steep/Hill.slp", ".SLP"), "steep/Hill.SLP");
    EXPECT_EQ(nameUnder("/d/slopes", "/d/slopes/Hill.slp", ".SLP"), "Hill.SLP");
    // Answers for a program that asks line by line, so their order matters; the argument becomes
    // the third line.
    EXPECT_EQ(generatorAnswers(3), "5\n1\n3\nTmpOut.cli\nn\n");
    EXPECT_EQ(slopeSummary({"Uniform", 100, 50, 10, true}), "Length 100.0ft, Width 50.0ft, Shape Uniform(10.00%)");
}

TEST(ProjectWizardFiles, ProjectFileInMetresWithBaseNamedBlocks) {
    // The length is in feet here, so the file says English units but holds 300 x 0.3048 = 91.440.
    // The blocks are named after the files without folder or extension: crops/corn.rot gives corn,
    // while its File line keeps the folder.
    ProjectChoices c{"FERNHALL RIDGE IN.CLI", "Uniform05.SLP", "crops/corn.rot", "loam.sol", "field.prj", false,
                     300.0f, 4};
    const std::string expected =
        "#\n# TROV project written: NOW \n#\nVersion = 98.6\nName = field\nComments {\n\n}\nUnits = English\n"
        "Landuse = 1\nLength = 91.440\nProfile {\n   File = \"Uniform05.SLP\"\n}\n"
        "Climate {\n   File = \"FERNHALL RIDGE IN.CLI\"\n}\n"
        "Soil {\n   Breaks = 0\n   loam {\n      Distance = 91.440\n      File = \"loam.sol\"\n   }\n}\n"
        "Management {\n   Breaks = 0\n   corn {\n      Distance = 91.440\n      File = \"crops/corn.rot\"\n   }\n}\n"
        "RunOptions {\n   Version = 1\n   SoilLossOutputType = 1\n   SoilLossOutputFile = AutoName\n"
        "   PlotFile = AutoName\n   GraphFile = AutoName\n   SimulationYears = 4\n   SmallEventByPass = 1\n}\n";
    // The time stamp is passed in as text, which keeps the result the same on every run.
    EXPECT_EQ(projectFileText(c, "NOW"), expected);
    c.metric = true;
    // With metric set, the length is written as entered, without conversion.
    c.length = 50.0f;
    const std::string metric = projectFileText(c, "NOW");
    EXPECT_NE(metric.find("Units = Metric\n"), std::string::npos);
    EXPECT_NE(metric.find("Length = 50.000\n"), std::string::npos);
}

}  // namespace
