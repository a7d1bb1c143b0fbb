/*
 * Builds a new record's key from its name and a random number.
 */
#include "desktop/management/records/RecordKey.h"

#include <cstdlib>
#include <ctime>

#include "platform/core/Format.h"

std::string makeRecordKey(std::string_view name) {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    std::string head(name.substr(0, 3));
    for (char& c : head)
        if (c == ' ' || c == '"') c = '_';
    // With 42 drawn, "Oat hay" gives "Oat_0042", at most eight characters.
    std::string key = trov::strprintf("%s_%04d", head.c_str(), std::rand() % 10000);
    return key.substr(0, 8);
}
