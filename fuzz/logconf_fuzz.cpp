// Fuzz target of the logging configuration's line form ("log.conf"): reading never fails.
#include "FuzzFile.h"

#include "basictools/log/CustomFormatConfigReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = Velmara::Fuzzing::WriteInput("log.conf", data, size);
    (void)Velmara::CustomFormatConfigReader().Read(path, false);
    return 0;
}
