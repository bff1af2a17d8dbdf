#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Velmara::Agent {

// The DNS-SD service name of the HTTP API; its type is "_tessarohttp._tcp".
inline constexpr const char* kHttpServiceName = "tessarohttp";

// Advertises one service on the local network. Failures are logged, never thrown.
class IServiceAdvertiser {
public:
    virtual ~IServiceAdvertiser() = default;
    // Replaces any earlier registration with the service on the port; false when it failed.
    virtual bool Register(std::uint16_t port, const std::string& name) = 0;
    // Ends the registration, if any.
    virtual void Unregister() = 0;
};

// DNS-SD through avahi's Bonjour-compatible libdns_sd, loaded at run time. Without the library or
// its daemon, registering logs the reason and the agent goes on unadvertised.
std::unique_ptr<IServiceAdvertiser> CreateDnsSdAdvertiser();

}  // namespace Velmara::Agent
