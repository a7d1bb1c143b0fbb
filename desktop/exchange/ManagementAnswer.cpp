/*
 * Pairs the address of each result file with a path in the target folder. One unusable entry
 * discards the whole plan, so the caller does not delete or download anything for an answer it can
 * use only in part.
 */
#include "desktop/exchange/ManagementAnswer.h"

#include "platform/core/Files.h"
#include "platform/core/PlainFileName.h"
#include "platform/net/ServiceAnswer.h"

std::optional<std::vector<ManagementDownload>> plannedDownloads(const trov::net::ServiceAnswer& answer,
                                                                const std::string& targetFolder) {
    const auto files = answer.resultFiles();
    if (!files || files->empty()) return std::nullopt;
    std::vector<ManagementDownload> plan;
    for (const auto& file : *files) {
        auto from = trov::net::HttpClient::splitUrl(file.url);
        if (!trov::isPlainFileName(file.name) || !from) return std::nullopt;
        plan.push_back({std::move(*from), trov::joinPath(targetFolder, file.name)});
    }
    return plan;
}
