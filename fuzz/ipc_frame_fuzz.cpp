// Fuzz target of the IPC frame parser: any bytes must parse without fault, and a good header
// rebuilt from what was parsed must parse back to the same parts.

#include "ipc/Frame.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

using namespace Velmara::IPC;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream stream(std::string(reinterpret_cast<const char*>(data), size));
    FrameHeader header;
    if (!ParseFrameHeader(stream, header))
        return 0;
    const std::string payload = ReadPayload(stream);

    const std::string rebuilt = header.isNotification
                                    ? BuildNotificationFrame(header.sender, payload)
                                    : BuildClientFrame(header.sender, header.replyWanted, payload);
    std::istringstream again(rebuilt);
    FrameHeader reparsed;
    if (!ParseFrameHeader(again, reparsed) || reparsed.sender != header.sender ||
        reparsed.isNotification != header.isNotification ||
        (!header.isNotification && reparsed.replyWanted != header.replyWanted))
        std::abort();
    return 0;
}
