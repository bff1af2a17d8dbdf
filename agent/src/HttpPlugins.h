#pragma once

#include "agent/src/AgentServerLogger.h"
#include "basictools/system/SharedLibrary.h"

#include <cstdint>
#include <string>

class IServer;
class IService;

namespace Velmara::httpweld {
class IDeviceDirectory;
}

namespace Velmara::Agent {

// The API version the agent serves.
inline constexpr std::int32_t kHttpApiVersion = 1;
// The server's address: loopback, any free port until a port is bound.
inline constexpr const char* kServerUrl = "http://127.0.0.1:0";

// libserver.so and libhttpweld.so loaded by path, with the one server and the one API service
// they create. Each object is destroyed by the library that created it, the service first.
class HttpPlugins {
public:
    HttpPlugins() = default;
    ~HttpPlugins();
    HttpPlugins(const HttpPlugins&) = delete;
    HttpPlugins& operator=(const HttpPlugins&) = delete;

    // Loads the server library and creates the server (not started), which logs to the agent's
    // log; null, logged, on failure.
    IServer* LoadServer(const std::string& libraryPath);
    // Loads the API library and creates the service over the devices, which must outlive it;
    // null, logged, on failure.
    IService* LoadService(const std::string& libraryPath, httpweld::IDeviceDirectory& devices);
    // Unplugs and stops the server, destroys the service and the server, unloads both libraries.
    void Unload();

    IServer* GetServer() const { return mServer; }
    IService* GetService() const { return mService; }

private:
    // Outlives the server (Unload destroys it first).
    AgentServerLogger mServerLogger;
    SharedLibrary mServerLibrary;
    SharedLibrary mServiceLibrary;
    IServer* mServer = nullptr;
    IService* mService = nullptr;
};

}  // namespace Velmara::Agent
