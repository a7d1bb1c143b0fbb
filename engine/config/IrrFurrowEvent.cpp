/*
 * Reads up to count furrow events, one line each, in input order.
 */
#include "engine/config/IrrFurrowEvent.h"

#include "engine/config/ImpoundNumberLines.h"

using namespace number_lines;

std::vector<FurrowEvent> readFurrowEvents(NumberLineReader& in, int count, bool withFourth) {
    std::vector<FurrowEvent> events;
    for (int i = 0; i < count; ++i) {
        FurrowEvent e;
        const ScanTarget fields[] = {&e.rate, &e.begin, &e.end, &e.fourth};
        // A damaged line still adds its event; only the end of the input stops the loop early.
        if (!in.numbers(std::span<const ScanTarget>(fields, withFourth ? 4 : 3))) break;
        events.push_back(e);
    }
    return events;
}
