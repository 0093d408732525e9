// A cpp-httplib server on 127.0.0.1 and an ephemeral port, run on a thread of its own, for tests
// of the HTTP client. Register the handlers on `server()` before `start()`.
#pragma once

#include <string>
#include <thread>

#include <httplib.h>

namespace support {

class HttpTestServer {
public:
    HttpTestServer();
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    httplib::Server& server() { return server_; }
    // Binds and starts answering; connections made before the thread runs wait in the backlog.
    void start();
    void stop();
    int port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by path.
    std::string url(const std::string& path) const;

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

// An address on 127.0.0.1 where nothing listens.
std::string closedPortUrl(const std::string& path);

}  // namespace support
