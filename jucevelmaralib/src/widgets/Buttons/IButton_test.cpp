/*
 * Checks how an image button and its parameter drive each other: the values that clicks write, the
 * states that parameter changes bring about, and the signals sent on the way. The tests build a
 * button on a fake parameter model, click it or call its slots, and compare the recorded writes
 * and the signal journal. Others cover a rejected configuration, a write that throws and the
 * registration for parameter tooltips.
 */
#include "jucevelmaralib/src/widgets/Buttons/IButton.h"

#include "jucevelmaralib/src/widgets/Buttons/testing/ButtonTestSupport.h"
#include "jucevelmaralib/src/widgets/Tooltips/TextTooltipManager.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/FakeMessageDisplay.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Testing::CallSlot;
using DeclarativeUI::Testing::RecordSignal;
using Testing::Click;
using testing::ElementsAre;

class IButtonTest : public Testing::ButtonsTest {};

TEST_F(IButtonTest, ClicksWriteTheActiveAndInactiveValuesAndTheParameterDrivesTheState)
{
    // The parameter starts at the inactive value, so the first click activates the button and
    // writes 0.7, and the second writes 0.2.
    model.Add(1, 0, 0.2f);
    auto& button =
        BuildOne<IButton>(R"(<ibutton x="0" y="0" title="B" param="1" w="40" h="20" active-value="0.7"
                                       inactive-value="0.2"/>)");
    RecordSignal<void(int)>(button, "ToggleStateChanged", journal);
    Click(button);
    Click(button);
    EXPECT_THAT(model.Writes(1), ElementsAre(0.7f, 0.2f));

    model.Set(1, 0.7f);
    EXPECT_TRUE(button.GetToggleState());
    // The comparison with the active value is exact: 0.5 is neither of the two values and still
    // makes the button inactive.
    model.Set(1, 0.5f);
    EXPECT_FALSE(button.GetToggleState());
    // Four state changes are signalled but only the two clicks wrote, as a change that comes from
    // the parameter is not written back to it.
    EXPECT_THAT(model.Writes(1), ElementsAre(0.7f, 0.2f));
    EXPECT_THAT(journal, ElementsAre("ToggleStateChanged(1)", "ToggleStateChanged(0)",
                                     "ToggleStateChanged(1)", "ToggleStateChanged(0)"));
}

TEST_F(IButtonTest, InvertSwapsTheValues)
{
    model.Add(1, 0, 0.7f);
    auto& button =
        BuildOne<IButton>(R"(<ibutton x="0" y="0" title="B" param="1" w="40" h="20" active-value="0.7"
                                       inactive-value="0.2" invert="1"/>)");
    // Inverted, 0.7 stands for the inactive state, so the click that activates the button writes
    // 0.2.
    model.Set(1, 0.7f);
    EXPECT_FALSE(button.GetToggleState());
    Click(button);
    EXPECT_THAT(model.Writes(1), ElementsAre(0.2f));
    EXPECT_TRUE(button.GetToggleState());
}

TEST_F(IButtonTest, EqualValuesStopTheBuild)
{
    model.Add(1);
    Reset();
    EXPECT_FALSE(Build(DeclarativeUI::Testing::GuiFile(
        R"(<components><ibutton w="FILL" h="FILL" x="0" y="0" title="B" param="1" active-value="0.5" inactive-value="0.5"/></components>)")));
    EXPECT_THAT(builder->GetLastError(),
                testing::HasSubstr("[IButton] B: active-value and inactive-value cannot be the same."));
}

TEST_F(IButtonTest, DiscreteValuesAreIndexesOfTheParameter)
{
    struct Case {
        const char* attributes;
        float written;
    };
    // With five discrete values, index 2 is written as 2 / 4 = 0.5. Without the attribute the
    // active value is 1.0, the top of the range.
    for (const Case c : {Case{"", 1.0f}, Case{R"(active-discrete-value="2")", 0.5f}}) {
        SCOPED_TRACE(c.attributes);
        model.Add(1, 5);
        auto& button = BuildOne<IButton>(
            std::string(R"(<ibutton x="0" y="0" title="B" param="1" w="40" h="20" )") + c.attributes + "/>");
        Click(button);
        EXPECT_THAT(model.Writes(1), ElementsAre(c.written));
    }
}

TEST_F(IButtonTest, MonostableIsActiveWhilePressed)
{
    model.Add(1);
    auto& button =
        BuildOne<IButton>(R"(<ibutton x="0" y="0" title="B" param="1" w="40" h="20" monostable="1"/>)");
    RecordSignal<void()>(button, "ToggledOn", journal);
    RecordSignal<void()>(button, "ToggledOff", journal);
    // This press is not released, so the button stays active. The full click after it presses a
    // button that is already active, which does nothing, and its release writes 0.0; hence one
    // write and one signal for each direction.
    Click(button, false);
    EXPECT_TRUE(button.GetToggleState());
    Click(button);
    EXPECT_THAT(model.Writes(1), ElementsAre(1.0f, 0.0f));
    EXPECT_THAT(journal, ElementsAre("ToggledOn", "ToggledOff"));
}

TEST_F(IButtonTest, SetToggleStateSlotAndAThrowingWriteIsLogged)
{
    model.Add(1);
    auto& button = BuildOne<IButton>(R"(<ibutton x="0" y="0" title="B" param="1" w="40" h="20"/>)");
    // The slot takes positive numbers as active: 2 switches on, while -3 leaves the button off.
    for (const auto& [value, active] : {std::pair{2, true}, std::pair{0, false}, std::pair{-3, false}}) {
        CallSlot<void(int)>(button, "SetToggleState", value);
        EXPECT_EQ(button.GetToggleState(), active);
    }
    // The loop left the button inactive, which matters here: SwitchOn must change the state to
    // cause a write at all. The exception ends as one log line and does not reach the caller.
    model.parameters[1].throwOnWrite = true;
    CallSlot<void()>(button, "SwitchOn");
    EXPECT_THAT(Lines("parameter write failed"), testing::SizeIs(1));
}

TEST_F(IButtonTest, ABoundButtonRegistersWithTheParameterTooltipManager)
{
    model.Add(1);
    Testing::FakeMessageDisplay display;
    DeclarativeUI::ParamTooltipManager manager(&display);
    Reset();
    // The manager has to be in the shared data before the build, because a button built without
    // one is not registered.
    builder->GetShared().paramTooltipManager = &manager;
    ASSERT_TRUE(Build(DeclarativeUI::Testing::GuiFile(
        R"(<components><ibutton x="0" y="0" title="B" param="1" w="40" h="20" param-tooltip-popup="1"/></components>)")))
        << builder->GetLastError();
    auto& button = dynamic_cast<IButton&>(Component("B"));
    EXPECT_EQ(manager.FindSource(&button), &button);
    EXPECT_TRUE(button.GetTooltipFlags().popup);
    // `manager` is a local, so the shared pointer is cleared and the button deleted while it still
    // exists.
    builder->GetShared().paramTooltipManager = nullptr;
    root->DeleteOwnedChildren();
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
