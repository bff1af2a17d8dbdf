/*
 * Drives the zoom ruler with synthetic mouse events and slot calls, and reads the result from its
 * recorded signals, its window and its painted pixels. The ruler is 500 pixels wide and 40 high,
 * which makes the expected numbers round: a scale of 10 puts 50 pixels between units, and a
 * labelled tick is 10 pixels long.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/ZoomRuler.h"

#include "jucevelmaralib/src/widgets/SampleWidgets/RulerDrawing.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/testing/PointerEvents.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/testing/SampleWidgetBuilds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using Testing::CallSlot;
using ::testing::ElementsAre;
using ::testing::FieldsAre;
using Testing::PointerAt;
using Testing::RecordSignal;

// The foreground colour that BuildRuler asks for; IsTick compares it exactly, so a blended pixel
// doesn't count.
constexpr juce::uint32 kTickWhite = 0xFFFFFFFFu;

class ZoomRulerTest : public Testing::SampleWidgetBuildTest {
protected:
    // A 500 x 40 ruler, white on black.
    ZoomRuler& BuildRuler(const std::string& attributes = {})
    {
        return BuildOne<ZoomRuler>(
            R"(<zoomruler title="Z" x="0" y="0" w="500" h="40" bg-color="ff000000" fg-color="ffffffff" )" +
                attributes + "/>",
            "Z");
    }
    static bool IsTick(const juce::Image& image, int x, int y)
    {
        return image.getPixelAt(x, y).getARGB() == kTickWhite;
    }
};

TEST_F(ZoomRulerTest, ADragZoomsAndScrollsAndSaysSoWhileANewZoomIsOnlyShown)
{
    ZoomRuler& ruler = BuildRuler(R"(display-mouse="true")");
    const auto zooms = RecordSignal<double, double>(ruler, "ZoomChanged");

    // Pressing at 250 of 500 anchors the zoom at the middle: halving the range gives 0.25 to 0.75.
    // The next move is 50 pixels left and 1 down, so it scrolls: 50 / 500 of a range of 0.5 moves
    // the start by 0.05 to 0.3, sent in single precision.
    ruler.mouseDown(PointerAt(ruler, 250, 10));
    ruler.mouseDrag(PointerAt(ruler, 250, 110, 250, 10));  // 100 pixels down: twice as close
    ruler.mouseDrag(PointerAt(ruler, 200, 111, 250, 10));  // 50 pixels left: a tenth of the window on
    ruler.mouseUp(PointerAt(ruler, 200, 111, 250, 10));
    EXPECT_THAT(*zooms, ElementsAre(FieldsAre(0.5, 0.25), FieldsAre(0.5, static_cast<double>(0.3f))));

    // The slot takes range before start, so the window becomes 0.5 to 0.75, and the count of
    // signals must stay at two.
    CallSlot<void(double, double)>(ruler, "NewZoom", 0.25, 0.5);
    EXPECT_DOUBLE_EQ(ruler.GetWindow().start, 0.5);
    EXPECT_DOUBLE_EQ(ruler.GetWindow().end, 0.75);
    EXPECT_EQ(zooms->size(), 2u) << "nothing sent back";

    ruler.mouseDoubleClick(PointerAt(ruler, 10, 10));
    EXPECT_THAT(zooms->back(), FieldsAre(1.0, 0.0));
}

TEST_F(ZoomRulerTest, TicksEveryUnitOverTheWholeAndEveryEighthZoomedIn)
{
    ZoomRuler& ruler = BuildRuler(R"(max-value="10")");
    const int labelWidth = RulerLabelWidth(ruler.Text().GetFont(), 10.0f);
    // The label's width depends on the font. These limits stop the test with a clear reason if
    // another font would change which ticks carry labels: wider than 50 pixels, labels can't stand
    // at every unit.
    ASSERT_GT(labelWidth, 50);
    ASSERT_LT(labelWidth, 100) << "one unit of 50 pixels twice is wider than a label";

    const juce::Image whole = Testing::PaintAlone(ruler);
    // Row 9 is reached by the 10-pixel labelled ticks but not by the 6-pixel ones, while row 1 is
    // reached by both. Column 275 lies halfway between 5 and 6, where no tick belongs.
    EXPECT_TRUE(IsTick(whole, 250, 9)) << "5, labelled: a quarter of the height";
    EXPECT_TRUE(IsTick(whole, 300, 1));
    EXPECT_FALSE(IsTick(whole, 300, 9)) << "6, between labels: shorter";
    EXPECT_FALSE(IsTick(whole, 275, 1));

    // The range 0.125 of 10 is 1.25 units, so a unit takes 400 pixels and an eighth 50. Quarters
    // lie 100 pixels apart, enough for a label; eighths don't.
    CallSlot<void(double, double)>(ruler, "NewZoom", 0.125, 0.5);  // 5 to 6.25 over 500 pixels
    const juce::Image zoomed = Testing::PaintAlone(ruler);
    EXPECT_TRUE(IsTick(zoomed, 0, 9)) << "5";
    EXPECT_TRUE(IsTick(zoomed, 50, 1)) << "5.125";
    EXPECT_FALSE(IsTick(zoomed, 50, 9)) << "5.125 has no label";
    EXPECT_TRUE(IsTick(zoomed, 100, 9)) << "5.25";
    EXPECT_FALSE(IsTick(zoomed, 75, 1));
}

TEST_F(ZoomRulerTest, AMaximumOfZeroDrawsOnlyTheBackground)
{
    ZoomRuler& ruler = BuildRuler(R"(max-value="0")");
    const juce::Image image = Testing::PaintAlone(ruler);
    // Row 1 would be crossed by a tick of either length, and column 0 is where the tick for 0
    // would stand.
    for (const int x : {0, 1, 250})
        EXPECT_EQ(image.getPixelAt(x, 1).getARGB(), 0xFF000000u) << x;
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
