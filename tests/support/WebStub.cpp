#include "support/WebStub.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <rapidjson/document.h>

#include <fstream>
#include <stdexcept>

extern char** environ;

namespace testing_support {

namespace {

constexpr int kStartLimitMs = 10000;

// The first line the stand-in prints: its port.
int readPort(int fd) {
    std::string line;
    char c = 0;
    while (line.size() < 16) {
        pollfd p{fd, POLLIN, 0};
        // Reads single bytes up to the newline. The time limit applies to each byte, not to the
        // whole line; a timeout, a closed pipe or 16 characters without a newline give 0, which
        // the constructor takes as a failed start.
        if (poll(&p, 1, kStartLimitMs) <= 0 || read(fd, &c, 1) != 1) return 0;
        if (c == '\n') return std::stoi(line);
        line += c;
    }
    return 0;
}

std::string member(const rapidjson::Value& v, const char* name) {
    return v.HasMember(name) && v[name].IsString() ? std::string(v[name].GetString(), v[name].GetStringLength())
                                                   : std::string();
}

}  // namespace

WebStub::WebStub(const std::vector<std::string>& options) {
    const std::string program = std::string(TROV_PROGRAM_DIR) + "/trovwebstub";
    std::vector<std::string> args = {program, "0", "--log", (dir_ / "requests.log").string()};
    args.insert(args.end(), options.begin(), options.end());
    // These pointers lead into the strings of args, which must stay unchanged until the spawn.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    int fds[2];
    // Close-on-exec keeps both ends out of other programs started meanwhile; the copy made by dup2
    // loses that flag, so the child keeps its output.
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for the web-service stand-in");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    const int spawned = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this end still open here, a child that died early would never show as end of file, and
    // readPort would wait out its limit.
    close(fds[1]);
    output_ = fds[0];
    // After a failed spawn the id is unspecified, and stop() must not signal whatever it holds.
    if (spawned != 0) pid_ = -1;
    port_ = pid_ > 0 ? readPort(output_) : 0;
    if (port_ <= 0) {
        // The destructor does not run when the constructor throws, so the child and the pipe are
        // released here.
        stop();
        throw std::runtime_error("the web-service stand-in did not start: " + program);
    }
}

WebStub::~WebStub() { stop(); }

// Resetting both members makes a second call harmless. The wait reaps the child, so it has ended
// before dir_ removes its log.
void WebStub::stop() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    if (output_ >= 0) close(output_);
    output_ = -1;
}

std::string WebStub::url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

std::string WebStub::urlTable(std::string_view query) const {
    const std::string q = query.empty() ? "" : "?" + std::string(query);
    return "cloud-trov = \"" + serviceUrl("/services/trov/convert") + q + "\"\n" +
           "cloud-trov-data = \"" + serviceUrl("/services/data/soils") + q + "\"\n" +
           "cloud-trov-soilinput = \"" + serviceUrl("/cloud-soils/d/trovsoilinput/2.0") + q + "\"\n" +
           "trov-updates-txt = \"" + serviceUrl("/updates/latest.txt") + "\"\n";
}

std::vector<WebStub::Request> WebStub::requests() const {
    std::vector<Request> out;
    std::ifstream in(dir_ / "requests.log");
    std::string line;
    while (std::getline(in, line)) {
        rapidjson::Document d;
        d.Parse(line.c_str());
        // Skips a line that is not a complete JSON object, such as one still being written; a
        // later call reads it again.
        if (d.HasParseError() || !d.IsObject()) continue;
        out.push_back({member(d, "method"), member(d, "target"), member(d, "contentType"), member(d, "body")});
    }
    return out;
}

}  // namespace testing_support
