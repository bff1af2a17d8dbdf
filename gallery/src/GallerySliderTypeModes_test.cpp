// The slider types page's two other modes of the hidden-and-varying feedback bar under the X
// server's pointer: with "hide-component-mode" the whole bar is transparent at its default and shows
// once dragged off it; with end colours its fill blends from the neutral colour towards them.
#include "gallery/src/testing/GalleryPointerTest.h"

#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/widgets/sliders/ISlider.h"

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

class GallerySliderTypeModesTest : public GalleryPointerTest {
protected:
    GallerySliderTypeModesTest() : GalleryPointerTest("Slider types") {}

    JuceVelmaraLib::ISlider& Bar(const std::string& title)
    {
        return dynamic_cast<JuceVelmaraLib::ISlider&>(PageComponent(title));
    }

    // A point of the bar near its right end, left unfilled by values below nine tenths.
    static juce::Point<int> UnfilledPoint(const juce::Component& bar)
    {
        return {bar.getWidth() * 9 / 10, bar.getHeight() / 2};
    }

    // Drags the bar from its middle far past its left end, through its magnets.
    void DragToTheLowEnd(juce::Component& bar)
    {
        const int y = bar.getHeight() / 2;
        DragPointer(bar, {bar.getWidth() / 2, y}, {-3 * bar.getWidth(), y}, 24);
    }

    const JuceVelmaraLib::Testing::ScreenPixels mScreen;
};

TEST_F(GallerySliderTypeModesTest, TheHiddenBarShowsOnlyOnceDraggedOffItsDefault)
{
    auto& bar = Bar("hide-component-mode Bar");
    juce::Component& page = *bar.getParentComponent();
    const auto pageColour =
        JuceVelmaraLib::Testing::ShownAt(mScreen, page, {bar.getRight() + 2, bar.getY() + 2});
    ASSERT_TRUE(pageColour.has_value());
    const auto distance = [&] {
        return JuceVelmaraLib::Testing::ShownDistanceAt(mScreen, bar, UnfilledPoint(bar), *pageColour);
    };
    ASSERT_EQ(Value("Value 3"), 0.5f) << "at its default";
    EXPECT_EQ(bar.getAlpha(), 0.0f);
    EXPECT_TRUE(RunUntil([&] { return distance() <= 8; })) << "the page shows through: " << distance();

    DragToTheLowEnd(bar);
    EXPECT_EQ(Value("Value 3"), 0.0f);
    EXPECT_EQ(bar.getAlpha(), 1.0f);
    EXPECT_TRUE(RunUntil([&] { return distance() > 8; })) << "the bar drawn over the page";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySliderTypeModesTest, TheColourBarBlendsItsNeutralColourTowardsTheNegativeOne)
{
    auto& bar = Bar("colour mode Bar");
    const auto distanceTo = [&](juce::uint32 argb) {
        return JuceVelmaraLib::Testing::ShownDistanceAt(mScreen, bar, UnfilledPoint(bar), juce::Colour(argb));
    };
    ASSERT_FLOAT_EQ(Value("Value 4"), 0.7f);
    // Four tenths of the positive colour 30C030 over six of the neutral 808080, truncated.
    EXPECT_EQ(bar.Background().GetColour().getARGB(), 0xFF609960u);
    EXPECT_TRUE(RunUntil([&] { return distanceTo(0xFF555555u) <= 8; }))
        << "at its default the hiding colour covers it: " << distanceTo(0xFF555555u);

    DragToTheLowEnd(bar);
    EXPECT_EQ(Value("Value 4"), 0.0f);
    EXPECT_EQ(bar.Background().GetColour().getARGB(), 0xFFD03030u) << "the negative colour alone";
    EXPECT_TRUE(RunUntil([&] { return distanceTo(0xFFD03030u) <= 8; })) << distanceTo(0xFFD03030u);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
