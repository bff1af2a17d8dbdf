#pragma once

#include <cstdint>
#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace Velmara::zip {

// One central-directory record without its signature and length fields.
struct DirectoryEntry {
    std::uint16_t versionMadeBy = 0;
    std::uint16_t versionNeeded = 0;
    std::uint16_t flags = 0;
    std::uint16_t compressionMethod = 0;
    std::uint16_t lastModificationTime = 0;
    std::uint16_t lastModificationDate = 0;
    std::uint32_t crc32 = 0;
    std::uint32_t compressedSize = 0;
    std::uint32_t uncompressedSize = 0;
    std::uint16_t diskNumberStart = 0;
    std::uint16_t internalAttributes = 0;
    std::uint32_t externalAttributes = 0;
    std::uint32_t localHeaderOffset = 0;
    std::string fileName;
    std::string extraField;
    std::string fileComment;

    bool operator==(const DirectoryEntry&) const = default;
};

// A zip archive held whole in memory: one disk, no ZIP64, entries stored uncompressed.
class ZipFile {
public:
    // Adds the whole stream as a stored entry; false (nothing added) for a name already present or
    // an entry the format cannot hold.
    bool AddFile(const std::string& name, std::istream& content);

    // Reads an archive starting at the stream's first byte, appending to this one. Throws
    // CException on a malformed, truncated or compressed archive, a bad CRC-32 or an archive that
    // ArchiveRefusal refuses (1 GiB at most; a name already held counts as given twice), before
    // any of its contents is kept; a stream that does not start with a local header leaves this
    // archive unchanged.
    ZipFile& Open(std::istream& input);

    std::map<std::string, std::string> mDatas;
    std::vector<DirectoryEntry> mDirectoryEntries;
};

// Writes the whole archive from the stream's first byte; throws CException when a directory entry
// has no content or the archive exceeds the format's limits.
std::ostream& operator<<(std::ostream& out, const ZipFile& zip);

}  // namespace Velmara::zip
