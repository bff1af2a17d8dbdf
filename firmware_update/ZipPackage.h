#pragma once

#include "ziptool/src/poco/PocoArchive.h"

#include <cstdint>
#include <filesystem>
#include <istream>
#include <stdexcept>
#include <string>

namespace Velmara::FwUpdate {

// An archive that is refused: one the archive safety check refuses, an entry resolving outside the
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
    // Checks the entries, creates the folder and writes every entry into it (sub-folders kept);
    // throws UnsafeArchiveEntry before anything is written when the archive is refused, and when an
    // entry's data exceeds its recorded size or fails its CRC.
    void ExtractTo(const std::filesystem::path& folder);

private:
    std::istream& mArchive;
    zip::PocoArchive mDirectory;
};

}  // namespace Velmara::FwUpdate
