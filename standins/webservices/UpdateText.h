#pragma once
// The remote text of the Help menu's update check: the latest release's date
// ("month-day-year") on the first line.

namespace httplib {
class Server;
}

namespace webstub {
struct StubContext;

void addUpdateText(httplib::Server& server, StubContext& ctx);

}  // namespace webstub
