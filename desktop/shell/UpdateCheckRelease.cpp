// The reading of the update text, apart from the check's boxes and HTTP.
#include <tuple>

#include "desktop/shell/UpdateCheck.h"
#include "engine/config/text/TextScanner.h"

namespace {

constexpr int kReleaseYear = 2012, kReleaseMonth = 6, kReleaseDay = 20;

}  // namespace

bool isNewerRelease(const std::string& remoteText) {
    int month = 0, day = 0, year = 0;
    // A number too large for its field is no date.
    const std::string_view head = std::string_view(remoteText).substr(0, kUpdateTextLimit);
    if (scanFormat(head, "%d-%d-%d", {&month, &day, &year}) < 3) return false;
    return std::tie(year, month, day) > std::tie(kReleaseYear, kReleaseMonth, kReleaseDay);
}
