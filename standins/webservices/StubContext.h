#pragma once
// What every endpoint of the stand-in shares: its settings, the request log
// and the result files it has made.

#include <chrono>
#include <cstdint>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace httplib {
struct Request;
}

namespace webstub {

// Every request, one JSON line each (method, target, content type, body), written
// before it is answered.
class RequestLog {
public:
    explicit RequestLog(const std::string& path);
    void write(const httplib::Request& req);

private:
    std::mutex mutex_;
    std::ofstream out_;
};

// Result files of conversions, served by number.
class ResultStore {
public:
    std::uint64_t add(std::string content);
    std::optional<std::string> find(std::uint64_t id);

private:
    std::mutex mutex_;
    std::map<std::uint64_t, std::string> files_;
    std::uint64_t next_ = 1;
};

struct StubContext {
    std::string defaultMode;  // failure of every request that names none
    std::chrono::milliseconds delay{300};
    std::string updateDate = "7-1-2012";
    RequestLog log;
    ResultStore results;

    explicit StubContext(const std::string& logPath) : log(logPath) {}
};

}  // namespace webstub
