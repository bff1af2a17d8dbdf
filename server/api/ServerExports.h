#pragma once

#include <cstdint>

class ILogger;
class IServer;

// Exports of libserver.so, looked up by name. Both return a Velmara::Companion::Result.
extern "C" {
// On 0 and 2 *server receives the server, otherwise null. origins and logger may be null.
std::int32_t CreateServer(IServer** server, const char* url, const char* origins, ILogger* logger);
// Stops and destroys the server; returns the result of the stop. On one of the server's own
// threads (in a handler) it refuses with 1 and leaves the server as it is.
std::int32_t DestroyServer(IServer* server);
}

using CreateServerFunction = std::int32_t (*)(IServer**, const char*, const char*, ILogger*);
using DestroyServerFunction = std::int32_t (*)(IServer*);
