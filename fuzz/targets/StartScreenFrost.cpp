// The start screen's winter line, read from the winter settings "frost.txt".
#include "desktop/shell/StartScreenFrost.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, "frost.txt", fuzz::World::Folders,
                    [](const std::string& path) { static_cast<void>(start_screen::winterLine(path)); });
    return 0;
}
