/*
 * Reads a remote text through a replaceable function, lets isNewerRelease judge it and tells the
 * user the result in a box. A missing configuration, address, fetcher or text all end in the same
 * message that the check could not be made. Only a later release leads to the question whether to
 * open the update page.
 */
#include "desktop/shell/UpdateCheck.h"

#include <utility>

#include "engine/config/session/Configuration.h"
#include "engine/config/session/Session.h"
#include "platform/core/Reporter.h"
#include "platform/net/HttpClient.h"
#include "platform/qt/DesktopOpener.h"

namespace {

constexpr const char* kCaption = "TROV Update Check";

// One read of at most kUpdateTextLimit bytes, as the check always read the file.
std::optional<std::string> fetchOverHttp(const std::string& url) {
    const auto address = trov::net::HttpClient::splitUrl(url);
    if (!address) return std::nullopt;
    return trov::net::HttpClient().HTTPGetText(*address, kUpdateTextLimit);
}

// The function-local static is built on first use, so setUpdateFetcher also works when it is
// called during another file's static initialisation.
UpdateFetcher& fetcher() {
    static UpdateFetcher f = fetchOverHttp;
    return f;
}

}  // namespace

UpdateFetcher setUpdateFetcher(UpdateFetcher f) { return std::exchange(fetcher(), std::move(f)); }

void runUpdateCheck() {
    const auto url = gConfiguration ? gConfiguration->getUrl("trov-updates-txt") : std::nullopt;
    // Calling an empty std::function would throw, so a cleared fetcher is tested first and counts
    // as an unreadable text.
    const auto text = url && fetcher() ? fetcher()(*url) : std::nullopt;
    if (!text) {
        trov::showInfoBox(kCaption, "Could not check for updates.");
        return;
    }
    if (!isNewerRelease(*text)) {
        trov::showInfoBox("No Updates", "No updates found. You are running the latest TROV software");
        return;
    }
    if (trov::askYesNo("Update Available",
                       "An update is available.\n-Click Yes to open a web browser to view more details about the "
                       "update.\n-Click No to ignore."))
        if (const auto page = gConfiguration->getUrl("trov-updates"))
            trov::qt::openWithDesktop(QUrl(QString::fromStdString(*page)));
}
