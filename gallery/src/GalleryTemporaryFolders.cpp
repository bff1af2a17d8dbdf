/*
 * Creates fixture folders for the running process and sweeps up those whose process has ended.
 * Both halves meet only in the folder name: creation writes the process id into it and the sweep
 * parses it back, so a change of the format must be made on both sides. A name alone is not enough
 * for deletion, which also needs an ended process and a real directory of the effective user.
 */
#include "gallery/src/GalleryTemporaryFolders.h"

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace Velmara::Gallery {
namespace {

constexpr std::string_view kPrefix = "toolkit-gallery-";
constexpr std::size_t kRandomLetters = 6;  // mkdtemp's "XXXXXX"

// The process id in a fixture folder's name, or nothing for another name.
std::optional<pid_t> OwnerProcess(std::string_view name)
{
    if (!name.starts_with(kPrefix) || name.size() < kPrefix.size() + kRandomLetters + 4)
        return std::nullopt;
    const std::size_t letters = name.size() - kRandomLetters;
    if (name[letters - 1] != '-')
        return std::nullopt;
    // Searching back from the dash before the letters lets a kind contain dashes itself. In
    // "toolkit-gallery-files-4711-Ab12Cd", letters is 27, idStart 22 and id "4711".
    const std::size_t idStart = name.rfind('-', letters - 2) + 1;
    const std::string_view id = name.substr(idStart, letters - 1 - idStart);
    // An idStart of 17 or less means that the kind is absent or empty. At most nine digits keep
    // the number within a 32-bit pid_t.
    if (idStart <= kPrefix.size() + 1 || id.empty() || id.size() > 9 ||
        !std::all_of(id.begin(), id.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    return static_cast<pid_t>(std::stol(std::string(id)));
}

bool IsRunning(pid_t process)
{
    // Signal 0 delivers nothing and only probes for the process; EPERM means that it exists but
    // may not be signalled, so it counts as running.
    return ::kill(process, 0) == 0 || errno == EPERM;
}

bool IsOwnFolder(const std::filesystem::path& path)
{
    // lstat does not follow links, so a link to a directory fails S_ISDIR.
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid();
}

}  // namespace

std::filesystem::path MakeGalleryTemporaryFolder(const std::string& kind)
{
    std::string pattern = (std::filesystem::temp_directory_path() /
                           (std::string(kPrefix) + kind + "-" + std::to_string(::getpid()) + "-XXXXXX"))
                              .string();
    // mkdtemp replaces the X's in place, so pattern holds the real path afterwards.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create the gallery's " + kind + " folder from " + pattern);
    return pattern;
}

std::size_t RemoveStaleGalleryFolders()
{
    std::error_code error;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    std::size_t removed = 0;
    for (std::filesystem::directory_iterator it(temporary, error), end; !error && it != end;
         it.increment(error)) {
        const std::optional<pid_t> owner = OwnerProcess(it->path().filename().string());
        // Kept apart from error, which ends the loop: one folder that resists deletion must not
        // stop the sweep.
        std::error_code ignored;
        if (owner && !IsRunning(*owner) && IsOwnFolder(it->path()) &&
            std::filesystem::remove_all(it->path(), ignored) > 0)
            ++removed;
    }
    return removed;
}

void WriteGalleryFixtureFile(const std::filesystem::path& path, const std::string& text)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file << text;
    // A stream that failed to open is in a failed state too, so this one check also covers
    // opening.
    if (!file)
        throw std::runtime_error("cannot write the gallery's file " + path.string());
}

}  // namespace Velmara::Gallery
