#pragma once
// Small helpers the management-file generation shares between its sections.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/inputs/Rotation.h"

class DatabaseRecord;
class IniRecord;

// 2017.1 and 2024.5 are written alike; only 98.4 differs.
bool laterManagementVersion();
// Cropland events whose crop record belongs in the plant section.
bool namesPlantRecord(int eventType);
// The support contact that ends the messages on internal faults (empty when unset).
std::string supportContact();
// The name a user knows a cropland operation type by: the configured display
// name, else the rotation file's type name.
std::string croplandOperationName(int type);
// Refuses a management whose data exceed a table of the file: "Error in
// management <name>, <what>." and that the simulation will not run correctly.
void refuseManagement(std::string_view name, std::string_view what);

// A contour block of the later versions: a record dated by one span of
// contouring. A span of the same record with other days gets a block of its own.
struct DatedContourBlock {
    const DatabaseRecord* record = nullptr;
    int firstDay = 0;
    int lastDay = 0;
    int number = 0;
};

// Walks of a rotation's events in list order, through the year index while a
// generation runs. The step returns false to stop the walk.
template <class Step>
void forEachEventOfYear(const rotation& r, int year, Step&& step) {
    const auto& index = r.work().yearEvents;
    if (!index.empty()) {
        if (year < 0 || static_cast<size_t>(year) >= index.size()) return;
        for (rotationEvent* e : index[static_cast<size_t>(year)])
            if (!step(*e)) return;
        return;
    }
    for (const auto& e : r.events())
        if (e->getYear() == year && !step(*e)) return;
}

// The bits of event types, for yearMayHold.
constexpr std::uint32_t typeBits(std::initializer_list<int> types) {
    std::uint32_t bits = 0;
    for (int type : types) bits |= YearEventIndex::typeBit(type);
    return bits;
}

// Whether a year may hold an event of one of the types: false only when the
// year index knows it holds none, so that a step can pass the year by.
inline bool yearMayHold(const rotation& r, int year, std::uint32_t types) {
    const auto& index = r.work().yearEvents;
    if (index.empty()) return true;
    return year >= 0 && (index.typesOf(static_cast<size_t>(year)) & types) != 0;
}

// The events of the years before `year` (all of them, in list order).
template <class Step>
void forEachEventBefore(const rotation& r, int year, Step&& step) {
    const RotationWork& work = r.work();
    if (!work.yearEvents.empty() && work.yearOrdered) {
        for (size_t y = 0; y < work.yearEvents.size() && static_cast<int>(y) < year; ++y)
            for (rotationEvent* e : work.yearEvents[y])
                if (!step(*e)) return;
        return;
    }
    for (const auto& e : r.events())
        if (e->getYear() < year && !step(*e)) return;
}

// The events from the start of the list up to the first of a year after `year`.
template <class Step>
void forEachEventUpTo(const rotation& r, int year, Step&& step) {
    const RotationWork& work = r.work();
    if (!work.yearEvents.empty() && work.yearOrdered) {
        for (size_t y = 0; y < work.yearEvents.size() && static_cast<int>(y) <= year; ++y)
            for (rotationEvent* e : work.yearEvents[y])
                if (!step(*e)) return;
        return;
    }
    for (const auto& e : r.events()) {
        if (e->getYear() > year || !step(*e)) return;
    }
}
