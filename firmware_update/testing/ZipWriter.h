#pragma once

// Test support: zip archives written byte by byte (stored entries), so that tests can make the
// archives a careful writer would refuse: "..", absolute names, links.

#include <cstdint>
#include <string>
#include <vector>

namespace Velmara::FwUpdate::Testing {

struct ZipEntry {
    std::string name;
    std::string data;
    // Unix file mode in the entry's external attributes (0120777 marks a link).
    std::uint32_t unixMode = 0100644;
};

std::string ZipBytes(const std::vector<ZipEntry>& entries);

// Writes the archive to the path; returns the path.
std::string WriteZip(const std::string& path, const std::vector<ZipEntry>& entries);

}  // namespace Velmara::FwUpdate::Testing
