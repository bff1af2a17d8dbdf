/*
 * Builds single buttons from XML elements bound to parameters of a test model, drives them by a
 * click or by changing the model, and compares the toggle state with the values written back. The
 * model is the shared state: parameters are added first, the element refers to them by id, and
 * model.Set reaches the built button without a further call. The fade test also moves a test clock
 * by hand. The second group applies the same scheme to a circular button, whose click steps
 * through the values of a discrete parameter.
 */
#include "jucevelmaralib/src/widgets/Buttons/ButtonControlled.h"

#include "jucevelmaralib/src/widgets/Buttons/CircularButton.h"
#include "jucevelmaralib/src/widgets/Buttons/testing/ButtonTestSupport.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Testing::CallSlot;
using Testing::Click;
using testing::ElementsAre;

class ButtonControlledTest : public Testing::ButtonsTest {};

TEST_F(ButtonControlledTest, InvertShowsAParameterAtZeroAsOn)
{
    model.Add(1, 0, 0.0f);
    auto& button = BuildOne<ButtonControlled>(
        R"(<buttoncontrolled x="0" y="0" title="B" param="1" w="40" h="20" invert="1"/>)");
    EXPECT_TRUE(button.GetToggleState());
    RecordValueWithId(button);
    Click(button);
    // The click turns the state off; inverted, off is stored as the on value 1.0, while the signal
    // below carries the state's own value 0.
    EXPECT_THAT(model.Writes(1), ElementsAre(1.0f));
    EXPECT_THAT(journal, ElementsAre("1:0.000000"));
    EXPECT_FALSE(button.GetToggleState());
}

TEST_F(ButtonControlledTest, AnOnDiscreteValueIsOnOnlyAtItsIndex)
{
    model.Add(1, 4, 0.0f);
    auto& button = BuildOne<ButtonControlled>(
        R"(<buttoncontrolled x="0" y="0" title="B" param="1" w="40" h="20" state-on-discrete-value="2"/>)");
    // Index 2 of four values lies at 2 / (4 - 1), as the values are spread evenly from 0 to 1.
    EXPECT_FLOAT_EQ(button.GetOnValue(), 2.0f / 3.0f);
    for (const int index : {0, 1, 2, 3}) {
        model.Set(1, static_cast<float>(index) / 3.0f);
        EXPECT_EQ(button.GetToggleState(), index == 2) << index;
    }
}

TEST_F(ButtonControlledTest, AContinuousParameterIsOnWhenNearerTheOnValue)
{
    model.Add(1, 0, 1.0f);
    auto& button = BuildOne<ButtonControlled>(
        R"(<buttoncontrolled x="0" y="0" title="B" param="1" w="40" h="20" state-off-value="0.2"/>)");
    EXPECT_TRUE(button.GetToggleState());
    Click(button);
    EXPECT_THAT(model.Writes(1), ElementsAre(0.2f));
    EXPECT_FALSE(button.GetToggleState());
    // The on value is 1.0 and the off value 0.2, so the state changes at their midpoint 0.6: 0.55
    // is off, 0.65 is on, and 0.0, below the off value, is still off.
    for (const auto& [value, on] :
         {std::pair{0.55f, false}, std::pair{0.65f, true}, std::pair{0.0f, false}}) {
        model.Set(1, value);
        EXPECT_EQ(button.GetToggleState(), on) << value;
    }
}

TEST_F(ButtonControlledTest, ConfigurationErrors)
{
    struct Case {
        const char* element;
        const char* message;
    };
    const Case cases[] = {
        {R"(<buttoncontrolled w="FILL" h="FILL" x="0" y="0" title="B" param="1" state-on-discrete-value="4"/>)",
         R"(buttoncontrolled B: using state-on-discrete-value="4" but param has 4 discrete values.)"},
        {R"(<buttoncontrolled w="FILL" h="FILL" x="0" y="0" title="B" param="2" state-on-discrete-value="1"/>)",
         "buttoncontrolled B: can't use state-on-discrete-value with non-discrete parameter Gain"},
        {R"(<buttoncontrolled w="FILL" h="FILL" x="0" y="0" title="B" param="1" state-off-value="0" state-off-discrete-value="1"/>)",
         "buttoncontrolled B: state-off-value and state-off-discrete-value are exclusive."},
    };
    // Four values have the indexes 0 to 3, so index 4 is the first one refused. Parameter 2 is
    // added without a value count and serves as the continuous one.
    model.Add(1, 4);
    model.Add(2);
    for (const Case& c : cases) {
        Reset();
        EXPECT_FALSE(Build(
            DeclarativeUI::Testing::GuiFile(std::string("<components>") + c.element + "</components>")));
        EXPECT_THAT(builder->GetLastError(), testing::HasSubstr(c.message));
    }
}

TEST_F(ButtonControlledTest, AFallingBackParameterFadesTheButtonOut)
{
    model.Add(1, 0, 1.0f);
    auto& button = BuildOne<ButtonControlled>(
        R"(<buttoncontrolled x="0" y="0" title="B" param="1" w="40" h="20" automatic-reset-ms="100"/>)");
    ASSERT_TRUE(button.GetToggleState());
    model.Set(1, 0.0f);
    // The state stays on while the fade runs, although the parameter is already at 0.
    EXPECT_TRUE(button.GetToggleState());
    clock.Advance(10);
    // 10 of 100 ms have passed, so a tenth of the opacity is gone.
    EXPECT_NEAR(button.getAlpha(), 0.9f, 0.01f);
    clock.Advance(40);
    EXPECT_TRUE(button.GetToggleState());
    // This goes well past the 100 ms. At its end the fade switches the state off and restores full
    // opacity, so that the off look is not drawn transparent.
    clock.Advance(200);
    EXPECT_FALSE(button.GetToggleState());
    EXPECT_EQ(button.getAlpha(), 1.0f);
    // The button only follows the model here; writing its state back would be a second change of
    // the parameter.
    EXPECT_TRUE(model.Writes(1).empty());
}

class CircularButtonTest : public Testing::ButtonsTest {};

TEST_F(CircularButtonTest, AClickStepsToTheNextValueThatIsNotSkipped)
{
    struct Case {
        const char* attributes;
        float start;
        float written;
    };
    // Three values lie at 0, 0.5 and 1. Without wrap the last value is written again. Step -5 from
    // index 0 gives index 1 modulo 3. Step 3 from index 1 comes round to the skipped index 1 and
    // moves on to index 2.
    const Case cases[] = {
        {"", 1.0f, 0.0f},
        {R"(wrap="0")", 1.0f, 1.0f},
        {R"(values-skipped="0")", 1.0f, 0.5f},
        {R"(step="-5")", 0.0f, 0.5f},
        {R"(step="3" values-skipped="1")", 0.5f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        model.Add(1, 3, c.start);
        auto& button = BuildOne<CircularButton>(
            std::string(R"(<circularbutton x="0" y="0" title="B" param="1" w="40" h="20" )") + c.attributes +
            "/>");
        Click(button);
        EXPECT_THAT(model.Writes(1), ElementsAre(c.written));
        EXPECT_FALSE(button.GetToggleState());
    }
}

TEST_F(CircularButtonTest, TheLastReachableValueCannotBeSkipped)
{
    model.Add(1, 3, 0.0f);
    auto& button =
        BuildOne<CircularButton>(R"(<circularbutton x="0" y="0" title="B" param="1" w="40" h="20"/>)");
    // Skipping 0 and 1 is accepted; skipping 2 as well would leave no value to step to, so the set
    // stays at two entries.
    for (const int index : {0, 1, 2})
        CallSlot<void(int, int)>(button, "SetValueSkipped", index, 1);
    EXPECT_EQ(button.GetSkippedValues(), (std::unordered_set<int>{0, 1}));
    // From index 0 the sole value left is index 2, which is 1.0.
    Click(button);
    EXPECT_THAT(model.Writes(1), ElementsAre(1.0f));
    CallSlot<void(int, int)>(button, "SetValueSkipped", 0, 0);
    EXPECT_EQ(button.GetSkippedValues(), (std::unordered_set<int>{1}));
}

// The attribute is stricter than the slot: a list that covers both values fails the build.
TEST_F(CircularButtonTest, SkippingEveryValueStopsTheBuild)
{
    model.Add(1, 2);
    Reset();
    EXPECT_FALSE(Build(DeclarativeUI::Testing::GuiFile(
        R"(<components><circularbutton w="FILL" h="FILL" x="0" y="0" title="B" param="1" values-skipped="0,1"/></components>)")));
    EXPECT_THAT(builder->GetLastError(), testing::HasSubstr("You should not skip as many values"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
