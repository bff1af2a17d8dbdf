#pragma once

#include <cstdint>

class IService;

namespace Velmara::httpweld {
class IDeviceDirectory;
}

// Exports of libhttpweld.so, looked up by name. Both return a Velmara::Companion::Result and let no
// exception out.
extern "C" {
// Builds the API service of the version over the host's devices (not owned; they must outlive the
// service). On 0 *service receives it; on failure *service is left as it was.
std::int32_t CreateTessaroHttpService(IService** service, Velmara::httpweld::IDeviceDirectory* devices,
                                      std::int32_t version);
// Destroys a service made by CreateTessaroHttpService; the host has unplugged it first.
std::int32_t DestroyTessaroHttpService(IService* service, std::int32_t version);
}

using CreateTessaroHttpServiceFunction = std::int32_t (*)(IService**, Velmara::httpweld::IDeviceDirectory*,
                                                          std::int32_t);
using DestroyTessaroHttpServiceFunction = std::int32_t (*)(IService*, std::int32_t);
