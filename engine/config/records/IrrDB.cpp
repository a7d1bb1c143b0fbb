/*
 * Reads, prints and prepares irrigation schedules whose row format depends on two codes, the
 * schedule and the system type. rowLayout turns the codes into one of four layouts, and readRow,
 * skipRow and printRow all follow it, so the codes must be set before any row is handled. The rows
 * live in parallel fixed-size arrays indexed by row, and only the furrow events of fixed-date rows
 * have a variable length.
 */
#include "engine/config/records/IrrDB.h"

#include <algorithm>

#include "engine/config/databases/RecordBodyReader.h"
#include "platform/core/Format.h"

IrrDB::IrrDB(std::string_view name, std::string_view path, int flag, bool load)
    : RecordDatabase(name, path, flag, load, 4) {}

IrrRecord* IrrDB::addRecord(std::string_view key, std::string_view name, int schedule, int systemType) {
    IrrRecord* record = RecordDatabase::addRecord(key, name);
    record->irrSchedule = schedule;
    record->irrSystemType = systemType;
    return record;
}

// Only the value 1 is tested: any other schedule counts as fixed date and any other system as
// furrow, so a new record with both codes 0 is DateFurrow.
IrrRecord::RowLayout IrrRecord::rowLayout() const {
    if (irrSchedule == 1) return irrSystemType == 1 ? RowLayout::DepletionSprinkler : RowLayout::DepletionFurrow;
    return irrSystemType == 1 ? RowLayout::DateSprinkler : RowLayout::DateFurrow;
}

// The field order of each layout must match printRow, since the numbers are told apart by position
// alone.
void IrrRecord::readRow(RecordBodyReader& in, size_t j) {
    switch (rowLayout()) {
        case RowLayout::DepletionSprinkler:
            in.readLine({&sprinklerRate[j], &depthRatio[j], &maxRatio[j], &nozzleEnergy[j], &rowDay[j], &rowEndDay[j]});
            break;
        case RowLayout::DepletionFurrow:
            in.readLine({&furrowRate[j], &furrowDuration[j], &furrowExtra[j], &furrowDepthRatio[j], &furrowMaxRatio[j],
                        &rowDay[j], &rowEndDay[j]});
            break;
        case RowLayout::DateSprinkler:
            in.readLine({&rowDay[j], &sprinklerRate[j], &fixedDepth[j], &nozzleEnergy[j]});
            break;
        case RowLayout::DateFurrow:
            if (!in.readLine({&rowDay[j], &dateEventCount[j]})) break;
            dateEvents[j] = readFurrowEvents(in, dateEventCount[j], true);
            // The count becomes the number of events really read: a row declaring 5 events with 3
            // lines left in the input ends with 3.
            dateEventCount[j] = static_cast<int>(dateEvents[j].size());
            break;
    }
}

// A row beyond the room of the schedule: its lines are read and dropped, so the
// records after it still line up.
void IrrRecord::skipRow(RecordBodyReader& in) const {
    // Every layout has one line per row except DateFurrow, whose row line is followed by its event
    // lines. The event count starts at 0, so a line that yields none drops nothing further.
    const std::optional<std::string> line = in.line();
    if (!line || rowLayout() != RowLayout::DateFurrow) return;
    int day = 0;
    int events = 0;
    const BodyField fields[] = {&day, &events};
    RecordBodyReader::scan(*line, fields);
    while (events-- > 0 && in.line()) continue;
}

void IrrRecord::readBody(LineSource& source) {
    RecordBodyReader in(source, "Irrigation", *this);
    // This line comes first because rowCapacity and rowLayout depend on the schedule and system it
    // sets.
    in.readLine({&irrSchedule, &irrSystemType, &irrRowCount});
    // A negative count becomes 0. With schedule 1 and 25 declared rows, 20 are kept, the fault is
    // reported, and the last loop passes over the other 5.
    const int declared = std::max(0, irrRowCount);
    irrRowCount = std::min(declared, rowCapacity());
    if (declared > irrRowCount) in.fault(trov::strprintf("%d rows, only %d can be kept", declared, irrRowCount));
    in.readLine({&irrCtype, &irrStart, &irrEnd});
    in.readLine({&minDepth, &maxDepth});
    for (int j = 0; j < irrRowCount; ++j) readRow(in, static_cast<size_t>(j));
    for (int j = irrRowCount; j < declared; ++j) skipRow(in);
}

void IrrRecord::printRow(std::ostream& out, size_t j) const {
    const auto d = [](float v) { return static_cast<double>(v); };
    switch (rowLayout()) {
        case RowLayout::DepletionSprinkler:
            // The rate gets eight decimals because plain %f keeps six: 0.0000012 m/s would be
            // written as 0.000001.
            out << trov::strprintf("\t%.8f %f %f %f  %d %d\n", d(sprinklerRate[j]), d(depthRatio[j]), d(maxRatio[j]),
                                   d(nozzleEnergy[j]), rowDay[j], rowEndDay[j]);
            break;
        case RowLayout::DepletionFurrow:
            out << trov::strprintf("\t%.8f %d %d %f %f %d %d\n", d(furrowRate[j]), furrowDuration[j], furrowExtra[j],
                                   d(furrowDepthRatio[j]), d(furrowMaxRatio[j]), rowDay[j], rowEndDay[j]);
            break;
        case RowLayout::DateSprinkler:
            out << trov::strprintf("\t%d %.10f %f %f\n", rowDay[j], d(sprinklerRate[j]), d(fixedDepth[j]),
                                   d(nozzleEnergy[j]));
            break;
        case RowLayout::DateFurrow:
            // The count is taken from the list itself, so it always agrees with the number of
            // event lines that follow.
            out << trov::strprintf("\t%d %d\n", rowDay[j], static_cast<int>(dateEvents[j].size()));
            for (const FurrowEvent& e : dateEvents[j])
                out << trov::strprintf("\t\t%.12f %d %d %d\n", d(e.rate), e.begin, e.end, 0);
            break;
    }
}

void IrrRecord::print(std::ostream& out) const {
    // The row count is a public field, so it is limited again here to keep printRow inside the
    // arrays.
    const int rows = std::clamp(irrRowCount, 0, rowCapacity());
    printComments(out);
    out << trov::strprintf("%d %d %d  # schedule, type, cycles\n", irrSchedule, irrSystemType, rows);
    out << trov::strprintf("%d %d %d  # ctype, start, end\n", irrCtype, irrStart, irrEnd);
    out << trov::strprintf("%f %f  # mindepth, maxdepth\n", static_cast<double>(minDepth),
                           static_cast<double>(maxDepth));
    for (int j = 0; j < rows; ++j) printRow(out, static_cast<size_t>(j));
    out << "\n\n";
}

void IrrRecord::copyParametersFrom(const IrrRecord& source) {
    irrSchedule = source.irrSchedule;
    irrSystemType = source.irrSystemType;
    minDepth = source.minDepth;
    maxDepth = source.maxDepth;
}

void IrrRecord::setDepletionLevels(int rowCount, std::span<const int> eventCounts) {
    if (irrSchedule != 2) return;
    // All 365 rows are emptied, not just the first rowCount, so no events of an earlier, longer
    // schedule remain.
    for (auto& events : dateEvents) events.clear();
    dateEventCount.fill(0);
    irrRowCount = std::clamp(rowCount, 0, kDateRows);
    for (size_t j = 0; j < static_cast<size_t>(irrRowCount); ++j) {
        // With rowCount 3 and counts {2, -1}, the rows get 2, 0 and 0 events: negative and absent
        // counts both give 0.
        const int events = j < eventCounts.size() ? std::max(0, eventCounts[j]) : 0;
        dateEvents[j].assign(static_cast<size_t>(events), FurrowEvent{});
        dateEventCount[j] = events;
    }
}
