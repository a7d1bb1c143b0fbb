/*
 * Reads the number out of an element name and the two flow results out of a summary line, and
 * gives those results in metric or other units.
 */
#include "engine/projects/watershed/WsElement.h"

#include "engine/config/text/TextScanner.h"
#include "engine/projects/watershed/WatershedUnits.h"

int elementNumberOf(std::string_view name) {
    if (name.empty()) return 0;
    return scanInt(name.substr(1)).value_or(0);
}

void FlowResults::readSummaryLine(std::string_view line) {
    TextScanner scan(line);
    if (!scan.readWord()) return;
    int number = 0;
    // The number only holds its place in the format and is dropped.
    scanFormat(scan.rest(), "%d %f %f", {&number, &dischargeVolume, &sedimentYield});
}

float FlowResults::discharge(bool metric) const { return watershed_units::cubicMetresToFeet(dischargeVolume, metric); }

float FlowResults::sediment(bool metric) const { return watershed_units::tonnesToTons(sedimentYield, metric); }
