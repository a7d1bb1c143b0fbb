// The library's one export.
#include <new>
#include <type_traits>

#include "platform/maptrovzlib/ZipLibrary.h"

// nothrow turns a failed allocation into null, so no exception crosses the C boundary.
extern "C" __attribute__((visibility("default"))) ZipApi* initZip() {
    return new (std::nothrow) trov::zip::ZipLibrary();
}

static_assert(std::is_same_v<decltype(initZip), InitZipFunction>);
