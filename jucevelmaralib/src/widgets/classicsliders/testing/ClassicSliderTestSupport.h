#pragma once

// Test support of the classic sliders: the slider fixture with a resources folder for image
// files, a manual widget clock, a recording pointer, and drags in local coordinates.

#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/graphics/VelmaraImageManager.h"
#include "jucevelmaralib/src/graphics/testing/DrawableTestSupport.h"
#include "jucevelmaralib/src/widgets/sliders/testing/SliderTestSupport.h"

#include "basictools/system/Resources.h"
#include "basictools/testing/TestEnvironment.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <string>

namespace Velmara::JuceVelmaraLib::Testing {

inline const juce::Colour kRed(0xffff0000);
inline const juce::Colour kGreen(0xff00ff00);
inline const juce::Colour kBlue(0xff0000ff);

// The component as it paints itself, on a transparent image of its size.
inline juce::Image Render(juce::Component& component)
{
    return GraphicsTest::Render(component.getWidth(), component.getHeight(),
                                [&](juce::Graphics& g) { component.paintEntireComponent(g, false); });
}

class ClassicSliderTest : public SliderTest {
protected:
    ClassicSliderTest()
    {
        Resources::GetInstance()->AddNewResourcesPath(folder.Path().string() + "/");
        VelmaraImageManager::DestroyInstance();
    }
    ~ClassicSliderTest() override { VelmaraImageManager::DestroyInstance(); }

    // A continuous parameter's start.
    static ParameterSetup Setup(float value, float defaultValue, bool resetable = true)
    {
        ParameterSetup setup;
        setup.value = value;
        setup.defaultValue = defaultValue;
        setup.resetable = resetable;
        return setup;
    }

    // Writes a PNG of one colour into the resources folder and returns its path.
    std::string WriteImage(const std::string& name, int width, int height, juce::Colour colour)
    {
        juce::Image image(juce::Image::ARGB, width, height, true);
        image.clear(image.getBounds(), colour);
        juce::MemoryOutputStream stream;
        juce::PNGImageFormat().writeImageToStream(image, stream);
        return folder.WriteFile(
            name, std::string(static_cast<const char*>(stream.getData()), stream.getDataSize()));
    }

    // Press at `from`, drag to every point of `path` and release there, in local coordinates.
    static void Drag(juce::Component& component, juce::Point<float> from,
                     std::initializer_list<juce::Point<float>> path, juce::ModifierKeys mods = {},
                     bool release = true)
    {
        component.mouseDown(EventAt(component, from, from, mods));
        juce::Point<float> last = from;
        for (juce::Point<float> to : path) {
            component.mouseDrag(EventAt(component, to, from, mods));
            last = to;
        }
        if (release)
            component.mouseUp(EventAt(component, last, from, mods));
    }

    ::Velmara::Testing::TempFolder folder;
    DeclarativeUI::Testing::ManualWidgetClock clock;
    RecordingPointer pointer;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
