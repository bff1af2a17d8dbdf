#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <memory>
#include <stdexcept>
#include <string>

namespace Poco::Zip {
class ZipArchive;
}

namespace Velmara::FwUpdate {

// An archive entry that is refused: an absolute name, a "..", a link, a name resolving outside the
// extraction folder, or data that does not match the entry's directory record.
class UnsafeArchiveEntry : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A zip archive read from a stream, extracted entry by entry as plain files. Poco's errors pass.
class ZipPackage {
public:
    explicit ZipPackage(std::istream& archive);
    ~ZipPackage();

    // The sum of the entries' uncompressed sizes.
    std::uint64_t UncompressedSize() const;
    bool HasEntry(const std::string& name) const;
    // Throws UnsafeArchiveEntry before anything is written when an entry is refused.
    void CheckEntries(const std::filesystem::path& folder) const;
    // Creates the folder and writes every entry into it (sub-folders kept); throws
    // UnsafeArchiveEntry when an entry's data exceeds its recorded size or fails its CRC.
    void ExtractTo(const std::filesystem::path& folder);

private:
    std::istream& mArchive;
    std::unique_ptr<Poco::Zip::ZipArchive> mDirectory;
};

}  // namespace Velmara::FwUpdate
