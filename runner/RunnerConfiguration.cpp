/*
 * The base reads the working directory's settings first, so the fixed version set afterwards
 * replaces whatever they gave.
 */
#include "runner/RunnerConfiguration.h"

RunnerConfiguration::RunnerConfiguration(const std::string& workingDirectory) : Configuration(workingDirectory) {
    setManagementVersion(kManagementVersion);
}
