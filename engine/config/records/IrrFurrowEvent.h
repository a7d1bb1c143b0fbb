#pragma once
// One furrow irrigation event, as the irrigation and daily irrigation records
// keep it, and the reading of a list of them from a record body.

#include <vector>

class RecordBodyReader;

struct FurrowEvent {
    float rate = 0;  // inflow, m3/s
    int begin = 0;   // seconds after midnight
    int end = 0;     // seconds after midnight
    int fourth = 0;  // read, always written as 0
    bool operator==(const FurrowEvent&) const = default;
};

// Reads up to count event lines ("%f %d %d", with the fourth integer when asked);
// a line that does not parse gives an event of what it holds. The list ends
// early at the end of the input, so a damaged count never outgrows the file.
std::vector<FurrowEvent> readFurrowEvents(RecordBodyReader& in, int count, bool withFourth);
