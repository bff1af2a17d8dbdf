#include "firmware_update/ZipPackage.h"

#include "firmware_update/PackagePaths.h"

#include <Poco/Zip/ZipArchive.h>
#include <Poco/Zip/ZipStream.h>

#include <fstream>

namespace Velmara::FwUpdate {

namespace fs = std::filesystem;

namespace {

constexpr std::uint32_t FileTypeMask = 0170000;
constexpr std::uint32_t SymbolicLinkType = 0120000;

constexpr std::size_t ExternalAttributesAt = 38;  // in a central directory record

bool IsLink(const Poco::Zip::ZipFileInfo& info)
{
    const std::string record = info.createHeader();
    if (record.size() < ExternalAttributesAt + 4)
        return false;
    std::uint32_t attributes = 0;
    for (std::size_t i = 0; i < 4; ++i)
        attributes |= static_cast<std::uint32_t>(static_cast<unsigned char>(record[ExternalAttributesAt + i]))
                      << (8 * i);
    return ((attributes >> 16) & FileTypeMask) == SymbolicLinkType;
}

fs::path Destination(const fs::path& folder, const std::string& name)
{
    const auto path = PathInside(folder, name);
    if (!path)
        throw UnsafeArchiveEntry("Refused archive entry \"" + name + "\": it leaves the extraction folder");
    return *path;
}

void CopyEntry(std::istream& entry, const fs::path& target, std::uint64_t expectedSize,
               const std::string& name)
{
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    if (!out)
        throw std::runtime_error("Cannot write the extracted file " + target.string());
    char buffer[8192];
    std::uint64_t written = 0;
    while (entry) {
        entry.read(buffer, sizeof buffer);
        const auto count = static_cast<std::uint64_t>(entry.gcount());
        written += count;
        if (written > expectedSize)
            throw UnsafeArchiveEntry("Refused archive entry \"" + name +
                                     "\": more data than its recorded size");
        out.write(buffer, static_cast<std::streamsize>(count));
    }
    if (written != expectedSize)
        throw UnsafeArchiveEntry("Refused archive entry \"" + name + "\": less data than its recorded size");
    out.close();
    if (!out)
        throw std::runtime_error("Cannot write the extracted file " + target.string());
}

}  // namespace

ZipPackage::ZipPackage(std::istream& archive)
    : mArchive(archive), mDirectory(std::make_unique<Poco::Zip::ZipArchive>(archive))
{}

ZipPackage::~ZipPackage() = default;

std::uint64_t ZipPackage::UncompressedSize() const
{
    std::uint64_t total = 0;
    for (auto it = mDirectory->headerBegin(); it != mDirectory->headerEnd(); ++it)
        total += it->second.getUncompressedSize();
    return total;
}

bool ZipPackage::HasEntry(const std::string& name) const
{
    return mDirectory->findHeader(name) != mDirectory->headerEnd();
}

void ZipPackage::CheckEntries(const fs::path& folder) const
{
    for (auto it = mDirectory->fileInfoBegin(); it != mDirectory->fileInfoEnd(); ++it) {
        if (IsLink(it->second))
            throw UnsafeArchiveEntry("Refused archive entry \"" + it->first + "\": it is a link");
        Destination(folder, it->first);
    }
    for (auto it = mDirectory->headerBegin(); it != mDirectory->headerEnd(); ++it)
        Destination(folder, it->first);
}

void ZipPackage::ExtractTo(const fs::path& folder)
{
    fs::create_directories(folder);
    CheckEntries(folder);
    for (auto it = mDirectory->headerBegin(); it != mDirectory->headerEnd(); ++it) {
        const Poco::Zip::ZipLocalFileHeader& header = it->second;
        const fs::path target = Destination(folder, it->first);
        if (header.isDirectory()) {
            fs::create_directories(target);
            continue;
        }
        fs::create_directories(target.parent_path());
        // Checked again once the parent folders exist: none of them may be a link out.
        Destination(folder, it->first);
        mArchive.clear();
        Poco::Zip::ZipInputStream entry(mArchive, header, true);
        CopyEntry(entry, target, header.getUncompressedSize(), it->first);
        if (!entry.crcValid())
            throw UnsafeArchiveEntry("Refused archive entry \"" + it->first + "\": its CRC does not match");
    }
}

}  // namespace Velmara::FwUpdate
