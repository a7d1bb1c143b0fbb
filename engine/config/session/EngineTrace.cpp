#include "engine/config/session/EngineTrace.h"

#include "engine/config/session/EngineVariant.h"

void engineTrace(std::string_view text, trov::ConsoleStream stream) {
    if (runnerForms()) trov::console(text, stream);
}
