/*
 * Serves the update text on one GET route, under the same failure modes as the JSON endpoints.
 */
#include "UpdateText.h"

#include <httplib.h>

#include "Failure.h"
#include "StubContext.h"

namespace webstub {

void addUpdateText(httplib::Server& server, StubContext& ctx) {
    server.Get("(.*)/updates/latest.txt", [&ctx](const httplib::Request& req, httplib::Response& res) {
        const std::string mode = failureMode(req, ctx);
        if (answeredByFailure(req, res, ctx, mode)) return;
        // A date in the request wins, so one run can serve several dates.
        const std::string date = req.has_param("date") ? req.get_param_value("date") : ctx.updateDate;
        sendBody(res, mode, date + "\nTROV desktop release notice from trovwebstub (a stand-in)\n", "text/plain");
    });
}

}  // namespace webstub
