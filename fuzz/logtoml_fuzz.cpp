// Fuzz target of the logging configuration's TOML form: reading never fails.
#include "FuzzFile.h"

#include "basictools/log/TomlConfigReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = Velmara::Fuzzing::WriteInput("log.toml", data, size);
    (void)Velmara::TomlConfigReader().Read(path, false);
    return 0;
}
