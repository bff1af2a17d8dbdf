/*
 * Builds faders from XML with a chosen parameter range and checks what was read, what is refused
 * and what is drawn. Make sets the range and creates the slider, and Render draws it into an image
 * whose pixels the tests compare. The last test goes through the views of both application tags.
 * Expected pixel positions depend on the slider's size and on its 20 x 20 value bounds.
 */
#include "tscc/src/gui/sliders/WithTessaroFader.h"

#include "tscc/src/gui/sliders/TessaroSliders.h"

#include "jucevelmaralib/src/widgets/sliders/testing/SliderTestSupport.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Velmara::JuceVelmaraLib::Tessaro {
namespace {

using DeclarativeUI::Test::ErrorOf;

constexpr int kMain = 1;
constexpr juce::uint32 kGrey = 0xFF808080u;

MappingTools::MappedRange RangeOf(float min, float max)
{
    MappingTools::MappedRange range;
    range.mMin = min;
    range.mMax = max;
    return range;
}

// A magnetic range over the whole mapped range.
std::string ZoneOver(float min, float max)
{
    return "<zone val-from=\"" + std::to_string(min) + "\" val-to=\"" + std::to_string(max) + "\"/>";
}

// A vertical 20 x 100 "tsfader" over "p", created through the application's tag set.
class TessaroFaderTest : public Testing::SliderTest {
protected:
    // The type "tsfader" comes from the application's tags, so the set is chosen before any Build.
    TessaroFaderTest() { tags = &Velmara::Tessaro::ApplicationSliderTagSet(); }

    WithTessaroFader& Make(const std::string& attributes = "", float min = -12.0f, float max = 12.0f)
    {
        // The range has to be in place before Build, because ReadXml checks it and derives the
        // zero position from it while the slider is created.
        generator.setups[kMain].range = RangeOf(min, max);
        return dynamic_cast<WithTessaroFader&>(Build(R"(<slider param="p" type="tsfader" )" + attributes +
                                                     ">" + ZoneOver(min, max) + "</slider>"));
    }

    juce::Image Render(WithTessaroFader& fader)
    {
        ISlider& slider = *fader.GetSlider();
        // The image starts out cleared, so a pixel that nothing was drawn on reads as 0.
        juce::Image image(juce::Image::ARGB, slider.getWidth(), slider.getHeight(), true);
        juce::Graphics g(image);
        slider.Draw(g);
        return image;
    }
};

TEST_F(TessaroFaderTest, TheZeroBarSitsAtTheValueZeroOfTheRange)
{
    struct Case {
        float min;
        float max;
        float zero;
    };
    // Zero lies at -min / (max - min), so -30 to 10 gives 30 / 40. The middle case has 0 as its
    // lower end, which is still accepted.
    const Case cases[] = {{-12.0f, 12.0f, 0.5f}, {0.0f, 10.0f, 0.0f}, {-30.0f, 10.0f, 0.75f}};
    for (const Case& c : cases)
        EXPECT_NEAR(Make("", c.min, c.max).zeroPosition, c.zero, 1e-6) << c.min << " to " << c.max;
}

TEST_F(TessaroFaderTest, ARangeWithoutZeroIsRefused)
{
    // One range lies wholly above zero and one wholly below, so each half of the check is met.
    for (const auto& range : {std::pair{1.0f, 10.0f}, std::pair{-10.0f, -0.5f}})
        EXPECT_EQ(ErrorOf([&] { Make("", range.first, range.second); }),
                  "WithTessaroFader: mapping attached to parameter doesn't cross 0.")
            << range.first << " to " << range.second;
}

TEST_F(TessaroFaderTest, StateColoursAndSizesFollowWhatWasRead)
{
    // Only some attributes are given, so that the fallbacks show: the hover size becomes 0.5 * 1.8
    // = 0.9 and the width 7.9 is cut to 7.
    WithTessaroFader& fader = Make(R"(inner-circle-size="0.5" inner-circle-active-color="#FF112233"
        inner-circle-border-color="#FF445566" outer-circle-border-hover-color="#FF778899"
        outer-circle-width="7.9")");
    EXPECT_FLOAT_EQ(fader.innerHoverSize, 0.9f);
    EXPECT_EQ(fader.outerWidth, 7);
    EXPECT_EQ(fader.innerColours[TessaroFaderBase::kHover].getARGB(), 0xFFFFFFFFu) << "own default";
    for (int state : {TessaroFaderBase::kHover, TessaroFaderBase::kActive, TessaroFaderBase::kDisabled})
        EXPECT_EQ(fader.innerBorderColours[state].getARGB(), 0xFF445566u) << state;
    EXPECT_EQ(fader.outerBorderColours[TessaroFaderBase::kHover].getARGB(), 0xFF778899u);
    EXPECT_EQ(fader.outerBorderColours[TessaroFaderBase::kActive].getARGB(), 0xFFFFFFFFu)
        << "follows the normal border colour";
    EXPECT_EQ(fader.zeroBarActiveColour.getARGB(), 0xFF112233u) << "the inner active colour";
    // Reading through the attribute table shows that its accessor reaches the same entry,
    // including a colour that was derived and not written in the XML.
    EXPECT_EQ(fader.GetSlider()->GetAttributeValue("inner-circle-border-active-color").ToColour().getARGB(),
              0xFF445566u);
}

TEST_F(TessaroFaderTest, AnUnknownCapImageIsRefused)
{
    EXPECT_EQ(ErrorOf([this] { Make(R"(image-hover="nosuchimage.png")"); }),
              "Can't find image nosuchimage.png");
}

TEST_F(TessaroFaderTest, TheZeroBarIsWholeOrSplitAndLitAtZero)
{
    struct Case {
        const char* attributes;
        float value;
        juce::uint32 atLeft;
        juce::uint32 atMiddle;
    };
    // Stretched to twice its height the bar is 3 pixels thick around y 100, from x 3 to 17; the value
    // 1 puts the cap at the top, clear of it, the value 0.5 on it.
    const Case cases[] = {
        {"", 1.0f, kGrey, kGrey},
        {R"(split-zero-bar="1")", 1.0f, kGrey, 0u},
        {R"(display-zero-bar="0")", 1.0f, 0u, 0u},
        {R"(zero-bar-active-color="#FF0000FF")", 0.5f, 0xFF0000FFu, 0u},
    };
    for (const Case& c : cases) {
        // The cap is kept small, as 4 doubles to 8 and covers about x 4.5 to 15.5 with its
        // outline. At the value 0.5 the left pixel at x 3 therefore still shows the bar alone.
        WithTessaroFader& fader = Make(std::string(c.attributes) + R"( outer-circle-width="4")");
        // Resizing after the build leaves the initial height alone, which is what makes the ratio
        // 2.
        fader.GetSlider()->setSize(20, 200);
        Parameter(kMain).SetValue(c.value, true);
        const juce::Image image = Render(fader);
        EXPECT_EQ(image.getPixelAt(3, 100).getARGB(), c.atLeft) << c.attributes;
        // On zero the cap covers the middle of the bar, so that pixel says nothing about it and
        // the last row's 0 is not compared.
        if (c.value != 0.5f) {
            EXPECT_EQ(image.getPixelAt(10, 100).getARGB(), c.atMiddle) << c.attributes;
        }
    }
}

TEST_F(TessaroFaderTest, TheCapTurnsActiveOnZeroAndGreyWhenDisabled)
{
    WithTessaroFader& fader = Make();
    ISlider& slider = *fader.GetSlider();
    // The cap's centre at a value (20 x 20 value bounds); the glow over it may round a channel by one.
    const auto centreIs = [&](float value, juce::uint32 expected) {
        Parameter(kMain).SetValue(value, true);
        // The 20 high bounds leave 80 pixels of travel, so 0.75 puts the centre at row 20 + 10 =
        // 30 and 0.5 at row 50.
        const juce::Colour pixel =
            Render(fader).getPixelAt(10, static_cast<int>(80.0f * (1.0f - value)) + 10);
        const juce::Colour wanted(expected);
        return std::abs(pixel.getRed() - wanted.getRed()) <= 1 &&
               std::abs(pixel.getGreen() - wanted.getGreen()) <= 1 &&
               std::abs(pixel.getBlue() - wanted.getBlue()) <= 1 && pixel.getAlpha() == 255;
    };
    EXPECT_TRUE(centreIs(0.75f, 0xFFFFFFFFu)) << "normal away from zero";
    EXPECT_TRUE(centreIs(0.5f, 0xFF00FFFFu)) << "active on zero";
    // The value stays on zero, so grey here also shows that disabled takes priority over active.
    slider.setEnabled(false);
    EXPECT_TRUE(centreIs(0.5f, kGrey)) << "disabled";
}

TEST_F(TessaroFaderTest, EveryViewOfBothApplicationTagsAnswersItsType)
{
    for (const char* type : {"tsfader", "limited-knob"}) {
        for (const char* view : {"slider", "softbar", "softknob"}) {
            // The same markup serves both types: "tsfader" needs a range that crosses 0, and
            // "limited-knob" needs the "limiter" node.
            generator.setups[kMain].range = RangeOf(-1.0f, 1.0f);
            ISlider& slider = Build("<" + std::string(view) + R"( param="p" type=")" + type +
                                    R"("><multiple_params title="limiter" param="a"/>)" +
                                    ZoneOver(-1.0f, 1.0f) + "</" + view + ">");
            EXPECT_EQ(slider.GetFeatureType(), type) << view;
            EXPECT_EQ(slider.GetViewType(), view);
            EXPECT_EQ(slider.GetAttributeValue("type").AsString(), type);
        }
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::Tessaro
