/*
 * Ignores its arguments and returns 0 for any added file.
 */
#include "engine/config/DatabaseManager.h"

DatabaseManager::DatabaseManager(const std::string&) {}
int DatabaseManager::addDatabaseFile(std::string_view, std::string_view, int) { return 0; }
