#pragma once

// The fixture of the text slider tests: sliders built by the factory and finished as the builder
// does, presses, and the message loop run until the messages posted so far have arrived.

#include "jucevelmaralib/src/widgets/sliders/Sliders.h"
#include "jucevelmaralib/src/widgets/sliders/TextSlider.h"
#include "jucevelmaralib/src/widgets/sliders/testing/SliderTestSupport.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/graphics/AFont.h"

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib::Testing {

class TextSliderTest : public SliderTest {
protected:
    ~TextSliderTest() override
    {
        made.reset();
        AFont::DestroyInstance();  // the arrow typefaces the sliders loaded
    }

    // A text slider built by the factory from the element, sized and finished as the builder does;
    // the previous one is destroyed.
    TextSlider& Make(const std::string& element, int w = 100, int h = 20)
    {
        made.reset();
        made = CreateSlider(&Element(element), "T", nullptr, &shared, LibrarySliderTagSet());
        auto& slider = dynamic_cast<TextSlider&>(*made);
        slider.setSize(w, h);
        slider.UpdateAfterChildrenLoading();
        slider.SetPointerControl(pointer);
        return slider;
    }
    // A press at the point, released at once.
    static void Press(ISlider& slider, juce::Point<float> at)
    {
        slider.mouseDown(EventAt(slider, at, at));
        slider.mouseUp(EventAt(slider, at, at));
    }
    // Runs the message loop until the messages posted before the call have been delivered.
    static void Drain() { DeclarativeUI::Testing::DeliverPostedCalls(); }

    RecordingPointer pointer;
    std::unique_ptr<DeclarativeUI::SmartComponent> made;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
