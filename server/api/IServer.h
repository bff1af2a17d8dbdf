#pragma once

#include <cstdint>

class IService;

// The HTTP server of the server library. Created and destroyed only through CreateServer and
// DestroyServer; results are Velmara::Companion::Result values.
class IServer {
public:
    // Port -1 asks for the port of the server's URL, 0 for any free port. Returns the bound
    // port, 0 when the server was not bound or started.
    virtual std::int32_t Start(std::int32_t port, bool fallbackToAnyPort) = 0;
    virtual std::int32_t Stop() = 0;
    virtual bool IsRunning() = 0;
    // Plugging may come from any thread while the server serves. Unplug and UnplugAll return once
    // no request is inside the unplugged services' handlers (but the caller's own, when a handler
    // unplugs), so the caller may destroy them then.
    virtual std::int32_t Plug(IService* service) = 0;
    virtual std::int32_t Unplug(IService* service) = 0;
    virtual std::int32_t UnplugAll() = 0;
    virtual std::int32_t GetPort() = 0;
    // Server-sent events on a channel path; payload is JSON text and may be null.
    virtual std::int32_t PublishEvent(const char* path, const char* event, const char* payload) = 0;
    virtual std::int32_t PublishComment(const char* path, const char* event, const char* comment) = 0;

protected:
    ~IServer() = default;
};
