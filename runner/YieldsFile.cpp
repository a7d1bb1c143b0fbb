// The crop yield output names its crop types first ("Crop Type # 1 is CORN"),
// then, after "Yields Through", each type's number and on the next line its yield.

#include <sstream>
#include <string>
#include <vector>

#include "engine/config/text/TextScanner.h"
#include "engine/projects/hillslope/OutputText.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/Format.h"
#include "runner/OutputFile.h"
#include "runner/PostProcessing.h"

namespace {

constexpr std::size_t kYieldsFileLineLimit = 255;
// Bounds the list and so the lines of the yields file.
constexpr std::size_t kMaxCropTypes = 20;
constexpr std::size_t kNameLimit = 31;

struct CropType {
    int number = 0;
    std::string name;
    float yield = 0;
};

// " Crop Type # %d is %s"
bool readCropTypeLine(const std::string& line, CropType& type) {
    // Splitting on blanks makes the spacing irrelevant: " Crop Type # 1 is CORN" gives number 1
    // and name CORN. Only the first word of a longer name is kept, and a line with fewer than six
    // words is refused.
    std::istringstream words(line);
    std::string crop, kind, hash, number, is, name;
    if (!(words >> crop >> kind >> hash >> number >> is >> name)) return false;
    if (crop != "Crop" || kind != "Type" || hash != "#" || is != "is") return false;
    auto n = scanInt(number);
    if (!n) return false;
    type.number = *n;
    type.name = name.substr(0, kNameLimit);
    return true;
}

}  // namespace

// Works in two phases over one reader: names are collected until "Yields Through ", then yields
// are matched to them by number. Returns true without writing when the run isn't continuous or
// yields aren't wanted, since the caller takes false as a failed output.
bool writeYieldsFile(project& p) {
    if (p.climateMode() != simulation_mode::kContinuous || !p.wants(ProjectOutput::Yield)) return true;
    output_text::OutputLines lines(p.yieldFileName(true), kYieldsFileLineLimit);
    std::vector<CropType> types;
    std::string line;
    bool yields = false;
    while (lines.next(line)) {
        if (!yields) {
            if (line.find("Yields Through ") != std::string::npos) {
                yields = true;
                continue;
            }
            CropType type;
            // Types past the list's room are passed over.
            if (line.find("Crop Type #") != std::string::npos && readCropTypeLine(line, type) &&
                types.size() < kMaxCropTypes)
                types.push_back(type);
            continue;
        }
        const std::size_t at = line.find("CROP TYPE NUMBER");
        if (at == std::string::npos) continue;
        // 16 is the length of "CROP TYPE NUMBER", so the scan starts right after it.
        const auto number = scanInt(std::string_view(line).substr(at + 16));
        std::string next;
        // The next line is consumed only when the number was readable; otherwise it is examined as
        // a possible heading itself.
        if (!number || !lines.next(next)) continue;
        const std::size_t eq = next.find('=');
        const auto yield = eq == std::string::npos ? std::nullopt : scanFloat(std::string_view(next).substr(eq + 1));
        if (!yield) continue;
        // A later yield for the same number replaces the earlier one, and a number that was never
        // named is dropped. A type without a yield line keeps 0.
        for (CropType& t : types)
            if (t.number == *number) t.yield = *yield;
    }
    // One line per type in the order named, such as "CORN 5.250000" for 5.25. With no types the
    // text is empty, but the file is still written.
    std::string text;
    for (const CropType& t : types) text += trov::strprintf("%s %f\n", t.name.c_str(), static_cast<double>(t.yield));
    return writeOutputFile(p.outputDirPrefix(true) + "yields.txt", text);
}
