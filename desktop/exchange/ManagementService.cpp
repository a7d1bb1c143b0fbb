/*
 * Sends rotations to the conversion service and brings the converted files into a folder. The
 * request is built and posted, and the answer becomes a complete download plan before any file is
 * touched. Old files of the planned names are then removed, and each new one is fetched and, if it
 * is a rotation, has its shares rewritten. The first failing step ends the call with false, and
 * files downloaded before it stay in the folder.
 */
#include "desktop/exchange/ManagementService.h"

#include <cctype>
#include <filesystem>

#include "desktop/exchange/ManagementAnswer.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Session.h"
#include "engine/inputs/ServiceRotationShares.h"
#include "platform/core/Files.h"
#include "platform/core/SafeFiles.h"
#include "platform/net/HttpClient.h"
#include "platform/net/ServiceAnswer.h"
#include "platform/net/ServiceRequest.h"

using trov::net::HttpClient;

namespace {

// A converted rotation's shares come as fractions: turned into the percentages
// every rotation file holds, here, once.
bool takeSharesInPercent(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Files of other kinds are left unread and count as success.
    if (extension != ".rot") return true;
    const auto text = trov::readWholeFile(file);
    if (!text) return false;
    const std::string inPercent = withServiceSharesInPercent(*text);
    // The file is written again only when the conversion changed its text.
    return inPercent == *text || trov::writeFileSafely(file, inPercent);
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
        // The years are sent only along with a contour; without one they are dropped.
        if (!contourYears.empty()) request.addText("contour_years", contourYears);
    }
    // The rotations are already JSON objects joined by commas, so they go in as raw array content
    // and not as a text value.
    request.addRawArrayObject("opsbank", "rotationFiles", rotations);
    return request.finish();
}

bool ManagementService::convertRotation(const std::string& rotations, const std::string& contour,
                                        const std::string& targetFolder, const std::string& contourYears) const {
    const std::string request = buildRequest(rotations, contour, contourYears);
    // Without a configuration or a usable address the call ends here, before any network traffic.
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
        // Removing a file that does not exist is no error, so only an old file that cannot be
        // deleted stops the call.
        std::filesystem::remove(d.to, ec);
        if (ec) return false;
    }
    for (const auto& d : *plan)
        if (!client.HTTPGetFile(d.from, d.to) || !takeSharesInPercent(d.to)) return false;
    return true;
}
