#pragma once

// Test support: a builder fixture that knows the routing elements, over parameters that tell their
// views of every change, and the mouse events the routing widgets receive.

#include "tscc/src/gui/routing/RoutingElements.h"

#include "tscc/src/gui/mixers/testing/MixerTestSupport.h"

#include <memory>
#include <string>

namespace Velmara::Tessaro::Testing {

class RoutingBuilder : public NotifyingParametersBuilder {
public:
    RoutingBuilder(DUI::SmartComponent* root, NotifyingParameters& parameters)
        : NotifyingParametersBuilder(root, parameters)
    {
        RegisterRoutingComponents(GetFactory());
    }
};

// A builder over NotifyingParameters with the routing elements; the widgets go before the parameters.
class RoutingBuilderTest : public DUI::Testing::BuilderTest {
protected:
    RoutingBuilderTest() { Reset(); }
    ~RoutingBuilderTest() override { DestroyComponents(); }

    // A fresh builder over a new root (the parameters stay).
    void Reset()
    {
        ReplaceBuilder(
            [this](DUI::SmartComponent* root) { return std::make_unique<RoutingBuilder>(root, params); });
    }
    // A fresh builder over new, empty parameters.
    void ResetWithNewParameters()
    {
        DestroyComponents();
        params = NotifyingParameters();
        Reset();
    }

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
