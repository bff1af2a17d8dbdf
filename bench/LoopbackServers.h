#pragma once

// The two servers the HTTP benchmarks compare on loopback: ours with one plugged service, and a
// bare cpp-httplib server answering one GET path with a fixed JSON body.

#include "server/src/Server.h"

#include <httplib.h>

#include <string>
#include <thread>

namespace Velmara::Bench {

class PluggedServer {
public:
    explicit PluggedServer(IService& service)
    {
        mServer.Configure("http://127.0.0.1:0", nullptr);
        mServer.Plug(&service);
        mPort = mServer.Start(-1, true);
    }
    ~PluggedServer() { mServer.Stop(); }

    int Port() const { return mPort; }
    Velmara::Companion::Server& Server() { return mServer; }

private:
    Velmara::Companion::Server mServer{nullptr};
    int mPort = 0;
};

class BareHttplibServer {
public:
    BareHttplibServer(const std::string& path, const std::string& body)
    {
        mServer.set_tcp_nodelay(true);
        mServer.Get(path, [body](const httplib::Request&, httplib::Response& response) {
            response.set_content(body, "application/json");
        });
        mPort = mServer.bind_to_any_port("127.0.0.1");
        mListener = std::thread([this] { mServer.listen_after_bind(); });
        while (!mServer.is_running())
            std::this_thread::yield();
    }
    ~BareHttplibServer()
    {
        mServer.stop();
        mListener.join();
    }

    int Port() const { return mPort; }

private:
    httplib::Server mServer;
    std::thread mListener;
    int mPort = 0;
};

}  // namespace Velmara::Bench
