// A project set file of the hillslope window, and each project it names as
// the set's list describes it.
#include "desktop/hillslope/projectset/ProjectSetFile.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, "fuzz.set", fuzz::World::Folders, [](const std::string& path) {
        const auto projects = project_set::readSetFile(path, fuzz::installDir() + "/data");
        if (!projects) return;
        for (const std::string& p : *projects) {
            project_set::projectDescription(p);
            project_set::projectName(p);
        }
    });
    return 0;
}
