/*
 * Reads, prints and copies irrigation records whose layout depends on the type in their first
 * line. Type 1 is followed by one line of three numbers, any other type by a count and a list of
 * furrow events. readBody and print must agree on this layout, and dailyEventCount is kept equal
 * to the size of the list.
 */
#include "engine/config/records/DailyIrrDB.h"

#include <algorithm>

#include "engine/config/databases/RecordBodyReader.h"
#include "platform/core/Format.h"

DailyIrrDB::DailyIrrDB(std::string_view name, std::string_view path, int flag, bool load)
    : RecordDatabase(name, path, flag, load, 12) {}

DailyIrrRecord* DailyIrrDB::addRecord(std::string_view key, std::string_view name, int, int type) {
    DailyIrrRecord* record = RecordDatabase::addRecord(key, name);
    record->dailyType = type;
    return record;
}

void DailyIrrRecord::readBody(LineSource& source) {
    RecordBodyReader in(source, "Daily irrigation", *this);
    in.readLine({&dailyType});
    if (dailyType == 1) {
        // The file has the rate before the depth, unlike the order of the fields.
        in.readLine({&dailyRate, &dailyDepth, &dailyNozzleEnergy});
        return;
    }
    int count = dailyEventCount;
    if (!in.readLine({&count})) return;
    dailyEvents = readFurrowEvents(in, count, false);
    // Takes the count from the events returned, not from the number the file stated.
    dailyEventCount = static_cast<int>(dailyEvents.size());
}

void DailyIrrRecord::print(std::ostream& out) const {
    printComments(out);
    out << trov::strprintf("%d   #  type\n", dailyType);
    if (dailyType == 1) {
        out << trov::strprintf("\t%.8f %f %f\n", static_cast<double>(dailyRate), static_cast<double>(dailyDepth),
                               static_cast<double>(dailyNozzleEnergy));
    } else {
        out << trov::strprintf("\t%d\n", static_cast<int>(dailyEvents.size()));
        for (const FurrowEvent& e : dailyEvents)
            out << trov::strprintf("\t\t%.8f %d %d\n", static_cast<double>(e.rate), e.begin, e.end);
    }
    out << "\n\n";
}

// Copies the fields of both layouts, whichever type is set.
void DailyIrrRecord::copyParametersFrom(const DailyIrrRecord& source) {
    dailyType = source.dailyType;
    dailyDepth = source.dailyDepth;
    dailyRate = source.dailyRate;
    dailyNozzleEnergy = source.dailyNozzleEnergy;
    dailyEventCount = source.dailyEventCount;
    dailyEvents = source.dailyEvents;
}

void DailyIrrRecord::setEventCount(int count) {
    // The lower limit comes before the cast to size_t, which would turn -1 into a huge size.
    dailyEventCount = std::max(0, count);
    dailyEvents.assign(static_cast<size_t>(dailyEventCount), FurrowEvent{});
}
