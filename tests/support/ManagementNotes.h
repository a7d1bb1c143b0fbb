#pragma once
// A rotation may hold operations that the management file cannot carry, and
// a management file made from it tells so in a box before the run. Tests of
// runs that look at other boxes leave those notes aside (the shipped samples
// raise none).

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Reporter.h"

namespace testing_support {

inline bool isNotSimulatedNote(const trov::RecordingReporter::Entry& e) {
    return e.kind == trov::RecordingReporter::Kind::Error && e.caption == "Warning in management" &&
           e.text.find(" are not simulated:\n") != std::string::npos;
}

inline std::vector<trov::RecordingReporter::Entry> besidesNotes(std::vector<trov::RecordingReporter::Entry> entries) {
    std::erase_if(entries, isNotSimulatedNote);
    return entries;
}

// Every box and question, and every error box, in order, without the notes.
inline std::vector<trov::RecordingReporter::Entry> boxesBesidesNotes(const trov::RecordingReporter& r) {
    return besidesNotes(r.entries());
}
inline std::vector<trov::RecordingReporter::Entry> errorsBesidesNotes(const trov::RecordingReporter& r) {
    return besidesNotes(r.errors());
}

}  // namespace testing_support
