#pragma once
// The soil survey data queries (survey areas of a county, map units of a
// survey area, components of a map unit) and the soil input service that
// answers a component's model soil file inline.

namespace httplib {
class Server;
}

namespace webstub {
struct StubContext;

void addSoilService(httplib::Server& server, StubContext& ctx);

}  // namespace webstub
