// The waveform display options page under the X server's pointer, read from what the display
// shows: for each wave picked in the box, the centred display and the one that is not draw their
// line where the wave's formula puts it, and only the centred one draws its vertical axis.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryRealMenus.h"
#include "gallery/src/testing/ShownColours.h"

#include "jucevelmaralib/src/graphics/opengl/testing/PixelCompare.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::Testing::LargestColourDifference;

class GalleryWaveDisplayOptionsTest : public GalleryPointerTest {
protected:
    GalleryWaveDisplayOptionsTest() : GalleryPointerTest("Waveform display options") {}

    juce::Colour ShownIn(const std::string& title, juce::Point<int> at)
    {
        return ShownColourAt(mScreen, PageComponent(title), at);
    }
    ::testing::AssertionResult Shows(const std::string& title, juce::Point<int> at, juce::Colour colour)
    {
        return ShowsColourAt(mScreen, PageComponent(title), at, colour, 24);
    }
    // The row of a wave value (-1 to 1, positive below the middle) in the display.
    int RowOf(const std::string& title, float value)
    {
        const int height = PageComponent(title).getHeight();
        return static_cast<int>((value + 1.0f) * static_cast<float>(height - 10) * 0.5f) + 5;
    }

    GalleryRealMenus mMenus{Pointer()};
    const JuceVelmaraLib::Testing::ScreenPixels mScreen;
};

TEST_F(GalleryWaveDisplayOptionsTest, EachWaveStandsWhereItsFormulaPutsItCentredOrNot)
{
    // At an eighth of the width, phase 0: the not centred display shows the sine inverted and the
    // other waves half a cycle on.
    const struct {
        const char* wave;
        float centred;
        float offset;
    } cases[] = {{"Sine", 0.70710677f, -0.70710677f},
                 {"Triangle", -0.5f, 0.5f},
                 {"Saw Up", 0.25f, -0.75f},
                 {"Saw Down", -0.25f, 0.75f},
                 {"Square", 1.0f, -1.0f}};
    const juce::Colour accent = PageColour("COLOR_ACCENT");
    for (const auto& c : cases) {
        mMenus.Choose({c.wave});
        ASSERT_TRUE(PointerClick(PageComponent("Option Wave Combo"))) << PointerState();
        ASSERT_TRUE(mMenus.chosen) << c.wave << ": " << PointerState();
        for (const auto& [title, value, other] : {std::tuple{"Centred Wave", c.centred, c.offset},
                                                  std::tuple{"Offset Wave", c.offset, c.centred}}) {
            const int x = PageComponent(title).getWidth() / 8;
            EXPECT_TRUE(Shows(title, {x, RowOf(title, value)}, accent)) << c.wave;
            EXPECT_GT(LargestColourDifference(ShownIn(title, {x, RowOf(title, other)}), accent), 48)
                << c.wave << " in " << title << ": not where the other display draws it";
        }
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryWaveDisplayOptionsTest, OnlyTheCentredDisplayDrawsItsVerticalAxis)
{
    // Above the sine's middle crossing, a quarter of the height down.
    const juce::Colour axis = PageColour("COLOR_TEXT");
    const juce::Component& centred = PageComponent("Centred Wave");
    EXPECT_TRUE(Shows("Centred Wave", {centred.getWidth() / 2, centred.getHeight() / 4}, axis));
    const juce::Component& offset = PageComponent("Offset Wave");
    EXPECT_TRUE(
        Shows("Offset Wave", {offset.getWidth() / 2 + 20, offset.getHeight() / 4}, PageColour("COLOR_PANEL")))
        << "the panel beside the place";
    EXPECT_GT(LargestColourDifference(ShownIn("Offset Wave", {offset.getWidth() / 2, offset.getHeight() / 4}),
                                      axis),
              48);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
