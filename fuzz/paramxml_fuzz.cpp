// Fuzz target of the parameter description loader ("param.xml"): any file loads or is refused
// without fault.
#include "FuzzFile.h"

#include "declarativecore/SShared.h"
#include "tscc/src/Controller/params/USBParameterLoader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = Velmara::Fuzzing::WriteInput("model/param.xml", data, size);
    Velmara::JuceVelmaraLib::DeclarativeUI::SShared shared;
    shared.expansionsLeft = 20000;
    Velmara::USBParameterLoader loader(shared);
    Velmara::UsbIdentification usbInfo;
    Velmara::ParameterMap parameters;
    Velmara::BlockTable blocks;
    std::int32_t counter = 100;
    loader.LoadXML(path, usbInfo, parameters, blocks, counter, false);
    return 0;
}
