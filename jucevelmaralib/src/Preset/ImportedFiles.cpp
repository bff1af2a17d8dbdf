/*
 * Stores a list of additional files as a text archive, reads it back, and writes the files below
 * an import folder. Paths are brought to forward slashes on both writing and reading. Before a
 * file is written, its path is checked part by part so that it stays inside the folder. A file
 * that fails is logged and reported by its path, while the others are still written.
 */
#include "jucevelmaralib/src/Preset/ImportedFiles.h"

#include "jucevelmaralib/src/Preset/TextArchive.h"

#include "basictools/files/AtomicFile.h"
#include "basictools/log/CLog.h"

#include <algorithm>
#include <system_error>

namespace Velmara::JuceVelmaraLib::ImportedFiles {

namespace fs = std::filesystem;

namespace {

constexpr unsigned kFileToImportVersion = 1;
const std::string kListType = "vector<FileToImport>";
const std::string kFileType = "FileToImport";

std::string WithSlashes(std::string path)
{
    // Outside Windows a backslash is an ordinary character, so "a\..\b" would pass as one file
    // name instead of three parts.
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

bool HasUnsafeCharacters(const std::string& path)
{
    return std::any_of(path.begin(), path.end(),
                       [](char c) { return c == ':' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

}  // namespace

void Write(std::ostream& out, const std::vector<FileToImport>& files)
{
    TextArchiveWriter archive(out);
    // Read takes the fields in this same order: list type, count, then type, path and data for
    // each file. A change here needs the same change there.
    archive.ClassInfo(kListType, 0);
    archive.CollectionHeader(files.size(), kFileToImportVersion);
    for (const FileToImport& file : files) {
        archive.ClassInfo(kFileType, kFileToImportVersion);
        archive.String(WithSlashes(file.path));
        archive.String(file.data);
    }
    archive.Finish();
}

std::vector<FileToImport> Read(std::istream& in)
{
    TextArchiveReader archive(in);
    archive.ClassInfo(kListType);
    std::vector<FileToImport> files;
    // The loop trusts the count in the header, since the items have no end mark of their own.
    for (std::size_t count = archive.CollectionHeader(); count > 0; --count) {
        archive.ClassInfo(kFileType);
        FileToImport file;
        file.path = WithSlashes(archive.String());
        file.data = archive.String();
        files.push_back(std::move(file));
    }
    return files;
}

std::optional<fs::path> SafePathInside(const fs::path& folder, const std::string& path)
{
    const fs::path relative(WithSlashes(path));
    // A root would make the path ignore the folder when appended, and a trailing slash, as in
    // "Samples/", names no file.
    if (relative.empty() || relative.has_root_path() || HasUnsafeCharacters(path) || !relative.has_filename())
        return std::nullopt;
    fs::path target = folder;
    for (const fs::path& part : relative) {
        // Refuses ".." wherever it stands, even in "a/../b", which would end up inside the folder.
        if (part == ".." || part == "." || part.empty())
            return std::nullopt;
        target /= part;
        std::error_code error;
        // Checked after each part is added, because a link at any level could lead elsewhere.
        // symlink_status looks at the link itself instead of following it, and a part that does
        // not exist yet passes.
        if (fs::is_symlink(fs::symlink_status(target, error)))
            return std::nullopt;
    }
    return target;
}

std::vector<std::string> WriteInside(const fs::path& folder, const std::vector<FileToImport>& files)
{
    std::vector<std::string> failed;
    for (const FileToImport& file : files) {
        const std::optional<fs::path> target = SafePathInside(folder, file.path);
        std::error_code error;
        if (!target) {
            LOG_LOCATED(::ELogLevel::error, "preset",
                        "Refused additional file outside the import folder: ", file.path);
        } else if (fs::path(WithSlashes(file.path)).parent_path().empty()) {
            // Straight in the folder it would replace the folder's own files (the preset database).
            LOG_LOCATED(::ELogLevel::error, "preset", file.path, " has an empty parent directory");
        } else if (fs::create_directories(target->parent_path(), error); error) {
            // Reached through the error code, not the return value, because create_directories
            // also returns false when the folder already exists.
            LOG_LOCATED(::ELogLevel::error, "preset",
                        "Additional file: could not creat folder for : ", file.path);
        } else if (!WriteFileAtomicallyClearingStale(*target, file.data)) {
            LOG_LOCATED(::ELogLevel::error, "preset", "Couldn't import additional file: ", file.path);
        } else {
            // Success skips the line below, which all failing branches reach. Files written
            // earlier stay even when a later one fails.
            continue;
        }
        failed.push_back(file.path);
    }
    return failed;
}

}  // namespace Velmara::JuceVelmaraLib::ImportedFiles
