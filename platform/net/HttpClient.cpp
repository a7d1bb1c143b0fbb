#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "platform/core/Files.h"
#include "platform/core/Reporter.h"
#include "platform/net/AnswerLines.h"

namespace trov::net {

namespace {

// What the desktop's old internet layer gave by default: a connection attempt
// and a silent peer each end after a minute rather than blocking for good.
constexpr long kConnectSeconds = 60;
constexpr long kStallSeconds = 60;
constexpr long kMaxRedirects = 5;

struct EasyDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

void initialiseOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

// Keeps the body up to the answer's limit; taking less than was offered makes
// libcurl end the transfer there.
std::size_t HttpClient::appendBody(char* data, std::size_t size, std::size_t count, void* target) {
    auto* answer = static_cast<Answer*>(target);
    const std::size_t offered = size * count;
    if (answer->maxBytes == 0) {
        answer->body.append(data, offered);
        return offered;
    }
    const std::size_t room = answer->maxBytes - answer->body.size();
    if (offered <= room) {
        answer->body.append(data, offered);
        return offered;
    }
    answer->body.append(data, room);
    answer->cut = true;
    return 0;
}

namespace {

// A status other than 200 is one box that names the service and what it answered.
bool isOk(long status, const char* text, const ServiceAddress& address) {
    if (status == 200) return true;
    showErrorBox(kServiceErrorCaption,
                 std::string(text) + "\n" + address.url() +
                     (status == 0 ? std::string(" gave no status with its answer.")
                                  : " answered with status " + std::to_string(status) + "."));
    return false;
}

// An exchange that went through with status 200; any other status is told
// in its box, and `told` says so to a caller that would tell the failure too.
template <class Answer>
bool answeredOk(const Answer& answer, const char* text, const ServiceAddress& address, bool* told) {
    if (told) *told = false;
    if (!answer.exchanged) return false;
    if (isOk(answer.status, text, address)) return true;
    if (told) *told = true;
    return false;
}

}  // namespace

HttpClient::HttpClient(std::chrono::milliseconds timeLimit) : timeLimit_(timeLimit) {}

HttpClient::Answer HttpClient::exchange(const ServiceAddress& address, const std::string* postBody,
                                        std::size_t maxBytes) const {
    initialiseOnce();
    Answer answer;
    answer.maxBytes = maxBytes;
    std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
    if (!curl) return answer;
    CURL* c = curl.get();
    const std::string url = address.url();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    // Only web addresses, also after a redirect: an answer must not make us read local files.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    if (timeLimit_.count() > 0) curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit_.count()));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &answer);

    std::unique_ptr<curl_slist, ListDeleter> headers;
    auto addHeader = [&headers](const char* h) { headers.reset(curl_slist_append(headers.release(), h)); };
    if (postBody) {
        addHeader("Content-Type: application/json");
        addHeader("Expect:");  // the body goes with the request, no interim answer awaited
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, postBody->data());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody->size()));
    } else {
        addHeader("Accept: */*");
        curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    }
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());

    const CURLcode done = curl_easy_perform(c);
    answer.exchanged = done == CURLE_OK || (done == CURLE_WRITE_ERROR && answer.cut);
    if (answer.exchanged) curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &answer.status);
    return answer;
}

std::string HttpClient::HTTPPost(const ServiceAddress& to, std::string_view body, std::string response,
                                 bool* told) const {
    const std::string data(body);
    Answer answer = exchange(to, &data);
    if (!answeredOk(answer, "Error HTTPPost", to, told)) return response;
    return linesWithCrLf(answer.body);
}

bool HttpClient::HTTPGetFile(const ServiceAddress& from, const std::filesystem::path& fileName,
                             std::string_view extraText, int lineNumber, bool* told) const {
    Answer answer = exchange(from, nullptr);
    if (!answeredOk(answer, "Error HTTPGetFile", from, told)) return false;
    return writeFileSafely(fileName, linesWithExtra(answer.body, extraText, lineNumber));
}

std::optional<std::string> HttpClient::HTTPGetText(const ServiceAddress& from, std::size_t maxBytes) const {
    if (maxBytes == 0) return std::string();
    Answer answer = exchange(from, nullptr, maxBytes);
    if (!answer.exchanged || answer.status != 200) return std::nullopt;
    return std::move(answer.body);
}

}  // namespace trov::net
