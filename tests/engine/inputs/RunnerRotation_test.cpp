// The rotation reader in the runner's forms beside the desktop's with a 98.4
// configuration: the runner reads no value of a fractional residue removal,
// always reads the irrigation schedule values and always attaches the
// built-in operations; an unclosed description is also told on the error stream.

#include <gtest/gtest.h>

#include <memory>

#include "engine/config/session/RunnerEngineFixture.h"
#include "engine/inputs/Rotation.h"
#include "platform/core/Reporter.h"

using namespace runner_engine_test;

namespace {

// Reads the same rotation text in the desktop's and the runner's forms and compares event values,
// record references and error output. An EngineVariantScope inside each loop chooses the forms
// before the text is read, while SetUp fixes version 98.4 for both. The texts pass through a file
// in the work directory that each reading overwrites.
class RunnerRotationTest : public RunnerEngineTest {
protected:
    void SetUp() override {
        RunnerEngineTest::SetUp();
        configure("98.4");
        gConfiguration->setManagementVersion("98.4");
    }
    std::unique_ptr<rotation> read(const std::string& text) {
        const std::string path = work + "/test.rot";
        testing_support::writeText(path, text);
        return std::make_unique<rotation>(path);
    }
    // Each given line must end with a newline, because the closing brace is appended directly.
    static std::string withOperations(const std::string& lines) {
        return "Name = Test\nLandUse = 1\nOperations {\n" + lines + "}\n";
    }
};

}  // namespace

TEST_F(RunnerRotationTest, EventValuesDoNotDependOnTheVersion) {
    const std::string text = withOperations(
        "11 1 1 1 Residue-Removal-Frac ResidueDef.RAKE {0.3, 0.6}\n"
        "5 1 1 1 Start-Irrigation IrrDef.SPRINKLE {200, 7}\n"
        "10 20 1 1 Burning {50, 25}\n"
        "10 25 1 1 Shredding {40}\n"
        "6 1 1 1 Herbicide-App {}\n");
    struct Expected {
        EngineVariant forms;
        float removal[2];
        int irrigation[2];
        const char* burning;
        const char* shredding;
        const char* herbicide;
    };
    // The runner's keys are built from the shares: {50, 25} becomes 50_25_BURN and {40} becomes
    // 40_SHRED, while the empty herbicide braces give 000_HERB. An empty string here stands for an
    // event without a record key. The removal and irrigation values are the same in both forms.
    const Expected cases[] = {
        {EngineVariant::Desktop, {0.3f, 0.6f}, {200, 7}, "", "", ""},
        {EngineVariant::Runner, {0.3f, 0.6f}, {200, 7}, "50_25_BURN", "40_SHRED", "000_HERB"},
    };
    for (const Expected& c : cases) {
        EngineVariantScope forms(c.forms, work);
        const std::unique_ptr<rotation> r = read(text);
        ASSERT_EQ(r->countEvents(), 5);
        // Refers to the events held by the rotation, so r must live as long as e is used.
        const auto& e = r->events();
        EXPECT_FLOAT_EQ(e[0]->getFloat(0), c.removal[0]);
        EXPECT_FLOAT_EQ(e[0]->getFloat(1), c.removal[1]);
        EXPECT_EQ(e[0]->getRecordKey(), "RAKE");
        EXPECT_EQ(e[1]->getInt(0), c.irrigation[0]);
        EXPECT_EQ(e[1]->getInt(1), c.irrigation[1]);
        EXPECT_FLOAT_EQ(e[2]->getFloat(1), 25.0f);
        EXPECT_EQ(e[2]->getRecordKey().value_or(""), c.burning);
        EXPECT_EQ(e[3]->getRecordKey().value_or(""), c.shredding);
        EXPECT_EQ(e[4]->getRecordKey().value_or(""), c.herbicide);
        // Runs for the runner's row only: a key alone is not enough, the built-in operation must
        // also be found in OpCropDef.
        if (*c.burning) {
            EXPECT_EQ(e[2]->getReferenceDatabaseName(), "OpCropDef");
            EXPECT_NE(e[2]->findRecord(), nullptr);
        }
    }
}

TEST_F(RunnerRotationTest, UnclosedDescriptionIsAlsoToldOnTheErrorStream) {
    const std::string text = "Name = Test\nDescription {\nno end\n";
    for (EngineVariant forms : {EngineVariant::Desktop, EngineVariant::Runner}) {
        EngineVariantScope scope(forms, work);
        // A new reporter for each pass keeps the runner's console text apart from the desktop's,
        // which must be empty.
        trov::RecordingReporter rec;
        read(text);
        EXPECT_TRUE(rec.hasError("Error in project file", "Missing ending } in description section."));
        EXPECT_EQ(rec.consoleText(trov::ConsoleStream::Error),
                  forms == EngineVariant::Runner ? "Missing ending } in description section.\n" : "");
    }
}
