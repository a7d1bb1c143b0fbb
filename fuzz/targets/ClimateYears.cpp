// The climate wizard's year count: the input read as the generator's daily
// input ("type6data.txt") for the years it covers, then as the generated
// climate file whose fifth line is made to say them.
#include <filesystem>

#include "desktop/climate/wizard/ClimateWizardYears.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, "years/type6data.txt", fuzz::World::Folders, [](const std::string& path) {
        const auto years = climate_wizard_years::observedYears(path);
        if (!years) return;
        const std::filesystem::path climate = std::filesystem::path(path).parent_path() / "generated.cli";
        std::error_code ec;
        std::filesystem::copy_file(path, climate, std::filesystem::copy_options::overwrite_existing, ec);
        climate_wizard_years::patchYears(climate, *years);
    });
    return 0;
}
