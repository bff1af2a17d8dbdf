/*
 * Reads a firmware package into a PackageInfo. ReadPackage wraps the whole run: it turns
 * exceptions into a result code and clears up after a failure. Inside it, ReadPackageIn picks the
 * folder or the zip route, both of which end in ParseInfoJson, and CheckImageFiles then tests the
 * files on disk that the kept images name. The PackageInfo is shared by all steps and filled as
 * they go, so after a failure it can hold part of the data. Its temporaryFolder flag decides
 * whether the clean-up deletes anything.
 */
#include "firmware_update/PackageReader.h"

#include "basictools/log/CLog.h"
#include "firmware_update/PackagePaths.h"
#include "firmware_update/ZipPackage.h"

#include <Poco/Exception.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <system_error>

namespace Velmara::FwUpdate {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr const char* ReadCategory = "update.readinfo";
constexpr const char* UsbCategory = "usb";
constexpr const char* InfoFileName = "info.json";

// Product ids whose devices take an image without a product id of its own.
constexpr std::array<std::int32_t, 3> ImplicitProductIds = {0x0218, 0x0406, 0x0601};

// A value of the description as text: strings as they are, anything else as JSON.
std::string Text(const json& value)
{
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_null())
        return {};
    // A number comes out as its digits, so "image_num": 3 and "image_num": "3" are parsed alike.
    return value.dump();
}

std::int32_t ParseInt32(const std::string& text, int base)
{
    // The text of stoi's own exceptions differs between standard libraries; rethrowing gives the
    // fixed messages that the header promises. Text after the digits is ignored, so "12abc" gives
    // 12.
    try {
        return std::stoi(text, nullptr, base);
    } catch (const std::invalid_argument&) {
        throw std::invalid_argument("invalid stoi argument");
    } catch (const std::out_of_range&) {
        throw std::out_of_range("stoi argument out of range");
    }
}

// The comparison is case-sensitive: "dfu" is known, while "DFU" gives MethodNone.
std::int32_t MethodOf(const std::string& text)
{
    if (text == "dfu")
        return MethodDfu;
    if (text == "collage" || text == "bulk")
        return MethodBulk;
    if (text == "rkupdate")
        return MethodRkUpdate;
    return MethodNone;
}

std::int32_t KindOf(const std::string& text)
{
    if (text == "OS")
        return KindOs;
    if (text == "OSv2")
        return KindOsV2;
    if (text == "SW")
        return KindSw;
    if (text == "FW")
        return KindFw;
    return KindNone;
}

// The system's temporary folder joined with "%%%%-%%%%-%%%%-%%%%", each '%' a random hex digit.
fs::path UniqueExtractionFolder()
{
    // Sixteen random digits make 64 random bits, so two readings practically never pick the same
    // name. Only the name is made here; nothing is created on disk.
    static constexpr char Digits[] = "0123456789abcdef";
    std::random_device random;
    std::string name = "%%%%-%%%%-%%%%-%%%%";
    for (char& c : name)
        if (c == '%')
            c = Digits[random() & 0xF];
    return fs::temp_directory_path() / name;
}

FwUpdateErrorCode ReadFolderPackage(std::int32_t productId, const fs::path& folder, PackageInfo& info)
{
    // temporaryFolder is left alone on this route, because the files belong to the user and must
    // not be deleted afterwards.
    const fs::path infoPath = folder / InfoFileName;
    if (!fs::exists(infoPath)) {
        LOG_ERROR(ReadCategory, "info.json not found in directory: ", folder.string());
        return DescriptionFileNotFound;
    }
    std::ifstream file(infoPath, std::ios::binary);
    if (!file) {
        LOG_ERROR(ReadCategory, "Cannot open info.json file: ", infoPath.string());
        return FailedToOpenDescriptionFile;
    }
    const std::string content{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return ParseInfoJson(productId, content, info);
}

FwUpdateErrorCode ReadZipPackage(std::int32_t productId, const std::string& packagePath, PackageInfo& info)
{
    std::ifstream file(packagePath, std::ios::binary);
    if (!file) {
        LOG_ERROR(ReadCategory, "Cannot open firmware file: ", packagePath);
        return FailedToOpenPackageFile;
    }
    ZipPackage archive(file);
    const std::uint64_t required = archive.UncompressedSize();
    const std::uint64_t available = fs::space(fs::temp_directory_path()).available;
    // Checked before anything is written, and equal is not enough: the free space must exceed the
    // unpacked size.
    if (available <= required) {
        LOG_ERROR(ReadCategory, "Not enough space on disk to unzip file. (Required=", required,
                  " ; Available=", available, ")");
        return NotEnoughSpace;
    }
    // Set before the extraction starts, so that ReadPackage also removes a folder that was only
    // partly filled when ExtractTo threw.
    info.temporaryFolder = true;
    try {
        archive.ExtractTo(info.extractionFolder);
    } catch (const UnsafeArchiveEntry& error) {
        LOG_ERROR(ReadCategory, "Invalid firmware package: ", error.what());
        return InvalidPackageFile;
    }
    // The entry must sit at the top of the archive; "sub/info.json" does not count.
    if (!archive.HasEntry(InfoFileName)) {
        LOG_ERROR(ReadCategory, "Cannot read package header.");
        return InvalidPackageFile;
    }
    std::ifstream infoFile(info.extractionFolder / InfoFileName, std::ios::binary);
    const std::string content{std::istreambuf_iterator<char>(infoFile), std::istreambuf_iterator<char>()};
    return ParseInfoJson(productId, content, info);
}

// Every kept image must name a file inside the extraction folder.
FwUpdateErrorCode CheckImageFiles(const PackageInfo& info)
{
    for (const ImageInfo& image : info.images) {
        // The containment test comes first, so a name that leads outside is refused before its
        // target is looked up or measured.
        const auto path = PathInside(info.extractionFolder, image.fileName);
        if (!path) {
            LOG_ERROR(ReadCategory, "Invalid update image file name (outside the package): ", image.fileName);
            return InvalidDescriptionFile;
        }
        if (!fs::exists(*path)) {
            LOG_ERROR(ReadCategory, "Missing update image file: ", image.fileName);
            return MalformedPackage;
        }
        // With the error code, a path that has no readable size does not throw; it is logged as 0
        // bytes and refused like a file that is too short.
        std::error_code error;
        const std::uintmax_t size = fs::file_size(*path, error);
        if (error || size < kSmallestImageSize) {
            LOG_ERROR(ReadCategory, "The update image file ", image.fileName, " holds ", error ? 0 : size,
                      " bytes, fewer than the ", kSmallestImageSize, " of the smallest image");
            return MalformedPackage;
        }
    }
    return Success;
}

FwUpdateErrorCode ReadPackageIn(std::int32_t productId, const std::string& packagePath, PackageInfo& info)
{
    // The name is chosen for a folder package too, so an unusable temporary directory is reported
    // before the package path is even looked at.
    try {
        info.extractionFolder = UniqueExtractionFolder();
    } catch (const std::exception& error) {
        LOG_ERROR(ReadCategory, "The temporary directory to extract the FW cannot be used: ", error.what());
        return InvalidDestinationDirectory;
    }
    const fs::path path(packagePath);
    if (!fs::exists(path)) {
        LOG_ERROR(ReadCategory, "Firmware file/directory not found: ", packagePath);
        return PackagePathNotFound;
    }
    FwUpdateErrorCode result = Success;
    if (fs::is_directory(path)) {
        // Replaces the random name, since the image files are read from where they already are.
        info.extractionFolder = path;
        result = ReadFolderPackage(productId, path, info);
    } else {
        result = ReadZipPackage(productId, packagePath, info);
    }
    return result != Success ? result : CheckImageFiles(info);
}

}  // namespace

std::int32_t ParseProductId(const std::string& text)
{
    // Only a lower-case "0x" selects base 16. "0xE570" gives 58736, while "0XE570" is read as
    // decimal, stops at the 'X' and gives 0.
    if (text.rfind("0x", 0) == 0)
        return ParseInt32(text.substr(2), 16);
    return ParseInt32(text, 10);
}

FwUpdateErrorCode ParseInfoJson(std::int32_t productId, const std::string& text, PackageInfo& info)
{
    json tree;
    // The two try blocks keep the results apart: text that is not JSON gives
    // InvalidDescriptionFile, while JSON with missing or unusable values gives
    // GenericReadPackageError.
    try {
        tree = json::parse(text);
    } catch (const json::exception& error) {  // a number out of range too, not only the syntax
        LOG_ERROR(ReadCategory, "Invalid JSON: ", error.what());
        return InvalidDescriptionFile;
    }
    try {
        return FillPackageInfoFromJson(tree, productId, info);
    } catch (const std::exception& error) {
        LOG_ERROR(ReadCategory, "Package reading, exception occurred: ", error.what());
        return GenericReadPackageError;
    }
}

FwUpdateErrorCode FillPackageInfoFromJson(const json& tree, std::int32_t productId, PackageInfo& info)
{
    if (!tree.is_object())
        throw std::runtime_error("the description is not a JSON object");
    if (tree.contains("version_number"))
        info.version = Text(tree["version_number"]);
    // -1 stands for "unknown", both here and in an image's own "productid".
    std::int32_t packageProductId = -1;
    if (tree.contains("productid")) {
        packageProductId = ParseProductId(Text(tree["productid"]));
        info.productId = packageProductId;
    } else if (std::find(ImplicitProductIds.begin(), ImplicitProductIds.end(), productId) !=
               ImplicitProductIds.end()) {
        packageProductId = productId;
    }
    // An absent method means DFU, but one that is present and unknown gives MethodNone.
    info.method = tree.contains("method") ? MethodOf(Text(tree["method"])) : MethodDfu;

    // Throws when "images" is absent, which ParseInfoJson reports as GenericReadPackageError. The
    // loop takes an array or an object; of an object it visits the values.
    const json& images = tree.at("images");
    for (const json& child : images) {
        if (!child.is_object())
            continue;
        ImageInfo image;
        // An image without a "productid" is kept whatever the device is. The package's id is only
        // the fallback for an image that states -1.
        if (child.contains("productid")) {
            std::int32_t imageProductId = ParseProductId(Text(child["productid"]));
            if (imageProductId == -1)
                imageProductId = packageProductId;
            if (imageProductId == -1) {
                LOG_ERROR(UsbCategory, "Invalid info.json in firmware package. Image productid unknown.");
                return InvalidDescriptionFile;
            }
            // An image for another product is skipped, not an error, so one package can serve
            // several products.
            if (imageProductId != productId)
                continue;
            info.productId = imageProductId;
        }
        for (const auto& [key, value] : child.items()) {
            if (key == "image_num")
                image.imageNumber = ParseInt32(Text(value), 10);
            else if (key == "offset")
                image.offset = ParseInt32(Text(value), 10);
            else if (key == "file_name")
                image.fileName = Text(value);
            else
                image.extraKeys.try_emplace(key, key, value);
        }
        if (child.contains("method")) {
            const std::string text = Text(child["method"]);
            image.method = MethodOf(text);
            if (image.method == MethodNone) {
                LOG_WARNING(UsbCategory, "FillPackageInfoFromJson: image ", image.fileName,
                            " contains unknown method ", text, ". Fallback to global package method.");
                image.method = info.method;
            }
        } else {
            image.method = info.method;
        }
        if (child.contains("kind")) {
            image.kind = KindOf(Text(child["kind"]));
            if (image.kind == KindNone)
                LOG_WARNING(UsbCategory, "No known update kind could be found in the json.");
        }
        // An image needs a file name and a number other than -1 to be kept. One without
        // "image_num" has the default number 1.
        if (!image.fileName.empty() && image.imageNumber != -1)
            info.images.push_back(std::move(image));
    }
    if (info.images.empty()) {
        LOG_ERROR(ReadCategory, "There is not images that match the device PID in the FW file.");
        return InvalidDescriptionFile;
    }
    // Stable, so images with equal numbers stay in the order of the description.
    std::stable_sort(info.images.begin(), info.images.end(),
                     [](const ImageInfo& a, const ImageInfo& b) { return a.imageNumber < b.imageNumber; });
    LOG_NOTICE(ReadCategory, "Unzip and load images OK.");
    return Success;
}

FwUpdateErrorCode ReadPackage(std::int32_t productId, const std::string& packagePath, PackageInfo& info)
{
    // This value stands whenever an exception cuts the reading short.
    FwUpdateErrorCode result = GenericReadPackageError;
    try {
        result = ReadPackageIn(productId, packagePath, info);
    } catch (const Poco::Exception& error) {
        LOG_ERROR(ReadCategory, "Package reading, exception occurred: ", error.displayText());
    } catch (const std::exception& error) {
        LOG_ERROR(ReadCategory, "Package reading, exception occurred: ", error.what());
    }
    if (result != Success)
        RemoveExtractionFolder(info);
    return result;
}

void RemoveExtractionFolder(PackageInfo& info)
{
    if (!info.temporaryFolder)
        return;
    // The error code keeps a failed removal from throwing, so it cannot replace the result that
    // ReadPackage is about to return.
    std::error_code error;
    fs::remove_all(info.extractionFolder, error);
    if (error)
        LOG_WARNING("usb.update", "The extracted files from the FW update failed to be cleaned. Path: ",
                    info.extractionFolder.string(), " Error: ", error.message());
    // Makes a second call do nothing.
    info.temporaryFolder = false;
    info.extractionFolder.clear();
}

}  // namespace Velmara::FwUpdate
