/*
 * Reports itself valid with an empty version text from construction on, as both fields keep their
 * defaults and have only read access.
 */
#pragma once
// Placeholder until the database manager lands.
#include <string>
#include <string_view>

class DatabaseManager {
public:
    explicit DatabaseManager(const std::string& cataloguePath);
    int addDatabaseFile(std::string_view kind, std::string_view path, int ignored);
    bool isValid() const { return valid_; }
    const std::string& versionText() const { return version_; }

private:
    bool valid_ = true;
    std::string version_;
};
