/*
 * Wraps an HTTP server bound to the loopback address: `bind` has to come before `run`, which
 * blocks its thread until `stop` is called, and a logger writes a line per request to stderr.
 */
#include "server.h"

#include <cstdio>

namespace devbackend {

Server::Server() {
    // Without it every small POST waits for the delayed acknowledgement.
    http_.set_tcp_nodelay(true);
    addRoutes();
}

void Server::addRoutes() {
    http_.set_logger([](const httplib::Request& req, const httplib::Response& res) {
        std::fprintf(stderr, "devbackend: %s %s -> %d\n", req.method.c_str(), req.path.c_str(), res.status);
    });
}

int Server::bind(int port) {
    if (port == 0) return http_.bind_to_any_port("127.0.0.1");
    return http_.bind_to_port("127.0.0.1", port) ? port : 0;
}

bool Server::run() { return http_.listen_after_bind(); }

void Server::stop() { http_.stop(); }

}  // namespace devbackend
