#pragma once

// Test support: a builder fixture that knows the routing elements, over parameters that tell their
// views of every change, and the mouse events the routing widgets receive.

#include "tscc/src/gui/routing/RoutingElements.h"

#include "tscc/src/gui/mixers/testing/MixerTestSupport.h"

#include <memory>
#include <string>

namespace Velmara::Tessaro::Testing {

class RoutingBuilder : public DUI::Testing::TestBuilder {
public:
    RoutingBuilder(DUI::SmartComponent* root, NotifyingParameters& parameters)
        : TestBuilder(root), mParameters(parameters)
    {
        RegisterRoutingComponents(GetFactory());
    }
    JuceVelmaraLib::IParameterController* CreateParameterController(std::uint32_t paramId,
                                                                    DUI::SmartComponent* component,
                                                                    DUI::IParameterView* view) override
    {
        return mParameters.CreateParameterController(paramId, component, view);
    }
    std::optional<std::uint32_t> GetParameterId(const std::string& name) override
    {
        return mParameters.IdOf(name);
    }

private:
    NotifyingParameters& mParameters;
};

// A builder over NotifyingParameters with the routing elements; the widgets go before the parameters.
class RoutingBuilderTest : public DUI::Testing::BuilderTest {
protected:
    RoutingBuilderTest()
    {
        ReplaceBuilder(
            [this](DUI::SmartComponent* root) { return std::make_unique<RoutingBuilder>(root, params); });
    }
    ~RoutingBuilderTest() override { DestroyComponents(); }

    bool BuildComponents(const std::string& components)
    {
        return Build(DUI::Testing::GuiFile("<components>" + components + "</components>"));
    }

    NotifyingParameters params;
};

// A left-button event of the component at `position` (local), pressed at `down`; `dragged` when the
// mouse has moved since the press.
inline juce::MouseEvent MouseEventOf(juce::Component& component, juce::Point<float> position,
                                     juce::Point<float> down, bool dragged)
{
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), position,
                            juce::ModifierKeys::leftButtonModifier, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, &component,
                            &component, juce::Time(), down, juce::Time(), 1, dragged);
}

}  // namespace Velmara::Tessaro::Testing
