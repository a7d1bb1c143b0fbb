#pragma once
// The one HTTP client of the web services: posts a JSON body and returns the
// answer, or downloads a file an answer names. Every call is synchronous and
// opens and closes its own connection; https is TLS with the peer verified.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace trov::net {

// A service address: the scheme travels with host, port and path so that an
// https address is reached over TLS.
struct ServiceAddress {
    std::string scheme;  // "http" or "https", in small letters
    std::string host;
    int port = 0;       // the scheme's port when the URL names none
    std::string path;   // from the first "/", query included; "/" when the URL has none
    std::string url() const;
};

// The caption of the box about a service's answer that is not 200.
inline constexpr const char* kServiceErrorCaption = "Web Service Error";

class HttpClient {
public:
    // Without a limit a call waits as long as the connection makes progress;
    // a limit ends any call that takes longer (no box, as for a refused connection).
    explicit HttpClient(std::chrono::milliseconds timeLimit = std::chrono::milliseconds::zero());

    // Splits "scheme://host[:port][/path]"; nothing for a scheme other than
    // http or https, an empty or odd host, or a port that is not 1 to 65535.
    static std::optional<ServiceAddress> splitUrl(std::string_view url);

    // Posts the body as "application/json" and returns the answer line by line,
    // each line followed by "\r\n". Any failure returns `response` (callers pass
    // an empty text); a status other than 200 shows "Error HTTPPost" with the
    // address and the status, and sets `told` (when given) so that the caller
    // adds no second box about the same failure.
    std::string HTTPPost(const ServiceAddress& to, std::string_view body, std::string response = {},
                         bool* told = nullptr) const;

    // GETs the address and writes the body into the file line by line; the line
    // numbered `lineNumber` (from 1; 0 for none) gets a tab and `extraText`
    // appended. True only when the server answered 200 with the whole body and
    // the file was written; the file is replaced only then, never left half written.
    // A status other than 200 is a box, as for HTTPPost, and sets `told`.
    bool HTTPGetFile(const ServiceAddress& from, const std::filesystem::path& fileName,
                     std::string_view extraText = {}, int lineNumber = 0, bool* told = nullptr) const;

    // GETs the address and gives at most `maxBytes` of the body as it came (a
    // longer body is cut there and its transfer ended). Nothing, and no box,
    // when the exchange fails or the status is not 200.
    std::optional<std::string> HTTPGetText(const ServiceAddress& from, std::size_t maxBytes) const;

private:
    struct Answer {
        bool exchanged = false;  // false: the connection or transfer failed
        long status = 0;
        std::string body;
        std::size_t maxBytes = 0;  // 0: the whole body
        bool cut = false;          // the body reached maxBytes and the transfer was ended
    };
    static std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* target);
    // maxBytes as in Answer.
    Answer exchange(const ServiceAddress& address, const std::string* postBody, std::size_t maxBytes = 0) const;

    std::chrono::milliseconds timeLimit_;
};

}  // namespace trov::net
