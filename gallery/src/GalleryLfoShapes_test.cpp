// The LFO shapes page under the X server's pointer: the fade buttons show and hide the fade area,
// the fade bar moves it only while the setting box shows "Fade", the position bar moves the
// playing position's point, the unipolar button moves the centre line, and the grain type chosen
// takes its shape from the screen's shape order; the remanence scope without its overlay keeps its
// background in its corners.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryRealMenus.h"
#include "gallery/src/testing/GalleryTestSupport.h"
#include "gallery/src/testing/InkColumns.h"

#include "jucevelmaralib/src/widgets/LiveDisplays/RemanenceOscilloscope.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/AmountShapeScreen.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/LfoShapeScreen.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::LfoShapeScreen;

constexpr juce::uint32 kFeedback = 0xffff4060;  // the screens' feedback colour

// The tests drive the page with the pointer, then compare pictures of a component taken before and
// after, or ask the component itself for its state. A reference picture has to be taken before the
// input whose effect it measures.
class GalleryLfoShapesTest : public GalleryPointerTest {
protected:
    GalleryLfoShapesTest() : GalleryPointerTest("LFO shapes") {}

    LfoShapeScreen& Screen(const std::string& title)
    {
        // The cast is to a reference, so a component of another type under that title throws
        // std::bad_cast instead of yielding null.
        return dynamic_cast<LfoShapeScreen&>(PageComponent(title));
    }
    static juce::Image Picture(juce::Component& component)
    {
        // The component is painted into an image of its own bounds, so columns and rows of the
        // picture are the component's own coordinates, and two pictures of one component have the
        // same size as long as it is not resized.
        return component.createComponentSnapshot(component.getLocalBounds());
    }
    void Click(const std::string& title)
    {
        // A failed ASSERT leaves this helper, not the test that called it: the test's later checks
        // still run and may fail as a consequence.
        ASSERT_TRUE(PointerClick(PageComponent(title))) << PointerState();
    }
    void Choose(const std::string& box, const std::string& item)
    {
        // The item is handed over before the click that opens the box, and `chosen` is read after
        // that click; the order of the three lines matters.
        mMenus.Choose({item});
        ASSERT_TRUE(PointerClick(PageComponent(box))) << PointerState();
        ASSERT_TRUE(mMenus.chosen) << PointerState();
    }
    // Drags a bar from its middle to `fraction` of its width.
    void TurnBar(const std::string& title, float fraction)
    {
        juce::Component& bar = PageComponent(title);
        const int y = bar.getHeight() / 2;
        // The fraction says where the pointer ends, not what the value becomes: on a bar 200
        // pixels wide, 0.9 drags from 100 to 180. The tests therefore read the value back or hold
        // it against a loose bound.
        DragPointer(bar, {bar.getWidth() / 2, y},
                    {static_cast<int>(fraction * static_cast<float>(bar.getWidth())), y});
    }
    // The middle column of the playing position's point on the screen's picture.
    static float PointColumn(juce::Component& screen)
    {
        const auto [first, last] =
            InkColumns(Picture(screen), juce::Colour(kFeedback), 0, screen.getHeight(), 0, screen.getWidth());
        // A first column past the last means the colour was not found. EXPECT is used because
        // ASSERT cannot stand in a function that returns a value; the number returned then has no
        // meaning, but the test has already failed.
        EXPECT_LE(first, last) << "no point shows";
        // Ink from column 48 to 52 gives 50, the centre of the point, whatever its width.
        return 0.5f * static_cast<float>(first + last);
    }

    // The base class is constructed before this member, so Pointer() can be called in the
    // initialiser.
    GalleryRealMenus mMenus{Pointer()};
};

TEST_F(GalleryLfoShapesTest, TheFadeButtonsShowAndHideTheFadeAreaOfBothScreens)
{
    LfoShapeScreen& point = Screen("Point LFO");
    // Taken with the fade hidden, and used twice: showing the fade must differ from it, and hiding
    // the fade must bring it back to the pixel.
    const juce::Image before = Picture(point);
    Click("Show Fade");
    EXPECT_TRUE(point.IsFadeShown());
    EXPECT_TRUE(Screen("Bar LFO").IsFadeShown());
    EXPECT_GT(DifferentPixels(before, Picture(point)), point.getWidth() * point.getHeight() / 2)
        << "fade 0.3: the area covers most of the screen";
    Click("Hide Fade");
    EXPECT_FALSE(point.IsFadeShown());
    EXPECT_FALSE(Screen("Bar LFO").IsFadeShown());
    EXPECT_EQ(DifferentPixels(before, Picture(point)), 0);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryLfoShapesTest, TheFadeBarMovesTheFadeOnlyWhileTheSettingIsFade)
{
    LfoShapeScreen& point = Screen("Point LFO");
    Click("Show Fade");
    // Taken after the fade is shown, so that differences found later come from the fade's value
    // and not from the area appearing.
    const juce::Image shown = Picture(point);
    TurnBar("Fade Bar", 0.9f);
    // Proves that the bar did move the parameter; without it, the unchanged picture below could
    // just mean that the drag missed.
    EXPECT_GT(Value("Fade"), 0.6f);
    EXPECT_EQ(DifferentPixels(shown, Picture(point)), 0) << "the setting shows the smoothing";

    Choose("Setting Combo", "Fade");
    // Nothing was dragged since the last comparison: the value set while another setting was
    // chosen becomes visible through the choice alone.
    EXPECT_GT(DifferentPixels(shown, Picture(point)), 100) << "the fade's own value shows";
    const juce::Image fade = Picture(point);
    TurnBar("Fade Bar", 0.1f);
    EXPECT_GT(DifferentPixels(fade, Picture(point)), 100);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryLfoShapesTest, TheSmoothBarSmoothsTheShapeWhileTheSettingIsSmooth)
{
    LfoShapeScreen& point = Screen("Point LFO");
    const juce::Image sharp = Picture(point);
    TurnBar("Smooth Bar", 0.8f);
    const juce::Image smoothed = Picture(point);
    EXPECT_GT(DifferentPixels(sharp, smoothed), 100);
    Choose("Setting Combo", "Fade");
    EXPECT_EQ(DifferentPixels(sharp, Picture(point)), 0) << "another setting shows the smoothing's default";
    Choose("Setting Combo", "Smooth");
    // The bar is not touched again, so an identical picture shows that the smoothing's value
    // outlasted the visit to the other setting.
    EXPECT_EQ(DifferentPixels(smoothed, Picture(point)), 0);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryLfoShapesTest, ThePositionBarMovesThePlayingPositionsPoint)
{
    LfoShapeScreen& point = Screen("Point LFO");
    const auto width = static_cast<float>(point.getWidth());
    // The position starts at a quarter: on a screen 200 pixels wide the point is expected at
    // column 50, give or take 2.
    EXPECT_NEAR(PointColumn(point), 0.25f * width, 2.0f);
    TurnBar("Position Bar", 0.8f);
    // Makes sure the position left its starting quarter, so the next check cannot be met by a
    // point that stayed where it was.
    EXPECT_GT(Value("Position"), 0.5f);
    // The expected column comes from the value read back, not from the 0.8 of the drag, because
    // the drag does not fix the exact value.
    EXPECT_NEAR(PointColumn(point), Value("Position") * width, 2.0f);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryLfoShapesTest, TheUnipolarButtonRedrawsTheShapeAboveItsLowLine)
{
    LfoShapeScreen& point = Screen("Point LFO");
    const juce::Image bipolar = Picture(point);
    Click("Unipolar Button");
    EXPECT_FLOAT_EQ(Value("Unipolar"), 1.0f);
    EXPECT_GT(DifferentPixels(bipolar, Picture(point)), 100);
    Click("Unipolar Button");
    // The second click undoes the first, and the bipolar picture must return without a single
    // different pixel.
    EXPECT_EQ(DifferentPixels(bipolar, Picture(point)), 0);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryLfoShapesTest, TheGrainTypeChosenTakesItsShapeFromTheOrder)
{
    auto& grain = dynamic_cast<JuceVelmaraLib::GrainShapeScreen&>(PageComponent("Ordered Grain"));
    EXPECT_EQ(grain.GetShape(), 3) << "type 0";
    // Type 0 is showing at the start, so it comes last: each choice then changes the shape, from 3
    // to 6, to 1 and back to 3, and the picture has to change with it. The first element spells
    // out std::pair to give the list its type; the braces after it follow that type.
    for (const auto& [item, shape] : {std::pair{"1", 6}, {"2", 1}, {"0", 3}}) {
        SCOPED_TRACE(item);
        const juce::Image before = Picture(grain);
        Choose("Grain Type Combo", item);
        EXPECT_EQ(grain.GetShape(), shape);
        EXPECT_GT(DifferentPixels(before, Picture(grain)), 100);
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryLfoShapesTest, TheRemanenceScopeWithoutOverlayKeepsItsBackgroundInItsCorners)
{
    auto& scope = dynamic_cast<JuceVelmaraLib::RemanenceOscilloscope&>(PageComponent("Bare Remanence Scope"));
    EXPECT_FALSE(scope.HasOverlay());
    const juce::Image shown = Picture(scope);
    // The points lie one pixel inside the top left and bottom right corners: in a picture 100
    // pixels wide the right one is column 98, while 99 is the edge. The comparison is exact, alpha
    // included.
    for (const juce::Point<int> corner :
         {juce::Point<int>(1, 1), {shown.getWidth() - 2, shown.getHeight() - 2}})
        EXPECT_EQ(shown.getPixelAt(corner.x, corner.y).getARGB(), 0xff101418u)
            << "no fade to black at " << corner.toString();
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryLfoShapesTest, TheGreenLineButtonRecoloursTheRemanenceTrail)
{
    auto& scope = dynamic_cast<JuceVelmaraLib::RemanenceOscilloscope&>(PageComponent("Bare Remanence Scope"));
    // Each try advances the test's clock by 20 before it paints the scope again, and succeeds as
    // soon as one column holds the exact colour. The trail needs this time to be drawn, so a
    // single picture would not do.
    const auto inked = [&](juce::Colour colour) {
        return RunUntil([&] {
            mClock.Advance(20);
            const juce::Image shown = Picture(scope);
            const auto [first, last] = InkColumns(shown, colour, 0, shown.getHeight(), 0, shown.getWidth());
            return first <= last;
        });
    };
    EXPECT_TRUE(inked(juce::Colour(0xffffb347))) << "the page's line colour";
    ASSERT_TRUE(PointerClick(PageComponent("Green Scope Line"))) << PointerState();
    // The scope's setting is checked directly after the click, the trail's colour afterwards
    // through `inked`. Remains of the former colour in the trail do not matter to either check.
    EXPECT_EQ(scope.GetLineColour(), juce::Colour(0xff40ff80));
    EXPECT_TRUE(inked(juce::Colour(0xff40ff80)));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
