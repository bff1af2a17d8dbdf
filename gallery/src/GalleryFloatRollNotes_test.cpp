// The float piano roll under the X server's pointer: a click on an empty cell adds a note there,
// at the page's default velocity, whose bar the velocity lane shows at that height.
#include "gallery/src/testing/GalleryPointerTest.h"

#include "jucevelmaralib/src/widgets/sliders/ISlider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

class GalleryFloatRollNotesTest : public GalleryPointerTest {
protected:
    GalleryFloatRollNotesTest() : GalleryPointerTest("Float piano roll") {}
};

TEST_F(GalleryFloatRollNotesTest, AClickedNoteTakesThePagesDefaultVelocity)
{
    juce::Component& roll = PageComponent("Float Roll");
    juce::Component& view = PageComponent("Roll View");
    ASSERT_EQ(Value("Roll Step On S1"), 0.0f) << "step 1 starts empty";
    // The middle of the roll's shown part, in step 1 of 8.
    const juce::Rectangle<int> shown =
        roll.getLocalArea(nullptr, view.getScreenBounds()).getIntersection(roll.getLocalBounds());
    const int rowHeight = roll.getHeight() / 128;
    const int row = shown.getCentreY() / rowHeight;
    const juce::Point<int> cell(roll.getWidth() / 8 + roll.getWidth() / 16, row * rowHeight + rowHeight / 2);
    PointerTo(roll, cell);
    PressPointer();
    ReleasePointer();

    ASSERT_EQ(Value("Roll Step On S1"), 1.0f) << "the click added a note";
    EXPECT_FLOAT_EQ(Value("Roll Velocity S1 I0"), 0.8f);
    auto& bar = dynamic_cast<JuceVelmaraLib::ISlider&>(PageComponent("Velocity Lane_Slider_S1_I0"));
    EXPECT_TRUE(bar.isVisible()) << "the lane shows the note's velocity";
    EXPECT_FLOAT_EQ(bar.GetParams().at(0).controller->GetValue(), 0.8f) << "above the lane's edge";
    SaveWhenAsked("FloatPianoRollAddedNote");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
