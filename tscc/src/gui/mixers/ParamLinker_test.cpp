/*
 * Checks how a change spreads through a linked group built from markup. The fixture binds three
 * linked parameters and a trigger that is bound but not linked, then moves one and inspects values
 * and recorded writes. Further tests cover equal values, modifier keys and positions taken out of
 * the group.
 */
#include "tscc/src/gui/mixers/ParamLinker.h"

#include "tscc/src/gui/mixers/testing/MixerChannelFixture.h"

#include <gmock/gmock.h>

namespace Velmara::Tessaro::Testing {
namespace {

class ParamLinkerTest : public MixerBuilderTest {
protected:
    ParamLinkerTest()
    {
        for (const char* name : {"A", "B", "C", "Trigger"})
            params.Add(name);
    }
    void BuildLinker(const std::string& key)
    {
        ASSERT_TRUE(BuildMixer("", R"(<param_linker title="Linker" key=")" + key + R"(">
            <multiple_params param="A" title="Param1"/><multiple_params param="B" title="Param2"/>
            <multiple_params param="C" title="Param3"/><multiple_params param="Trigger" title="Trigger"/>
            </param_linker>)"))
            << builder->GetLastError();
        // Writes recorded before this point are dropped, so the counts concern only the changes a
        // test makes itself.
        params.writes.clear();
    }
    std::vector<float> Values() { return {params.Value("A"), params.Value("B"), params.Value("C")}; }
    void EnableOrDisable(int position, int enable)
    {
        DUI::Testing::CallBuiltSlot<void(int, int)>(*builder, "Linker", "EnableOrDisableParam", position,
                                                    enable);
    }
};

TEST_F(ParamLinkerTest, MovingAnyBoundParameterMovesTheLinkedOnes)
{
    BuildLinker("");
    params.Change("A", 0.4f);
    EXPECT_EQ(Values(), (std::vector{0.4f, 0.4f, 0.4f}));
    // Trigger is not in the group, yet its 0.9 reaches all three linked parameters.
    params.Change("Trigger", 0.9f);
    EXPECT_EQ(Values(), (std::vector{0.9f, 0.9f, 0.9f}));
    params.writes.clear();
    params.Change("B", 0.2f);
    EXPECT_EQ(params.Value("Trigger"), 0.9f) << "a parameter not titled Param... is never written";
    // Moving B writes A and C, whose notifications arrive while the update is still running.
    // Without the guard they could cause further writes, so B must see none and A exactly one.
    EXPECT_TRUE(params.WritesTo("B").empty()) << "nested notifications do not echo";
    EXPECT_EQ(params.WritesTo("A").size(), 1u);
}

TEST_F(ParamLinkerTest, AParameterHoldingTheValueIsNotWrittenAgain)
{
    BuildLinker("");
    // The value is set directly in the store, so C already matches when A moves to 0.3; B still
    // differs and is written.
    params["C"].value = 0.3f;
    params.Change("A", 0.3f);
    EXPECT_TRUE(params.WritesTo("C").empty());
    EXPECT_EQ(params.Value("B"), 0.3f);
}

TEST_F(ParamLinkerTest, AKeyMakesTheLinkConditional)
{
    // The cases cover a key not held, matching keys, a different key held, and an unknown key
    // name, which never links.
    const struct {
        std::string key;
        int held;
        bool linked;
    } cases[] = {
        {"shift", 0, false},
        {"shift", juce::ModifierKeys::shiftModifier, true},
        {"alt", juce::ModifierKeys::altModifier, true},
        {"ctrl", juce::ModifierKeys::shiftModifier, false},
        {"meta", juce::ModifierKeys::shiftModifier, false},
    };
    for (const auto& test : cases) {
        Reset();
        // B is put back to 0 so that a link in an earlier case cannot pass for one in this case.
        params["B"].value = 0.0f;
        BuildLinker(test.key);
        // The modifiers must be held while the change is made, because the linker reads them at
        // that moment; the object lives until the end of this pass.
        const HeldModifiers held(test.held);
        params.Change("A", 0.6f);
        EXPECT_EQ(params.Value("B"), test.linked ? 0.6f : 0.0f) << test.key << " " << test.held;
    }
}

TEST_F(ParamLinkerTest, ADisabledPositionIsLeftOutUntilEnabledAgain)
{
    BuildLinker("");
    // Position 1 is B, the second linked parameter. It is disabled twice, and the single enable
    // below must still bring it back.
    EnableOrDisable(1, 0);
    EnableOrDisable(1, 0);
    params.Change("A", 0.5f);
    // B keeps its starting 0 while A passes 0.5 to C.
    EXPECT_EQ(Values(), (std::vector{0.5f, 0.0f, 0.5f}));
    EnableOrDisable(1, 1);
    // Enabling alone writes nothing; B catches up with the group at this next change.
    params.Change("A", 0.7f);
    EXPECT_EQ(Values(), (std::vector{0.7f, 0.7f, 0.7f}));
}

}  // namespace
}  // namespace Velmara::Tessaro::Testing
