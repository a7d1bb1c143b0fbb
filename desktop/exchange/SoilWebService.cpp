/*
 * Posts soil requests over HTTP, has the answers read by the soil_web functions and writes a
 * fetched soil to its file. A failed transfer is not told apart at this level: whatever text post
 * returns goes to the reader, which words the error. Failures end in setError, and the caller
 * picks the text up through errorText(). Success does not clear that text, so it means something
 * only right after a call that failed.
 */
#include "desktop/exchange/SoilWebService.h"

#include "engine/config/session/Configuration.h"
#include "engine/config/session/FileReplacement.h"
#include "engine/config/session/Session.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"
#include "platform/net/HttpClient.h"

namespace {

constexpr std::size_t kErrorLimit = 511;
constexpr const char* kSoilInputKey = "cloud-trov-soilinput";
constexpr const char* kSoilInputEndpoint = "http://cloud.trovmodel.gov:8083/cloud-soils/d/trovsoilinput/2.0";

std::optional<std::string> urlOf(const char* key) {
    // Without a configuration there is no address either: dataServiceUrl then gives nothing, and
    // soilInputUrl falls back to its fixed endpoint.
    return gConfiguration ? gConfiguration->getUrl(key) : std::nullopt;
}

}  // namespace

std::optional<std::string> SoilWebService::dataServiceUrl() { return urlOf("cloud-trov-data"); }

std::string SoilWebService::soilInputUrl() { return urlOf(kSoilInputKey).value_or(kSoilInputEndpoint); }

void SoilWebService::setError(std::string text) {
    // The limit counts bytes: a text of 600 keeps its first 511.
    if (text.size() > kErrorLimit) text.resize(kErrorLimit);
    error_ = std::move(text);
}

// An address that cannot be split is reached as little as one that answers nothing.
std::string SoilWebService::post(const std::string& url, const std::string& request) const {
    const auto address = trov::net::HttpClient::splitUrl(url);
    // The empty string goes on to the reader, which reports it as "no data returned", so a bad
    // address needs no error path of its own.
    return address ? trov::net::HttpClient().HTTPPost(*address, request, "") : std::string();
}

std::optional<std::vector<soil_web::SoilChoice>> SoilWebService::query(soil_web::SoilQuery kind, const std::string& url,
                                                                       const std::string& request) {
    std::string error;
    auto choices = soil_web::readChoices(kind, post(url, request), error);
    if (!choices) setError(std::move(error));
    return choices;
}

SoilWebService::SoilSave SoilWebService::requestSoilFile(const std::filesystem::path& fileName, std::uint32_t cokey) {
    // The answer is fetched in full before the file is looked at, so a failed request leaves an
    // existing file alone.
    return saveSoilFile(fileName, post(soilInputUrl(), soil_web::soilFileRequest(cokey)));
}

SoilWebService::SoilSave SoilWebService::saveSoilFile(const std::filesystem::path& fileName, const std::string& answer) {
    std::string error;
    // The error box says what the answer lacked; the raw answer is no message for a user.
    const auto text = soil_web::readSoilFile(answer, error);
    if (!text) {
        setError(std::move(error));
        return SoilSave::Failed;
    }
    switch (askBeforeReplacing(fileName, *text)) {
        // The file already holds this text, so nothing is written and the caller still sees a
        // success.
        case ReplaceChoice::Unchanged: return SoilSave::Saved;
        // The user's No is no failure, so the error text is left as it was.
        case ReplaceChoice::Keep: return SoilSave::Kept;
        case ReplaceChoice::Write: break;
    }
    if (!trov::writeFileSafely(fileName, *text)) {
        setError("Could not write the soil file " + fileName.string());
        return SoilSave::Failed;
    }
    return SoilSave::Saved;
}
