#pragma once
// Failures on request: a "fail" query parameter of a request, else the mode
// given on the command line, picks one. Modes that do not concern an endpoint
// leave its answer as it is.
//   http500    answers status 500
//   badjson    answers 200 with text that is not JSON
//   Failed, FAILED, failed   the answer's status is that text
//   noresult   the answer has no "result" member
//   badentry   a result entry lacks its "value"
//   dotdot, slash   names in the answer hold "../" or "/"
//   file404, filedrop   the last result file is missing, or its download is dropped
//   slow       the answer comes after the delay
//   drop       the connection is closed half-way through the answer

#include <string>
#include <string_view>

#include "StubContext.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace webstub {

std::string failureMode(const httplib::Request& req, const StubContext& ctx);
bool isKnownMode(std::string_view mode);

// "Failed", "FAILED" or "failed" when the mode asks for it, else "Succeeded".
std::string answerStatus(std::string_view mode);

// Logs the request and answers what the mode settles alone (unknown mode,
// http500, badjson), sleeping first when it is slow; true when it answered.
bool answeredByFailure(const httplib::Request& req, httplib::Response& res, StubContext& ctx,
                       const std::string& mode);

// Sends the body, or half of it before closing the connection when the mode drops.
void sendBody(httplib::Response& res, const std::string& mode, std::string body, const char* contentType);

}  // namespace webstub
