#pragma once
// The climate-generator service: a point (GeoJSON), a number of years and the
// GRIDNORM choice in; a continuous climate file "trov.cli" (and, when asked
// for, the station parameters "trov.par") out, each served under "/results/<n>".
// The query "cliname=NAME" renames the climate entry of the answer (a service
// that writes it "TROV.CLI", say).

namespace httplib {
class Server;
}

namespace webstub {
struct StubContext;

void addClimateService(httplib::Server& server, StubContext& ctx);

}  // namespace webstub
