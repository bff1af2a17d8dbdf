#include "firmware_update/ZipPackage.h"

#include "firmware_update/PackagePaths.h"

#include <Poco/Zip/ZipArchive.h>
#include <Poco/Zip/ZipStream.h>

#include <fstream>

namespace Velmara::FwUpdate {

namespace fs = std::filesystem;

namespace {

// What a firmware package may unpack to.
constexpr zip::ArchiveLimits kPackageLimits{std::uint64_t{256} << 20};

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

ZipPackage::ZipPackage(std::istream& archive) : mArchive(archive), mDirectory(zip::ReadPocoArchive(archive))
{}

ZipPackage::~ZipPackage() = default;

std::uint64_t ZipPackage::UncompressedSize() const
{
    std::uint64_t total = 0;
    for (const zip::ArchiveEntry& entry : mDirectory.entries)
        total += entry.uncompressedSize;
    return total;
}

bool ZipPackage::HasEntry(const std::string& name) const
{
    return mDirectory.directory->findHeader(name) != mDirectory.directory->headerEnd();
}

void ZipPackage::ExtractTo(const fs::path& folder)
{
    if (const auto refusal = zip::ArchiveRefusal(mDirectory.entries, kPackageLimits))
        throw UnsafeArchiveEntry("Refused archive: " + *refusal);
    fs::create_directories(folder);
    for (auto it = mDirectory.directory->headerBegin(); it != mDirectory.directory->headerEnd(); ++it) {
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
