/*
 * Holds the two fixed sets of capabilities, one for the desktop and one for the runner, and picks
 * between them. The desktop set is the header's defaults; the runner set names its departures from
 * them. Callers go through forms(), which asks for the process's variant and hands back the
 * matching set, so a reader or writer tests one capability and not the variant.
 */
#include "engine/config/session/EngineForms.h"

namespace {

// Empty braces take every default member value from the header, so changing a default there
// changes the desktop's behaviour.
constexpr EngineForms kDesktopForms{};

// Every difference of the runner's forms, in the order of EngineForms.h.
constexpr EngineForms kRunnerForms{
    .console = {.traces = true},
    .configuration = {.manyChannels = true,
                      .readsUnnamedProfile = false,
                      .readsDesktopOnlyKeys = false,
                      .allCroplandTypes = false,
                      .readsUrlTable = false,
                      .savesProfile = false},
    .databases = {.readsRecordBlocks = true,
                  .listsKeys = true,
                  .placeholderReadsDefinitions = false,
                  .savesChanges = false},
    .records = {.keepsShortIniLastLine = true,
                .operationEntryBlankLine = true,
                .residueRemovalByFraction = true,
                .contourWithoutOption2012 = true,
                .shareKeysInPercent = true},
    .management = {.fixedVersion = true,
                   .contourVersionFromModel = true,
                   .namesBuild = true,
                   .blankLineAfterContourCount = true,
                   .scenarioHeadersNameKind = true,
                   .perennialDatesWithYear = true,
                   .cuttingsWithFractions = true,
                   .datedResidueTreatments = false,
                   .offersCalibrationCrops = true,
                   .notesMissingTemporaryFile = true,
                   .shortMonthLabels = true},
    .soils = {.readsLayout7779 = true, .ofeFiveValuesFrom7777 = true, .channelsKeepOwnErodibility = true},
    .watersheds = {.inWorkingDirectory = true,
                   .hillslopesInRunnerForm = true,
                   .namesFilesAsHeld = true,
                   .chanTimeStepZero = true,
                   .channelsKeepOwnBlocks = true,
                   .runOptionsEndAtRatio = true,
                   .namesFailedHillslopeByLabel = true,
                   .tracesFullTableWalks = true},
};

}  // namespace

// The reference is to a constant that lives as long as the process, so callers may hold it without
// copying.
const EngineForms& formsOf(EngineVariant variant) {
    return variant == EngineVariant::Runner ? kRunnerForms : kDesktopForms;
}

// The variant is read anew at each call; a reference kept across setEngineVariant still shows the
// earlier variant's set.
const EngineForms& forms() { return formsOf(engineVariant()); }
