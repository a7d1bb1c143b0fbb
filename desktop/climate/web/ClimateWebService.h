#pragma once
// One fetch from the climate web service ("cloud-pluvex" in the URL table):
// asks the user before anything is sent, posts the request, reads the answer
// and downloads the climate file it names ("trov.cli", letter case ignored)
// with the choice's source note on its third line. Every failure is told in a
// box (the HTTP client's own, or one of "Climate Web Service"); the target is
// replaced only by a whole download, so a failure leaves any old file as it was.
// No to the question before a different file is replaced keeps it, silently.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/climate/web/ClimateWebChoice.h"

namespace trov::net {
struct ServiceAddress;
}

class ClimateWebService {
public:
    static constexpr const char* kUrlKey = "cloud-pluvex";
    static constexpr const char* kCaption = "Climate Web Service";

    // shownName: the file's name as the user is told it was created. A file
    // there that differs is replaced only when the user agrees, unless the
    // caller says the user chose to replace it already.
    bool requestClimateFile(const ClimateWebChoice& choice, const std::filesystem::path& target,
                            const std::string& shownName, bool askBeforeReplacingFile = true) const;

    // The addresses of the answer's entries named "trov.cli", in order; an entry
    // without a text value gives nothing in its place. Nothing at all when the
    // answer is no JSON object.
    struct Answer {
        bool parsed = false;
        bool failed = false;  // the answer's status says "Failed"
        std::vector<std::optional<std::string>> climateUrls;
    };
    static Answer readAnswer(std::string_view text);

private:
    static std::optional<trov::net::ServiceAddress> serviceAddress();
    static bool download(const std::vector<std::optional<std::string>>& urls, const std::filesystem::path& target,
                         const std::string& note, bool askFirst);
};
