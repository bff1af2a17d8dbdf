// The knobs page's joystick path under the X server's pointer: "Random path" draws a path of two to
// four random points, "Reset path" takes it back to its first point with the rates at their defaults.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/widgets/classicsliders/JoystickPath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

class GalleryJoystickPathSlotsTest : public GalleryPointerTest {
protected:
    GalleryJoystickPathSlotsTest() : GalleryPointerTest("Knobs and joysticks") {}

    JuceVelmaraLib::JoystickPath& Path() { return PageWidget<JuceVelmaraLib::JoystickPath>("Path"); }
};

TEST_F(GalleryJoystickPathSlotsTest, TheButtonsDrawARandomPathAndResetIt)
{
    ASSERT_EQ(Path().GetLastActivePoint(), 3);
    const juce::Image drawn = ScreenPicture(Path());

    ASSERT_TRUE(PointerClick(PageComponent("Random Path"))) << PointerState();
    const int last = Path().GetLastActivePoint();
    EXPECT_GE(last, 1);
    EXPECT_LE(last, 3);
    EXPECT_FLOAT_EQ(Value("Last Point"), static_cast<float>(last) / 3.0f);
    EXPECT_TRUE(RunUntil([&] { return DifferentPixels(ScreenPicture(Path()), drawn) > 0; })) << "a new path";

    ASSERT_TRUE(PointerClick(PageComponent("Reset Path"))) << PointerState();
    EXPECT_EQ(Path().GetLastActivePoint(), 0);
    EXPECT_EQ(Value("Last Point"), 0.0f);
    for (const char* rate : {"Point 2 Rate", "Point 2 Free Rate"})
        EXPECT_FLOAT_EQ(Value(rate), 0.5f) << rate << " back at its default";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
