#pragma once

// For the targets that build GUI files: a builder whose parameters exist, and JUCE set up once.

#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

#include "declarativecore/testing/ParameterControllerTestSupport.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdint>
#include <string_view>

namespace Velmara::Fuzzing {

// Parameters 0 to 15 exist; their controllers are continuous and sit at the middle.
class FuzzBuilder : public JuceVelmaraLib::DeclarativeUI::UIBuilder {
public:
    using UIBuilder::UIBuilder;

    JuceVelmaraLib::IParameterController* CreateParameterController(
        std::uint32_t paramId, JuceVelmaraLib::DeclarativeUI::SmartComponent*,
        JuceVelmaraLib::DeclarativeUI::IParameterView*) override
    {
        return paramId < 16 ? new JuceVelmaraLib::DeclarativeUI::Test::FakeParameterController({}, 0.5f)
                            : nullptr;
    }
    void ParameterControllerHook(JuceVelmaraLib::IParameterController*, std::int32_t) override {}
};

// Sets JUCE up on the first call, for the whole process (reachable, so not a leak), and tells
// whether the input can be built with no display: a "color_selector" opens a desktop window.
inline bool IsBuildableWithoutDisplay(std::string_view input)
{
    static auto* juceRuntime = new juce::ScopedJuceInitialiser_GUI();
    (void)juceRuntime;
    return input.find("color_selector") == std::string_view::npos;
}

}  // namespace Velmara::Fuzzing
