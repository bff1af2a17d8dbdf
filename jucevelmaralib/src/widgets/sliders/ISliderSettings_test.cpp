/*
 * Checks how XML elements become slider settings, including defaults, styles and error texts, and
 * how modifier texts become masks. Elements are written inline and passed to the static reader, so
 * no slider is constructed. Failures are compared by their full message, which makes the wording
 * part of what these tests fix.
 */
#include "jucevelmaralib/src/widgets/sliders/ISlider.h"
#include "jucevelmaralib/src/widgets/sliders/testing/SliderTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Test::ErrorOf;

class SliderSettings : public Testing::SliderTest {
protected:
    // Starts from fresh settings on each call, so what the result holds comes from the element,
    // its style or the defaults, never from an earlier read.
    ISliderAttribute Read(const std::string& element)
    {
        ISliderAttribute settings;
        ISlider::ReadSliderAttributes(&Element(element), shared, settings);
        return settings;
    }
    // Gives the message of the error that the read throws.
    std::string ReadError(const std::string& element)
    {
        return ErrorOf([&] { Read(element); });
    }
};

TEST_F(SliderSettings, ElementWithoutAttributesKeepsTheDefaults)
{
    const ISliderAttribute settings = Read("<slider/>");
    EXPECT_EQ(settings.mHorizontal, 0);
    EXPECT_FLOAT_EQ(settings.mSensitivity, 0.004f);
    EXPECT_FLOAT_EQ(settings.mFineSensitivity, 0.00025f);
    EXPECT_FALSE(settings.mHasOwnMapping);
    EXPECT_FALSE(settings.mHasOwnPrecision);
    EXPECT_EQ(settings.mMappingPrecision, -1);
    EXPECT_EQ(settings.mAutomaticResetMs, -1);
    EXPECT_TRUE(settings.mFineTune);
    EXPECT_TRUE(settings.mUnboundedDrag);
    EXPECT_TRUE(settings.mSliderTooltip);
    EXPECT_FALSE(settings.mCustomResetValue.has_value());
    EXPECT_EQ(settings.mDragReleasePos, DragReleasePos::Click);
    EXPECT_EQ(settings.mDragReleaseNormPos, DragReleaseNormPos::Middle);
    EXPECT_EQ(settings.mSnapToPrecision, SnapToPrecision::All);
    EXPECT_FLOAT_EQ(settings.mDiscreteWheelStepMapped, 0.1f);
}

// 0.008 * 0.0625 = 0.0005 applies only while no fine value is given; a given one is taken as it
// is, even when it is larger than the sensitivity.
TEST_F(SliderSettings, FineSensitivityFollowsTheSensitivityUnlessGiven)
{
    EXPECT_FLOAT_EQ(Read(R"(<slider sensitivity="0.008"/>)").mFineSensitivity, 0.0005f);
    EXPECT_FLOAT_EQ(Read(R"(<slider sensitivity="0.008" fine-sensitivity="0.1"/>)").mFineSensitivity, 0.1f);
}

// Any one mapping attribute makes the bounds compulsory, and the missing minimum is reported
// first. With both given and no curve named, the mapping is linear: 0.75 of the way from -10 to 10
// is 5.
TEST_F(SliderSettings, OwnMappingNeedsBothBounds)
{
    EXPECT_EQ(ReadError(R"(<slider mapping-max="10"/>)"), "Attribute (mapping-min) required not defined");
    EXPECT_EQ(ReadError(R"(<slider mapping="linear"/>)"), "Attribute (mapping-min) required not defined");

    const ISliderAttribute settings = Read(R"(<slider mapping-min="-10" mapping-max="10"/>)");
    EXPECT_TRUE(settings.mHasOwnMapping);
    EXPECT_FLOAT_EQ(settings.mMappedRange.ToValue(0.75f), 5.0f);
}

TEST_F(SliderSettings, FineTunePrecisionAloneLeavesThePrecisionUnset)
{
    const ISliderAttribute settings = Read(R"(<slider mapping-precision-finetune="3"/>)");
    EXPECT_TRUE(settings.mHasOwnPrecision);
    EXPECT_EQ(settings.mMappingPrecisionFinetune, 3);
    EXPECT_EQ(settings.mMappingPrecision, -1);
}

// The third error uses another element name to show that the message starts with the name of the
// element read.
TEST_F(SliderSettings, EnumeratedTextsAreExactAndUnknownOnesThrow)
{
    EXPECT_EQ(Read(R"(<slider snap-to-precision="all"/>)").mSnapToPrecision, SnapToPrecision::All);
    EXPECT_EQ(Read(R"(<slider snap-to-precision="main"/>)").mSnapToPrecision, SnapToPrecision::Main);
    EXPECT_EQ(ReadError(R"(<slider snap-to-precision="ALL"/>)"), "Unknown value for snap-to-precision: ALL");
    EXPECT_EQ(Read(R"(<slider drag-release-pos="value"/>)").mDragReleasePos, DragReleasePos::Value);
    EXPECT_EQ(ReadError(R"(<knobby drag-release-pos="centre"/>)"),
              "knobby: unknown drag-release-pos : 'centre'");
    EXPECT_EQ(ReadError(R"(<slider drag-release-norm-pos="value"/>)"),
              "slider: unknown drag-release-norm-pos : 'value'");
}

TEST_F(SliderSettings, HoverAnimationIsOnForAnyNonZeroNumber)
{
    EXPECT_TRUE(Read(R"(<slider hover-animation="0.5"/>)").mHoverAnimation);
    EXPECT_FALSE(Read(R"(<slider hover-animation="0"/>)").mHoverAnimation);
}

TEST_F(SliderSettings, CustomResetValueIsSetOnlyWhenGiven)
{
    EXPECT_EQ(Read(R"(<slider custom-reset-value="0.25"/>)").mCustomResetValue, 0.25f);
}

// The reverse flag comes from the style, while the element's own 0.02 wins over the style's 0.01.
TEST_F(SliderSettings, StyleGivesWhatTheElementLacks)
{
    shared.styles["Soft"].node = &Element(R"(<style reverse="1" sensitivity="0.01"/>)");
    const ISliderAttribute settings = Read(R"(<slider predefined-style="Soft" sensitivity="0.02"/>)");
    EXPECT_TRUE(settings.mReverse);
    EXPECT_FLOAT_EQ(settings.mSensitivity, 0.02f);
}

// In the last case the bits add up as 0x02 + 0x04 + 0x20 + 0x40 = 0x66. In the first, "any"
// discards ctrl but not the shift after it.
TEST(MouseModifier, PiecesFoldLeftToRight)
{
    const std::pair<const char*, int> cases[] = {
        {"ctrl+any+shift", 0x01}, {"shift+left", 0x11}, {"ctrl+any", 0}, {"cmd+alt+right+middle", 0x66}};
    for (const auto& [text, mask] : cases)
        EXPECT_EQ(ISlider::ParseMouseModifier(text), mask) << text;
}

// The pieces are case-sensitive.
TEST(MouseModifier, UnknownPieceThrows)
{
    EXPECT_EQ(ErrorOf([] { ISlider::ParseMouseModifier("Shift"); }), "unknown mouse modifier 'Shift'");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
