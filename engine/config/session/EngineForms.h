#pragma once
// What the runner's forms change in the engine, each difference a named
// capability. forms() gives the capabilities of the process's variant
// (EngineVariant.h); the choice is made once, in EngineForms.cpp, and the
// engine asks the capability where it differs, never which program runs.
// Every member holds the desktop's value by default.

#include "engine/config/session/EngineVariant.h"

struct ConsoleForms {
    bool traces = false;  // engineTrace lines reach the console (runhost's only channel)
};

// Fixed when a Configuration is built.
struct ConfigurationForms {
    bool manyChannels = false;         // the channel limit starts at Configuration::kRunnerMaxChannels
    bool readsUnnamedProfile = true;   // "default.pro" is read when no "profile" line names a profile
    bool readsDesktopOnlyKeys = true;  // a profile's desktop-only keys are taken (Configuration::isDesktopOnlyKey)
    bool allCroplandTypes = true;      // every cropland operation type, not only the first 20
    bool readsUrlTable = true;         // "urls.txt" fills the URL table
    bool savesProfile = true;          // a changed profile is written back
};

struct DatabaseForms {
    bool readsRecordBlocks = false;            // the record blocks of rotation files become records
    bool listsKeys = false;                    // printNames lists the count and every key
    bool placeholderReadsDefinitions = true;   // the placeholder path looks for "not_a_database.par"
    bool savesChanges = true;                  // changed records are written back when a database goes
};

struct RecordFileForms {
    bool keepsShortIniLastLine = false;       // an initial condition read with a short last line is written short
    bool operationEntryBlankLine = false;     // an operation entry ends with one more empty line
    bool residueRemovalByFraction = false;    // residue removals named by fraction, the standing amount first
    bool contourWithoutOption2012 = false;    // contour entries after 98.4 end with their dates
    bool shareKeysInPercent = false;          // burning and shredding keys name the percentages, not 100 times them
};

struct ManagementForms {
    bool fixedVersion = false;               // always "2017.1", whatever the configuration names
    bool contourVersionFromModel = false;    // contour entries take 98.4 exactly when the model text is "98.4"
    bool namesBuild = false;                 // the comment lines under the version name the build
    bool blankLineAfterContourCount = false; // the contour count line is followed by an empty line
    bool scenarioHeadersNameKind = false;    // each yearly scenario's header names its management kind
    bool perennialDatesWithYear = false;     // perennial plant and stop-growth dates carry their year
    bool cuttingsWithFractions = false;      // every perennial cutting is written with its fraction
    bool datedResidueTreatments = true;      // annual and fallow scenarios take dated residue treatments
    bool offersCalibrationCrops = false;     // each crop numbered is offered to the yield calibration
    bool notesMissingTemporaryFile = false;  // a missing "p%d_1.man" is printed and remembered
    bool shortMonthLabels = false;           // the crop-number listing labels months "Jan:"
};

struct SoilFileForms {
    bool readsLayout7779 = false;             // "7779" is a layout code with the layers of 7777
    bool ofeFiveValuesFrom7777 = false;       // OFE lines leave out the conductivity from 7777 up (else 7778 only)
    bool channelsKeepOwnErodibility = false;  // channel OFE lines take the soil's rill erodibility and shear
};

struct WatershedForms {
    bool inWorkingDirectory = false;         // files lie in the working directory: none claimed, cleared or removed
    bool hillslopesInRunnerForm = false;     // hillslope projects are read in the runner's project form
    bool namesFilesAsHeld = false;           // file lines name files as held, not relative to the data folders
    bool chanTimeStepZero = false;           // ChanTimeStep starts at 0
    bool channelsKeepOwnBlocks = false;      // a channel keeps its block's management and reads its profile as named
    bool runOptionsEndAtRatio = false;       // written run options end with the length-to-width ratio
    bool namesFailedHillslopeByLabel = false;  // a failed hillslope run is named by its file label alone
    bool tracesFullTableWalks = false;  // the channel and impoundment inputs' walk tells a search through a full table
};

struct EngineForms {
    ConsoleForms console;
    ConfigurationForms configuration;
    DatabaseForms databases;
    RecordFileForms records;
    ManagementForms management;
    SoilFileForms soils;
    WatershedForms watersheds;
};

// The capabilities of a variant.
const EngineForms& formsOf(EngineVariant variant);
// The capabilities of the process's variant.
const EngineForms& forms();
