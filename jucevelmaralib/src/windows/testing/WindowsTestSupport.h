#pragma once

// Test support: a builder test whose factory knows this library's element names, and mouse events.

#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"
#include "jucevelmaralib/src/windows/ResizableView.h"
#include "jucevelmaralib/src/windows/WindowComponents.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Velmara::JuceVelmaraLib::Testing {

// The look and feel (with the named colours and fonts) goes before JUCE shuts down.
inline void DestroyLookAndFeel()
{
    ALookAndFeel::DestroyInstance();
    AColour::DestroyInstance();
}

// A builder test (root 400 x 300) whose builder also creates this library's elements.
class WindowsBuilderTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    WindowsBuilderTest() { RegisterWindowComponents(builder->GetFactory()); }
    ~WindowsBuilderTest() override { DestroyLookAndFeel(); }

    template <typename T>
    T& ComponentAs(const std::string& name)
    {
        auto* typed = dynamic_cast<T*>(&Component(name));
        if (!typed)
            throw std::runtime_error(name + " has another type");
        return *typed;
    }
};

// A root view with a settable scale that keeps the height last asked of it apart from its own.
class FakeResizableView : public DeclarativeUI::SmartComponent, public IResizableView {
public:
    FakeResizableView() : SmartComponent("view") {}
    float GetViewScaleFactor() const override { return scale; }
    int GetViewWidth() const override { return getWidth(); }
    int GetRequestedHeight() const override { return requestedHeight; }
    void SetViewSize(int width, int height) override
    {
        requestedHeight = height;
        setSize(width, height);
    }
    bool IsResizing() const override { return false; }

    float scale = 1.0f;
    int requestedHeight = 0;
};

// A left-button event at (x, y) of the component, as the component itself received it.
inline juce::MouseEvent MouseEventAt(juce::Component& component, float x, float y,
                                     juce::ModifierKeys modifiers = juce::ModifierKeys::leftButtonModifier)
{
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), {x, y}, modifiers, 0.0f, 0.0f,
                            0.0f, 0.0f, 0.0f, &component, &component, juce::Time(), {x, y}, juce::Time(), 1,
                            false);
}

}  // namespace Velmara::JuceVelmaraLib::Testing
