// Widgets that hide the pointer while they are dragged put it back where the drag began once it
// is released, under the X server's pointer: the filter screens and the lo-fi screen.
#include "gallery/src/testing/GalleryPointerTest.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

struct PointerWarpCase {
    const char* page;
    const char* widget;
    juce::Point<int> by;  // the drag, in pixels from the widget's centre
};

void PrintTo(const PointerWarpCase& c, std::ostream* out)
{
    *out << c.widget;
}

class GalleryPointerWarpTest : public GalleryPointerTest,
                               public ::testing::WithParamInterface<PointerWarpCase> {
protected:
    GalleryPointerWarpTest() : GalleryPointerTest(GetParam().page) {}
};

TEST_P(GalleryPointerWarpTest, AReleasedDragPutsThePointerBackWhereItWasPressed)
{
    juce::Component& widget = PageComponent(GetParam().widget);
    const juce::Point<int> press = widget.getLocalBounds().getCentre();
    const juce::Point<int> pressed = widget.localPointToGlobal(press);  // before a zoom moves it
    PointerTo(widget, press);
    PressPointer();
    for (int step = 1; step <= 4; ++step)
        Pointer().MoveTo(pressed + GetParam().by * step / 4);
    ReleasePointer();
    EXPECT_TRUE(RunUntil([&] { return juce::Desktop::getMousePosition() == pressed; }))
        << juce::Desktop::getMousePosition().toString() << " instead of " << pressed.toString();
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Widgets, GalleryPointerWarpTest,
    ::testing::Values(PointerWarpCase{"Filter and LFO screens", "State variable Screen", {60, 0}},
                      PointerWarpCase{"Tracers and lo-fi screen", "LoFi Screen", {40, 0}}));

}  // namespace
}  // namespace Velmara::Gallery::Testing
