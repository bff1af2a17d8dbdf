/*
 * Checks how a group of four parameters moves together, alone or not at all. BuildGroup sets the
 * starting values, builds the action from XML and assigns the groups through the slot; Move then
 * changes one parameter and calls the action by hand. Expectations look at the final values and,
 * in places, at the recorded writes or the log.
 */
#include "jucevelmaralib/src/actions/ViewLinked/ViewLinkedGroup.h"

#include "jucevelmaralib/src/actions/testing/UIActionsTestSupport.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::IsEmpty;
using ::testing::Pointwise;

// Members A, B, C and D: parameters 1 to 4.
class ViewLinkedGroupTest : public UIActionsTest {
protected:
    // The modifier state is a JUCE global, so a key left down by one test would bypass the links
    // in the next.
    ~ViewLinkedGroupTest() override { juce::ModifierKeys::currentModifiers = juce::ModifierKeys(); }

    // Values must be set before the build, because the constructor takes them as the offset
    // references. Entry n of groups belongs to parameter n + 1.
    bool BuildGroup(const std::string& options, std::vector<float> values, std::vector<int> groups)
    {
        for (int id = 1; id <= 4; ++id)
            Param(id).value = values[static_cast<std::size_t>(id - 1)];
        if (!BuildActions(R"(<view_linked_group title="G" )" + options + R"(>
              <multiple_params param="1"/><multiple_params param="2"/><multiple_params param="3"/>
              <multiple_params param="4"/></view_linked_group>)"))
            return false;
        for (int member = 0; member < 4; ++member)
            CallSlot<void(int, int)>("G", "ChangeGroupValue", member,
                                     groups[static_cast<std::size_t>(member)]);
        return true;
    }
    void Move(int id, float value)
    {
        // Written straight into the parameter, so valuesSet holds only what the action writes.
        Param(id).value = value;
        Action<ViewLinkedGroup>("G").UpdateViewFromModel(static_cast<std::uint32_t>(id));
    }
    std::vector<float> Values() { return {Param(1).value, Param(2).value, Param(3).value, Param(4).value}; }
};

TEST_F(ViewLinkedGroupTest, CopyModeSetsTheGroupToTheMovedValue)
{
    ASSERT_TRUE(BuildGroup("", {0.1f, 0.2f, 0.3f, 0.4f}, {1, 1, 1, 0})) << builder->GetLastError();
    Move(1, 0.7f);
    EXPECT_THAT(Values(), ElementsAre(0.7f, 0.7f, 0.7f, 0.4f));
    EXPECT_THAT(Param(2).valuesSet, ElementsAre(std::pair(0.7f, true)));
    // The moved parameter itself is not written back.
    EXPECT_THAT(Param(1).valuesSet, IsEmpty());
    // D is in group 0, so its move reaches nobody.
    Move(4, 0.9f);
    EXPECT_THAT(Values(), ElementsAre(0.7f, 0.7f, 0.7f, 0.9f));
}

TEST_F(ViewLinkedGroupTest, OffsetModeKeepsAVirtualValuePastTheRange)
{
    ASSERT_TRUE(BuildGroup(R"(mode="offset")", {0.2f, 0.9f, 0.5f, 0.5f}, {2, 2, 0, 2}))
        << builder->GetLastError();
    // The step is 0.2: B reaches 1.1 and is written as 1.0, D goes to 0.7, and C stays out in
    // group 0.
    Move(1, 0.4f);
    EXPECT_THAT(Values(), Pointwise(FloatNear(1e-6f), std::vector{0.4f, 1.0f, 0.5f, 0.7f}));
    // B returns to 0.9 from its virtual 1.1; counted from the clamped 1.0 it would end at 0.8.
    Move(1, 0.2f);
    EXPECT_THAT(Values(), Pointwise(FloatNear(1e-6f), std::vector{0.2f, 0.9f, 0.5f, 0.5f}));
}

TEST_F(ViewLinkedGroupTest, TheBypassKeyMovesAMemberAlone)
{
    ASSERT_TRUE(BuildGroup(R"(mode="offset" suspend-link="shift")", {0.2f, 0.5f, 0.0f, 0.0f}, {1, 1, 0, 0}))
        << builder->GetLastError();
    juce::ModifierKeys::currentModifiers = juce::ModifierKeys(juce::ModifierKeys::shiftModifier);
    Move(1, 0.4f);
    EXPECT_FLOAT_EQ(Param(2).value, 0.5f);
    // Alt is not the configured key, so the link works again although a modifier is down.
    juce::ModifierKeys::currentModifiers = juce::ModifierKeys(juce::ModifierKeys::altModifier);
    Move(1, 0.3f);  // the reference followed the lone move: one step of 0.1
    EXPECT_THAT(Param(2).value, FloatNear(0.4f, 1e-6f));
}

TEST_F(ViewLinkedGroupTest, SuspendedLinksPropagateNothingUntilResumed)
{
    ASSERT_TRUE(BuildGroup("", {0.0f, 0.0f, 0.0f, 0.0f}, {1, 1, 1, 1})) << builder->GetLastError();
    CallSlot<void(int)>("G", "SuspendLinks", 1);
    Move(1, 0.5f);
    EXPECT_THAT(Values(), ElementsAre(0.5f, 0.0f, 0.0f, 0.0f));
    CallSlot<void(int)>("G", "SuspendLinks", 0);
    // The move made while suspended is not replayed; this new one brings all four to 0.6,
    // including the first, which had gone to 0.5 alone.
    Move(2, 0.6f);
    EXPECT_THAT(Values(), ElementsAre(0.6f, 0.6f, 0.6f, 0.6f));
}

TEST_F(ViewLinkedGroupTest, AMemberIndexOutsideTheListIsLoggedAndChangesNothing)
{
    ASSERT_TRUE(BuildGroup("", {0.0f, 0.0f, 0.0f, 0.0f}, {0, 0, 0, 0})) << builder->GetLastError();
    // The two indexes just outside the valid range 0 to 3.
    for (int member : {4, -1})
        CallSlot<void(int, int)>("G", "ChangeGroupValue", member, 0);
    // Valid calls still take effect after the refused ones, and group numbers need not start at 1.
    CallSlot<void(int, int)>("G", "ChangeGroupValue", 0, 3);
    CallSlot<void(int, int)>("G", "ChangeGroupValue", 1, 3);
    Move(1, 0.5f);
    EXPECT_THAT(Values(), ElementsAre(0.5f, 0.5f, 0.0f, 0.0f));
    // One log line for each refused index.
    EXPECT_THAT(Lines("[ViewLinkedGroup] G: no member"), ::testing::SizeIs(2));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
