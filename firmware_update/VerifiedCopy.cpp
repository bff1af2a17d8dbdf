#include "firmware_update/VerifiedCopy.h"

#include "basictools/files/FileDigest.h"
#include "basictools/log/CLog.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>

namespace Velmara::FwUpdate {

namespace fs = std::filesystem;

namespace {

constexpr const char* CopyCategory = "usb.update";

std::string LowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// A new folder only the user may enter, below the system's temporary folder; empty on failure.
fs::path PrivateFolder(std::error_code& error)
{
    std::string pattern = (fs::temp_directory_path(error) / "velmara-firmware-XXXXXX").string();
    if (error)
        return {};
    if (mkdtemp(pattern.data()) == nullptr) {
        error = std::error_code(errno, std::generic_category());
        return {};
    }
    return pattern;
}

}  // namespace

VerifiedCopy::VerifiedCopy(const fs::path& source, const std::string& expectedMd5)
{
    if (!IsMd5Hex(expectedMd5)) {
        LOG_ERROR(CopyCategory, "No valid checksum for the firmware file ", source.string(),
                  ": it is not written");
        return;
    }
    std::error_code error;
    mFolder = PrivateFolder(error);
    if (!error) {
        mPath = mFolder / source.filename();
        fs::copy_file(source, mPath, error);
    }
    if (error) {
        LOG_ERROR(CopyCategory, "Cannot copy the firmware file ", source.string(),
                  " to check it: ", error.message());
        return;
    }
    const std::string actual = FileMd5Hex(mPath);
    mMatches = actual == LowerCase(expectedMd5);
    if (!mMatches)
        LOG_ERROR(CopyCategory, "Bad checksum for the firmware file ", source.string(), " (",
                  actual.empty() ? "none" : actual, " instead of ", expectedMd5, "): it is not written");
}

VerifiedCopy::~VerifiedCopy()
{
    if (mFolder.empty())
        return;
    std::error_code error;
    fs::remove_all(mFolder, error);
    if (error)
        LOG_WARNING(CopyCategory,
                    "The checked copy of a firmware file failed to be removed. Path: ", mFolder.string(),
                    " Error: ", error.message());
}

}  // namespace Velmara::FwUpdate
