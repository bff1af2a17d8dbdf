/*
 * Turns a server name into the path of its socket file inside a folder that belongs to the current
 * user. EndpointPath checks the name and asks RuntimeDirectory, which hands the environment value
 * and "/tmp" to ResolveRuntimeDirectory; that one takes the given folder if IsPrivateFolder
 * accepts it and otherwise prepares the fallback. Failures travel back as an empty optional, with
 * the reason in a string whose pointer may be null. Nothing is cached, so each call checks the
 * folder on disk again.
 */
#include "ipc/platform/RuntimeDirectory.h"

#include "ipc/Frame.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace Velmara::IPC::Platform {

namespace {

void SetError(std::string* error, std::string text)
{
    if (error)
        *error = std::move(text);
}

// A real folder (not a link) owned by the user that nobody else can write into.
bool IsPrivateFolder(const std::filesystem::path& folder, std::string* error)
{
    // lstat does not follow a link, so a link to a folder fails the S_ISDIR test below.
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0) {
        SetError(error, folder.string() + ": " + std::strerror(errno));
        return false;
    }
    if (!S_ISDIR(info.st_mode)) {
        SetError(error, folder.string() + " is not a folder");
        return false;
    }
    if (info.st_uid != ::geteuid()) {
        SetError(error, folder.string() + " belongs to another user");
        return false;
    }
    // The sticky bit makes no difference here: a folder with mode 01777 is refused because of its
    // write bits.
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        SetError(error, folder.string() + " can be written by other users");
        return false;
    }
    return true;
}

std::optional<std::filesystem::path> PrepareFallbackFolder(const std::filesystem::path& tmpBase,
                                                           std::string* error)
{
    const auto folder = tmpBase / ("velmara-" + std::to_string(::geteuid()));
    // EEXIST is not a failure, since an earlier run may have made the folder; what exists under
    // that name is checked next.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        SetError(error, folder.string() + ": " + std::strerror(errno));
        return std::nullopt;
    }
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) {
        SetError(error, folder.string() + " is not a folder of this user");
        return std::nullopt;
    }
    // Any group or other bit triggers the chmod, so an existing folder with mode 0755 becomes
    // 0700.
    if ((info.st_mode & 0077) != 0 && ::chmod(folder.c_str(), 0700) != 0) {
        SetError(error, folder.string() + ": " + std::strerror(errno));
        return std::nullopt;
    }
    return folder;
}

}  // namespace

std::optional<std::filesystem::path> ResolveRuntimeDirectory(const char* xdgRuntimeDir,
                                                             const std::filesystem::path& tmpBase,
                                                             std::string* error)
{
    // The null test must come before the dereference. No reason is collected here, because a
    // rejected value only leads to the fallback.
    if (xdgRuntimeDir && *xdgRuntimeDir == '/' && IsPrivateFolder(xdgRuntimeDir, nullptr))
        return std::filesystem::path(xdgRuntimeDir);
    return PrepareFallbackFolder(tmpBase, error);
}

std::optional<std::filesystem::path> RuntimeDirectory(std::string* error)
{
    return ResolveRuntimeDirectory(std::getenv("XDG_RUNTIME_DIR"), "/tmp", error);
}

std::optional<std::filesystem::path> EndpointPath(std::string_view serverName, std::string* error)
{
    // The explicit length 2 keeps the NUL in the searched set; a plain literal would end before
    // it.
    if (serverName.empty() ||
        serverName.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos) {
        SetError(error, "invalid server name");
        return std::nullopt;
    }
    auto folder = RuntimeDirectory(error);
    if (!folder)
        return std::nullopt;
    auto path = *folder / (std::string(kSocketPrefix) + std::string(serverName));
    // The comparison is >= to leave room for the closing NUL: with the 108 bytes of Linux, 107
    // characters fit and 108 do not.
    if (path.native().size() >= sizeof(sockaddr_un::sun_path)) {
        SetError(error, path.string() + " is too long for a socket address");
        return std::nullopt;
    }
    return path;
}

}  // namespace Velmara::IPC::Platform
