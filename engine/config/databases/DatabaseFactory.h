#pragma once
// Creates the database of a kind by its type code, through the kind's class.

#include <memory>
#include <string_view>

#include "engine/config/databases/Database.h"

// Nothing for a type code outside 0 to 12.
std::unique_ptr<Database> createDatabase(int typeCode, std::string_view name, std::string_view path, int flag,
                                         bool load);
