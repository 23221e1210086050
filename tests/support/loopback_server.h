#pragma once

#include <cstdlib>
#include <string>
#include <thread>

#include <httplib.h>

namespace Testing {

// An HTTP server on a free port of this machine. Set its handlers, then Start it; they run on threads of its own.
class LoopbackServer : public httplib::Server {
public:
    ~LoopbackServer() override {
        stop();
        if (_thread.joinable()) {
            _thread.join();
        }
    }

    // Returns the server's address, without a final slash.
    std::string Start() {
        setenv("no_proxy", "127.0.0.1", 1);
        const int port = bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { listen_after_bind(); });
        while (!is_running()) {
            std::this_thread::yield();
        }
        return "http://127.0.0.1:" + std::to_string(port);
    }

private:
    std::thread _thread;
};

} // namespace Testing
