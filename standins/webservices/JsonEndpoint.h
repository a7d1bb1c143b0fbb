#pragma once
// One road for every JSON endpoint: the failures a request asks for first, then
// a refusal of a body that is no envelope, else the endpoint's own answer.

#include <functional>
#include <string>

#include "Envelope.h"
#include "Failure.h"

namespace webstub {

using JsonAnswer = std::function<std::string(const RequestEnvelope& request, const std::string& mode)>;

void answerEnvelope(const httplib::Request& req, httplib::Response& res, StubContext& ctx, const JsonAnswer& answer);

}  // namespace webstub
