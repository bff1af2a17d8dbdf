// Fuzz target of the translation dictionaries (XLIFF): any file is read or refused without fault.
#include "FuzzFile.h"

#include "localization/src/Dictionary.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = Velmara::Fuzzing::WriteInput("en-generated.xliff", data, size);
    Velmara::Dictionary dictionary;
    if (dictionary.FillDictionary(path))
        (void)dictionary.Find("key");
    return 0;
}
