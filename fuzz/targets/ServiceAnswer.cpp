// The answer envelope every web service sends (the management conversion's
// result files among them): status, result files, query rows, inline text.
#include "fuzz/FuzzSupport.h"
#include "platform/core/PlainFileName.h"
#include "platform/net/ServiceAnswer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const trov::net::ServiceAnswer answer(std::string_view(reinterpret_cast<const char*>(data), size));
    answer.isFailed();
    if (const auto files = answer.resultFiles())
        for (const auto& f : *files) trov::isPlainFileName(f.name);
    answer.queryRows();
    answer.firstResultText();
    return 0;
}
