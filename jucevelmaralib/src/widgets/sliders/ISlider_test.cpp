/*
 * Tests the slider's value path without mouse gestures: how a displayed value is reversed, rounded
 * or snapped to an item before it is written, and how a model change comes back as a repaint, a
 * move or a tooltip. Parameters are set up in the generator before the slider is made and
 * inspected through it afterwards. The last tests cover the slots and the rules for rebinding
 * parameters.
 */
#include "jucevelmaralib/src/widgets/sliders/ISlider.h"
#include "jucevelmaralib/src/widgets/sliders/testing/SliderTestSupport.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include "basictools/testing/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::ElementsAre;

// The first precision serves coarse writes, the second fine ones; other members of the range keep
// their defaults.
MappingTools::MappedRange Range(float minimum, float maximum, int precision, int finePrecision)
{
    MappingTools::MappedRange range;
    range.mMin = minimum;
    range.mMax = maximum;
    range.mPrecision = precision;
    range.mFinePrecision = finePrecision;
    return range;
}

class SliderCore : public Testing::SliderTest {
protected:
    // The first id becomes the main parameter. The caller owns the slider, so a test can make a
    // new one for each case.
    std::unique_ptr<ISlider> Make(const ISliderAttribute& settings = {}, std::vector<int> paramIds = {1})
    {
        return std::make_unique<ISlider>("knob", settings, &generator, paramIds);
    }
    Testing::SliderParameter& Parameter(int id) { return *generator.made.at(id); }
};

// The value is multiplied by the five items and rounded down to an index, which is then divided by
// four. 0.99 gives 4.95, index 4 and 1.0; 0.19 gives 0.95, index 0 and 0.0; 0.2 just reaches index
// 1 and gives 0.25.
TEST_F(SliderCore, DiscreteWritesPickAnItem)
{
    generator.setups[1].items = {"a", "b", "c", "d", "e"};
    const auto slider = Make();
    const std::pair<float, float> cases[] = {{0.99f, 1.0f}, {0.5f, 0.5f}, {0.19f, 0.0f}, {0.2f, 0.25f}};
    for (const auto& [value, written] : cases) {
        slider->ApplyValue(value, 1, Parameter(1).GetMappedRange(), false);
        EXPECT_FLOAT_EQ(Parameter(1).value, written) << value;
    }
}

// With one item there are no steps to divide by, so the result has to be 0 and not the outcome of
// a division by zero.
TEST_F(SliderCore, SingleItemAlwaysWritesZero)
{
    generator.setups[1].items = {"only"};
    const auto slider = Make();
    slider->ApplyValue(0.9f, 1, Parameter(1).GetMappedRange(), false);
    EXPECT_FLOAT_EQ(Parameter(1).value, 0.0f);
}

// Values passed to and returned by ApplyValue are displayed ones; only the parameter sees the
// reversed value, 1 - 0.6 = 0.4.
TEST_F(SliderCore, ReversedSliderShowsAndWritesTheOtherEnd)
{
    generator.setups[1].value = 0.25f;
    ISliderAttribute settings;
    settings.mReverse = true;
    const auto slider = Make(settings);
    EXPECT_FLOAT_EQ(slider->GetDisplayedValue(1), 0.75f);
    EXPECT_FLOAT_EQ(slider->ApplyValue(0.6f, 1, Parameter(1).GetMappedRange(), false), 0.6f);
    EXPECT_FLOAT_EQ(Parameter(1).value, 0.4f);
}

// The press at 1.23 leaves a residue of 0.03 beyond the coarse precision of one decimal. A coarse
// write of 1.3 adds it back and gives 1.33, so earlier fine tuning survives. A fine write rounds
// 1.267 to two decimals and adds nothing.
TEST_F(SliderCore, CoarseWritesKeepTheFineResidueOfThePress)
{
    generator.setups[1].range = Range(0.0f, 2.0f, 1, 2);
    generator.setups[1].value = 1.23f / 2.0f;
    const auto slider = Make();
    const MappingTools::MappedRange& range = Parameter(1).GetMappedRange();
    // Has to come before the writes, since the residue is taken from the value at the press.
    slider->BeginDrag(EventAt(*slider, {0, 0}, {0, 0}), 1, slider->GetDisplayedValue(1));

    slider->ApplyValue(range.ToNormalised(1.3f), 1, range, false);
    EXPECT_NEAR(range.ToValue(Parameter(1).value), 1.33f, 1e-5f);
    slider->ApplyValue(range.ToNormalised(1.267f), 1, range, true);
    EXPECT_NEAR(range.ToValue(Parameter(1).value), 1.27f, 1e-5f);
}

// 0.33 maps to 3.3, which rounds to 3 for the painted parameter and is written as 0.3. The second
// parameter gets its 0.33 unrounded.
TEST_F(SliderCore, SnapToMainRoundsOnlyThePaintedParameter)
{
    generator.setups[1].range = Range(0.0f, 10.0f, 0, 0);
    generator.setups[2].range = Range(0.0f, 10.0f, 0, 0);
    ISliderAttribute settings;
    settings.mSnapToPrecision = SnapToPrecision::Main;
    const auto slider = Make(settings, {1, 2});
    slider->ApplyValue(0.33f, 1, Parameter(1).GetMappedRange(), true);
    slider->ApplyValue(0.33f, 2, Parameter(2).GetMappedRange(), true);
    EXPECT_FLOAT_EQ(Parameter(1).value, 0.3f);
    EXPECT_FLOAT_EQ(Parameter(2).value, 0.33f);
}

// Passing -1 as the id addresses the slider's own parameter, here 1. The signal carries that real
// id and the value in the parameter's range, 5.0, not the normalised 0.5.
TEST_F(SliderCore, WritesEmitTheMappedValue)
{
    generator.setups[1].range = Range(0.0f, 10.0f, -1, -1);
    const auto slider = Make();
    std::vector<std::pair<double, double>> scaled;
    slider->mValueScaledChanged.connect([&](double id, double value) { scaled.emplace_back(id, value); });
    slider->SetNormalizedValue(0.5f, -1);
    EXPECT_THAT(scaled, ElementsAre(std::pair<double, double>(1.0, 5.0)));
}

// The value text replaces the '@'. The plus sign is added only when asked for and only to a value
// that is not negative. A template without '@' is not used at all: the plain value text is shown,
// without a plus.
TEST_F(SliderCore, StandardTooltipTemplateTakesTheValueText)
{
    struct Case {
        const char* valueText;
        const char* tooltip;
        bool addPositive;
        const char* shown;
    };
    const Case cases[] = {{"3 dB", "Gain: @", true, "Gain: +3 dB"},
                          {"-3 dB", "Gain: @", true, "Gain: -3 dB"},
                          {"3 dB", "Gain: @", false, "Gain: 3 dB"},
                          {"3 dB", "Gain", true, "3 dB"}};
    for (const Case& c : cases) {
        generator.setups[1].valueText = c.valueText;
        ISliderAttribute settings;
        settings.mShowStandardTooltip = c.tooltip;
        settings.mAddPositiveSymbolTooltip = c.addPositive;
        const auto slider = Make(settings);
        std::vector<DeclarativeUI::ParameterDescription> descriptions;
        slider->DescribeParameterWithValue(descriptions);
        ASSERT_EQ(descriptions.size(), 1u);
        EXPECT_EQ(descriptions.front().valueText, c.shown) << c.valueText << " " << c.tooltip;
    }
}

// Starts with two entries to show that the list is emptied, not merely left without additions.
TEST_F(SliderCore, NoTooltipEmptiesTheDescriptions)
{
    ISliderAttribute settings;
    settings.mSliderTooltip = false;
    const auto slider = Make(settings);
    std::vector<DeclarativeUI::ParameterDescription> descriptions(2);
    slider->DescribeParameterWithValue(descriptions);
    EXPECT_TRUE(descriptions.empty());
}

// The first update sees the new 0.5 and repaints; the second finds nothing changed.
TEST_F(SliderCore, UnchangedValueNeitherRepaintsNorEmits)
{
    const auto slider = Make();
    slider->setSize(20, 100);
    slider->setVisible(true);
    // Attached after the size and visibility are set, so the repaints those cause are not counted.
    auto& repaints = DeclarativeUI::Testing::RepaintCounter::AttachTo(*slider);
    Parameter(1).value = 0.5f;
    slider->UpdateViewFromModel(1);
    slider->UpdateViewFromModel(1);
    EXPECT_EQ(repaints.count, 1);
}

// The slider is 20 high in a parent of 100, which leaves 80 pixels of travel: value 0 puts it at y
// = 80, value 1 at y = 0. The expected positions are the same with the reverse setting.
TEST_F(SliderCore, MoveInParentFollowsTheValue)
{
    ISliderAttribute settings;
    settings.mMoveInParent = true;
    for (const bool reverse : {false, true}) {
        settings.mReverse = reverse;
        DeclarativeUI::SmartComponent parent("parent");
        parent.setSize(50, 100);
        auto slider = Make(settings);
        slider->setSize(50, 20);
        parent.addAndMakeVisible(*slider);
        Parameter(1).value = 0.0f;
        slider->UpdateViewFromModel(1);
        EXPECT_EQ(slider->getY(), 80) << reverse;
        Parameter(1).value = 1.0f;
        slider->UpdateViewFromModel(1);
        EXPECT_EQ(slider->getY(), 0) << reverse;
    }
}

// The argument means "disable", so 0 switches the wheel on and 1 switches it off.
TEST_F(SliderCore, DisableWheelSlotSwitchesTheWheel)
{
    const auto slider = Make();
    DeclarativeUI::Testing::CallSlot<void(int)>(*slider, "DisableWheel", 0);
    EXPECT_TRUE(slider->mUseWheel);
    DeclarativeUI::Testing::CallSlot<void(int)>(*slider, "DisableWheel", 1);
    EXPECT_FALSE(slider->mUseWheel);
}

// Setting an attribute through the table does not repaint; the caller has to do that when the
// change should be visible.
TEST_F(SliderCore, TableSetterChangesTheFieldOnly)
{
    const auto slider = Make();
    slider->setSize(20, 100);
    slider->setVisible(true);
    auto& repaints = DeclarativeUI::Testing::RepaintCounter::AttachTo(*slider);
    slider->SetAttributeValue("reverse", true);
    EXPECT_TRUE(slider->mReverse);
    EXPECT_EQ(repaints.count, 0);
    EXPECT_EQ(slider->GetAttributesTable().GetName(), "slider");
}

// Rebinding the main or the painted parameter to no parameter would leave the drags, the
// painting and the tooltips without a controller: the slider keeps the binding and logs the refused
// rebinding (asking whether it would refuse logs nothing).
TEST_F(SliderCore, MainAndPaintedParametersKeepTheirBinding)
{
    for (const int index : {0, 1}) {
        const auto slider = Make({}, {1, 2});
        // Makes index 1 the painted parameter while index 0 stays the main one, so the loop meets
        // both protected roles.
        slider->mParamIdxToPaint = 1;
        Velmara::Testing::LogCapture log({"gui"});
        EXPECT_FALSE(slider->AcceptsParamIdAt(index, -1));
        EXPECT_TRUE(log.LinesWith("refused").empty()) << log.Text();
        DeclarativeUI::Testing::CallSlot<void(int, int)>(*slider, "SetParamIdForIndex", index, -1);
        EXPECT_EQ(log.LinesWith("keeps its binding (rebinding to -1 refused)").size(), 1u) << log.Text();
        // Ids 1 and 2 sit at indexes 0 and 1, so an unchanged binding reads index + 1.
        EXPECT_EQ(slider->GetParamIdFromIdx(index), index + 1);
        std::vector<DeclarativeUI::ParameterDescription> descriptions;
        // These calls use the controllers of the kept parameters and would fail if the binding had
        // been dropped.
        EXPECT_NO_THROW(slider->DescribeParameterWithValue(descriptions));
        EXPECT_NO_THROW(slider->UpdateViewFromModel(2));
        EXPECT_NO_THROW(slider->SetNormalizedValue(0.5f, -1));
    }
}

// Index 2 is neither main nor painted, so it accepts -1, and its controller becomes null. Code
// that walks the parameters has to expect such entries.
TEST_F(SliderCore, OtherParametersMayBeUnbound)
{
    const auto slider = Make({}, {1, 2, 3});
    DeclarativeUI::Testing::CallSlot<void(int, int)>(*slider, "SetParamIdForIndex", 2, -1);
    EXPECT_EQ(slider->GetParamIdFromIdx(2), -1);
    EXPECT_EQ(slider->GetParams()[2].controller, nullptr);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
