// The local backend's HTTP server on 127.0.0.1; the route modules mount their paths on it.
#pragma once

#include <string>

#include <httplib.h>

namespace devbackend {

class Server {
public:
    Server();

    // Binds to port (0: any free port); returns the bound port, or 0 when binding failed.
    int bind(int port);
    // Answers requests until `stop` is called (from another thread).
    bool run();
    void stop();
    bool isRunning() const { return http_.is_running(); }
    httplib::Server& http() { return http_; }

private:
    void addRoutes();

    httplib::Server http_;
};

}  // namespace devbackend
