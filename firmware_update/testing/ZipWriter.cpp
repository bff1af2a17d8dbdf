/*
 * Builds a zip archive in memory and can write it to disk. One pass over the entries fills two
 * strings: the archive gets each local header with its data, and the directory collects the
 * matching central records, which are appended after the last entry and followed by the end
 * record. Names and modes go in unchecked, and all numbers pass through Put16 and Put32.
 */
#include "firmware_update/testing/ZipWriter.h"

#include <Poco/Checksum.h>

#include <filesystem>
#include <fstream>

namespace Velmara::FwUpdate::Testing {

namespace {

// Zip fields are little-endian, so the low byte goes first: 0x1234 becomes 34 12. Bits above the
// low 16 are dropped.
void Put16(std::string& out, std::uint32_t value)
{
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void Put32(std::string& out, std::uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// The day takes bits 0 to 4, the month bits 5 to 8 and the years since 1980 the rest, giving 33
// here. Month and day count from 1, so a plain 0 would be no valid date.
constexpr std::uint32_t DosDate = (0 << 9) | (1 << 5) | 1;  // 1980-01-01

}  // namespace

// No entries give just the 22-byte end record. Counts and name lengths must fit 16 bits, sizes and
// offsets 32.
std::string ZipBytes(const std::vector<ZipEntry>& entries)
{
    std::string archive;
    std::string directory;
    for (const ZipEntry& entry : entries) {
        Poco::Checksum crc(Poco::Checksum::TYPE_CRC32);
        crc.update(entry.data);
        const auto size = static_cast<std::uint32_t>(entry.data.size());
        // Taken before the local header is appended, since the directory must point at that
        // header. After a first entry with a 1-byte name and 3 bytes of data, the next offset is
        // 30 + 1 + 3 = 34.
        const auto offset = static_cast<std::uint32_t>(archive.size());
        const auto nameLength = static_cast<std::uint32_t>(entry.name.size());

        Put32(archive, 0x04034b50);
        Put16(archive, 20);
        Put16(archive, 0);  // flags
        Put16(archive, 0);  // stored
        Put16(archive, 0);  // time
        Put16(archive, DosDate);
        Put32(archive, crc.checksum());
        // Compressed and uncompressed size are equal because the data is stored.
        Put32(archive, size);
        Put32(archive, size);
        Put16(archive, nameLength);
        Put16(archive, 0);
        archive += entry.name;
        archive += entry.data;

        Put32(directory, 0x02014b50);
        Put16(directory, (3 << 8) | 20);  // made on Unix
        Put16(directory, 20);
        Put16(directory, 0);
        Put16(directory, 0);
        Put16(directory, 0);
        Put16(directory, DosDate);
        Put32(directory, crc.checksum());
        Put32(directory, size);
        Put32(directory, size);
        Put16(directory, nameLength);
        Put16(directory, 0);  // extra
        Put16(directory, 0);  // comment
        Put16(directory, 0);  // disk
        Put16(directory, 0);  // internal attributes
        // The Unix mode belongs in the upper half: 0100644 becomes 0x81A40000. Readers interpret
        // it by the host number 3 written above.
        Put32(directory, entry.unixMode << 16);
        Put32(directory, offset);
        directory += entry.name;
    }
    const auto directoryOffset = static_cast<std::uint32_t>(archive.size());
    archive += directory;
    Put32(archive, 0x06054b50);
    Put16(archive, 0);
    Put16(archive, 0);
    Put16(archive, static_cast<std::uint32_t>(entries.size()));
    Put16(archive, static_cast<std::uint32_t>(entries.size()));
    Put32(archive, static_cast<std::uint32_t>(directory.size()));
    Put32(archive, directoryOffset);
    Put16(archive, 0);
    return archive;
}

std::string WriteZip(const std::string& path, const std::vector<ZipEntry>& entries)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The temporary stream closes at the end of this statement, so the file is flushed before the
    // path is returned.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << ZipBytes(entries);
    return path;
}

}  // namespace Velmara::FwUpdate::Testing
