/*
 * Checks the snapping grid by calling CombineValue on sliders built from XML, and once through
 * real mouse handlers. A range is put in the generator's setup before Make builds the slider on
 * it. Modifier keys are global state in JUCE, so they are replaced for the length of a test. The
 * cases cover the grid's arithmetic, the settings that give no grid, the modifier condition, the
 * slot, and a tag with two features.
 */
#include "jucevelmaralib/src/widgets/sliders/features/WithDiscretization.h"

#include "jucevelmaralib/src/widgets/sliders/testing/SliderTestSupport.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Test::ErrorOf;

constexpr int kDiscretizationMain = 1;

MappingTools::MappedRange DiscretizationRange(float minimum, float maximum)
{
    MappingTools::MappedRange range;
    range.mMin = minimum;
    range.mMax = maximum;
    return range;
}

// Sets the modifier keys JUCE reports as held, for the test's lifetime.
class HeldModifiers {
public:
    // Saves what it finds and puts it back on destruction, so a nested instance returns to the
    // state of the outer one.
    explicit HeldModifiers(int flags) : mSaved(juce::ModifierKeys::currentModifiers)
    {
        juce::ModifierKeys::currentModifiers = juce::ModifierKeys(flags);
    }
    ~HeldModifiers() { juce::ModifierKeys::currentModifiers = mSaved; }

private:
    juce::ModifierKeys mSaved;
};

class DiscretizationTest : public Testing::SliderTest {
protected:
    // Starts with no modifier held, so keys reported from elsewhere cannot decide whether a value
    // snaps.
    DiscretizationTest() : held(0) {}
    ISlider& Make(const std::string& attributes, const std::string& type = "discretized",
                  const std::string& children = "")
    {
        // Children go inside the element, which the zones of the two-feature tag need.
        return Build(R"(<slider param="p" type=")" + type + R"(" )" + attributes + ">" + children +
                     "</slider>");
    }

    HeldModifiers held;
};

TEST_F(DiscretizationTest, ValuesSnapToMultiplesOfTheStepCountedFromZero)
{
    struct Case {
        float minimum;
        float maximum;
        int steps;
        float from;
        float delta;
        float expected;
        bool reanchor;
        bool inverted = false;
    };
    // Trace for -1..1 with 4 steps: the step is 2/3, and 0.5 + 0.2 maps to 0.4, which is 0.6 steps
    // and rounds to 1. The value 2/3 is then 5/6 of the range. Trace for the inverted case: 0.4
    // maps to 8 - 2.8 = 5.2, which is -1.49 steps of -3.5 and rounds to -1, so 3.5.
    const Case cases[] = {
        {0.0f, 1.0f, 5, 0.0f, 0.125f, 0.25f, true},  // halves away from zero
        {0.0f, 1.0f, 5, 0.0f, 0.12f, 0.0f, false},
        {0.0f, 1.0f, 5, 0.5f, 0.4f, 1.0f, true},
        {0.0f, 1.0f, 5, 0.5f, -0.3f, 0.25f, true},
        {1.0f, 8.0f, 3, 0.0f, 0.01f, 0.0f, false},             // the grid point 0, clamped to the bottom 1
        {1.0f, 8.0f, 3, 0.0f, 0.3f, 2.5f / 7.0f, true},        // 3.1 -> 3.5
        {1.0f, 8.0f, 3, 0.5f, 0.5f, 6.0f / 7.0f, true},        // 8 -> 7: never the top
        {-1.0f, 1.0f, 4, 0.5f, 0.1f, 0.5f, false},             // 0.2 -> 0: no grid point at 1/3
        {-1.0f, 1.0f, 4, 0.5f, 0.2f, 5.0f / 6.0f, true},       // 0.4 -> 2/3
        {1.0f, 8.0f, 3, 0.0f, 0.4f, 4.5f / 7.0f, true, true},  // inverted: 5.2 -> 3.5
    };
    for (const Case& c : cases) {
        generator.setups[kDiscretizationMain].range = DiscretizationRange(c.minimum, c.maximum);
        generator.setups[kDiscretizationMain].range.mInverted = c.inverted;
        ISlider& slider = Make(R"(steps=")" + std::to_string(c.steps) + R"(")");
        // The last field says whether the drag restarts from the new point. It is false where old
        // and new position round to the same point, even if the returned value differs from the
        // sum.
        const CombinedValue combined = slider.CombineValue(c.from, c.delta, kDiscretizationMain);
        const std::string label = std::to_string(c.minimum) + ".." + std::to_string(c.maximum) + " from " +
                                  std::to_string(c.from) + " by " + std::to_string(c.delta);
        // A tolerance is needed because the snapped value passes through the step's inverse and
        // back to the normalised range.
        EXPECT_NEAR(combined.value, c.expected, 1e-6) << label;
        EXPECT_EQ(combined.reanchor, c.reanchor) << label;
    }
}

TEST_F(DiscretizationTest, WithoutAGridTheDragIsLeftAlone)
{
    struct Case {
        const char* attributes;
        float minimum;
        float maximum;
    };
    const Case cases[] = {
        {"", 0.0f, 1.0f},
        {R"(steps="1")", 0.0f, 1.0f},
        {R"(steps="0")", 0.0f, 1.0f},
        {R"(steps="5")", 0.5f, 0.5f},  // a range of zero width has no grid
    };
    for (const Case& c : cases) {
        generator.setups[kDiscretizationMain].range = DiscretizationRange(c.minimum, c.maximum);
        ISlider& slider = Make(c.attributes);
        const CombinedValue combined = slider.CombineValue(0.2f, 0.13f, kDiscretizationMain);
        // 0.2 + 0.13 is the slider's own sum, so the feature has not touched the drag.
        EXPECT_FLOAT_EQ(combined.value, 0.33f) << c.attributes << " " << c.minimum << ".." << c.maximum;
        EXPECT_FALSE(combined.reanchor);
    }
}

TEST_F(DiscretizationTest, NoMovementKeepsTheValueOffTheGrid)
{
    ISlider& slider = Make(R"(steps="5")");
    // With five steps the nearest grid point is 0.25, so a kept 0.33 shows that no snapping took
    // place.
    const CombinedValue combined = slider.CombineValue(0.33f, 0.0f, kDiscretizationMain);
    EXPECT_EQ(combined.value, 0.33f);
    EXPECT_FALSE(combined.reanchor);
}

TEST_F(DiscretizationTest, TheModifierConditionChoosesWhenToSnap)
{
    constexpr int shift = juce::ModifierKeys::shiftModifier;
    constexpr int ctrl = juce::ModifierKeys::ctrlModifier;
    constexpr int right = juce::ModifierKeys::rightButtonModifier;
    struct Case {
        const char* only;
        int held;
        bool snaps;
    };
    // The order of the words matters: "any" at the end leaves no condition, while a modifier named
    // after it brings one back. In a list such as ctrl+right, either one is enough.
    const Case cases[] = {
        {"shift", 0, false},        {"shift", shift, true},       {"ctrl+right", right, true},
        {"ctrl+right", ctrl, true}, {"ctrl+right", shift, false}, {"any", 0, true},
        {"shift+any", 0, true},     {"any+shift", 0, false},
    };
    for (const Case& c : cases) {
        ISlider& slider = Make(R"(steps="5" apply-discretization-only-on=")" + std::string(c.only) + R"(")");
        // Lives for one pass of the loop, so the next case does not inherit its keys.
        HeldModifiers keys(c.held);
        // 0.2 is 0.8 of a quarter step and rounds up to 0.25; without snapping the plain sum 0.2
        // remains.
        EXPECT_EQ(slider.CombineValue(0.0f, 0.2f, kDiscretizationMain).value, c.snaps ? 0.25f : 0.2f)
            << c.only << " with " << c.held;
    }
}

TEST_F(DiscretizationTest, AnUnknownModifierIsRefused)
{
    // Reading the attribute fails on an unknown name, so no slider is built with half of its
    // condition.
    EXPECT_EQ(ErrorOf([this] { Make(R"(apply-discretization-only-on="shift+hyper")"); }),
              "unknown mouse modifier 'hyper'");
}

TEST_F(DiscretizationTest, ADragMovesFromGridPointToGridPoint)
{
    ISlider& slider = Make(R"(steps="5")");
    const auto at = [&slider](float y) { return Testing::SliderTest::EventAt(slider, {10, y}, {10, 90}); };
    slider.mouseDown(at(90.0f));
    std::vector<float> values;
    // Sensitivity 0.004: 31 px make 0.124, 32 px 0.128; each new point restarts the count.
    for (const float y : {59.0f, 58.0f, 27.0f, 26.0f}) {
        slider.mouseDrag(at(y));
        values.push_back(Parameter(kDiscretizationMain).value);
    }
    // 0.124 is 0.496 of a step and stays at 0, while 0.128 is 0.512 and reaches 0.25. The count
    // restarts at y = 58, so 27 is again 31 px away and 26 is 32 px. Quarters are exact in a
    // float, hence the exact comparison.
    EXPECT_EQ(values, (std::vector<float>{0.0f, 0.25f, 0.25f, 0.5f}));
}

TEST_F(DiscretizationTest, TheStepsSlotChangesTheGrid)
{
    ISlider& slider = Make(R"(steps="5")");
    DeclarativeUI::Testing::CallSlot<void(int)>(slider, "SetNbDiscretizationSteps", 3);
    // Three steps make the step 0.5, and 0.3 is 0.6 of it, which rounds to 1.
    EXPECT_EQ(slider.CombineValue(0.0f, 0.3f, kDiscretizationMain).value, 0.5f);
    DeclarativeUI::Testing::CallSlot<void(int)>(slider, "SetNbDiscretizationSteps", 1);
    // Fewer than two steps leave no grid, so the plain sum comes back on the same slider.
    EXPECT_FLOAT_EQ(slider.CombineValue(0.0f, 0.3f, kDiscretizationMain).value, 0.3f);
}

TEST_F(DiscretizationTest, TheFirstFeatureOfATagAnswersBeforeTheGrid)
{
    ISlider& slider = Make(R"(steps="5")", "magneticdiscretized", R"(<zone val-from="0" val-to="1"/>)");
    EXPECT_FLOAT_EQ(slider.CombineValue(0.0f, 0.3f, kDiscretizationMain).value, 0.3f)
        << "the main value follows the zones";
    // The zones answer for the main parameter, so an id that is not the main one falls through to
    // the grid: 0.3 is 1.2 quarter steps and rounds to 0.25. The grid needs no parameter 99, as it
    // takes its range from the main one.
    EXPECT_EQ(slider.CombineValue(0.0f, 0.3f, 99).value, 0.25f) << "another parameter snaps";
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
