// The management conversion service's answer read into the downloads it asks for.
#include "desktop/exchange/ManagementAnswer.h"
#include "fuzz/FuzzSupport.h"
#include "platform/net/ServiceAnswer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const trov::net::ServiceAnswer answer(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!answer.isParsed() || answer.isFailed()) return 0;
    if (const auto plan = plannedDownloads(answer, "/runs"))
        for (const auto& d : *plan) d.from.url();
    return 0;
}
