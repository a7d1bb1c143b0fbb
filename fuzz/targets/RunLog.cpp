// The model's console log of a hillslope run ("p%d.err") as the desktop scans
// it: followed in two parts while the model would still write it (the year
// lines), then read whole for its error markers and the completion line.
#include <algorithm>
#include <fstream>
#include <string_view>

#include "desktop/hillslope/run/RunLogScan.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, "p1.err", fuzz::World::Folders, [&](const std::string& path) {
        const std::string_view text(reinterpret_cast<const char*>(data), size);
        const std::string growing = path + ".growing";
        {
            std::ofstream(growing, std::ios::binary | std::ios::trunc) << text.substr(0, size / 2);
        }
        run_log::LogFollower follower(growing);
        if (follower.open()) {
            follower.readNew();
            follower.latestYear();
            std::ofstream(growing, std::ios::binary | std::ios::app) << text.substr(size / 2);
            follower.latestYear();
            follower.readNew(true);
        }
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            run_log::simulationYear(text.substr(start, end - start));
            start = end + 1;
        }
        run_log::scanConsoleLog(path);
    });
    return 0;
}
