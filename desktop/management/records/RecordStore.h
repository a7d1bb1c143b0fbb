#pragma once
// What storing a record editor's screen came to: refused before anything was
// stored (the refusal has been shown), or stored, with what saving its
// database came to (each file that could not be written has been reported;
// the database stays dirty, so the next save tries again).

#include "engine/config/databases/DatabaseSaveStatus.h"

struct [[nodiscard]] RecordStore {
    bool refused = false;
    DatabaseSaveStatus saved;

    static RecordStore refusal() { return {true, {}}; }
    static RecordStore unchanged() { return {}; }
    // The editor may leave the record: nothing refused and every file written.
    bool mayLeave() const { return !refused && saved.ok(); }
};
