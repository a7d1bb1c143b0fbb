// The external programs list "tools.txt", read for each window kind against the
// sample's tools folder, every entry's texts taken as the menus take them.
#include "desktop/common/ToolList.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, "tools.txt", fuzz::World::Folders, [](const std::string& path) {
        for (const char kind : {'H', 'W'}) {
            ToolList list;
            const int count = list.read(path, fuzz::installDir() + "/tools", kind);
            for (int tool = -1; tool <= count; ++tool) {
                list.name(tool);
                list.program(tool);
                list.comment(tool);
                for (int p = -1; p <= ToolList::kMaxParameters; ++p) list.parameter(tool, p);
            }
        }
    });
    return 0;
}
