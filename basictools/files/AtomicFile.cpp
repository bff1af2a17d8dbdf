/*
 * Replaces files through a temporary file and a rename, so readers of the path see either the old
 * content or the new one. Saving, clearing stale temporaries and moving a damaged file aside share
 * the helpers for naming and folder flushing. The name that WriteFileAtomically builds and the one
 * IsTemporaryName accepts come from the same two constants and must stay in step.
 */
#include "basictools/files/AtomicFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace Velmara {

namespace {

constexpr std::string_view kTemporaryInfix = ".tmp";
constexpr std::size_t kTemporaryLetters = 6;  // mkstemp's "XXXXXX"

// write() may take fewer bytes than asked, so the rest is offered again until none is left. A call
// interrupted by a signal (EINTR) is repeated; another error ends the loop with false.
bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A bare file name has an empty parent path, which cannot be opened as a folder; "." stands for
// it.
std::filesystem::path FolderOf(const std::filesystem::path& path)
{
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// Makes a rename in the folder durable.
bool SyncFolder(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

bool IsTemporaryName(std::string_view name, std::string_view target)
{
    // For the target "ts.pref.xml" a name must have 11 + 4 + 6 = 21 characters. The length is
    // tested first, so the substr calls below stay in range.
    if (name.size() != target.size() + kTemporaryInfix.size() + kTemporaryLetters ||
        !name.starts_with(target) || name.substr(target.size(), kTemporaryInfix.size()) != kTemporaryInfix)
        return false;
    const std::string_view letters = name.substr(target.size() + kTemporaryInfix.size());
    return std::all_of(letters.begin(), letters.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// The process's file mode creation mask, read without changing it (umask() can only be read by
// setting it, which would race with other threads creating files); 022 when it cannot be read.
mode_t ProcessUmask()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("Umask:")) {
            try {
                // The value is octal, and stoul skips the blank before it: "0022" gives 022, and a
                // new file then gets 0666 & ~022 = 0644.
                return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8) & 0777);
            } catch (const std::exception&) {
                break;
            }
        }
    }
    return 022;
}

bool IsOwnRegularFile(const std::filesystem::path& path)
{
    // lstat does not follow links, so a link is judged as a link and refused, even when it points
    // to a regular file.
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid();
}

// "20261228-031500" for the current local time.
std::string LocalTimeStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[32] = {};
    if (::localtime_r(&now, &local) == nullptr ||
        std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local) == 0)
        return std::to_string(now);
    return text;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes)
{
    // The temporary file lies in the target's own folder because rename cannot move a file across
    // file systems.
    std::string temporary = path.string() + std::string(kTemporaryInfix) +
                            std::string(kTemporaryLetters, 'X');
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return false;
    // mkstemp makes the file private to the user: keep the mode of the file it replaces, or
    // give a new file the mode open() would give it.
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    const mode_t mode = std::filesystem::exists(status)
                            ? static_cast<mode_t>(status.permissions() & std::filesystem::perms::all)
                            : static_cast<mode_t>(0666 & ~ProcessUmask());
    // The order matters: the bytes are flushed before the rename, so after a crash the path cannot
    // name a file whose content never reached the disk. The first step that fails skips the
    // others.
    const bool written = ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // The descriptor is closed after a failed write too, and an error from close also prevents the
    // rename.
    const bool closed = ::close(fd) == 0;
    if (written && closed) {
        std::filesystem::rename(temporary, path, error);
        if (!error) {
            // The new content is in place; a folder that cannot be flushed does not undo that.
            SyncFolder(FolderOf(path));
            return true;
        }
    }
    // Reached when writing, closing or renaming failed; the target still has its old content.
    std::filesystem::remove(temporary, error);
    return false;
}

std::size_t RemoveStaleTemporaries(const std::filesystem::path& path)
{
    const std::filesystem::path folder = FolderOf(path);
    const std::string target = path.filename().string();
    std::size_t removed = 0;
    std::error_code error;
    // A folder that cannot be opened sets the error and ends the loop at once, giving 0.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::filesystem::path& candidate = it->path();
        std::error_code ignored;
        // The cheap name test comes first, so lstat runs just for matching names. A file that
        // cannot be removed is not counted and does not stop the loop.
        if (IsTemporaryName(candidate.filename().string(), target) && IsOwnRegularFile(candidate) &&
            std::filesystem::remove(candidate, ignored))
            ++removed;
    }
    return removed;
}

bool WriteFileAtomicallyClearingStale(const std::filesystem::path& path, std::string_view bytes)
{
    RemoveStaleTemporaries(path);
    return WriteFileAtomically(path, bytes);
}

std::optional<std::filesystem::path> MoveAsideAsCorrupt(const std::filesystem::path& path)
{
    const std::string base = path.string() + ".corrupt-" + LocalTimeStamp();
    constexpr int kMaxTries = 1000;
    for (int attempt = 1; attempt <= kMaxTries; ++attempt) {
        const std::string copy = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        // RENAME_NOREPLACE makes the test for a free name and the rename one step, so a copy
        // created in between by another process is not overwritten.
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, copy.c_str(), RENAME_NOREPLACE) == 0) {
            SyncFolder(FolderOf(path));
            return std::filesystem::path(copy);
        }
        // Only a taken name is worth another try; a missing source, for example, would fail under
        // every name.
        if (errno != EEXIST)
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace Velmara
