// Fuzz target of the HTTP settings file: any file reads without fault, and a member written into
// a file that reads as an object reads back as written.
#include "FuzzFile.h"

#include "agent/src/HttpConfig.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Velmara::Agent::HttpConfig config(Velmara::Fuzzing::WriteInput("httpapi/config.json", data, size));
    const std::int32_t port = config.ReadInt("port");
    config.ReadInt("enabled");
    if (!config.WriteEnabled(false))
        return 0;
    if (config.ReadInt("enabled") != 0 || config.ReadInt("port") != port || !config.WriteEnabled(true) ||
        config.ReadInt("enabled") != 1)
        std::abort();
    return 0;
}
