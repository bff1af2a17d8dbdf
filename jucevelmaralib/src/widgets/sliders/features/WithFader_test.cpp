/*
 * Checks the plain fader, and the magnetic one at the end, by building them from XML and sending
 * mouse events or painting into an image. Values go in through the generator's setups before a
 * slider is made, and results come back as the writes and gestures its parameters record. The
 * slider is 20×100 and its cap usually 10 high, so the cap covers rows 90 to 99 at value 0 and 45
 * to 54 at 0.5.
 */
#include "jucevelmaralib/src/widgets/sliders/features/WithFader.h"

#include "jucevelmaralib/src/widgets/sliders/SliderCompositions.h"
#include "jucevelmaralib/src/widgets/sliders/testing/SliderTestSupport.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Test::ErrorOf;
using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::IsEmpty;

const juce::Colour kFaderRed(0xFFFF0000);

class FaderTest : public Testing::SliderTest {
protected:
    // A 20×100 slider element of the view and attributes given, sized as the builder does.
    ISlider& Make(const std::string& element)
    {
        // The previous slider is destroyed by this assignment, so tests must not use an older
        // reference after making another slider.
        made = CreateSlider(&Element(element), "T", nullptr, &shared, LibrarySliderTagSet());
        auto& slider = dynamic_cast<ISlider&>(*made);
        slider.setSize(horizontal ? 100 : 20, horizontal ? 20 : 100);
        slider.setVisible(true);
        slider.UpdateAfterChildrenLoading();
        // Hands the slider the fixture's recording pointer in place of the one it would otherwise
        // use.
        slider.SetPointerControl(pointer);
        return slider;
    }
    ISlider& MakeFader(const std::string& attributes)
    {
        return Make(R"(<slider param="p" type="fader" )" + attributes + "/>");
    }
    juce::MouseEvent At(ISlider& slider, float x, float y, float downX, float downY,
                        juce::ModifierKeys mods = {})
    {
        return EventAt(slider, {x, y}, {downX, downY}, mods);
    }

    bool horizontal = false;
    // Declared before the slider that uses it, so it is destroyed after it.
    Testing::RecordingPointer pointer;
    std::unique_ptr<DeclarativeUI::SmartComponent> made;
};

TEST_F(FaderTest, BadFaderElementsAreRefused)
{
    struct Case {
        const char* attributes;
        const char* error;
    };
    const Case cases[] = {
        {"", "Fader T needs a fader-image or a fader-size"},
        {R"(fader-size="10" fader-shape="oval")", "T: Fader shape oval doesn't exist."},
        {R"(fader-size="10" fader-image-hover="h")",
         "Fader T needs a fader-image to have a fader-image-hover"},
        {R"(fader-image="missing")", "Fader image missing doesn't exist."},
    };
    // Each element is refused while the slider is being created, so the message is the whole
    // result and no slider is left to look at.
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf([&] { MakeFader(c.attributes); }), c.error) << c.attributes;
}

TEST_F(FaderTest, AVerticalFaderOverADiscreteParameterSlowsTheDragDown)
{
    // Items make the parameter discrete, which is what triggers the slow drag.
    generator.setups[1].items = {"a", "b", "c"};
    ISlider& slider = MakeFader(R"(fader-size="10")");
    const int p = slider.GetMainParameterId();
    EXPECT_FLOAT_EQ(slider.GetDragSensitivity(At(slider, 5, 5, 5, 5), p), 0.005f);
    // Ctrl, the right button, follow-mouse and a continuous parameter each lift the slowdown on
    // their own and give 1000 again.
    EXPECT_EQ(slider.GetDragSensitivity(At(slider, 5, 5, 5, 5, juce::ModifierKeys::ctrlModifier), p),
              1000.0f);
    EXPECT_EQ(slider.GetDragSensitivity(At(slider, 5, 5, 5, 5, juce::ModifierKeys::rightButtonModifier), p),
              1000.0f);
    ISlider& following = MakeFader(R"(fader-size="10" follow-mouse="1")");
    EXPECT_EQ(following.GetDragSensitivity(At(following, 5, 5, 5, 5), p), 1000.0f);
    // The setup is read when a slider is made, so the items must be gone before the next one.
    generator.setups[1].items.clear();
    ISlider& continuous = MakeFader(R"(fader-size="10")");
    EXPECT_EQ(continuous.GetDragSensitivity(At(continuous, 5, 5, 5, 5), p), 1000.0f);
}

TEST_F(FaderTest, APressOffTheCapJumpsThereAndAPressOnItDrags)
{
    ISlider& slider = MakeFader(R"(fader-size="10")");
    Testing::SliderParameter& p = *generator.made[1];
    // At value 0 the press at row 95 is on the cap: the gesture begins but nothing is written.
    slider.mouseDown(At(slider, 10, 95, 10, 95));
    EXPECT_THAT(p.gestures, ElementsAre("begin"));
    EXPECT_THAT(p.writes, IsEmpty()) << "the cap lies over the bottom 10 rows at value 0";
    slider.mouseDrag(At(slider, 10, 85, 10, 95));
    // Moving up by 10 of the 100 rows writes 0.04 and not 0.1, so the drag does not follow the
    // mouse row for row.
    EXPECT_THAT(p.writes, ElementsAre(FloatNear(0.04f, 1e-6f))) << "the ordinary drag";
    slider.mouseUp(At(slider, 10, 85, 10, 95));

    p.gestures.clear();
    p.writes.clear();
    // The cap is still near the bottom at 0.04, so row 25 is off it and the press jumps to 1 -
    // 25/100 = 0.75.
    slider.mouseDown(At(slider, 10, 25, 10, 25));
    EXPECT_THAT(p.gestures, ElementsAre("begin"));
    EXPECT_THAT(p.writes, ElementsAre(0.75f));

    ISlider& still = MakeFader(R"(fader-size="10" jump-to-mouse="0")");
    still.mouseDown(At(still, 10, 25, 10, 25));
    // The parameter is looked up again because p was taken for the first slider.
    EXPECT_THAT(generator.made[1]->writes, IsEmpty());
}

TEST_F(FaderTest, TheDragReleasePositionFollowsTheAutomaticReset)
{
    struct Case {
        const char* attributes;
        DragReleasePos expected;
    };
    // An automatic reset changes the default from Value to Middle, and a position named in the
    // element is used as given.
    const Case cases[] = {
        {R"(fader-size="10")", DragReleasePos::Value},
        {R"(fader-size="10" automatic-reset-ms="100")", DragReleasePos::Middle},
        {R"(fader-size="10" drag-release-pos="clip-to-bounds")", DragReleasePos::ClipToBounds},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MakeFader(c.attributes).mDragReleasePos, c.expected) << c.attributes;
}

TEST_F(FaderTest, GlowAndPaddingReadAsTheTableShowsThem)
{
    struct Case {
        const char* attributes;
        bool glow;
        float glowSize;
    };
    // A missing size and a negative one both read as 17 with the glow off. A positive size turns
    // the glow on by itself, unless fader-glow says otherwise.
    const Case cases[] = {
        {R"(fader-size="10")", false, 17.0f},
        {R"(fader-size="10" fader-glow-size="-1")", false, 17.0f},
        {R"(fader-size="10" fader-glow-size="5")", true, 5.0f},
        {R"(fader-size="10" fader-glow-size="5" fader-glow="0")", false, 5.0f},
    };
    for (const Case& c : cases) {
        ISlider& slider = MakeFader(c.attributes);
        EXPECT_EQ(slider.GetAttributeValue("fader-glow").ToBool(), c.glow) << c.attributes;
        EXPECT_FLOAT_EQ(slider.GetAttributeValue("fader-glow-size").ToFloat(), c.glowSize) << c.attributes;
    }
    // A negative padding is raised to 0, not refused as an error.
    EXPECT_EQ(MakeFader(R"(fader-size="10" fader-padding-width="-5")")
                  .GetAttributeValue("fader-padding-width")
                  .ToInt(),
              0);
}

TEST_F(FaderTest, TooltipTrackingPutsThePopupAtTheCap)
{
    generator.setups[1].value = 0.5f;
    ISlider& tracking = MakeFader(R"(fader-size="10" fader-padding-width="2" fader-tooltip-tracking="1")");
    // The popup sits at the cap's right edge, 20 wide less a padding of 2, and at the height of
    // its centre.
    EXPECT_EQ(tracking.GetPopupPosition(), juce::Point<int>(18, 50));
    generator.made[1]->value = 1.0f;
    // The new value is picked up without a view update, so the position is worked out from the
    // parameter at the time of the call.
    EXPECT_EQ(tracking.GetPopupPosition(), juce::Point<int>(18, 5));
    ISlider& plain = MakeFader(R"(fader-size="10")");
    // INT_MAX in both coordinates stands for no position of the fader's own.
    EXPECT_EQ(plain.GetPopupPosition(), juce::Point<int>(INT_MAX, INT_MAX));
}

TEST_F(FaderTest, AVectorCapIsDrawnAtTheValue)
{
    generator.setups[1].value = 0.5f;
    ISlider& slider = MakeFader(R"(fader-size="10" fader-color="ffff0000" fader-padding-height="-5")");
    juce::Image image(juce::Image::ARGB, 20, 100, true);
    juce::Graphics g(image);
    slider.paint(g);
    // At 0.5 the cap's edges fall exactly on rows 45 and 55, so the rows just inside are solid and
    // those just outside stay empty.
    EXPECT_EQ(image.getPixelAt(10, 45), kFaderRed);
    EXPECT_EQ(image.getPixelAt(10, 54), kFaderRed);
    EXPECT_EQ(image.getPixelAt(10, 44).getAlpha(), 0) << "a negative padding reads as 0";
    EXPECT_EQ(image.getPixelAt(10, 55).getAlpha(), 0);
}

TEST_F(FaderTest, TheHitTestAcceptsOnlyTheCapWhenEnabled)
{
    ISlider& slider = MakeFader(R"(fader-size="10" fader-color="ffff0000" enable-hit-test="1")");
    // The value is 0, so row 95 is on the cap and row 50 is bare track.
    EXPECT_TRUE(dynamic_cast<WithFader&>(slider).HitTest(10, 95));
    EXPECT_FALSE(dynamic_cast<WithFader&>(slider).HitTest(10, 50));
}

TEST_F(FaderTest, AMagneticFaderPressLandsUnsnappedAndTheDragSnaps)
{
    ISlider& slider = Make(R"(<slider param="p" type="magneticfader" fader-size="10">)"
                           R"(<magnet-values norm-values="0.5"/></slider>)");
    Testing::SliderParameter& p = *generator.made[1];
    slider.mouseDown(At(slider, 10, 48, 10, 48));
    // Row 48 is 0.52, close to the magnet at 0.5, yet the press writes it as it is.
    EXPECT_THAT(p.writes, ElementsAre(0.52f));
    slider.mouseDrag(At(slider, 10, 50, 10, 48));
    slider.mouseDrag(At(slider, 10, 56, 10, 48));
    // The first drag snaps to 0.5. The second, six rows further down, adds no write because the
    // magnet still holds.
    EXPECT_THAT(p.writes, ElementsAre(0.52f, 0.5f)) << "the magnet holds the value";
    EXPECT_EQ(slider.GetFeatureType(), "magneticfader");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
