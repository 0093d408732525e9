/*
 * Runs an HTTP server on a background thread; the port is bound on the caller's thread, so the
 * address is valid as soon as start() returns.
 */
#include "support/http_test_server.h"

#include <stdexcept>

namespace support {

HttpTestServer::HttpTestServer() { server_.set_tcp_nodelay(true); }

HttpTestServer::~HttpTestServer() { stop(); }

void HttpTestServer::start() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("the test server could not bind a port");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
}

void HttpTestServer::stop() {
    // Makes a second stop do nothing, such as the destructor's after an explicit one.
    if (!thread_.joinable()) return;
    // stop() only reaches a server whose thread has begun to listen.
    while (!server_.is_running()) std::this_thread::yield();
    server_.stop();
    thread_.join();
}

std::string HttpTestServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::string closedPortUrl(const std::string& path) {
    // Binding a port and releasing it again yields a number that nothing listens on.
    HttpTestServer server;
    server.start();
    const std::string url = server.url(path);
    server.stop();
    return url;
}

}  // namespace support
