// Fuzz target of the UI builder: any GUI XML file is built under a root component (constants,
// styles, shared components, templates, components, actions and connections) or refused with a
// logged error, without fault or leak. No display: inputs that open a desktop window are skipped.
#include "FuzzFile.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

#include "declarativecore/testing/ParameterControllerTestSupport.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using namespace Velmara::JuceVelmaraLib;
using namespace Velmara::JuceVelmaraLib::DeclarativeUI;

// Parameters 0 to 15 exist; their controllers are continuous and sit at the middle.
class FuzzBuilder : public UIBuilder {
public:
    using UIBuilder::UIBuilder;

    IParameterController* CreateParameterController(std::uint32_t paramId, SmartComponent*,
                                                    IParameterView*) override
    {
        return paramId < 16 ? new Test::FakeParameterController({}, 0.5f) : nullptr;
    }
    void ParameterControllerHook(IParameterController*, std::int32_t) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Kept for the whole process (reachable, so not a leak).
    static auto* juceRuntime = new juce::ScopedJuceInitialiser_GUI();
    (void)juceRuntime;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (text.find("color_selector") != std::string_view::npos)
        return 0;
    const std::string path = Velmara::Fuzzing::WriteInput("gui.xml", data, size);
    SmartComponent root("root");
    root.setSize(400, 300);
    FuzzBuilder builder(&root);
    builder.BuildUI(path, {}, {}, false);
    return 0;
}
