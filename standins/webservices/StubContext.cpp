/*
 * Guards what concurrent requests share, the log stream and the numbered result texts, each with
 * its own lock.
 */
#include "StubContext.h"

#include <httplib.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace webstub {

RequestLog::RequestLog(const std::string& path) {
    // Without a path the stream stays closed and write does nothing.
    if (!path.empty()) out_.open(path, std::ios::app);
}

void RequestLog::write(const httplib::Request& req) {
    if (!out_.is_open()) return;
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    auto member = [&w](const char* key, const std::string& value) {
        w.Key(key);
        w.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
    };
    w.StartObject();
    member("method", req.method);
    member("target", req.target);
    member("contentType", req.get_header_value("Content-Type"));
    member("body", req.body);
    w.EndObject();
    // The line is built before locking, so threads wait for the output alone and lines do not mix.
    std::lock_guard lock(mutex_);
    out_ << buffer.GetString() << '\n' << std::flush;
}

std::uint64_t ResultStore::add(std::string content) {
    std::lock_guard lock(mutex_);
    // Numbers start at 1 and go up under the lock, so no earlier text is replaced.
    files_.emplace(next_, std::move(content));
    return next_++;
}

std::optional<std::string> ResultStore::find(std::uint64_t id) {
    std::lock_guard lock(mutex_);
    const auto it = files_.find(id);
    if (it == files_.end()) return std::nullopt;
    return it->second;
}

}  // namespace webstub
