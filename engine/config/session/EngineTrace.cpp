/*
 * Passes text to the console while the current forms have traces on, and otherwise drops it.
 */
#include "engine/config/session/EngineTrace.h"

#include "engine/config/session/EngineForms.h"

void engineTrace(std::string_view text, trov::ConsoleStream stream) {
    if (forms().console.traces) trov::console(text, stream);
}
