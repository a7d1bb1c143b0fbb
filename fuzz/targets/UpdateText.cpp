// The update text the Help menu's check reads: the date of the latest release.
#include <string>

#include "desktop/shell/UpdateCheck.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    isNewerRelease(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
