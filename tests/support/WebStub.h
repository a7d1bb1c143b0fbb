#pragma once
// Starts the web-service stand-in (trovwebstub) on a free port of 127.0.0.1 for
// one test and stops it again; reads back the requests it was sent.

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/TestSupport.h"

namespace testing_support {

class WebStub {
public:
    // Options after the port, e.g. {"--fail", "http500"}. Throws when it does not start.
    explicit WebStub(const std::vector<std::string>& options = {});
    ~WebStub();
    WebStub(const WebStub&) = delete;
    WebStub& operator=(const WebStub&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>" and the path. The URL table takes only addresses
    // that hold ".gov", so service paths go below "/cloud.trovmodel.gov".
    std::string url(std::string_view path) const;
    std::string serviceUrl(std::string_view path) const { return url("/cloud.trovmodel.gov" + std::string(path)); }

    // A "urls.txt" whose services point at the stand-in; the query (e.g.
    // "fail=badjson") is added to the conversion, soil data and soil input addresses.
    std::string urlTable(std::string_view query = {}) const;

    struct Request {
        std::string method;
        std::string target;  // path and query
        std::string contentType;
        std::string body;
    };
    // Every request so far, in order.
    std::vector<Request> requests() const;

private:
    void stop();

    TempDir dir_;
    pid_t pid_ = -1;
    int output_ = -1;
    int port_ = 0;
};

}  // namespace testing_support
