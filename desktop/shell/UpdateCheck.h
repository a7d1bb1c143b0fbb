#pragma once
// The update check of the Help menu: a remote text file holds the date of the
// latest release ("month-day-year"); a later date than this build's offers the
// update page.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

// The check reads at most this much of the remote text.
inline constexpr std::size_t kUpdateTextLimit = 10000;

// Reads the remote text at a URL; nothing when it cannot be read.
using UpdateFetcher = std::function<std::optional<std::string>(const std::string& url)>;
// Replaces the fetcher the check uses (by default an HTTP GET of at most
// kUpdateTextLimit bytes) and returns the old one; without one every check reports that
// it could not check.
UpdateFetcher setUpdateFetcher(UpdateFetcher fetcher);

// True when the text starts with a "%d-%d-%d" date later than 6-20-2012.
bool isNewerRelease(const std::string& remoteText);

void runUpdateCheck();
