/*
 * Drives a three-slot stomp row through its model parameters and checks the choices, visible
 * panels, panel buttons and control values that follow. The fixture fills the model, then
 * BuildStomps turns generated XML into the widget; Choose writes a slot's parameter, while Choice,
 * Shown and ButtonOn read the outcome from the model and the built components. A preset load is
 * played by setting the start parameter, changing slots and setting the stop parameter, in that
 * order.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/Stomps.h"

#include "jucevelmaralib/src/widgets/SmallEditors/testing/SelectionWidgetsTest.h"

#include "jucevelmaralib/src/dialogs/testing/PopupTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::HasSubstr;

constexpr int kFirstSlot = 90;  // slots 1..3: 90..92, five items each (0 empty, effects 1..4)
constexpr int kStart = 93;
constexpr int kStop = 94;
constexpr int kDelayTime = 95;   // a control of effect 1's panel in slot 1
constexpr int kReverbSize = 96;  // a control of effect 4's panel in slot 1

// Three stomp slots, each with a panel per effect ending with a plain button; the first slot's
// panels of effects 1 and 4 hold a knob each.
class StompsTest : public Testing::SelectionWidgetsTest {
protected:
    StompsTest()
    {
        // Slots 1 to 3 start on effects 1 to 3, so effect 4 is the one no slot holds.
        for (int slot = 0; slot < 3; ++slot)
            model.Add(kFirstSlot + slot, 5, Value(slot + 1));
        model.Add(kStart);
        model.parameters[kStart].name = "Start Loading Stomps";
        model.Add(kStop);
        model.parameters[kStop].name = "Stop Loading Stomps";
        // Both controls start away from 0, so a reset to the default shows as a change.
        model.Add(kDelayTime, 0, 0.6f);
        model.Add(kReverbSize, 0, 0.7f);
    }
    void RegisterMore(Testing::ModelBuilder& fresh) override
    {
        Testing::RegisterPlainButton(fresh.GetFactory());
    }
    // Five items leave four intervals: effect 3 is the value 0.75.
    static float Value(int effect) { return static_cast<float>(effect) / 4.0f; }
    static std::string Panel(int slot, int effect)
    {
        const std::string name = "Effect " + std::to_string(effect) + " Slot " + std::to_string(slot);
        std::string controls;
        if (slot == 1 && (effect == 1 || effect == 4))
            controls = R"(<opengl_knob title="Knob)" + std::to_string(effect) +
                       R"(" x="0" y="0" w="20" h="20" param=")" +
                       std::to_string(effect == 1 ? kDelayTime : kReverbSize) + R"("/>)";
        return R"(<smartcomponent title=")" + name + R"(" x="0" y="0" w="100" h="50">)" + controls +
               R"(<testbutton title=")" + name + R"( On" x="0" y="30" w="10" h="10"/></smartcomponent>)";
    }
    Stomps& BuildStomps(const std::string& attributes = R"(empty-index="0")")
    {
        std::string children;
        // Ids 90 to 94 go in ascending order because the widget takes the first "nb-effects"
        // parameters as its slots.
        for (int id = kFirstSlot; id <= kStop; ++id)
            children += R"(<multiple_params title="p)" + std::to_string(id) + R"(" param=")" +
                        std::to_string(id) + R"("/>)";
        // Panels go in by ascending effect, since a panel's position within its slot is the effect
        // it stands for.
        for (int slot = 1; slot <= 3; ++slot)
            for (int effect = 0; effect < 5; ++effect)
                children += Panel(slot, effect);
        EXPECT_TRUE(BuildComponents(R"(<stomps title="S" x="0" y="0" w="300" h="50" nb-effects="3" )" +
                                    attributes + ">" + children + "</stomps>"));
        return Built<Stomps>("S");
    }
    int Choice(int slot)
    {
        // Rounds instead of truncating, so a value a hair under 0.75 still reads as effect 3.
        return static_cast<int>(std::lround(model.parameters[kFirstSlot + slot - 1].value * 4));
    }
    void Choose(int slot, int effect) { model.Set(kFirstSlot + slot - 1, Value(effect)); }
    bool Shown(int slot, int effect)
    {
        return Component("Effect " + std::to_string(effect) + " Slot " + std::to_string(slot)).isVisible();
    }
    bool ButtonOn(int slot, int effect)
    {
        return Built<Testing::PlainButton>("Effect " + std::to_string(effect) + " Slot " +
                                           std::to_string(slot) + " On")
            .on;
    }
};

// The slots go from 1, 2, 3 to 3, 2, 1 by the swap. Emptying slot 2 then gives 3, 0, 1, with
// nothing to swap because no other slot holds 0.
TEST_F(StompsTest, ChoosingTheEffectOfAnotherSlotSwapsTheTwoSlots)
{
    BuildStomps();
    EXPECT_TRUE(Shown(3, 3));
    Choose(1, 3);
    EXPECT_EQ(Choice(3), 1) << "slot 3 takes slot 1's effect";
    EXPECT_TRUE(Shown(1, 3));
    EXPECT_TRUE(Shown(3, 1));
    EXPECT_FALSE(Shown(1, 1));
    EXPECT_TRUE(ButtonOn(1, 3)) << "the chosen effect is switched on";
    Choose(2, 0);
    EXPECT_EQ(Choice(1), 3);
    EXPECT_EQ(Choice(3), 1) << "the empty choice swaps nothing";
}

TEST_F(StompsTest, AtTheEndOfALoadEmptySlotsTakeFreeEffectsAndUnusedEffectsAreReset)
{
    BuildStomps();
    model.Set(kStart, 1.0f);
    Choose(1, 2);
    Choose(2, 0);
    Choose(3, 3);
    EXPECT_FALSE(ButtonOn(3, 3)) << "no switching while loading";
    // The slots hold 2, 0, 3 here, so effects 1 and 4 are free and slot 2 takes the lower one.
    // Effect 1 is expected at its defaults even though slot 2 now holds it.
    model.Set(kStop, 1.0f);
    EXPECT_EQ(Choice(2), 1) << "the first free effect";
    EXPECT_FLOAT_EQ(model.parameters[kDelayTime].value, 0.0f) << "effect 1 reset to its default";
    EXPECT_FLOAT_EQ(model.parameters[kReverbSize].value, 0.0f) << "effect 4 is held by no slot";
    EXPECT_TRUE(Shown(2, 1));
}

TEST_F(StompsTest, WithoutAnEmptyIndexTheEndOfALoadOnlyResetsUnusedEffects)
{
    // With "empty-index" left at -1, choice 0 is an ordinary one. The slots end as 1, 0, 3, so
    // effect 4 is reset while slot 1 keeps effect 1 and its 0.6.
    BuildStomps("");
    model.Set(kStart, 1.0f);
    Choose(2, 0);
    model.Set(kStop, 1.0f);
    EXPECT_EQ(Choice(2), 0) << "no slot is empty";
    EXPECT_FLOAT_EQ(model.parameters[kReverbSize].value, 0.0f);
    EXPECT_FLOAT_EQ(model.parameters[kDelayTime].value, 0.6f) << "effect 1 is in slot 1";
}

TEST_F(StompsTest, APanelNameMustEndWithItsSlotNumber)
{
    // The title ends with a letter, so no slot number can be read from it.
    EXPECT_THAT(BuildError(R"(<stomps title="S" x="0" y="0" w="300" h="50" nb-effects="3" param="90">)"
                           R"(<smartcomponent title="EffectX" x="0" y="0" w="10" h="10"/></stomps>)"),
                HasSubstr("stoi"));
    EXPECT_THAT(BuildError(R"(<stomps title="S" x="0" y="0" w="300" h="50" param="90"/>)"),
                HasSubstr("nb-effects"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
