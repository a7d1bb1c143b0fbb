#include "engine/projects/hillslope/EventFile.h"

#include "engine/config/text/TextScanner.h"
#include "engine/projects/hillslope/OutputText.h"

namespace {

constexpr std::size_t kLineLimit = 254;

}  // namespace

// Lines that do not give three integers and four numbers (the header before
// the first event, and anything after) are passed over.
EventFile::EventFile(const std::string& path) {
    output_text::OutputLines lines(path, kLineLimit);
    if (!lines.isOpen()) return;
    std::string line;
    while (lines.next(line)) {
        int day = 0, month = 0, year = 0;
        float values[4] = {};
        if (scanFormat(line, "%d %d %d %f %f %f %f",
                       {&day, &month, &year, &values[0], &values[1], &values[2], &values[3]}) != 7)
            continue;
        for (int c = 0; c < 4; ++c) columns_[c].push_back(values[c]);
    }
}

std::span<const float> EventFile::column(int number) const {
    if (number < 1 || number > 4) return {};
    return columns_[number - 1];
}
