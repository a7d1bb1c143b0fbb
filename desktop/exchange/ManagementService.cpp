#include "desktop/exchange/ManagementService.h"

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/config/session/Configuration.h"
#include "engine/config/session/Session.h"
#include "platform/core/Files.h"
#include "platform/net/HttpClient.h"
#include "platform/net/PlainFileName.h"
#include "platform/net/ServiceAnswer.h"
#include "platform/net/ServiceRequest.h"

using trov::net::HttpClient;
using trov::net::ServiceAddress;

namespace {

struct Download {
    ServiceAddress from;
    std::filesystem::path to;
};

// Every entry must be usable before anything is touched: a plain name and a
// web address.
std::optional<std::vector<Download>> plannedDownloads(const trov::net::ServiceAnswer& answer,
                                                      const std::string& targetFolder) {
    const auto files = answer.resultFiles();
    if (!files || files->empty()) return std::nullopt;
    std::vector<Download> plan;
    for (const auto& file : *files) {
        auto from = HttpClient::splitUrl(file.url);
        if (!trov::net::isPlainFileName(file.name) || !from) return std::nullopt;
        plan.push_back({std::move(*from), trov::joinPath(targetFolder, file.name)});
    }
    return plan;
}

}  // namespace

std::string ManagementService::buildRequest(const std::string& rotations, const std::string& contour,
                                            const std::string& contourYears) {
    trov::net::ServiceRequest request;
    request.addBool("opsbank", true);
    request.addInteger("latitude", 0);
    request.addInteger("longitude", 0);
    request.addBool("onlyConvertManagements", true);
    request.addTextArray("soilPtr", {"0"});
    if (!contour.empty()) {
        request.addText("contour", contour);
        if (!contourYears.empty()) request.addText("contour_years", contourYears);
    }
    request.addRawArrayObject("opsbank", "rotationFiles", rotations);
    return request.finish();
}

bool ManagementService::convertRotation(const std::string& rotations, const std::string& contour,
                                        const std::string& targetFolder, const std::string& contourYears) const {
    const std::string request = buildRequest(rotations, contour, contourYears);
    const auto url = gConfiguration ? gConfiguration->getUrl("cloud-trov") : std::nullopt;
    const auto service = url ? HttpClient::splitUrl(*url) : std::nullopt;
    if (!service) return false;

    const HttpClient client;
    const std::string answerText = client.HTTPPost(*service, request, "");
    if (answerText.empty()) return false;
    const trov::net::ServiceAnswer answer(answerText);
    if (!answer.isParsed() || answer.isFailed()) return false;
    const auto plan = plannedDownloads(answer, targetFolder);
    if (!plan) return false;

    for (const auto& d : *plan) {
        std::error_code ec;
        std::filesystem::remove(d.to, ec);
        if (ec) return false;
    }
    for (const auto& d : *plan)
        if (!client.HTTPGetFile(d.from, d.to)) return false;
    return true;
}
