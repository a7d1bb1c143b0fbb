// The main output of a watershed run, read into the sample watershed's elements.
#include <memory>

#include "engine/projects/watershed/ProjectNet.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, "loss_pw.txt", fuzz::World::Session, [](const std::string& path) {
        static const std::unique_ptr<ProjectNet> net =
            std::make_unique<ProjectNet>(fuzz::installDir() + "/data/projects/fernhall-creek.prw");
        net->clearResults();
        net->readWatershedSummary(path);
    });
    return 0;
}
