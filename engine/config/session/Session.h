#pragma once
// Session start and stop of the engine, and its three process-wide objects.

#include <string>
#include <string_view>

#include "engine/config/session/Directories.h"

class DatabaseManager;
class Configuration;

extern DatabaseManager* gDatabaseManager;
extern Configuration* gConfiguration;

// Whether the session directory takes new files, probed with a file of our own
// that is removed again, so that a user's file is never touched.
bool sessionDirIsWritable(std::string_view dir);

// A caller that has just probed the session directory says so, and it is not probed twice.
enum class SessionDirProbe { Probe, AlreadyProbed };

// Checks the catalogue and the session directory, fills gDirectories and builds
// the database manager. 1 on success, 0 on failure, -1 when a definition file
// stopped the start (its message has been shown; the program ends with code 1).
int initInterface(std::string_view cataloguePath, std::string_view installDir, std::string_view dataDir,
                  std::string_view sessionDir, SessionDirProbe probe = SessionDirProbe::Probe);
// Builds the configuration (defaults, "trovdesk.cfg", profile, URL table); false
// when there is no manager or the catalogue is not valid.
bool initConfiguration();
// Why initConfiguration failed.
std::string interfaceErrorText();
// Removes the temporaries that saves killed in earlier sessions left in the
// folders where the desktop saves documents and user files (user records,
// projects, watersheds, managements, soils, slopes, climates, the profile's
// folder): only those of processes no longer running. How many went.
int removeStaleSaveTemporaries();
// Deletes the manager (saving changed records), then saves the profile when
// changed; false when the profile could not be written (its box has said why).
bool termInterface();
