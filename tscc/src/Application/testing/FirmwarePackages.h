#pragma once

#include "firmware_update/testing/ZipWriter.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Velmara::Tessaro::Testing {

// A firmware package of one image of the size given, version 1.3.0; the simulated unit takes the
// image's first two bytes (low byte first) as its release.
inline std::string FirmwarePackage(std::uint32_t release, std::size_t imageSize = 640)
{
    std::string image(imageSize, '\x5A');
    image[0] = static_cast<char>(release & 0xFF);
    image[1] = static_cast<char>(release >> 8);
    return FwUpdate::Testing::ZipBytes(
        {{"info.json",
          R"({"version_number": "1.3.0", "images": [{"image_num": 1, "file_name": "fw.bin", "kind": "FW"}]})"},
         {"fw.bin", image}});
}

}  // namespace Velmara::Tessaro::Testing
