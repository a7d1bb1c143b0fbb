/*
 * Ignores the install directory and reports one fixed model executable name.
 */
#include "engine/config/Configuration.h"

Configuration::Configuration(const std::string&) {}
std::string Configuration::getModelExeName() const { return "trov_2024"; }
