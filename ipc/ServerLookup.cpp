#include "ipc/ServerLookup.h"

#include "ipc/platform/LocalSocket.h"
#include "ipc/platform/RuntimeDirectory.h"

#include <chrono>

namespace Velmara::IPC {

namespace {
// How long a server with a full backlog of connections is waited for.
constexpr std::chrono::milliseconds kBusyServerWait{1000};
}  // namespace

pid_t FindServerProcess(std::string_view serverName, uid_t user)
{
    const auto path = Platform::EndpointPath(serverName);
    if (!path)
        return 0;
    const auto listener = Platform::ListenerOf(*path, kBusyServerWait);
    return listener && listener->uid == user ? listener->pid : 0;
}

}  // namespace Velmara::IPC
