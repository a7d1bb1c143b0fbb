#pragma once
// What every fuzz target shares: a scratch installation made once per process
// (a copy of the sample installation, with a session on it when the reader
// needs one) and the reading of one input from a file, with every report
// recorded so that nothing is shown or printed.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/config/session/EngineVariant.h"

// The build makes a runner's twin of the targets whose readers need a session
// in the runner's forms.
#ifndef TROV_FUZZ_RUNNER
#define TROV_FUZZ_RUNNER 0
#endif

namespace fuzz {

inline constexpr EngineVariant kTargetForms = TROV_FUZZ_RUNNER ? EngineVariant::Runner : EngineVariant::Desktop;

// What a reader needs around it.
enum class World {
    Folders,  // the session's folders in the scratch installation
    Session,  // a session on it (databases and configuration) in the target's forms
};

// The scratch installation, made on first use and removed at exit; it is the current folder.
const std::string& installDir();

// Writes the input to <installation>/fuzz/<fileName> and calls read with that
// path, the world made ready once and a recording reporter installed.
void readInput(const std::uint8_t* data, std::size_t size, std::string_view fileName, World world,
               EngineVariant forms, const std::function<void(const std::string& path)>& read);

// The same in the target's forms.
inline void readInput(const std::uint8_t* data, std::size_t size, std::string_view fileName, World world,
                      const std::function<void(const std::string& path)>& read) {
    readInput(data, size, fileName, world, kTargetForms, read);
}

// Calls read in the desktop's forms, then in the runner's (readers without a
// session whose forms differ).
void inEachForm(const std::function<void()>& read);

}  // namespace fuzz
