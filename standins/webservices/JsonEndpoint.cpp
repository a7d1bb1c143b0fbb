/*
 * Joins the failure modes to the envelope parser, so an endpoint supplies just a function from
 * request and mode to text.
 */
#include "JsonEndpoint.h"

#include <httplib.h>


namespace webstub {

void answerEnvelope(const httplib::Request& req, httplib::Response& res, StubContext& ctx, const JsonAnswer& answer) {
    const std::string mode = failureMode(req, ctx);
    if (answeredByFailure(req, res, ctx, mode)) return;
    const RequestEnvelope request(req.body);
    // A refusal goes through sendBody too, so drop also cuts it short.
    sendBody(res, mode, request.error().empty() ? answer(request, mode) : refusal(request.error()),
             "application/json");
}

}  // namespace webstub
