#pragma once
// The management-file version the session's configuration names, which decides
// the layout of the record entries the kinds write into management files.

// "98.4", the version without a configuration and the one of the shortest entries.
inline constexpr int kManagementVersion984 = 984;

// The configured management-file version code (984 without a configuration).
int managementVersionCode();
