// The capabilities of the two variants, and the variant that forms() follows.

#include <gtest/gtest.h>

#include <functional>

#include "engine/config/session/EngineForms.h"

namespace {

// One row of the table below: how to read a capability and what each variant must answer. The name
// is used only in failure messages, so a wrong one would mislead the reader without failing a
// test.
struct Capability {
    const char* name;
    // The capabilities sit in different nested groups, such as console and soils, so no single
    // member pointer type could reach them all. A function from the whole EngineForms to a bool
    // lets one loop read every row.
    std::function<bool(const EngineForms&)> of;
    // Rows are filled by position, and the two expected values have the same type. Swapping them
    // still compiles and is noticed only when the test runs.
    bool desktop;
    bool runner;
};

// In each row the two variants give opposite answers, so a capability that was read from the wrong
// variant fails whichever way round it is. Expected values are written out, not derived from
// formsOf, because otherwise the test would compare the forms with themselves. The table does not
// find capabilities by itself: a new one is checked only once it has a row here.
const Capability kCapabilities[] = {
    {"console.traces", [](const EngineForms& f) { return f.console.traces; }, false, true},
    {"configuration.manyChannels", [](const EngineForms& f) { return f.configuration.manyChannels; }, false, true},
    {"configuration.readsUnnamedProfile", [](const EngineForms& f) { return f.configuration.readsUnnamedProfile; },
     true, false},
    {"configuration.readsDesktopOnlyKeys", [](const EngineForms& f) { return f.configuration.readsDesktopOnlyKeys; },
     true, false},
    {"configuration.allCroplandTypes", [](const EngineForms& f) { return f.configuration.allCroplandTypes; }, true,
     false},
    {"configuration.readsUrlTable", [](const EngineForms& f) { return f.configuration.readsUrlTable; }, true, false},
    {"configuration.savesProfile", [](const EngineForms& f) { return f.configuration.savesProfile; }, true, false},
    {"databases.readsRecordBlocks", [](const EngineForms& f) { return f.databases.readsRecordBlocks; }, false, true},
    {"databases.listsKeys", [](const EngineForms& f) { return f.databases.listsKeys; }, false, true},
    {"databases.placeholderReadsDefinitions",
     [](const EngineForms& f) { return f.databases.placeholderReadsDefinitions; }, true, false},
    {"databases.savesChanges", [](const EngineForms& f) { return f.databases.savesChanges; }, true, false},
    {"records.keepsShortIniLastLine", [](const EngineForms& f) { return f.records.keepsShortIniLastLine; }, false,
     true},
    {"records.operationEntryBlankLine", [](const EngineForms& f) { return f.records.operationEntryBlankLine; }, false,
     true},
    {"records.residueRemovalByFraction", [](const EngineForms& f) { return f.records.residueRemovalByFraction; },
     false, true},
    {"records.contourWithoutOption2012", [](const EngineForms& f) { return f.records.contourWithoutOption2012; },
     false, true},
    {"management.fixedVersion", [](const EngineForms& f) { return f.management.fixedVersion; }, false, true},
    {"management.contourVersionFromModel", [](const EngineForms& f) { return f.management.contourVersionFromModel; },
     false, true},
    {"management.namesBuild", [](const EngineForms& f) { return f.management.namesBuild; }, false, true},
    {"management.blankLineAfterContourCount",
     [](const EngineForms& f) { return f.management.blankLineAfterContourCount; }, false, true},
    {"management.scenarioHeadersNameKind", [](const EngineForms& f) { return f.management.scenarioHeadersNameKind; },
     false, true},
    {"management.perennialDatesWithYear", [](const EngineForms& f) { return f.management.perennialDatesWithYear; },
     false, true},
    {"management.cuttingsWithFractions", [](const EngineForms& f) { return f.management.cuttingsWithFractions; },
     false, true},
    {"management.datedResidueTreatments", [](const EngineForms& f) { return f.management.datedResidueTreatments; },
     true, false},
    {"management.offersCalibrationCrops", [](const EngineForms& f) { return f.management.offersCalibrationCrops; },
     false, true},
    {"management.notesMissingTemporaryFile",
     [](const EngineForms& f) { return f.management.notesMissingTemporaryFile; }, false, true},
    {"management.shortMonthLabels", [](const EngineForms& f) { return f.management.shortMonthLabels; }, false, true},
    {"soils.readsLayout7779", [](const EngineForms& f) { return f.soils.readsLayout7779; }, false, true},
    {"soils.ofeFiveValuesFrom7777", [](const EngineForms& f) { return f.soils.ofeFiveValuesFrom7777; }, false, true},
    {"soils.channelsKeepOwnErodibility", [](const EngineForms& f) { return f.soils.channelsKeepOwnErodibility; },
     false, true},
    {"watersheds.inWorkingDirectory", [](const EngineForms& f) { return f.watersheds.inWorkingDirectory; }, false,
     true},
    {"watersheds.hillslopesInRunnerForm", [](const EngineForms& f) { return f.watersheds.hillslopesInRunnerForm; },
     false, true},
    {"watersheds.namesFilesAsHeld", [](const EngineForms& f) { return f.watersheds.namesFilesAsHeld; }, false, true},
    {"watersheds.chanTimeStepZero", [](const EngineForms& f) { return f.watersheds.chanTimeStepZero; }, false, true},
    {"watersheds.channelsKeepOwnBlocks", [](const EngineForms& f) { return f.watersheds.channelsKeepOwnBlocks; },
     false, true},
    {"watersheds.runOptionsEndAtRatio", [](const EngineForms& f) { return f.watersheds.runOptionsEndAtRatio; },
     false, true},
    {"watersheds.namesFailedHillslopeByLabel",
     [](const EngineForms& f) { return f.watersheds.namesFailedHillslopeByLabel; }, false, true},
    {"watersheds.tracesFullTableWalks", [](const EngineForms& f) { return f.watersheds.tracesFullTableWalks; },
     false, true},
};

// Both sets are asked for by variant through formsOf, so the result does not depend on which
// variant the process is in.
TEST(EngineForms, EachCapabilityInEachVariant) {
    for (const Capability& c : kCapabilities) {
        // These checks do not stop the test, so one run lists every capability that differs, each
        // with its name.
        EXPECT_EQ(c.of(formsOf(EngineVariant::Desktop)), c.desktop) << c.name;
        EXPECT_EQ(c.of(formsOf(EngineVariant::Runner)), c.runner) << c.name;
    }
}

TEST(EngineForms, FollowTheVariantOfTheProcess) {
    // The lambda calls forms() again each time. A reference kept from the first call would go on
    // naming the desktop's set and would miss the change of variant.
    const auto traces = [] { return forms().console.traces; };
    // With no scope open the process counts as the desktop, whose traces are off. This check
    // relies on earlier tests having closed their scopes.
    EXPECT_FALSE(traces());
    {
        EngineVariantScope runner(EngineVariant::Runner, "/work");
        EXPECT_TRUE(traces());
        // Comparing addresses is stricter than comparing values: forms() must return the very set
        // that formsOf holds for the variant, not an equal copy.
        EXPECT_EQ(&forms(), &formsOf(EngineVariant::Runner));
        {
            // Scopes nest. The inner one needs no working directory for the desktop, and when it
            // ends the variant must go back to the runner that was active before it, not to the
            // default; the check after the block would otherwise read false.
            EngineVariantScope desktop(EngineVariant::Desktop);
            EXPECT_FALSE(traces());
        }
        EXPECT_TRUE(traces());
    }
    // After the outer scope the process is back where it started, so tests that run later in the
    // same process see the desktop again.
    EXPECT_EQ(&forms(), &formsOf(EngineVariant::Desktop));
}

}  // namespace
