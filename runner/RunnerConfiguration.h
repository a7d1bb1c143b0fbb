#pragma once
// The runner's preferences: the desktop's configuration read from the working
// directory's "trovdesk" folder, with the runner's fixed management version:
// the runner always writes "2017.1" management files, whatever a profile says.

#include <string>

#include "engine/config/Configuration.h"

class RunnerConfiguration : public Configuration {
public:
    static constexpr const char* kManagementVersion = "2017.1";

    explicit RunnerConfiguration(const std::string& workingDirectory);
};
