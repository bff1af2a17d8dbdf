#pragma once

#include "firmware_update/FwUpdateErrorCode.h"
#include "firmware_update/PackageInfo.h"

#include <cstdint>
#include <string>

namespace Velmara::FwUpdate {

// The fewest bytes of a firmware image: every unit's image begins with its 16-bit release.
constexpr std::uintmax_t kSmallestImageSize = 2;

// Reads a firmware package (a zip archive or a folder with "info.json") for the device with the
// product id. A zip package is extracted into a fresh temporary folder, which is removed again
// when the reading fails; the caller removes it after a successful read (RemoveExtractionFolder).
// Archive entries and image file names that would leave the extraction folder are refused, and so
// is an image shorter than kSmallestImageSize (MalformedPackage).
FwUpdateErrorCode ReadPackage(std::int32_t productId, const std::string& packagePath, PackageInfo& info);

// Parses the text of "info.json" and fills the package information for the device.
FwUpdateErrorCode ParseInfoJson(std::int32_t productId, const std::string& json, PackageInfo& info);
FwUpdateErrorCode FillPackageInfoFromJson(const nlohmann::json& tree, std::int32_t productId,
                                          PackageInfo& info);

// "0x" followed by hexadecimal digits, or a decimal number; throws std::invalid_argument
// ("invalid stoi argument") without digits and std::out_of_range ("stoi argument out of range")
// outside 32 bits.
std::int32_t ParseProductId(const std::string& text);

// Removes the extraction folder when it is a temporary one made for a zip package; a failure is
// logged. The information then names no folder.
void RemoveExtractionFolder(PackageInfo& info);

}  // namespace Velmara::FwUpdate
