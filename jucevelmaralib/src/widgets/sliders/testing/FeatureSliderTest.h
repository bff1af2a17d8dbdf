#pragma once

// A fixture for the feature mixins: sliders built by the library factory from an element, sized
// and finished as the builder does, painted into images and driven by mouse gestures.

#include "jucevelmaralib/src/widgets/sliders/Sliders.h"
#include "jucevelmaralib/src/widgets/sliders/testing/SliderTestSupport.h"

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib::Testing {

class FeatureSliderTest : public SliderTest {
protected:
    // The slider of the element (it replaces the one made before), w x h pixels.
    ISlider& Make(const std::string& element, int w = 20, int h = 100)
    {
        made = CreateSlider(&Element(element), "T", nullptr, &shared, LibrarySliderTagSet());
        auto& slider = dynamic_cast<ISlider&>(*made);
        slider.setSize(w, h);
        slider.setVisible(true);
        slider.UpdateAfterChildrenLoading();
        slider.SetPointerControl(pointer);
        return slider;
    }

    template <typename T>
    T& MadeAs()
    {
        return dynamic_cast<T&>(*made);
    }

    static juce::Image Render(ISlider& slider)
    {
        juce::Image image(juce::Image::ARGB, slider.getWidth(), slider.getHeight(), true);
        juce::Graphics g(image);
        slider.Draw(g);
        return image;
    }

    // A vertical drag in the middle column from y to y + dy, released there.
    static void Drag(ISlider& slider, float y, float dy, juce::ModifierKeys mods = {})
    {
        const float x = static_cast<float>(slider.getWidth()) / 2.0f;
        const juce::ModifierKeys pressed = mods.withFlags(juce::ModifierKeys::leftButtonModifier);
        slider.mouseDown(EventAt(slider, {x, y}, {x, y}, pressed));
        slider.mouseDrag(EventAt(slider, {x, y + dy}, {x, y}, pressed));
        slider.mouseUp(EventAt(slider, {x, y + dy}, {x, y}, mods));
    }

    RecordingPointer pointer;
    std::unique_ptr<DeclarativeUI::SmartComponent> made;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
