/*
 * Keeps a small JSON record beside a download and uses it later to tell whether the file is
 * complete, unchanged and still the one wanted. WriteConfirmFile stores its members as text. The
 * readers share ReadSideFile, which gives no document for a missing or broken record, and
 * TextMember, which gives empty text for a missing member, so neither case throws. Of the readers,
 * only VerifyAgainstConfirmFile hashes the download and deletes a record that does not match.
 */
#include "UpdateManager/src/ConfirmFile.h"

#include "UpdateManager/src/LogCategories.h"
#include "basictools/files/AtomicFile.h"
#include "basictools/files/FileDigest.h"
#include "basictools/log/CLog.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace Velmara::UpdateManager {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The side file's content, or nothing when it cannot be read or parsed (logged).
std::optional<json> ReadSideFile(const fs::path& confirmPath, bool logFailure)
{
    std::ifstream file(confirmPath);
    // Callers for which a missing record is normal pass logFailure as false and fall back quietly.
    if (!file) {
        if (logFailure)
            LOG_ERROR(kUpdateManagerCategory, "Error reading confirm file ", confirmPath.string());
        return std::nullopt;
    }
    try {
        return json::parse(file);
    } catch (const json::exception& error) {
        if (logFailure)
            LOG_ERROR(kUpdateManagerCategory, "Error reading confirm file ", confirmPath.string(), "(",
                      error.what(), ")");
        return std::nullopt;
    }
}

std::string TextMember(const json& document, const char* name)
{
    // Checked before indexing, because looking up a missing key in a const document is undefined.
    // A value that is not a string comes back as its JSON text, so a size stored as the number 10
    // still reads as "10".
    if (!document.is_object() || !document.contains(name))
        return {};
    const json& value = document[name];
    return value.is_string() ? value.get<std::string>() : value.dump();
}

std::uint64_t SizeMember(const json& document)
{
    try {
        const std::string text = TextMember(document, "size");
        std::size_t used = 0;
        const std::uint64_t size = std::stoull(text, &used);
        // stoull stops at the first character that is not a digit: "10x" gives 10 with used at 2
        // of 3, and counts as 0. Empty or too large text throws and gives 0 too, a size that never
        // verifies.
        return used == text.size() ? size : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

fs::path ConfirmFilePath(const fs::path& path)
{
    return fs::path(path.string() + ".confirm");
}

void WriteConfirmFile(const fs::path& filePath, const std::string& checksum, const std::string& extension,
                      const std::string& version)
{
    const json document = {{"size", std::to_string(FileSizeOrZero(filePath))},
                           {"checksum", checksum.empty() ? FileMd5Hex(filePath) : checksum},
                           {"extension", extension.empty() ? filePath.extension().string() : extension},
                           {"version", version}};
    const fs::path confirmPath = ConfirmFilePath(filePath);
    if (!WriteFileAtomicallyClearingStale(confirmPath, document.dump(4) + "\n"))
        throw std::runtime_error("cannot open file " + confirmPath.string());
}

std::string ReadConfirmedExtension(const fs::path& path)
{
    if (const auto document = ReadSideFile(ConfirmFilePath(path), false)) {
        const std::string extension = TextMember(*document, "extension");
        if (!extension.empty())
            return extension;
    }
    return path.extension().string();
}

bool VerifyAgainstConfirmFile(const fs::path& filePath, const fs::path& confirmPath)
{
    const std::uint64_t actual = FileSizeOrZero(filePath);
    const auto document = ReadSideFile(confirmPath, true);
    // The cheap size test comes first: a 9-byte file with a recorded size of 10 is refused without
    // being hashed.
    if (document && actual != 0 && actual == SizeMember(*document)) {
        const std::string recorded = TextMember(*document, "checksum");
        // A record without a checksum gives empty text here, which the format test refuses.
        if (IsMd5Hex(recorded) && recorded == FileMd5Hex(filePath))
            return true;
        LOG_ERROR(kUpdateManagerCategory, "The checksum of ", filePath.string(),
                  " is not the one its confirm file records");
    }
    // The error_code form does not throw, and a side file that is already gone is not an error.
    std::error_code error;
    fs::remove(confirmPath, error);
    if (error)
        LOG_ERROR(kUpdateManagerCategory, "Failed to remove ", confirmPath.string(), "(", error.message(),
                  ")");
    return false;
}

bool IsStaleDownload(const fs::path& path, const std::string& checksum, const std::string& version)
{
    const auto document = ReadSideFile(ConfirmFilePath(path), false);
    if (!document)
        return false;
    // The texts are compared as they stand, so the same digest in another letter case counts as
    // stale.
    return TextMember(*document, "checksum") != checksum || TextMember(*document, "version") != version;
}

}  // namespace Velmara::UpdateManager
