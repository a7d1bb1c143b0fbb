#pragma once
// The management conversion: JSON rotations in, one model management file per
// rotation out, each served under "/results/<number>".

namespace httplib {
class Server;
}

namespace webstub {
struct StubContext;

void addConversion(httplib::Server& server, StubContext& ctx);

}  // namespace webstub
