// A parameter definition file ("<database>.par"), read both as a record kind's
// definitions and as an outlet structure's.
#include <optional>

#include "engine/config/databases/ParameterDefinitions.h"
#include "engine/config/text/LineSource.h"
#include "fuzz/FuzzSupport.h"

namespace {

template <class Read>
void afterVersionLine(const std::string& path, Read read) {
    std::optional<TextLineSource> in = TextLineSource::fromFile(path);
    std::string version;
    if (in && in->nextLine(version)) read(*in);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, "records.db.par", fuzz::World::Folders, [](const std::string& path) {
        afterVersionLine(path, [](LineSource& in) { readParameterDefinitions(in); });
        afterVersionLine(path, [](LineSource& in) { readStructureDefinitions(in); });
    });
    return 0;
}
