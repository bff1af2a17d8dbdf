// Fuzz target of firmware package reading: the bytes are read as an "info.json" text and as a zip
// package. Reading must end with a result, never a fault; a package read successfully keeps only
// images that lie inside its extraction folder, and no extraction folder is left behind.

#include "firmware_update/PackagePaths.h"
#include "firmware_update/PackageReader.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

using namespace Velmara::FwUpdate;

namespace {

void CheckImagesInside(const PackageInfo& info)
{
    for (const ImageInfo& image : info.images)
        if (!PathInside(info.extractionFolder, image.fileName))
            std::abort();
}

// The zip file this process fuzzes through, removed when the fuzzer ends (libFuzzer ends with
// exit()).
class PackageFile {
public:
    PackageFile()
        : mPath(std::filesystem::temp_directory_path() /
                ("package_fuzz_" + std::to_string(getpid()) + ".zip"))
    {}
    ~PackageFile()
    {
        std::error_code ignored;
        std::filesystem::remove(mPath, ignored);
    }
    PackageFile(const PackageFile&) = delete;
    PackageFile& operator=(const PackageFile&) = delete;

    const std::filesystem::path& Path() const { return mPath; }

private:
    std::filesystem::path mPath;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    PackageInfo parsed;
    (void)ParseInfoJson(0xE504, bytes, parsed);

    static const PackageFile zip;
    std::ofstream(zip.Path(), std::ios::binary | std::ios::trunc) << bytes;
    PackageInfo info;
    if (ReadPackage(0xE504, zip.Path().string(), info) == Success) {
        CheckImagesInside(info);
        const std::filesystem::path folder = info.extractionFolder;
        RemoveExtractionFolder(info);
        if (std::filesystem::exists(folder))
            std::abort();
    } else if (!info.extractionFolder.empty() && std::filesystem::exists(info.extractionFolder)) {
        std::abort();
    }
    return 0;
}
