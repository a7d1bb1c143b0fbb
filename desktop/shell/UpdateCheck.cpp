#include "desktop/shell/UpdateCheck.h"

#include <cstdio>
#include <tuple>
#include <utility>

#include "engine/config/session/Configuration.h"
#include "engine/config/session/Session.h"
#include "platform/core/Reporter.h"
#include "platform/net/HttpClient.h"
#include "platform/qt/DesktopOpener.h"

namespace {

constexpr int kReleaseYear = 2012, kReleaseMonth = 6, kReleaseDay = 20;
constexpr std::size_t kMaxRead = 10000;
constexpr const char* kCaption = "TROV Update Check";

// One read of at most kMaxRead bytes, as the check always read the file.
std::optional<std::string> fetchOverHttp(const std::string& url) {
    const auto address = trov::net::HttpClient::splitUrl(url);
    if (!address) return std::nullopt;
    return trov::net::HttpClient().HTTPGetText(*address, kMaxRead);
}

UpdateFetcher& fetcher() {
    static UpdateFetcher f = fetchOverHttp;
    return f;
}

}  // namespace

UpdateFetcher setUpdateFetcher(UpdateFetcher f) { return std::exchange(fetcher(), std::move(f)); }

bool isNewerRelease(const std::string& remoteText) {
    int month = 0, day = 0, year = 0;
    const std::string head = remoteText.substr(0, kMaxRead);
    if (std::sscanf(head.c_str(), "%d-%d-%d", &month, &day, &year) < 3) return false;
    return std::tie(year, month, day) > std::tie(kReleaseYear, kReleaseMonth, kReleaseDay);
}

void runUpdateCheck() {
    const auto url = gConfiguration ? gConfiguration->getUrl("trov-updates-txt") : std::nullopt;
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
