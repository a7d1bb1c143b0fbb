// The climate service's answer: its envelope and the climate files it names.
#include "desktop/climate/web/ClimateWebService.h"
#include "fuzz/FuzzSupport.h"
#include "platform/net/HttpClient.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto answer = ClimateWebService::readAnswer(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const auto& url : answer.climateUrls)
        if (url) trov::net::HttpClient::splitUrl(*url);
    return 0;
}
