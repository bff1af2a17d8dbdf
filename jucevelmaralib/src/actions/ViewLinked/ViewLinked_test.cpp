/*
 * Checks linking over three parameters: the modes, the affinities, the reset on unlink, the
 * blocking condition, the control parameter and the faults that stop a build. BuildLinked sets the
 * values and builds the action under the title "V"; Move then changes a parameter and reports it
 * to the action by hand. Results are read from the parameter values and from valuesSet, which
 * pairs each value the action wrote with the flag it passed.
 */
#include "jucevelmaralib/src/actions/ViewLinked/ViewLinked.h"

#include "jucevelmaralib/src/actions/testing/UIActionsTestSupport.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class ViewLinkedTest : public UIActionsTest {
protected:
    // A "view_linked" V over the parameters 1, 2 and 3 with the given values.
    bool BuildLinked(const std::string& options, std::vector<float> values,
                     const std::string& element = "view_linked")
    {
        // Set before the build so that the action starts from these values; entry 0 belongs to
        // parameter 1.
        for (int id = 1; id <= static_cast<int>(values.size()); ++id)
            Param(id).value = values[static_cast<std::size_t>(id - 1)];
        return BuildActions("<" + element + R"( title="V" )" + options + R"(>
            <multiple_params param="1"/><multiple_params param="2"/><multiple_params param="3"/></)" +
                            element + ">");
    }
    ViewLinked& Linked() { return Action<ViewLinked>("V"); }
    // Moves a parameter as the user would and tells the action.
    void Move(int id, float value)
    {
        // Bypasses valuesSet, which therefore holds only the action's own writes.
        Param(id).value = value;
        Linked().UpdateViewFromModel(static_cast<std::uint32_t>(id));
    }
    std::vector<float> Values() { return {Param(1).value, Param(2).value, Param(3).value}; }
};

TEST_F(ViewLinkedTest, NotifiedModeSetsEveryOtherParameterOnce)
{
    ASSERT_TRUE(BuildLinked("", {0.0f, 0.0f, 0.0f})) << builder->GetLastError();
    Move(2, 0.3f);
    EXPECT_THAT(Values(), ElementsAre(0.3f, 0.3f, 0.3f));
    // A single entry shows that the follower was written once; the flag is true for a propagated
    // value.
    EXPECT_THAT(Param(1).valuesSet, ElementsAre(std::pair(0.3f, true)));
    EXPECT_THAT(Param(3).valuesSet, ElementsAre(std::pair(0.3f, true)));
}

TEST_F(ViewLinkedTest, IncreasingModePushesOnlyTheParametersOutOfOrder)
{
    ASSERT_TRUE(BuildLinked(R"(mode="increasing")", {0.2f, 0.5f, 0.8f})) << builder->GetLastError();
    // 0.9 passes the last parameter's 0.8 and pushes it up, while 0.2 is still in order.
    Move(2, 0.9f);
    EXPECT_THAT(Values(), ElementsAre(0.2f, 0.9f, 0.9f));
    // Going down to 0.1 pulls the first parameter along; the last keeps the 0.9 it was pushed to.
    Move(2, 0.1f);
    EXPECT_THAT(Values(), ElementsAre(0.1f, 0.1f, 0.9f));
}

TEST_F(ViewLinkedTest, DiscreteIncreasingModeMovesByIndex)
{
    // The item counts must be in place before the build, which refuses parameters that are not
    // discrete in this mode.
    for (int id = 1; id <= 3; ++id)
        Param(id).items = 4;
    ASSERT_TRUE(BuildLinked(R"(mode="discrete-increasing")", {0.0f, 0.0f, 1.0f})) << builder->GetLastError();
    Move(2, 0.6f);  // index 2 of 4
    EXPECT_THAT(Values(), ElementsAre(0.0f, 0.6f, 1.0f));
    EXPECT_THAT(Param(1).valuesSet, IsEmpty());
    // Puts the first parameter on the same index as the second, so neither has to move.
    Move(1, 0.6f);
    Move(3, 0.3f);  // index 1: the first two follow at 1 / 4
    EXPECT_THAT(Values(), ElementsAre(0.25f, 0.25f, 0.3f));
}

TEST_F(ViewLinkedTest, AParameterOutOfNotificationNeitherSendsNorReceives)
{
    ASSERT_TRUE(BuildLinked("", {0.0f, 0.0f, 0.0f})) << builder->GetLastError();
    // Index 1 is the second parameter, the one with id 2.
    CallSlot<void(int, int)>("V", "Parameter_NotifyIdx", 1, 0);
    Move(2, 0.4f);
    // The third parameter follows to 0.7 while the second keeps its 0.4.
    Move(1, 0.7f);
    EXPECT_THAT(Values(), ElementsAre(0.7f, 0.4f, 0.7f));
}

TEST_F(ViewLinkedTest, RelinkingAppliesTheAffinity)
{
    // Without an affinity the parameters propagate in list order, so the first one's 0.2 wins;
    // here that is also the minimum.
    const std::vector<std::pair<std::string, float>> cases = {
        {R"(link-affinity="max")", 0.7f}, {R"(link-affinity="min")", 0.2f}, {"", 0.2f}};
    for (const auto& [affinity, expected] : cases) {
        SCOPED_TRACE(affinity);
        Restart();
        ASSERT_TRUE(BuildLinked(affinity + R"( start-as-unlinked="true")", {0.2f, 0.7f, 0.4f}))
            << builder->GetLastError();
        Move(2, 0.7f);  // unlinked: nothing follows
        EXPECT_THAT(Values(), ElementsAre(0.2f, 0.7f, 0.4f));
        // Linking alone levels the values; no parameter has to move.
        CallSlot<void(int)>("V", "ToggleLinkedViewActive", 1);
        EXPECT_THAT(Values(), ElementsAre(expected, expected, expected));
    }
}

TEST_F(ViewLinkedTest, UnlinkingResetsTheChosenParametersWithoutNotification)
{
    ASSERT_TRUE(BuildLinked(R"(rst-on-unlink="0,2")", {0.5f, 0.5f, 0.5f})) << builder->GetLastError();
    // Indexes 0 and 2 go back to their default of 0 and the middle one keeps its value.
    Linked().SetLinked(0);
    EXPECT_THAT(Values(), ElementsAre(0.0f, 0.5f, 0.0f));
    // The flag is false here, unlike for a propagated value.
    EXPECT_THAT(Param(1).valuesSet, ElementsAre(std::pair(0.0f, false)));
}

TEST_F(ViewLinkedTest, TheConditionBlocksPropagationUntilCleared)
{
    // "idx" is 4 although only two parameters are listed: it only has to match the index sent to
    // "CheckLink".
    ASSERT_TRUE(BuildActions(R"(<probe title="P"/>
        <view_linked title="V" ignore-updates-condition="1" idx="4">
          <multiple_params param="1"/><multiple_params param="2"/></view_linked>
        <connect src="V" signal="IsLinkedAlready" dest="P" slot="In"/>)"))
        << builder->GetLastError();
    CallSlot<void(int, int)>("V", "CheckLink", 4, 1);
    Move(1, 0.5f);
    EXPECT_FLOAT_EQ(Param(2).value, 0.0f);
    // Clearing the condition does not bring over the blocked 0.5; the second parameter follows at
    // the next move.
    CallSlot<void(int, int)>("V", "CheckLink", 4, 0);
    Move(1, 0.6f);
    EXPECT_FLOAT_EQ(Param(2).value, 0.6f);
    // Unlinking emits the signal too, and the probe receives the configured index 4.
    Linked().SetLinked(0);
    EXPECT_THAT(Probe("P").ints, ElementsAre(4));
}

TEST_F(ViewLinkedTest, AControlledViewLinksWithItsControlParameter)
{
    Param(9).value = 0.0f;
    ASSERT_TRUE(BuildLinked(R"(param="9" link-affinity="max")", {0.2f, 0.7f, 0.4f}, "view_linked_controlled"))
        << builder->GetLastError();
    // The action starts linked, as the element does not say otherwise, so this update is what
    // unlinks it.
    Linked().UpdateViewFromModel(9);  // the control at 0: unlinked
    // The value is unchanged, but a linked view would still have set the others to 0.2.
    Move(1, 0.2f);
    EXPECT_THAT(Values(), ElementsAre(0.2f, 0.7f, 0.4f));
    Param(9).value = 1.0f;
    // The control going above 0 links the view, and the "max" affinity spreads the second
    // parameter's 0.7.
    Linked().UpdateViewFromModel(9);
    EXPECT_THAT(Values(), ElementsAre(0.7f, 0.7f, 0.7f));
    EXPECT_FLOAT_EQ(Param(9).value, 1.0f);  // the control is not linked
    Param(9).value = 0.0f;
    Linked().UpdateViewFromModel(9);
    // Unlinked again by the control, so the first parameter moves alone.
    Move(1, 0.1f);
    EXPECT_THAT(Values(), ElementsAre(0.1f, 0.7f, 0.7f));
}

TEST_F(ViewLinkedTest, ConfigurationFaultsFailTheBuild)
{
    // Index 3 is one past the last of three parameters. The last case fails because these
    // parameters have no item count set.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"(mode="sideways")", "Unknown mode sideways for ViewLinked"},
        {R"(link-affinity="most")", "Unknown affinity most for ViewLinked"},
        {R"(rst-on-unlink="3")", "[ViewLinked] Resettable idx bigger than param list size."},
        {R"(ignore-updates-condition="1")",
         "[ViewLinked] V have ignore-updates-condition attribute set to 1 but no idx is set."},
        {R"(mode="discrete-increasing")",
         "Trying to use the discrete inscreasing mode with non discrete parameters"},
    };
    for (const auto& [options, message] : cases) {
        SCOPED_TRACE(options);
        Restart();
        EXPECT_FALSE(BuildLinked(options, {0.0f, 0.0f, 0.0f}));
        EXPECT_THAT(builder->GetLastError(), HasSubstr(message));
    }
    Restart();
    // Without a "param" attribute there is no control parameter to follow.
    EXPECT_FALSE(BuildLinked("", {0.0f, 0.0f, 0.0f}, "view_linked_controlled"));
    EXPECT_THAT(builder->GetLastError(), HasSubstr("ViewLinkedControlled requires a paramId"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
