#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Velmara::FwUpdate {

enum UpdateMethod : std::int32_t {
    MethodNone = 0,
    MethodDfu = 1,
    MethodBulk = 2,
    MethodRkUpdate = 3,
};

enum UpdateKind : std::int32_t {
    KindNone = 0,
    KindOs = 1,
    KindOsV2 = 2,
    KindSw = 3,
    KindFw = 4,
};

// Every key of an image object other than "image_num", "file_name" and "offset", with its value.
using ExtraKeys = std::unordered_map<std::string, std::pair<std::string, nlohmann::json>>;

struct ImageInfo {
    std::int32_t imageNumber = 1;
    std::string fileName;
    std::int64_t offset = 0;
    std::int32_t method = MethodNone;
    std::int32_t kind = KindNone;
    std::vector<std::uint32_t> numbers;
    ExtraKeys extraKeys;
};

// A firmware package read for one device.
struct PackageInfo {
    std::int32_t method = MethodNone;
    // The folder that holds the package's files: a fresh temporary folder for a zip package (see
    // temporaryFolder), the package folder itself for a folder package.
    std::filesystem::path extractionFolder;
    bool temporaryFolder = false;
    // The images kept for the device, sorted by image number.
    std::vector<ImageInfo> images;
    std::string version;
    std::int32_t productId = 0;
};

}  // namespace Velmara::FwUpdate
