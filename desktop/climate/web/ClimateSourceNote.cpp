/*
 * Writes the choices of a fetch as one line of fields parted by '|' and reads such a line back.
 * The two functions share only the field order, so a change to one needs the same change in the
 * other. The number of years is not carried.
 */
#include "desktop/climate/web/ClimateSourceNote.h"

#include <vector>

#include "engine/config/text/TextScanner.h"
#include "platform/core/Format.h"

std::string makeSourceNote(const ClimateWebChoice& choice) {
    const bool county = choice.mode == ClimateWebChoice::Mode::County;
    return trov::strprintf("|%s|%s|%s|%lf|%lf|%s", county ? "County" : "LatLong", choice.state.c_str(),
                           choice.county.c_str(), choice.latitude, choice.longitude, choice.gridnorm ? "Y" : "N");
}

std::optional<SourceNoteFields> readSourceNote(std::string_view note) {
    while (!note.empty() && (note.back() == '\n' || note.back() == '\r')) note.remove_suffix(1);
    if (!note.empty() && note.front() == '|') note.remove_prefix(1);
    if (note.empty()) return std::nullopt;
    std::vector<std::string_view> fields;
    // Stops after six fields. An empty field is kept: "County|Iowa||42.0" puts "42.0" at index 3.
    for (std::size_t start = 0; fields.size() < 6;) {
        const auto bar = note.find('|', start);
        fields.push_back(note.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    // A short note such as "County|Iowa" is padded with empty fields, so the fixed indexes below
    // stay in bounds.
    fields.resize(6);
    SourceNoteFields out;
    // A mode other than "County", even an empty one, reads as LatLong.
    out.mode = equalsIgnoringCase(fields[0], "County") ? ClimateWebChoice::Mode::County : ClimateWebChoice::Mode::LatLong;
    out.state = std::string(fields[1]);
    out.county = std::string(fields[2]);
    out.latitude = scanDouble(fields[3]);
    out.longitude = scanDouble(fields[4]);
    out.gridnorm = !fields[5].empty() && (fields[5].front() == 'Y' || fields[5].front() == 'y');
    return out;
}
