// The slider types page's magnetic switch under the X server's pointer: dragged past its low end it
// engages its switch and shows its switch image in place of the bar; a click releases it.
#include "gallery/src/testing/GalleryPointerTest.h"

#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/widgets/sliders/ISlider.h"
#include "jucevelmaralib/src/widgets/sliders/features/WithSwitch.h"

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

class GallerySwitchSliderTest : public GalleryPointerTest {
protected:
    GallerySwitchSliderTest() : GalleryPointerTest("Slider types") {}

    const JuceVelmaraLib::Testing::ScreenPixels mScreen;
};

// Follows one switch through off, on and off again, checking at each stage both the stored
// parameter and the pixels on the screen.
TEST_F(GallerySwitchSliderTest, DraggedPastItsLowEndTheBarShowsItsSwitchImageUntilAClick)
{
    auto& bar = dynamic_cast<JuceVelmaraLib::ISlider&>(PageComponent("magneticswitch Bar"));
    // The cast to a reference throws std::bad_cast if the bar lacks the switch feature, which
    // fails the test at once.
    auto& feature = dynamic_cast<JuceVelmaraLib::WithSwitch&>(bar);
    const juce::Image image = bar.GetImageFromAttribute(JuceVelmaraLib::WithSwitch::kImageAttribute);
    ASSERT_TRUE(image.isValid()) << "switch-img";
    // The image's middle pixel is the reference colour, compared with the middle of the bar on the
    // screen.
    const juce::Colour shown = image.getPixelAt(image.getWidth() / 2, image.getHeight() / 2);
    const juce::Point<int> centre = bar.getLocalBounds().getCentre();
    // Reads the screen anew at every call, so it can be polled. Above 8 counts as the bar being
    // drawn, 8 or less as the image.
    const auto distance = [&] {
        return JuceVelmaraLib::Testing::ShownDistanceAt(mScreen, bar, centre, shown);
    };
    ASSERT_EQ(Value("Switch"), 0.0f);
    EXPECT_GT(distance(), 8) << "the bar drawn, not the image";

    // Starts two pixels inside the right edge and ends three widths left of the bar: for a width
    // of 100, from x = 98 to x = -300. The value reaches its low end on the way and the rest of
    // the travel engages the switch.
    DragPointer(bar, {bar.getWidth() - 2, centre.y}, {-3 * bar.getWidth(), centre.y}, 24);
    EXPECT_EQ(Value("Value 4"), 0.0f) << "held at the low end";
    EXPECT_EQ(Value("Switch"), 1.0f) << "the switch engaged past it";
    EXPECT_TRUE(feature.IsSwitchedOn());
    // Polled, since the screen may show the change later than the parameter holds it.
    EXPECT_TRUE(RunUntil([&] { return distance() <= 8; })) << distance();

    std::vector<JuceVelmaraLib::DeclarativeUI::ParameterDescription> described;
    bar.DescribeParameterWithValue(described);
    ASSERT_FALSE(described.empty());
    // The switch's text is expected in the last description, so entries before it do not matter.
    EXPECT_EQ(described.back().valueText, "Switch on") << "its tooltip names the switch";

    ASSERT_TRUE(PointerClick(bar)) << PointerState();
    EXPECT_EQ(Value("Switch"), 0.0f) << "a click releases it";
    EXPECT_FALSE(feature.IsSwitchedOn());
    EXPECT_TRUE(RunUntil([&] { return distance() > 8; })) << "the bar drawn again";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
