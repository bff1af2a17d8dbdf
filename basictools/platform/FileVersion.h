#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Linux stand-in for the file version resource: every module linked with this library carries
// the project version in its ELF section ".velmara_version".
namespace Velmara::Platform {

struct FileVersionWords {
    std::uint32_t mostSignificant;   // major << 16 | minor
    std::uint32_t leastSignificant;  // patch << 16 | tweak
};

// The record as it is stored in the section.
struct FileVersionRecord {
    char magic[4];
    std::uint32_t mostSignificant;
    std::uint32_t leastSignificant;
};
inline constexpr char kFileVersionMagic[4] = {'V', 'M', 'F', 'V'};
inline constexpr char kFileVersionSection[] = ".velmara_version";

// The version record of the ELF file at path; nothing when the file cannot be read, is not a
// 64-bit ELF file or holds no record.
std::optional<FileVersionWords> ReadFileVersion(const std::string& path);

}  // namespace Velmara::Platform
