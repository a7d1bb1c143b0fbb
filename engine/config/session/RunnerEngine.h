#pragma once
// What runhost calls to give the engine the runner's forms (EngineVariant.h).
//
// At start-up, after the working directory took a test file:
//   initRunnerEngine(work)  the runner's forms for <work> and its database
//                           manager in gDatabaseManager; then the configuration,
//                           whose "add database" lines reach that manager;
//   copyExtraFiles(work)    once <work>/runs exists.
// From then on the engine's own operations take the runner's forms: the
// rotation reader hands record blocks to the manager, ManagementFile writes the
// runner's management file (see its temporaryFileMissing), the record kinds
// write the runner's entries and soils read and write the runner's layouts.

#include <string>

// Replaces gDatabaseManager by the runner's manager; false when it is not valid.
bool initRunnerEngine(const std::string& workingDirectory);

// Copies the files that "<work>/extrafiles.txt" lists, one name a line (leading
// blanks and tabs skipped, at most 255 characters), into <work>/runs: a plain
// name from <work>, a name with a folder part from where it says (relative to
// <work> or absolute) under its own file name. A source that is not there
// leaves the runs folder as it was. False when a file could not be copied
// (reported; that file of the runs folder is then as it was).
[[nodiscard]] bool copyExtraFiles(const std::string& workingDirectory);
