// A hillslope project file (".prj") on the sample session, in the target's forms.
#include "engine/projects/hillslope/Project.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, "fuzz.prj", fuzz::World::Session, [](const std::string& path) {
        if constexpr (fuzz::kTargetForms == EngineVariant::Runner)
            project p(path, RunnerProjectForm{fuzz::installDir(), [](const std::string&, std::string_view,
                                                                      const std::string&) {}});
        else
            project p(path);
    });
    return 0;
}
