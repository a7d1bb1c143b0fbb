/*
 * Collects furrow events line by line into a list returned by value.
 */
#include "engine/config/records/IrrFurrowEvent.h"

#include "engine/config/databases/RecordBodyReader.h"

std::vector<FurrowEvent> readFurrowEvents(RecordBodyReader& in, int count, bool withFourth) {
    std::vector<FurrowEvent> events;
    for (int i = 0; i < count; ++i) {
        FurrowEvent e;
        const BodyField fields[] = {&e.rate, &e.begin, &e.end, &e.fourth};
        // Without the fourth field the span covers three entries, and e.fourth stays 0.
        if (!in.readLine(std::span<const BodyField>(fields, withFourth ? 4 : 3))) break;
        events.push_back(e);
    }
    return events;
}
