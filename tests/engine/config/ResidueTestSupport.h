#pragma once
// Small helpers of the residue, grazing and initial-condition record tests:
// a record's printed texts and a record found by name.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

#include "engine/config/Database.h"

namespace record_test {

// The record body as its record file carries it.
inline std::string bodyOf(const DatabaseRecord& r) {
    std::ostringstream out;
    r.print(out);
    return out.str();
}

// The lines a record writes into the management file.
template <class Rec, class... Args>
std::string managementOf(const Rec& r, Args... args) {
    std::ostringstream out;
    r.writeManagement(out, args...);
    return out.str();
}

// The record of that name (a failure and an empty stand-in when there is none).
template <class Rec>
Rec& recordOf(Database& db, std::string_view name) {
    auto* r = dynamic_cast<Rec*>(db.findRecord(name));
    EXPECT_NE(r, nullptr) << name;
    static Rec none("", "");
    return r ? *r : none;
}

}  // namespace record_test
