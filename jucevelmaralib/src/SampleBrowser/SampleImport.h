#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Copying sample files and folders into the user's banks, and the error messages about sample
// paths and copies. Copies never replace an existing file; each failure is logged at error level
// on the caller's category (the text is built only when that category lets errors through) and
// the rest goes on. Paths appear in messages in generic form, quoted as `QuotedPath` does.
namespace Velmara::JuceVelmaraLib::SampleImport {

void LogPathTooLong(std::string_view category, const std::string& path);
void LogNotAFolder(std::string_view category, const std::filesystem::path& path);
void LogFolderCopyFailed(std::string_view category, const std::filesystem::path& source,
                         const std::filesystem::path& destination, const std::string& failure);
void LogDirectoryCreationFailed(std::string_view category, const std::filesystem::path& folder,
                                const std::string& failure);
void LogFileCopyFailed(std::string_view category, const std::filesystem::path& source,
                       const std::filesystem::path& destination, const std::string& failure);

// The wanted folder when nothing exists there, else the first free "<wanted>(n)", n = 1, 2, ...
std::filesystem::path FreeFolderPath(const std::filesystem::path& wanted);
// The wanted file when nothing exists there, else the first free "<stem>(n)<extension>" beside it.
std::filesystem::path FreeFilePath(const std::filesystem::path& wanted);

// Whether the path's lower-cased extension is one of the extensions (lower case, with the dot).
bool HasAcceptedExtension(const std::filesystem::path& path, const std::vector<std::string>& extensions);

// The regular files directly inside the folder with an accepted extension, sorted by path. A folder
// that cannot be listed gives false and the failure text.
bool ListAcceptedFiles(const std::filesystem::path& folder, const std::vector<std::string>& extensions,
                       std::vector<std::filesystem::path>& files, std::string& failure);

// Copies each file to folder / its file name, never replacing anything; a failed copy logs the
// folder-copy message, leaves no partial file and the others are still copied. Answers whether
// every copy succeeded.
bool CopyFilesInto(const std::vector<std::filesystem::path>& files, const std::filesystem::path& folder,
                   std::string_view category);

// Imports a folder as a new bank below bankRoot, named after the folder (or its free name). Only
// the accepted regular files are copied; subfolders are not. Answers the new bank folder, or an
// empty path, with nothing created, when the source is not a folder (not-a-folder message), cannot
// be listed (folder-copy message) or the bank cannot be created (directory-creation message).
// allCopied, when given, tells whether every accepted file was copied.
std::filesystem::path ImportFolder(const std::filesystem::path& source, const std::filesystem::path& bankRoot,
                                   const std::vector<std::string>& extensions, std::string_view category,
                                   bool* allCopied = nullptr);

// Copies a file into the folder (created with its parents when missing; a failure there is logged
// and the copy is still tried) under its own or its free name. Answers the copy's path, or an empty
// path when the copy failed (file-copy message, no partial file left).
std::filesystem::path ImportFile(const std::filesystem::path& source, const std::filesystem::path& folder,
                                 std::string_view category);

}  // namespace Velmara::JuceVelmaraLib::SampleImport
