// Fuzz target of the image file headers: any bytes must be probed and searched for strip frames
// without fault, and a frame found must lie in a table the input really holds.

#include "jucevelmaralib/src/imagefiles/ImageFileHeaders.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

using namespace Velmara::JuceVelmaraLib::ImageFiles;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    {
        std::istringstream in(bytes);
        (void)ProbeImageStream(in, size);
    }
    for (const std::uint32_t index : {0u, 1u, 2u, 1000u, 0xffffffffu}) {
        std::istringstream in(bytes);
        const StripFrameLocation location = LocateStripFrame(in, index);
        if (location.status == StripFrameLocation::Status::Found &&
            (index >= location.count || size < 24 + 4 * static_cast<std::uint64_t>(index)))
            std::abort();
    }
    return 0;
}
