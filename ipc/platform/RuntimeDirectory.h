#pragma once

// The per-user folder that holds the IPC sockets: $XDG_RUNTIME_DIR when it is a private folder of
// the user, else /tmp/velmara-<uid>, created with mode 0700 and checked to belong to the user.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Velmara::IPC::Platform {

// The runtime folder of the current user, or nothing (with a reason) when no safe one exists.
std::optional<std::filesystem::path> RuntimeDirectory(std::string* error = nullptr);

// The same choice with its inputs given: the value of $XDG_RUNTIME_DIR (may be null) and the
// folder in which the fallback "velmara-<uid>" is made.
std::optional<std::filesystem::path> ResolveRuntimeDirectory(const char* xdgRuntimeDir,
                                                             const std::filesystem::path& tmpBase,
                                                             std::string* error = nullptr);

// The socket file of a server: <runtime folder>/Velmara.<server name>. Nothing when the name is
// empty or holds a '/' or a NUL, or when the path does not fit a socket address.
std::optional<std::filesystem::path> EndpointPath(std::string_view serverName, std::string* error = nullptr);

}  // namespace Velmara::IPC::Platform
