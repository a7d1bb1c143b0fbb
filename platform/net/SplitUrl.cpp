// Splitting of service and result-file addresses.

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/net/HttpClient.h"

namespace trov::net {

namespace {

// The bytes go through unsigned char because std::tolower is undefined for negative values, which
// bytes from 0x80 up give where char is signed.
std::string lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Letters, digits, dots, hyphens and underscores: a name or an IPv4 address.
// Anything else (credentials, brackets, blanks) is not an address we send to.
bool isPlainHost(std::string_view host) {
    return !host.empty() && std::all_of(host.begin(), host.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '-' || c == '_';
    });
}

// Bytes from 0x80 up pass, so UTF-8 text in a path is accepted.
bool hasControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

}  // namespace

std::string ServiceAddress::url() const { return scheme + "://" + host + ":" + std::to_string(port) + path; }

std::optional<ServiceAddress> HttpClient::splitUrl(std::string_view url) {
    const auto colon = url.find("://");
    if (colon == std::string_view::npos) return std::nullopt;
    ServiceAddress a;
    a.scheme = lowered(url.substr(0, colon));
    if (a.scheme != "http" && a.scheme != "https") return std::nullopt;
    const std::string_view rest = url.substr(colon + 3);
    const auto slash = rest.find('/');
    const std::string_view authority = rest.substr(0, slash);
    a.path = slash == std::string_view::npos ? "/" : std::string(rest.substr(slash));
    if (hasControlCharacter(a.path)) return std::nullopt;

    // Cutting at the first colon also refuses other forms: "[::1]" leaves "[" as the host, and
    // "user:pw@host" leaves "pw@host" as the port.
    const auto portColon = authority.find(':');
    a.host = std::string(authority.substr(0, portColon));
    if (!isPlainHost(a.host)) return std::nullopt;
    if (portColon == std::string_view::npos) {
        a.port = a.scheme == "https" ? 443 : 80;
        return a;
    }
    const std::string_view portText = authority.substr(portColon + 1);
    const char* end = portText.data() + portText.size();
    // from_chars stops at the first character that is no digit, so "80x" parses as 80 and is
    // refused by at != end.
    const auto [at, ec] = std::from_chars(portText.data(), end, a.port);
    if (portText.empty() || ec != std::errc() || at != end || a.port < 1 || a.port > 65535) return std::nullopt;
    return a;
}

}  // namespace trov::net
