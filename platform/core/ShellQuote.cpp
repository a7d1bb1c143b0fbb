/*
 * Builds one shell word from any text: it's becomes 'it'\''s', empty text becomes ''.
 */
#include "platform/core/ShellQuote.h"

namespace trov {

std::string shellQuote(std::string_view argument) {
    std::string quoted = "'";
    for (char c : argument) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

}  // namespace trov
