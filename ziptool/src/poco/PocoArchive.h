#pragma once

#include "ziptool/src/ArchiveSafety.h"

#include <istream>
#include <memory>
#include <vector>

namespace Poco::Zip {
class ZipArchive;
}

namespace Velmara::zip {

// An archive's directories as Poco reads them, with the entries the safety check judges: one for
// each local header, with the mode and sizes of its central directory record, then one for each
// central record without a local header.
struct PocoArchive {
    PocoArchive();
    PocoArchive(PocoArchive&&) noexcept;
    ~PocoArchive();

    std::unique_ptr<Poco::Zip::ZipArchive> directory;
    std::vector<ArchiveEntry> entries;
};

// Reads the archive from the stream's current position; Poco's exceptions pass (Poco itself
// refuses a name stored twice).
PocoArchive ReadPocoArchive(std::istream& stream);

}  // namespace Velmara::zip
