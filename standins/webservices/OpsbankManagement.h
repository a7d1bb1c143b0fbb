#pragma once
// One rotation of a conversion request as the service reads it: the first
// management of a JSON rotation object, its dated events with the OPSBANK names
// of their operation, crop and residue.

#include <rapidjson/document.h>

#include <optional>
#include <string>
#include <vector>

namespace webstub {

struct OpsbankEvent {
    int year = 0, month = 0, day = 0;
    std::string operation;  // may be empty: the event then only plants, kills or adds residue
    bool beginGrowth = false, killCrop = false, addResidue = false;
    std::string crop;  // planted when growth begins
    double yield = 0;
    std::string yieldUnit;
    std::string residue;       // added when the event adds residue
    double residueAmount = 0;  // lb/ac
};

struct OpsbankManagement {
    std::string name;
    std::vector<OpsbankEvent> events;  // in date order (events of one day keep their order)
};

// A "rotationFiles" entry ({"rotation":{...}} or the rotation object itself).
// Nothing, with the reason in error, when it holds no management or an event
// without a "YYYY-MM-DD" date.
std::optional<OpsbankManagement> readOpsbankManagement(const rapidjson::Value& rotationFile, std::string& error);

}  // namespace webstub
