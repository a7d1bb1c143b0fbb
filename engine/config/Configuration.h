#pragma once
// Placeholder until the configuration lands.
#include <string>

class Configuration {
public:
    explicit Configuration(const std::string& installDir);
    std::string getModelExeName() const;
};
