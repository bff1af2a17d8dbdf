/*
 * Checks the modulation feature through sliders built from XML, with a generator supplying the
 * parameter controllers. Its setups give each parameter a starting state and its made controllers
 * record what a slider writes, so tests that need starting values fill the setups before making
 * the slider. Edit mode is then switched on, either directly or through the manager, because
 * clicks, drags, painting and the tooltip turn to the amount only in that mode. An amount of 0.5
 * means no modulation; elsewhere the modulated value is the main value plus twice the amount's
 * distance from 0.5.
 */
#include "jucevelmaralib/src/widgets/sliders/features/WithModulationDisplay.h"

#include "jucevelmaralib/src/widgets/sliders/ModulationEditGroup.h"
#include "jucevelmaralib/src/widgets/sliders/testing/FeatureSliderTest.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Test::ErrorOf;
using ::testing::ElementsAre;

// The ids belong to the parameter names used in the XML: "p" is 1, "a" is 2, "b" is 3 and "q" is
// 4. A test that binds "b" to another title still reaches it through kActivated.
constexpr int kModulationMain = 1;
constexpr int kModulationAmount = 2;
constexpr int kActivated = 3;
constexpr int kSecondary = 4;
constexpr const char* kAmountParam = R"(<multiple_params title="mod-amount" param="a"/>)";

const juce::ModifierKeys kShift(juce::ModifierKeys::shiftModifier);
const juce::ModifierKeys kCtrl(juce::ModifierKeys::ctrlModifier);
const juce::ModifierKeys kRight(juce::ModifierKeys::rightButtonModifier);
const juce::ModifierKeys kLeft(juce::ModifierKeys::leftButtonModifier);

// MadeAs reaches the slider made last, so Modulation, PressedParameter and RecordHasModulation
// must come after a MakeModulation call. A test that still needs an earlier slider has to move it
// out of made first.
class ModulationTest : public Testing::FeatureSliderTest {
protected:
    // A slider of the view and type with "p" as its main parameter and "a" as its amount.
    ISlider& MakeModulation(const std::string& attributes = {}, const std::string& children = kAmountParam,
                            const std::string& type = "modulation", const std::string& view = "slider")
    {
        return Make("<" + view + R"( param="p" type=")" + type + "\" " + attributes + ">" + children + "</" +
                    view + ">");
    }
    WithModulationDisplay& Modulation() { return MadeAs<WithModulationDisplay>(); }
    // The parameter id the slider's mouse hook leaves for a press with the modifiers.
    int PressedParameter(juce::ModifierKeys mods)
    {
        ISlider& slider = MadeAs<ISlider>();
        // The hook takes the id by reference and may replace it. Starting from the main id means
        // that a hook which leaves the id alone reads as a press on the main parameter, as
        // expected outside edit mode.
        int paramId = slider.GetMainParameterId();
        slider.HandleMouseHook(ISlider::kPress, EventAt(slider, {10, 50}, {10, 50}, mods), paramId);
        return paramId;
    }
    // Records every "HasModulation" emission of the slider made last.
    void RecordHasModulation()
    {
        DeclarativeUI::SignalSlotEntry entry;
        // A failed ASSERT_TRUE returns from this helper only; the calling test goes on, with
        // nothing connected.
        ASSERT_TRUE(MadeAs<ISlider>().GetSignal(entry, "HasModulation"));
        // The cast has to name the exact pointer type held in the entry, a signal taking int, or
        // boost::any_cast throws.
        boost::any_cast<boost::signals2::signal<void(int)>*>(entry.value)->connect([this](int on) {
            hasModulation.push_back(on);
        });
    }

    ModulationEditGroup manager;
    std::vector<int> hasModulation;
};

TEST_F(ModulationTest, TheAmountHoldsAtNoModulationAndAtTheRangeEndsForTheDeadZone)
{
    struct Case {
        float main;
        const char* attributes;
        float amount;
        float delta;
        float expected;
        bool reanchor;
    };
    // With main 0.5, the sum 0.6 - 0.175 = 0.425 lies on the edge of the 0.075 zone and still
    // holds at 0.5. The sum 0.4 is past it, so the width of the zone is taken off the movement:
    // 0.4 + 0.075 = 0.475, with reanchor set. With main 0.9 the sum 0.64 passes the hold at 0.55
    // in the same way and gives 0.64 - 0.075 = 0.565.
    const Case cases[] = {
        {0.5f, "", 0.6f, -0.175f, 0.5f, false},
        {0.5f, "", 0.6f, -0.1f, 0.5f, false},
        {0.5f, "", 0.6f, -0.2f, 0.475f, true},
        {0.5f, R"(mod-dead-zone="0")", 0.6f, -0.2f, 0.4f, false},
        // Main 0.9: the modulated value reaches 1 at amount 0.55 and holds there.
        {0.9f, "", 0.52f, 0.04f, 0.55f, false},
        {0.9f, "", 0.52f, 0.12f, 0.565f, true},
        // Main near an end: only the centre holds.
        {0.01f, "", 0.5f, -0.3f, 0.2f, true},
    };
    for (const Case& c : cases) {
        generator.setups[kModulationMain].value = c.main;
        ISlider& slider = MakeModulation(c.attributes);
        const CombinedValue combined = slider.CombineValue(c.amount, c.delta, kModulationAmount);
        EXPECT_FLOAT_EQ(combined.value, c.expected) << c.main << " " << c.amount << " " << c.delta;
        EXPECT_EQ(combined.reanchor, c.reanchor) << c.main << " " << c.amount << " " << c.delta;
    }
    // The main parameter takes the plain sum, without any hold or reanchoring.
    const CombinedValue main = MadeAs<ISlider>().CombineValue(0.3f, 0.1f, kModulationMain);
    EXPECT_FLOAT_EQ(main.value, 0.4f);
    EXPECT_FALSE(main.reanchor);
}

TEST_F(ModulationTest, InEditModeTheAmountClickEditsTheAmountAndTheBaseClickTheMainValue)
{
    struct Case {
        const char* attributes;
        juce::ModifierKeys mods;
        int expected;
    };
    // Without attributes a press with no modifiers picks the amount and shift picks the main
    // value. The last two rows swap the roles of shift, and both clicks contain the left button,
    // so the amount click must win when shift is down as well.
    const Case cases[] = {
        {"", {}, kModulationAmount},
        {"", kShift, kModulationMain},
        {R"(mod-amount-click="shift+left" mod-base-click="left")", kShift.withFlags(kLeft.getRawFlags()),
         kModulationAmount},
        {R"(mod-amount-click="shift+left" mod-base-click="left")", kLeft, kModulationMain},
    };
    for (const Case& c : cases) {
        MakeModulation(c.attributes);
        // The same press is tried before edit mode is switched on, where even the amount click
        // must leave the main parameter selected.
        EXPECT_EQ(PressedParameter(c.mods), kModulationMain) << "outside edit mode: " << c.attributes;
        Modulation().SetEditMode(true);
        EXPECT_EQ(PressedParameter(c.mods), c.expected) << c.attributes << " " << c.mods.getRawFlags();
    }
}

TEST_F(ModulationTest, TheAmountDragHasItsOwnSensitivity)
{
    struct Case {
        const char* attributes;
        juce::ModifierKeys mods;
        float expected;
    };
    // The plain amount sensitivity is a change per pixel: 30 pixels give 0.08. Ctrl or the right
    // button brings back the slider's ordinary 1000, and mod-reverse negates the result in both
    // situations.
    const Case cases[] = {
        {"", {}, 0.0026666667f},
        {"", kCtrl, 1000.0f},
        {"", kRight, 1000.0f},
        {R"(mod-reverse="1")", {}, -0.0026666667f},
        {R"(mod-reverse="1")", kCtrl, -1000.0f},
    };
    for (const Case& c : cases) {
        ISlider& slider = MakeModulation(c.attributes);
        const juce::MouseEvent e = EventAt(slider, {10, 50}, {10, 50}, c.mods);
        // Outside edit mode the amount gets the ordinary sensitivity with its sign unchanged, even
        // under mod-reverse.
        EXPECT_EQ(slider.GetDragSensitivity(e, kModulationAmount), 1000.0f) << "outside edit mode";
        Modulation().SetEditMode(true);
        EXPECT_FLOAT_EQ(slider.GetDragSensitivity(e, kModulationAmount), c.expected) << c.attributes;
        EXPECT_EQ(slider.GetDragSensitivity(e, kModulationMain), 1000.0f) << c.attributes;
    }
}

TEST_F(ModulationTest, ADragInEditModeMovesTheAmountAndStopsAtNoModulation)
{
    generator.setups[kModulationMain].value = 0.5f;
    generator.setups[kModulationAmount].value = 0.6f;
    ISlider& slider = MakeModulation();
    Modulation().SetEditMode(true);
    // 30 pixels down: 0.6 - 0.08 = 0.52; 60 pixels: 0.44 + 0.075 holds at 0.5.
    Drag(slider, 50.0f, 30.0f);
    Drag(slider, 50.0f, 30.0f);
    // The first write comes from pixel arithmetic and needs a tolerance, while the hold writes
    // exactly 0.5.
    EXPECT_THAT(generator.made[kModulationAmount]->writes,
                ElementsAre(::testing::FloatNear(0.52f, 1e-5f), 0.5f));
    EXPECT_TRUE(generator.made[kModulationMain]->writes.empty());
    // Shift is the default base click, so this drag writes the main value although edit mode is
    // still on.
    Drag(slider, 50.0f, 10.0f, kShift);
    EXPECT_EQ(generator.made[kModulationMain]->writes.size(), 1u);
}

TEST_F(ModulationTest, TheManagerNumbersRebindsAndSwitchesItsDestinations)
{
    generator.setups[kModulationAmount].value = 0.5f;
    MakeModulation({}, std::string(kAmountParam) + R"(<multiple_params title="mod-activated" param="b"/>)");
    WithModulationDisplay& first = Modulation();
    // These are positions in the slider's parameter list, where the main parameter is 0. A title
    // absent from the XML gives -1, as for the assigned parameter here.
    EXPECT_EQ(first.GetAmountParamIndex(), 1);
    EXPECT_EQ(first.GetActivatedParamIndex(), 2);
    EXPECT_EQ(first.GetAssignedParamIndex(), -1);
    EXPECT_EQ(first.GetDefaultAmount(), 0.5f);
    // Connected before the manager gets the slider, so that the emission on entering edit mode is
    // the first one recorded.
    RecordHasModulation();
    manager.AddDestination(MadeAs<ISlider>());

    // Selecting a source puts id 7 on the amount and id 8 on the activated parameter. The
    // generator still lists the controllers under the ids they were made with, so the steps below
    // set values by the old id and notify the slider by the new one.
    manager.SelectSource(7, 8);
    const auto& params = MadeAs<ISlider>().GetParams();
    EXPECT_EQ(params[1].paramId, 7);
    EXPECT_EQ(params[2].paramId, 8);
    EXPECT_TRUE(first.IsEditMode());
    EXPECT_EQ(MadeAs<ISlider>().mDisplayState, 2);
    generator.made[kModulationAmount]->value = 0.7f;  // the amount controller now serves id 7
    MadeAs<ISlider>().UpdateViewFromModel(7);
    // An amount of 0.7 was not enough for a 1; the activated parameter has to be on as well.
    generator.made[kActivated]->value = 1.0f;
    MadeAs<ISlider>().UpdateViewFromModel(8);
    generator.made[kModulationAmount]->value = 0.5f;
    MadeAs<ISlider>().UpdateViewFromModel(7);
    manager.ClearSource();
    EXPECT_FALSE(first.IsEditMode());
    EXPECT_EQ(MadeAs<ISlider>().mDisplayState, 0);
    // Edit on with no modulation; amount 0.7 while inactive, then active; 0.5; edit off.
    EXPECT_THAT(hasModulation, ElementsAre(0, 0, 1, 0, 0));
}

TEST_F(ModulationTest, EditModeAlwaysOnStartsOnAndStaysOn)
{
    MakeModulation(R"(mod-assign-always-on="1")");
    manager.AddDestination(MadeAs<ISlider>());
    EXPECT_TRUE(Modulation().IsEditMode());
    // Clearing the source switches an ordinary destination's edit mode off, but must not do so
    // here.
    manager.ClearSource();
    EXPECT_TRUE(Modulation().IsEditMode());
}

TEST_F(ModulationTest, TheDestinationIndexMovesTheFeedbackWindow)
{
    // Here "b" carries the feedback. Its eight bytes hold two windows of four, one for each
    // destination.
    generator.setups[kActivated].data = std::vector<std::uint8_t>(8, 0);
    const std::string children = std::string(kAmountParam) +
                                 R"(<multiple_params title="feedback" param="b"/>)";
    const std::string attributes =
        R"(use-dest-index-as-feedback-offset="1" feedback-data-type="byte" feedback-data-size="4")";
    MakeModulation(attributes, children);
    // The next MakeModulation refills made, so the first slider is moved out to stay alive for the
    // manager and the checks below.
    auto first = std::move(made);
    manager.AddDestination(dynamic_cast<ISlider&>(*first));
    MakeModulation(attributes, children);
    manager.AddDestination(MadeAs<ISlider>());
    // The offset is the destination index times the data size: 0 * 4 = 0 and 1 * 4 = 4.
    EXPECT_EQ(dynamic_cast<WithFeedback&>(*first).GetDataOffset(), 0u);
    EXPECT_EQ(Modulation().GetDataOffset(), 4u);
}

TEST_F(ModulationTest, TheAmountIsDrawnAsASpanFromTheMainValueInEditModeOnly)
{
    const juce::Colour modColour(0xFFE88723u);
    generator.setups[kModulationMain].value = 0.5f;
    struct Case {
        float amount;
        bool editMode;
        bool drawn;
    };
    // A 100-pixel bar: main 0.5, amount 0.75 reaches 1; row 20 shows value 0.8.
    const Case cases[] = {{0.75f, true, true}, {0.75f, false, false}, {0.5f, true, false}};
    for (const Case& c : cases) {
        generator.setups[kModulationAmount].value = c.amount;
        ISlider& bar = MakeModulation({}, kAmountParam, "modulation", "softbar");
        Modulation().SetEditMode(c.editMode);
        // The pixel at 0.8 lies above the main value and inside the span from 0.5 to 1, so its
        // colour tells whether the span was painted. At amount 0.5 the span has no length.
        EXPECT_EQ(Render(bar).getPixelAt(10, 20) == modColour, c.drawn) << c.amount << " " << c.editMode;
    }
}

TEST_F(ModulationTest, TheTooltipShowsTheAmountInEditModeWithItsSignReversedByModReverse)
{
    struct Case {
        const char* attributes;
        const char* text;
        const char* expected;
    };
    // The reversal works on the text: a minus sign is added or removed, while "0" and an empty
    // text stay as they are.
    const Case cases[] = {
        {"", "25", "25"},
        {R"(mod-reverse="1")", "25", "-25"},
        {R"(mod-reverse="1")", "-10", "10"},
        {R"(mod-reverse="1")", "0", "0"},
        {R"(mod-reverse="1")", "", ""},
    };
    for (const Case& c : cases) {
        generator.setups[kModulationAmount].valueText = c.text;
        ISlider& slider = MakeModulation(c.attributes);
        std::vector<DeclarativeUI::ParameterDescription> list;
        slider.DescribeParameterWithValue(list);
        EXPECT_EQ(list.size(), 1u) << "outside edit mode";
        Modulation().SetEditMode(true);
        // The list goes in again without being emptied and must still end up with two entries, the
        // amount second.
        slider.DescribeParameterWithValue(list);
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list[1].valueText, c.expected) << c.attributes << " " << c.text;
        EXPECT_EQ(list[1].colour, 0xFFE88723u);
    }
}

TEST_F(ModulationTest, MissingParametersAreRefusedInReadingOrder)
{
    const std::string secondary = R"(<multiple_params title="secondary" param="q"/>)";
    struct Case {
        std::string type;
        std::string children;
        const char* error;
    };
    // With both parameters missing, "doubleandmod" reports the amount, which shows that the
    // modulation part is read before the secondary one. Messages are compared whole, including the
    // trailing space.
    const Case cases[] = {
        {"modulation", "",
         "(T) : WithModulationDisplay requires a multiple-param with title \"mod-amount\" "},
        {"doubleandmod", "",
         "(T) : WithModulationDisplay requires a multiple-param with title \"mod-amount\" "},
        {"doubleandmod", kAmountParam,
         "(T) WithSecondaryParam requires a multiple-param with title \"secondary\" "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf([&] { MakeModulation({}, c.children, c.type); }), c.error) << c.type;
}

TEST_F(ModulationTest, WithDoubleAndModulationShiftEditsTheSecondaryAndAPlainPressTheAmount)
{
    MakeModulation({}, std::string(kAmountParam) + R"(<multiple_params title="secondary" param="q"/>)",
                   "doubleandmod");
    Modulation().SetEditMode(true);
    EXPECT_EQ(PressedParameter({}), kModulationAmount);
    // In this type the base click leads to the secondary parameter, where plain "modulation" would
    // give the main one.
    EXPECT_EQ(PressedParameter(kShift), kSecondary);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
