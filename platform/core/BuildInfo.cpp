#include "platform/core/BuildInfo.h"

#include <string_view>

namespace trov {

std::string buildDateText() {
    // The compiler's date is "Mmm dd yyyy" with a blank before a single-digit day.
    std::string_view date = __DATE__;
    std::string text(date.substr(0, 4));
    std::string_view rest = date.substr(4);
    if (rest.starts_with(' ')) rest.remove_prefix(1);
    text += rest;
    return text;
}

}  // namespace trov
