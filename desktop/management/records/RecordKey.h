#pragma once
// The key of a new database record: the first three characters of its name
// (blanks and double quotes as "_"), "_" and four random digits. Keys are not
// checked against the database; names are.

#include <string>
#include <string_view>

std::string makeRecordKey(std::string_view name);
