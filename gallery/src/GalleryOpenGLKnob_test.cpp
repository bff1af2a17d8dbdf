// The OpenGL knobs of the slots, pedals and presets page under the X server's pointer: a drag up
// turns a knob's parameter up and a drag down turns it down, and the knob draws its new value.
#include "gallery/src/testing/GalleryPointerTest.h"

#include "gallery/src/model/ParameterHost.h"

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

class GalleryOpenGLKnobTest : public GalleryPointerTest {
protected:
    GalleryOpenGLKnobTest() : GalleryPointerTest("Slots, pedals and presets") {}
    juce::Image Picture(juce::Component& knob) { return knob.createComponentSnapshot(knob.getLocalBounds()); }
};

TEST_F(GalleryOpenGLKnobTest, ADragUpOrDownTurnsTheKnobsParameterAndItsPicture)
{
    for (const char* knobName : {"Level Knob", "Balance Knob"}) {
        SCOPED_TRACE(knobName);
        juce::Component& knob = PageComponent(knobName);
        const std::string param = std::string(knobName) == "Level Knob" ? "Level" : "Balance";
        const float before = Value(param);
        const juce::Image pictureBefore = Picture(knob);
        const juce::Point<int> centre = knob.getLocalBounds().getCentre();

        DragPointer(knob, centre, centre - juce::Point<int>(0, 30), 6);
        const float up = Value(param);
        EXPECT_GT(up, before) << "a drag up turns it up";
        EXPECT_GT(DifferentPixels(pictureBefore, Picture(knob)), 0) << "the arc follows";

        DragPointer(knob, centre, centre + juce::Point<int>(0, 60), 6);
        EXPECT_LT(Value(param), up) << "a drag down turns it down";
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
