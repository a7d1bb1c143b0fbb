/*
 * Carries one fetch from the choice to the stored file: the request body, the service's address,
 * the user's consent, the post, the reading of the answer, then the download to a scratch folder
 * and the write to the target. A step that fails ends the fetch with false. The told flags record
 * that the HTTP client has already shown a box, so that no second one follows from here.
 */
#include "desktop/climate/web/ClimateWebService.h"

#include "desktop/climate/web/ClimateSourceNote.h"
#include "desktop/climate/web/ClimateWebRequest.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/FileReplacement.h"
#include "engine/config/session/ScratchFolder.h"
#include "engine/config/session/Session.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/SafeFiles.h"
#include "platform/core/Reporter.h"
#include "platform/net/HttpClient.h"

using trov::net::HttpClient;
using trov::net::ServiceAddress;

namespace {

constexpr int kNoteLine = 3;

void tell(const std::string& text) { trov::showErrorBox(ClimateWebService::kCaption, text); }

}  // namespace

std::optional<ServiceAddress> ClimateWebService::serviceAddress() {
    // A missing configuration is handled like a key without an address.
    const auto url = gConfiguration ? gConfiguration->getUrl(kUrlKey) : std::nullopt;
    if (!url) {
        tell(trov::strprintf("No address is set for the climate service (\"%s\" in urls.txt).", kUrlKey));
        return std::nullopt;
    }
    auto address = HttpClient::splitUrl(*url);
    // The empty result is returned after the message, so the caller just stops.
    if (!address) tell(trov::strprintf("The climate service's address is not a web address:\n%s", url->c_str()));
    return address;
}

// Several entries go to the one file, the last whole one remaining. The download
// waits in a scratch folder: a file there that differs is replaced only when the
// user agrees (unless the user chose to replace it already).
bool ClimateWebService::download(const std::vector<std::optional<std::string>>& urls,
                                 const std::filesystem::path& target, const std::string& note, bool askFirst) {
    const HttpClient client;
    const ScratchFolder scratch;
    const std::filesystem::path staged = scratch.path() / target.filename();
    bool any = false;
    bool told = false;
    for (const auto& url : urls) {
        // An entry without a usable address is passed over without a box; the message after the
        // loop covers the case that no entry succeeds.
        const auto from = url ? HttpClient::splitUrl(*url) : std::nullopt;
        bool toldNow = false;
        if (from && !scratch.path().empty() && client.HTTPGetFile(*from, staged, note, kNoteLine, &toldNow))
            any = true;
        // Kept over all entries: one box from the client is enough to hold back the general
        // message below.
        told = told || toldNow;
    }
    const std::optional<std::string> text = any ? trov::readWholeFile(staged) : std::nullopt;
    // Also reached when a download succeeded but the staged copy could not be read back.
    if (!text) {
        // An answer with an error status has had its box.
        if (!told) tell(trov::strprintf("The climate file could not be downloaded to %s.", target.string().c_str()));
        return false;
    }
    if (askFirst) {
        // Unchanged counts as success although nothing is written. Keep gives false, so the caller
        // shows no "created" box.
        switch (askBeforeReplacing(target, *text)) {
            case ReplaceChoice::Unchanged: return true;
            case ReplaceChoice::Keep: return false;
            case ReplaceChoice::Write: break;
        }
    }
    std::string why;
    if (!trov::writeFileSafely(target, *text, &why)) {
        tell(trov::strprintf("The climate file could not be written to %s.\n%s", target.string().c_str(), why.c_str()));
        return false;
    }
    return true;
}

bool ClimateWebService::requestClimateFile(const ClimateWebChoice& choice, const std::filesystem::path& target,
                                           const std::string& shownName, bool askBeforeReplacingFile) const {
    const std::string body = climateRequestBody(choice);
    const auto service = serviceAddress();
    if (!service) return false;
    if (!trov::askYesNo("Using External web service",
                        trov::strprintf("This will use a web service at: %s to create a climate file. Proceed?",
                                        service->host.c_str())))
        return false;

    bool told = false;
    // An empty reply is the only sign of a failed post here; told separates one already reported
    // from one that still needs a message.
    const std::string reply = HttpClient().HTTPPost(*service, body, "", &told);
    if (reply.empty()) {
        // An answer with an error status has had its box.
        if (!told) tell("The climate service sent no answer.");
        return false;
    }
    const Answer answer = readAnswer(reply);
    // The order matters: failed and climateUrls hold only their defaults when parsed is false, and
    // a failed answer that names no file should be told as a failure, not as a missing name.
    if (!answer.parsed) {
        tell("The climate service's answer could not be read.");
        return false;
    }
    if (answer.failed) {
        tell("The climate service could not make the climate file.");
        return false;
    }
    if (answer.climateUrls.empty()) {
        tell("The climate service's answer names no climate file (trov.cli).");
        return false;
    }
    // The note comes from the same choice as the request, so it describes what was asked for.
    // Failures have been told inside download, so none is added here.
    if (!download(answer.climateUrls, target, makeSourceNote(choice), askBeforeReplacingFile)) return false;
    trov::showInfoBox("Climate file created", shownName);
    return true;
}
