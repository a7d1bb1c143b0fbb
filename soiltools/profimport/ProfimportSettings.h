#pragma once
// The import library's settings, kept with the companion programs' profile
// values (organisation "Fernhall", application "profimport").

#include <string>

namespace soiltools {

// The password of the survey exports' database files ("Database/Password").
// It is handed to the database only and never shown or logged.
std::string databasePassword();

}  // namespace soiltools
