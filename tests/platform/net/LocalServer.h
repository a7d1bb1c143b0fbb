/*
 * Both public constructors hand a plain or a TLS httplib server to the private one, which installs
 * a single handler, binds a free port and starts the listening thread. The handler runs on the
 * server's threads while the test changes the reply or reads the requests, so mutex_ guards reply_
 * and seen_. The destructor stops the server and joins the thread.
 */
#pragma once
// A small HTTP (or HTTPS) server on 127.0.0.1 inside the test: every request
// is recorded and gets the reply the test set.

#include <httplib.h>

#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/HttpClient.h"

namespace net_testing {

// Filled by position, as in {200, "late", 150ms}, so the order of the fields matters to the tests.
struct Reply {
    int status = 200;
    std::string body;
    std::chrono::milliseconds delay{0};
    bool drop = false;  // closes the connection half-way through the body
};

// The target is the path together with its query.
struct Seen {
    std::string method;
    std::string target;
    std::string contentType;
    std::string body;
};

class LocalServer {
public:
    explicit LocalServer(Reply reply = {}) : LocalServer(std::make_unique<httplib::Server>(), std::move(reply)) {}
    LocalServer(const std::string& certFile, const std::string& keyFile, Reply reply = {})
        : LocalServer(std::make_unique<httplib::SSLServer>(certFile.c_str(), keyFile.c_str()), std::move(reply)) {}
    // Waits until the server is listening, because a stop() that comes before the loop has started
    // would not end it and join() would then hang. This matters for servers destroyed right after
    // construction, as when only a free port is wanted.
    ~LocalServer() {
        while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        server_->stop();
        thread_.join();
    }
    // The handler and the thread hold this, so the object has to stay where it was built.
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    void setReply(Reply reply) {
        std::lock_guard lock(mutex_);
        reply_ = std::move(reply);
    }
    // Returns a copy made under the lock, so the caller can read it while requests still arrive.
    std::vector<Seen> seen() const {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    trov::net::ServiceAddress address(const std::string& path, const std::string& scheme = "http") const {
        return {scheme, "127.0.0.1", port_, path};
    }
    int port() const { return port_; }

private:
    LocalServer(std::unique_ptr<httplib::Server> server, Reply reply) : server_(std::move(server)), reply_(std::move(reply)) {
        auto handler = [this](const httplib::Request& req, httplib::Response& res) { answer(req, res); };
        server_->Get(".*", handler);
        server_->Post(".*", handler);
        // Binding happens before the thread starts, so port_ is final when the constructor
        // returns, and a failed bind throws with no thread to join.
        port_ = server_->bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw std::runtime_error("the test server cannot listen");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
    }

    // The request is recorded before the delay, so slow and dropped ones are seen too. The lock is
    // released before sleeping, which keeps setReply and seen from waiting out the delay.
    void answer(const httplib::Request& req, httplib::Response& res) {
        Reply r;
        {
            std::lock_guard lock(mutex_);
            seen_.push_back({req.method, req.target, req.get_header_value("Content-Type"), req.body});
            r = reply_;
        }
        std::this_thread::sleep_for(r.delay);
        res.status = r.status;
        if (!r.drop) {
            res.set_content(r.body, "text/plain");
            return;
        }
        // Announces the full length, writes half and returns false, which makes httplib break off
        // the connection: a body of 200 bytes stops after 100. The body is copied into the lambda
        // because httplib calls it after answer has returned and r is gone.
        res.set_content_provider(r.body.size(), "text/plain", [body = r.body](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write(body.data(), body.size() / 2);
            return false;
        });
    }

    std::unique_ptr<httplib::Server> server_;
    mutable std::mutex mutex_;
    Reply reply_;
    std::vector<Seen> seen_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace net_testing
