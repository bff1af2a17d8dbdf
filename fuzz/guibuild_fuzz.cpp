// Fuzz target of the UI builder: any GUI XML file is built under a root component (constants,
// styles, shared components, templates, components, actions and connections) or refused with a
// logged error, without fault or leak. No display: inputs that open a desktop window are skipped.
#include "FuzzFile.h"
#include "FuzzGui.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!Velmara::Fuzzing::IsBuildableWithoutDisplay(
            std::string_view(reinterpret_cast<const char*>(data), size)))
        return 0;
    const std::string path = Velmara::Fuzzing::WriteInput("gui.xml", data, size);
    Velmara::JuceVelmaraLib::DeclarativeUI::SmartComponent root("root");
    root.setSize(400, 300);
    Velmara::Fuzzing::FuzzBuilder builder(&root);
    builder.BuildUI(path, {}, {}, false);
    return 0;
}
