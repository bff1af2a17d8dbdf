#include "ziptool/src/poco/PocoArchive.h"

#include <Poco/Zip/ZipArchive.h>
#include <Poco/Zip/ZipLocalFileHeader.h>

#include <algorithm>
#include <map>
#include <string>

namespace Velmara::zip {

namespace {

constexpr std::size_t kExternalAttributesAt = 38;  // in a central directory record

// Poco keeps the external attributes of a central record to itself: they are read from the record.
std::uint32_t ExternalAttributes(const Poco::Zip::ZipFileInfo& info)
{
    const std::string record = info.createHeader();
    if (record.size() < kExternalAttributesAt + 4)
        return 0;
    std::uint32_t attributes = 0;
    for (std::size_t i = 0; i < 4; ++i)
        attributes |=
            static_cast<std::uint32_t>(static_cast<unsigned char>(record[kExternalAttributesAt + i]))
            << (8 * i);
    return attributes;
}

}  // namespace

PocoArchive::PocoArchive() = default;
PocoArchive::PocoArchive(PocoArchive&&) noexcept = default;
PocoArchive::~PocoArchive() = default;

PocoArchive ReadPocoArchive(std::istream& stream)
{
    PocoArchive archive;
    archive.directory = std::make_unique<Poco::Zip::ZipArchive>(stream);
    std::map<std::string, const Poco::Zip::ZipFileInfo*> central;
    for (auto it = archive.directory->fileInfoBegin(); it != archive.directory->fileInfoEnd(); ++it)
        central.emplace(it->first, &it->second);
    for (auto it = archive.directory->headerBegin(); it != archive.directory->headerEnd(); ++it) {
        ArchiveEntry entry{it->first, 0, it->second.getCompressedSize(), it->second.getUncompressedSize()};
        if (const auto info = central.find(it->first); info != central.end()) {
            // Where the two records differ, the larger unpacked and the smaller packed size count;
            // a local header whose sizes follow the data gives none.
            const std::uint64_t compressed = info->second->getCompressedSize();
            entry.externalAttributes = ExternalAttributes(*info->second);
            entry.compressedSize = entry.compressedSize == 0 ? compressed
                                                             : std::min(entry.compressedSize, compressed);
            entry.uncompressedSize = std::max(entry.uncompressedSize, info->second->getUncompressedSize());
            central.erase(info);
        }
        archive.entries.push_back(std::move(entry));
    }
    for (const auto& [name, info] : central)
        archive.entries.push_back(
            {name, ExternalAttributes(*info), info->getCompressedSize(), info->getUncompressedSize()});
    return archive;
}

}  // namespace Velmara::zip
