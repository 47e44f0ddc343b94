/*
 * Binds a server to a free local port, listens on a thread of its own, and builds URLs for that
 * port.
 */
#pragma once

#include <string>
#include <thread>

#include <httplib.h>

namespace PL {

/// Runs a server on loopback for as long as it lives.
class Listening {
public:
    explicit Listening(httplib::Server& server)
        : server(server),
          port(server.bind_to_any_port("127.0.0.1")),
          thread([&server] { server.listen_after_bind(); }) {
        // `stop` does nothing to a server that isn't running yet, so without this wait a very
        // short test could leave the thread listening and its join would never return.
        while (!server.is_running()) {
            std::this_thread::yield();
        }
    }
    ~Listening() { server.stop(); }

    std::string Url(const std::string& path, const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(port) + path;
    }

private:
    httplib::Server& server;
    int port;
    // Declared last, so that the port is bound before the thread listens. The `jthread` joins when
    // it is destroyed, after the destructor's body has called `stop`.
    std::jthread thread;
};

}  // namespace PL
