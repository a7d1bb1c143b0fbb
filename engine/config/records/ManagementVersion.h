#pragma once
// The management-file version the session's configuration names, which decides
// the layout of the record entries the kinds write into management files.

#include <string>

// "98.4", the version without a configuration and the one of the shortest entries.
inline constexpr int kManagementVersion984 = 984;
// "2017.1": the runner's forms always write this version.
inline constexpr int kManagementVersion20171 = 20171;
inline constexpr const char* kRunnerManagementVersion = "2017.1";

// The configured management-file version code (984 without a configuration;
// 20171 in the runner's forms, whatever the configuration holds).
int managementVersionCode();
// The first line of a management file for that version.
std::string managementFileVersionText();
// The version whose layout the contouring entries take: the management
// version's, except in the runner's forms, where it is 98.4 exactly when the
// profile's model text is "98.4" (the default) and 2017.1 otherwise.
int contourVersionCode();
