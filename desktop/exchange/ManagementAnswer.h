#pragma once
// The management conversion service's answer read into the downloads it asks
// for, apart from the downloading so that it links without the HTTP client.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/HttpClient.h"

namespace trov::net {
class ServiceAnswer;
}

struct ManagementDownload {
    trov::net::ServiceAddress from;
    std::filesystem::path to;
};

// Every entry must be usable before anything is touched: a plain name and a
// web address. Nothing when one is not, or when the answer names no file.
std::optional<std::vector<ManagementDownload>> plannedDownloads(const trov::net::ServiceAnswer& answer,
                                                                const std::string& targetFolder);
