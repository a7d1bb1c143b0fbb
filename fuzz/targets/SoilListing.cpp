// The soil archive tool's listing "filelist.tmp" by each kind of file, the
// archive's own spellings, and an archiver's output made into listing lines.
#include "fuzz/FuzzSupport.h"
#include "platform/core/Files.h"
#include "soiltools/pedex/SoilListing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, "filelist.tmp", fuzz::World::Folders, [&](const std::string& path) {
        for (auto kind : {pedex::AllFiles, pedex::CropLandFiles, pedex::RangeLandFiles}) pedex::readListing(path, kind);
        pedex::archiveSpellings(path);
        pedex::listingLinesFromArchiver(std::string_view(reinterpret_cast<const char*>(data), size));
    });
    return 0;
}
