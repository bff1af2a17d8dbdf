/*
 * Copies and removes pack folders and turns pack names into paths. CopyFolderContents calls
 * CopyPathInto for each entry, and that descends into subfolders through CopyFolderInto, which
 * calls CopyPathInto again. Each level looks at the source without following links and clears the
 * target's place before it writes. File system exceptions are caught and logged within the two
 * public copy functions, so callers get only true or false.
 */
#include "jucevelmaralib/src/SoundStore/StoreFiles.h"

#include "basictools/files/FolderListing.h"
#include "basictools/log/CLog.h"

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <system_error>

namespace Velmara::JuceVelmaraLib::StoreFiles {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStoreFilesCategory = "soundstore";

bool IsControl(char c)
{
    // Where char is signed, bytes from 0x80 up are negative and would pass as below 0x20. Without
    // the cast, names with UTF-8 letters would be refused.
    const auto code = static_cast<unsigned char>(c);
    return code < 0x20 || code == 0x7f;
}

// The target's kind, links not followed.
fs::file_status StatusOf(const fs::path& path)
{
    std::error_code ignored;
    return fs::symlink_status(path, ignored);
}

// With overwrite, clears the target's place for a file source, a target of the other kind or a
// link (the link itself goes).
void ClearTarget(const fs::path& target, const fs::file_status& source, bool overwrite)
{
    const fs::file_status status = StatusOf(target);
    if (!overwrite || status.type() == fs::file_type::not_found)
        return;
    // A folder copied onto a folder is the one case left in place, so its contents are merged. A
    // file onto a folder, or the reverse, replaces it.
    const bool otherKind = fs::is_directory(status) != fs::is_directory(source);
    if (fs::is_symlink(status) || fs::is_regular_file(source) || otherKind)
        fs::remove_all(target);
}

// Makes the folder that entries are copied into, with its missing parents; false (logged) for a
// link in its place.
bool PrepareFolder(const fs::path& folder)
{
    // Following a link here would write the pack's files wherever the link points.
    if (fs::is_symlink(StatusOf(folder))) {
        LOG_ERROR(kStoreFilesCategory, "Refused to copy into the link ", QuotedPath(folder));
        return false;
    }
    if (!fs::is_directory(StatusOf(folder)))
        fs::create_directories(folder);
    return true;
}

bool CopyFolderInto(const fs::path& source, const fs::path& target, bool overwrite)
{
    if (!PrepareFolder(target))
        return false;
    bool ok = true;
    // The copy stands left of &&, so it runs even after an earlier entry failed; the other way
    // round, the first failure would skip the rest.
    for (const fs::directory_entry& entry : EntriesByName(source))
        ok = CopyPathInto(entry.path(), target, overwrite) && ok;
    return ok;
}

bool CopyFileTo(const fs::path& source, const fs::path& target, bool overwrite)
{
    if (!overwrite && StatusOf(target).type() != fs::file_type::not_found)
        return true;
    // Without options copy_file reports an existing target as an error, so it relies on
    // ClearTarget having removed it when overwriting.
    return fs::copy_file(source, target);
}

}  // namespace

std::string QuotedPath(const fs::path& path)
{
    std::ostringstream text;
    // A quote in the path gets '&' before it and '&' is doubled: a"b is logged as "a&"b".
    text << std::quoted(path.string(), '"', '&');
    return text.str();
}

bool IsSafePackName(const std::string& name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    // Both slashes are refused on every platform, so a name is judged the same way everywhere.
    return std::none_of(name.begin(), name.end(),
                        [](char c) { return c == '/' || c == '\\' || IsControl(c); });
}

std::optional<fs::path> PackPathUnder(const fs::path& base, const std::string& name,
                                      const std::string& extension)
{
    if (!IsSafePackName(name + extension)) {
        LOG_ERROR(kStoreFilesCategory, "Refused pack name ", QuotedPath(name));
        return std::nullopt;
    }
    return base / (name + extension);
}

bool CopyFolderContents(const fs::path& source, const fs::path& destination, bool overwrite)
{
    try {
        // The status does not follow links, so a source that is itself a link to a folder is
        // refused as well.
        if (!fs::is_directory(StatusOf(source)) || !PrepareFolder(destination))
            return false;
        bool ok = true;
        for (const fs::directory_entry& entry : EntriesByName(source)) {
            if (CopyPathInto(entry.path(), destination, overwrite))
                continue;
            LOG_ERROR(kStoreFilesCategory, "Failed to copy ", QuotedPath(entry.path()), " to ",
                      QuotedPath(destination));
            ok = false;
        }
        return ok;
    } catch (const fs::filesystem_error& error) {
        LOG_ERROR(kStoreFilesCategory, "Error when copying file:", error.what());
        return false;
    }
}

bool CopyPathInto(const fs::path& source, const fs::path& destination, bool overwrite)
{
    // Catching here, for each path, turns one failing entry into false and lets the caller's loop
    // go on with its siblings.
    try {
        const fs::file_status status = StatusOf(source);
        if (fs::is_symlink(status)) {
            LOG_WARNING(kStoreFilesCategory, "Skipped link ", QuotedPath(source));
            // A skipped link counts as success, so a pack that contains one can still be copied
            // with a true result.
            return true;
        }
        const fs::path target = destination / source.filename();
        // Must come before the copy, while the source's kind is known, so that neither a link nor
        // an old file is written through.
        ClearTarget(target, status, overwrite);
        if (fs::is_directory(status))
            return CopyFolderInto(source, target, overwrite);
        return CopyFileTo(source, target, overwrite);
    } catch (const fs::filesystem_error& error) {
        LOG_ERROR(kStoreFilesCategory, "Error when copying file:", error.what());
        return false;
    }
}

bool RemoveFolder(const fs::path& path)
{
    std::error_code error;
    if (StatusOf(path).type() == fs::file_type::not_found)
        return true;
    // This overload reports through the error code instead of throwing, and it removes links
    // rather than what they point to.
    fs::remove_all(path, error);
    if (error) {
        LOG_ERROR(kStoreFilesCategory, "Failed to remove folder ", path.string(), " : ", error.message(),
                  " (error code ", error.value(), ")");
        return false;
    }
    return true;
}

}  // namespace Velmara::JuceVelmaraLib::StoreFiles
