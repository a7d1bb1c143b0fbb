#pragma once
// The management conversion: JSON rotations in, one runnable rotation file
// "<n>_FLDOP.rot" per rotation out (ConvertedRotation.h), each served under
// "/results/<number>".

namespace httplib {
class Server;
}

namespace webstub {
struct StubContext;

void addConversion(httplib::Server& server, StubContext& ctx);

}  // namespace webstub
