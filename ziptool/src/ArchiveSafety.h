#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::zip {

// What the safety check reads of one entry of an archive's directory.
struct ArchiveEntry {
    std::string name;
    std::uint32_t externalAttributes = 0;  // a Unix file mode, where one is kept, in the high 16 bits
    std::uint64_t compressedSize = 0;
    std::uint64_t uncompressedSize = 0;
};

// What an archive may unpack to. A zip bomb inflates far beyond what it stores: the ratio of
// uncompressed to compressed bytes, of every entry and of the whole archive, stays at or below
// maxRatio once the uncompressed bytes pass ratioFloor.
struct ArchiveLimits {
    std::uint64_t maxTotalSize = 0;  // all entries uncompressed
    std::uint64_t maxRatio = 200;
    std::uint64_t ratioFloor = 1 << 20;
};

// Why the archive must not be unpacked, or nothing when every entry is safe. Refused: an empty
// name, a NUL or control character, an absolute name or a drive (':'), a ".." part ('\' counts as
// a separator), a link, a device file, pipe or socket, a name given twice (after normalising),
// sizes over the cap and a zip bomb's ratio.
std::optional<std::string> ArchiveRefusal(const std::vector<ArchiveEntry>& entries,
                                          const ArchiveLimits& limits);

}  // namespace Velmara::zip
