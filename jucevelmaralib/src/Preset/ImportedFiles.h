#pragma once

#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A file carried in a preset bundle: where the importing side writes it, and its bytes.
struct FileToImport {
    std::string path;  // UTF-8, "/" separators
    std::string data;

    bool operator==(const FileToImport&) const = default;
};

namespace ImportedFiles {

// The text archive of a file list (backslashes of the paths written as slashes).
void Write(std::ostream& out, const std::vector<FileToImport>& files);
std::vector<FileToImport> Read(std::istream& in);

// The place of a carried file inside the folder: only a relative path without "..", drive or
// control characters, whose existing folders inside the folder are no links; nothing otherwise.
std::optional<std::filesystem::path> SafePathInside(const std::filesystem::path& folder,
                                                    const std::string& path);

// Writes each file that has a safe place inside a folder of the folder (atomically, folders
// created): a path without a folder is refused, as it would replace the folder's own files. Returns
// the paths of the files that were refused or could not be written.
std::vector<std::string> WriteInside(const std::filesystem::path& folder,
                                     const std::vector<FileToImport>& files);

}  // namespace ImportedFiles

}  // namespace Velmara::JuceVelmaraLib
