#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace Velmara::UpdateManager {

// The ".confirm" side file of a download: the file's size, MD5 digest and extension, and the version
// it was downloaded as, written once the download was verified. A file counts as downloaded only
// while its side file exists, its size and digest still match, and the digest and version are those
// the server now describes.

// The side file of path: path + ".confirm".
std::filesystem::path ConfirmFilePath(const std::filesystem::path& path);

// Writes the side file of filePath (atomically). An empty checksum is replaced by the file's own
// digest, an empty extension by its own extension. Throws std::runtime_error("cannot open file ...")
// when the side file cannot be written.
void WriteConfirmFile(const std::filesystem::path& filePath, const std::string& checksum,
                      const std::string& extension, const std::string& version);

// The extension recorded in the side file when it names one, else the path's own extension.
std::string ReadConfirmedExtension(const std::filesystem::path& path);

// True when the file is not empty and its size and MD5 digest are those of the side file. Otherwise
// the side file is deleted (the file itself is kept) and the answer is false.
bool VerifyAgainstConfirmFile(const std::filesystem::path& filePath,
                              const std::filesystem::path& confirmPath);

// Whether path's side file records another checksum or version than the ones given (those the
// server now describes): the file is an earlier download of something else. False without a
// readable side file.
bool IsStaleDownload(const std::filesystem::path& path, const std::string& checksum,
                     const std::string& version);

}  // namespace Velmara::UpdateManager
