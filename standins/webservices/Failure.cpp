/*
 * Wraps an endpoint's answer in the failure mode asked for. The caller finds the mode with
 * failureMode, lets answeredByFailure log the request and settle the modes that need nothing from
 * the endpoint, and, when that returns false, builds its own answer and passes it to sendBody,
 * where drop takes effect. The modes about names, entries and result files pass through here
 * unchanged for the endpoint to apply.
 */
#include "Failure.h"

#include <httplib.h>

#include <algorithm>
#include <array>
#include <thread>

namespace webstub {

namespace {

constexpr std::array<std::string_view, 14> kModes = {"",        "http500", "badjson",  "Failed",  "FAILED",
                                                     "failed",  "noresult", "badentry", "dotdot",  "slash",
                                                     "file404", "filedrop", "slow",     "drop"};

}  // namespace

// A parameter that is present but empty still wins over the default.
std::string failureMode(const httplib::Request& req, const StubContext& ctx) {
    return req.has_param("fail") ? req.get_param_value("fail") : ctx.defaultMode;
}

bool isKnownMode(std::string_view mode) { return std::find(kModes.begin(), kModes.end(), mode) != kModes.end(); }

std::string answerStatus(std::string_view mode) {
    return mode == "Failed" || mode == "FAILED" || mode == "failed" ? std::string(mode) : "Succeeded";
}

bool answeredByFailure(const httplib::Request& req, httplib::Response& res, StubContext& ctx,
                       const std::string& mode) {
    // Logged before the mode is looked at, so a request refused for its mode leaves a line too.
    ctx.log.write(req);
    if (!isKnownMode(mode)) {
        res.status = 400;
        res.set_content("trovwebstub: unknown failure mode \"" + mode + "\"\n", "text/plain");
        return true;
    }
    // This one just waits; the endpoint's usual answer follows.
    if (mode == "slow") std::this_thread::sleep_for(ctx.delay);
    if (mode == "http500") {
        res.status = 500;
        res.set_content("trovwebstub: failure on request\n", "text/plain");
        return true;
    }
    if (mode == "badjson") {
        // The array and the outer object stay open, so parsing fails although the text begins like
        // a success.
        res.set_content("{\"metainfo\": {\"status\": \"Succeeded\"}, \"result\": [\n", "application/json");
        return true;
    }
    return false;
}

void sendBody(httplib::Response& res, const std::string& mode, std::string body, const char* contentType) {
    if (mode != "drop") {
        res.set_content(body, contentType);
        return;
    }
    // Taken before the capture below moves the body away.
    const std::size_t length = body.size();
    res.set_content_provider(length, contentType,
                             [body = std::move(body)](std::size_t, std::size_t, httplib::DataSink& sink) {
                                 sink.write(body.data(), body.size() / 2);
                                 return false;  // closes the connection short of the length announced
                             });
}

}  // namespace webstub
