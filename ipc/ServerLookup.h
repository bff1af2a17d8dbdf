#pragma once

#include <sys/types.h>
#include <string_view>

namespace Velmara::IPC {

// The id of the process that serves the named server in this user's runtime folder when it runs
// under the user id; 0 when none answers there (no socket, a stale one) or another user's
// process does.
pid_t FindServerProcess(std::string_view serverName, uid_t user);

}  // namespace Velmara::IPC
