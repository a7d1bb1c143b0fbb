// trovwebstub: a stand-in of the outside web services that the desktop calls.
// It serves, on 127.0.0.1, deterministic answers made from each request and,
// on request, each failure the callers must survive (see Failure.h).

#include <httplib.h>

#include <charconv>
#include <iostream>
#include <string_view>

#include "ClimateService.h"
#include "Conversion.h"
#include "Failure.h"
#include "SoilService.h"
#include "StubContext.h"
#include "UpdateText.h"

namespace {

// The mode list repeats kModes in Failure.cpp, and the defaults repeat those of Options, so a
// change there has to be made here too.
constexpr const char* kUsage =
    "usage: trovwebstub <port|0> [--fail MODE] [--delay-ms N] [--update-date M-D-YYYY] [--log FILE]\n"
    "\n"
    "A STAND-IN for the outside web services of TROV desktop, not the services themselves.\n"
    "It listens on 127.0.0.1 at the port (0: a free one) and prints the port on its first line.\n"
    "Endpoints (any path prefix may stand before them, e.g. one holding \".gov\" for the URL table):\n"
    "  POST .../services/trov/convert           management conversion; files under /results/<n>\n"
    "      answers one rotation file \"<n>_FLDOP.rot\" per rotation that runhost runs: the events\n"
    "      as dated operations and blocks of the records they name. It has no OPSBANK database:\n"
    "      each name gets a built-in plant (corn, soybean, small grain), operation (primary or\n"
    "      secondary tillage, planter, drill, light), residue or initial-condition record by the\n"
    "      words it holds; yields become the plants' calibration targets in kg/m2.\n"
    "  POST .../services/data/soils             soil survey queries pedexsurveys, pedexscounty, pedexcomps\n"
    "  POST .../cloud-soils/d/trovsoilinput/2.0 a component's soil file (cokey)\n"
    "  POST .../services/pluvex/climate         a climate file for a point (trov.cli, trov.par)\n"
    "  GET  .../updates/latest.txt              the update check's text (?date= sets the date)\n"
    "Failures: a request's query \"fail=MODE\", else --fail MODE for every request. Modes:\n"
    "  http500 badjson Failed FAILED failed noresult badentry dotdot slash file404 filedrop slow drop\n"
    "--delay-ms sets the wait of \"slow\" (300); --log appends every request as a JSON line.\n";

// The whole text must be a number of zero or more: "12x", "-1", an empty text and a value too
// large for int all fail. out may have been changed even then.
bool toInt(std::string_view text, int& out) {
    const auto [at, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && at == text.data() + text.size() && out >= 0;
}

// These defaults stand for options left out. main copies them over the ones in StubContext, so
// these are the values that count.
struct Options {
    int port = -1;
    int delayMs = 300;
    std::string fail, updateDate = "7-1-2012", log;
};

// After the port, arguments come in pairs, hence the step of two; an option without a value or an
// unknown one fails. When an option stands twice, the last one wins. On false, o may be half
// filled and is not to be used.
bool parse(int argc, char** argv, Options& o) {
    if (argc < 2 || !toInt(argv[1], o.port) || o.port > 65535) return false;
    for (int i = 2; i < argc; i += 2) {
        const std::string_view option = argv[i];
        if (i + 1 >= argc) return false;
        const char* value = argv[i + 1];
        if (option == "--fail") {
            // Checked at the start, because an unknown default would turn every request that names
            // no mode into a status 400.
            if (!webstub::isKnownMode(value)) return false;
            o.fail = value;
        } else if (option == "--delay-ms") {
            if (!toInt(value, o.delayMs)) return false;
        } else if (option == "--update-date") {
            o.updateDate = value;
        } else if (option == "--log") {
            o.log = value;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Tested before parse, which would read "--help" as a port and end with exit code 2.
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    Options o;
    if (!parse(argc, argv, o)) {
        std::cerr << kUsage;
        return 2;
    }
    // Declared before the server, so it is destroyed after it; the handlers keep references to it.
    webstub::StubContext ctx(o.log);
    // The settings are filled in before listening starts, since handlers read them without a lock.
    ctx.defaultMode = o.fail;
    ctx.delay = std::chrono::milliseconds(o.delayMs);
    ctx.updateDate = o.updateDate;

    httplib::Server server;
    webstub::addConversion(server, ctx);
    webstub::addSoilService(server, ctx);
    webstub::addUpdateText(server, ctx);
    webstub::addClimateService(server, ctx);
    // bind_to_any_port returns the port it got, but bind_to_port tells only success or failure, so
    // the requested number is put in its place. Either way a failure ends up negative.
    const int port = o.port == 0 ? server.bind_to_any_port("127.0.0.1") : (server.bind_to_port("127.0.0.1", o.port) ? o.port : -1);
    if (port <= 0) {
        std::cerr << "trovwebstub: cannot listen on 127.0.0.1:" << o.port << "\n";
        return 1;
    }
    // Printed once the port is bound and flushed at once, so a parent process that asked for port
    // 0 can read which one to call.
    std::cout << port << std::endl;
    // Blocks for as long as the server runs.
    return server.listen_after_bind() ? 0 : 1;
}
