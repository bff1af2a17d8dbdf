/*
 * Judges an archive from its directory data alone and returns the first reason to refuse it.
 * ArchiveRefusal passes each entry through EntryRefusal before anything else, and its later steps
 * rely on that: the name then has a relative path and the unpacked size is within the cap.
 * Duplicate names, the running total and the overall ratio come on top, since no single entry
 * shows them.
 */
#include "ziptool/src/ArchiveSafety.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <set>

namespace Velmara::zip {

namespace {

constexpr std::uint32_t kFileTypeMask = 0170000;
constexpr std::uint32_t kRegularFile = 0100000;
constexpr std::uint32_t kFolder = 0040000;
constexpr std::uint32_t kLink = 0120000;

std::string Quoted(const std::string& name)
{
    return "\"" + name + "\"";
}

// The name as a relative path with '/' separators, or nothing when it could leave its folder.
std::optional<std::filesystem::path> RelativePath(const std::string& name)
{
    std::string text = name;
    std::replace(text.begin(), text.end(), '\\', '/');
    if (text.empty() || text.front() == '/' || text.find(':') != std::string::npos)
        return std::nullopt;
    const std::filesystem::path path(text);
    // Parts are compared whole, so "a..b" passes, while "a/../b" is refused although it would stay
    // inside.
    for (const std::filesystem::path& part : path)
        if (part == "..")
            return std::nullopt;
    return path;
}

// The entry's path for the duplicate test: normalised, without a folder's trailing separator.
std::string Normalised(const std::filesystem::path& path)
{
    std::string text = path.lexically_normal().generic_string();
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

bool HasControlCharacter(const std::string& name)
{
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8 names
    // would be refused.
    return std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

bool IsBomb(std::uint64_t uncompressed, std::uint64_t compressed, const ArchiveLimits& limits)
{
    if (uncompressed <= limits.ratioFloor || limits.maxRatio == 0)
        return false;
    // The division guards the product: where it would overflow 64 bits, it exceeds any possible
    // size, so there is no bomb. With ratio 200, 1000 stored bytes allow 200000, or ratioFloor if
    // that is larger.
    return compressed <= std::numeric_limits<std::uint64_t>::max() / limits.maxRatio &&
           uncompressed > compressed * limits.maxRatio;
}

std::optional<std::string> EntryRefusal(const ArchiveEntry& entry, const ArchiveLimits& limits)
{
    if (entry.name.empty())
        return "an entry has no name";
    if (HasControlCharacter(entry.name))
        return "the entry " + Quoted(entry.name) + " has a control character in its name";
    if (!RelativePath(entry.name))
        return "the entry " + Quoted(entry.name) + " leaves the extraction folder";
    switch ((entry.externalAttributes >> 16) & kFileTypeMask) {
        // Zero means that no Unix file type was recorded, as with attributes of 0x20.
        case 0:
        case kRegularFile:
        case kFolder:
            break;
        case kLink:
            return "the entry " + Quoted(entry.name) + " is a link";
        default:
            return "the entry " + Quoted(entry.name) + " is a device file, pipe or socket";
    }
    if (entry.uncompressedSize > limits.maxTotalSize)
        return "the entry " + Quoted(entry.name) + " is larger than " + std::to_string(limits.maxTotalSize) +
               " bytes";
    if (IsBomb(entry.uncompressedSize, entry.compressedSize, limits))
        return "the entry " + Quoted(entry.name) + " inflates more than " + std::to_string(limits.maxRatio) +
               " times";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ArchiveRefusal(const std::vector<ArchiveEntry>& entries,
                                          const ArchiveLimits& limits)
{
    std::set<std::string> names;
    std::uint64_t total = 0;
    std::uint64_t compressed = 0;
    for (const ArchiveEntry& entry : entries) {
        if (auto refusal = EntryRefusal(entry, limits))
            return refusal;
        if (!names.insert(Normalised(*RelativePath(entry.name))).second)
            return "the name " + Quoted(entry.name) + " is given twice";
        // Each size is at most the cap here, so the sums cannot overflow before they pass it.
        total += entry.uncompressedSize;
        // EntryRefusal bounds only the uncompressed size, so this one is clamped here.
        compressed += std::min(entry.compressedSize, limits.maxTotalSize);
        if (total > limits.maxTotalSize)
            return "the entries unpack to more than " + std::to_string(limits.maxTotalSize) + " bytes";
    }
    // Catches many entries that each stay under ratioFloor but together pass it.
    if (IsBomb(total, compressed, limits))
        return "the archive inflates more than " + std::to_string(limits.maxRatio) + " times";
    return std::nullopt;
}

}  // namespace Velmara::zip
