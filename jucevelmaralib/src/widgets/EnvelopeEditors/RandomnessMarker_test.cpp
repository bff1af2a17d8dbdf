/*
 * Renders a 100 x 100 marker with a 12-pixel point into an image and reads the alpha of single
 * pixels, so the wedges are judged by what gets painted. The last test puts the marker into a
 * larger component instead and asks which of the two is hit.
 */
#include "jucevelmaralib/src/widgets/EnvelopeEditors/RandomnessMarker.h"

#include "jucevelmaralib/src/widgets/classicsliders/testing/ClassicSliderTestSupport.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

class RandomnessMarkerTest : public ::testing::Test {
protected:
    RandomnessMarkerTest()
    {
        marker.setSize(100, 100);
        marker.SetColour(juce::Colour(0xFF00FF00u));
        marker.SetPointSize(12);
    }
    // Renders the marker anew on each call, so the result follows the setters called just before.
    int AlphaAt(int x, int y) { return Testing::Render(marker).getPixelAt(x, y).getAlpha(); }

    // Declared before the marker, so that JUCE is running when the component is built and still
    // running when it is destroyed.
    juce::ScopedJuceInitialiser_GUI juce;
    RandomnessMarker marker{2, "Random 2", 50, 50};
};

TEST_F(RandomnessMarkerTest, VerticalWedgesReachTheirShareOfTheHeightAndFadeToTheirTips)
{
    marker.SetRandomAmounts(0.0f, 0.5f);
    const juce::Image image = Testing::Render(marker);
    struct Spot {
        int x;
        int y;
        bool painted;
    };
    // An amount of 0.5 puts the tips at y = 25 and 75, so rows 24 and 76 stay empty, while rows 43
    // and 56 lie just outside the point's radius of 6. Columns 40 and 60 at mid height would be
    // painted if horizontal wedges were drawn.
    const Spot spots[] = {{50, 43, true},  {50, 56, true},  {50, 30, true},  {50, 69, true},
                          {50, 24, false}, {50, 76, false}, {40, 50, false}, {60, 50, false}};
    for (const Spot& s : spots)
        EXPECT_EQ(image.getPixelAt(s.x, s.y).getAlpha() > 0, s.painted) << s.x << ", " << s.y;
    EXPECT_GT(image.getPixelAt(50, 43).getAlpha(), image.getPixelAt(50, 30).getAlpha()) << "fading";
}

TEST_F(RandomnessMarkerTest, HorizontalWedgesMirrorAroundTheCentre)
{
    marker.SetRandomAmounts(0.5f, 0.0f);
    const juce::Image image = Testing::Render(marker);
    // The centres of columns 30 and 69, at 30.5 and 69.5, are both 19.5 pixels from the middle, so
    // their alphas must be equal.
    EXPECT_GT(image.getPixelAt(30, 50).getAlpha(), 0);
    EXPECT_GT(image.getPixelAt(69, 50).getAlpha(), 0);
    EXPECT_EQ(image.getPixelAt(50, 30).getAlpha(), 0);
    EXPECT_EQ(image.getPixelAt(30, 50).getAlpha(), image.getPixelAt(69, 50).getAlpha());
}

TEST_F(RandomnessMarkerTest, AWedgeNoLongerThanThePointIsNotDrawn)
{
    // The horizontal wedge sits right on the limit: a span equal to the diameter is still too
    // short.
    marker.SetRandomAmounts(0.12f, 0.1f);  // 12 and 10 pixels for a 12-pixel point
    const juce::Image image = Testing::Render(marker);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(image.getPixelAt(x, y).getAlpha(), 0) << x << ", " << y;
}

TEST_F(RandomnessMarkerTest, TheSelectedMarkerIsDrawnStronger)
{
    marker.SetRandomAmounts(0.0f, 0.5f);
    // Row 43 is 6.5 pixels above the centre, on a gradient that ends 25 pixels out.
    const float share = 1.0f - 6.5f / 25.0f;
    struct Case {
        bool selected;
        int alpha;
    };
    for (const Case& c : {Case{false, 76}, Case{true, 128}}) {
        marker.SetSelected(c.selected);
        // The share is 0.74, so about 56 and 95 are expected; the tolerance leaves room for
        // rounding in the rendering.
        EXPECT_NEAR(AlphaAt(50, 43), c.alpha * share, 4.0f) << c.selected;
    }
}

TEST_F(RandomnessMarkerTest, ClicksReachTheComponentBelow)
{
    DeclarativeUI::SmartComponent editor("editor");
    editor.setSize(200, 200);
    editor.setVisible(true);
    editor.addAndMakeVisible(marker);
    marker.SetRandomAmounts(0.5f, 0.5f);
    EXPECT_EQ(marker.getPosition(), juce::Point<int>(50, 50)) << "centred at (50, 50) when it had no size";
    // The marker covers 50 to 150 both ways, so (100, 100) is its middle, and the editor can
    // answer only because the marker declines clicks.
    EXPECT_EQ(editor.getComponentAt(100, 100), &editor);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
