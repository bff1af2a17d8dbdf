/*
 * Tests the dispatcher through its slots, against four fake parameters with ids 11 to 14. A test
 * typically builds with chosen start values, makes index 0 the reference, links other indexes,
 * moves the reference and then looks at the written values or the emitted signals. Index n in a
 * status call corresponds to parameter 11 + n.
 */
#include "jucevelmaralib/src/actions/LinkedComponentParamDispatcher/LinkedComponentParamDispatcher.h"

#include "jucevelmaralib/src/actions/testing/UIActionsTestSupport.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Members Ch1_Level .. Ch4_Level are parameters 11 .. 14.
class LinkedDispatcherTest : public UIActionsTest {
protected:
    LinkedDispatcherTest() { NameParameters(); }
    // The lookup accepts exactly "Ch", one digit from 1 to 4 and "_Level", nine characters in
    // total, and maps Ch1_Level to 10 + 1 = 11. Other names give nullopt, which the unknown-name
    // case relies on. Tests that call Restart install it again before they build.
    void NameParameters()
    {
        builder->GetShared().SetParamIdLookup([](const std::string& name) -> std::optional<std::uint32_t> {
            if (name.size() == 9 && name.starts_with("Ch") && name.ends_with("_Level") && name[2] >= '1' &&
                name[2] <= '4')
                return static_cast<std::uint32_t>(10 + name[2] - '0');
            return std::nullopt;
        });
    }
    // The start values are set before the build, and the list must hold at least four of them.
    bool BuildDispatcher(const std::string& options, std::vector<float> values = {0.0f, 0.0f, 0.0f, 0.0f})
    {
        for (int member = 0; member < 4; ++member)
            Param(11 + member).value = values[static_cast<std::size_t>(member)];
        return BuildActions(R"(<probe title="P"/>
            <linkedcompparamdispatcher title="L" param_prefix="Ch" param_suffix="_Level" params_count="4" )" +
                            options + "/>");
    }
    // Goes through the registered slot and not SetStatus, so the slot's name and signature are
    // tested too.
    void Status(int index, int status)
    {
        CallSlot<void(int, int)>("L", "LinkedComponentParamDispatcherStatus", index, status);
    }
    // The reference widget's value-changed signal.
    void MoveReference(int id, float value)
    {
        Param(id).value = value;
        CallSlot<void(int, float)>("L", "lcpdParamChanged", id, value);
    }
    // The user moves a member.
    void MoveMember(int id, float value)
    {
        Param(id).value = value;
        Action<LinkedComponentParamDispatcher>("L").UpdateViewFromModel(static_cast<std::uint32_t>(id));
    }
};

TEST_F(LinkedDispatcherTest, TheMembersAreNamedAndBoundInOrder)
{
    ASSERT_TRUE(BuildDispatcher("")) << builder->GetLastError();
    auto& dispatcher = Action<LinkedComponentParamDispatcher>("L");
    std::vector<int> bound;
    // The order matters because a status index is a position in this list.
    for (const auto& entry : dispatcher.GetParams())
        bound.push_back(entry.paramId);
    EXPECT_THAT(bound, ElementsAre(11, 12, 13, 14));
}

struct FollowCase {
    const char* what;
    const char* options;
    float member;  // at linking, reference 0.5
    float reference;
    float expected;
};

TEST_F(LinkedDispatcherTest, LinkedMembersFollowTheReference)
{
    // The steps are 0.3 + 0.2 = 0.5 for relative and 0.9 + 0.2 = 1.1, clamped to 1, for the second
    // case. Keeping the difference stores 0.5 - 0.2 = 0.3, and 0.1 - 0.3 is clamped to 0. The text
    // "true" reads as 0, so the last case behaves as relative.
    const FollowCase cases[] = {
        {"relative", "", 0.3f, 0.7f, 0.5f},
        {"relative, clamped", "", 0.9f, 0.7f, 1.0f},
        {"absolute", R"(absolute_link="1")", 0.9f, 0.7f, 0.7f},
        {"keeping the difference", R"(keep_diff="1")", 0.2f, 0.1f, 0.0f},
        {"a flag of text is off", R"(absolute_link="true")", 0.3f, 0.7f, 0.5f},
    };
    for (const FollowCase& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        NameParameters();
        ASSERT_TRUE(BuildDispatcher(c.options, {0.5f, c.member, 0.4f, 0.0f})) << builder->GetLastError();
        Status(0, 3);
        Status(1, 1);
        MoveReference(11, c.reference);
        EXPECT_THAT(Param(12).value, FloatNear(c.expected, 1e-6f));
        // Exactly one write is expected, and its false is the third argument that Send gives to
        // SetParamValue.
        EXPECT_THAT(Param(12).valuesSet, ElementsAre(std::pair(Param(12).value, false)));
        EXPECT_THAT(Param(13).valuesSet, IsEmpty()) << "not linked";
    }
}

TEST_F(LinkedDispatcherTest, AnOffsetLinkComesBackWithTheReference)
{
    ASSERT_TRUE(BuildDispatcher(R"(keep_diff="1")", {0.2f, 0.9f, 0.0f, 0.0f})) << builder->GetLastError();
    Status(0, 3);
    Status(1, 1);
    // The stored offset is 0.2 - 0.9 = -0.7, so the target of 1.1 is clamped to 1.0. Going back to
    // 0.2 has to give 0.9 again, which works only if the clamped write left the offset alone.
    MoveReference(11, 0.4f);
    EXPECT_FLOAT_EQ(Param(12).value, 1.0f);
    MoveReference(11, 0.2f);
    EXPECT_THAT(Param(12).value, FloatNear(0.9f, 1e-6f));
    // The offset becomes 0.2 - 0.5 = -0.3, so the reference at 0.3 puts the member at 0.6.
    MoveMember(12, 0.5f);  // the user sets a new offset
    MoveReference(11, 0.3f);
    EXPECT_THAT(Param(12).value, FloatNear(0.6f, 1e-6f));
}

TEST_F(LinkedDispatcherTest, TheStatusSlotLinksOnceUnlinksAndIgnoresOtherStatuses)
{
    ASSERT_TRUE(BuildDispatcher(R"(keep_diff="1")", {0.6f, 0.4f, 0.4f, 0.0f})) << builder->GetLastError();
    MoveReference(11, 0.7f);  // no reference yet: ignored
    EXPECT_THAT(Param(12).valuesSet, IsEmpty());
    // The ignored move left 0.7 in the parameter; it goes back to 0.6 so that the offset of member
    // 2 comes out as 0.2.
    Param(11).value = 0.6f;
    Status(0, 3);
    Status(1, 1);
    Param(12).value = 0.5f;
    Status(1, 1);  // already linked: the offset 0.2 stays
    // Member 3 is linked, then given the unknown status 2, then unlinked, so it must not receive a
    // write.
    Status(2, 1);
    Status(2, 2);
    Status(2, 0);
    // 0.3 - 0.2 = 0.1. Had the second link call replaced the offset with 0.6 - 0.5 = 0.1, the
    // result would be 0.2.
    MoveReference(11, 0.3f);
    EXPECT_THAT(Param(12).value, FloatNear(0.1f, 1e-6f));
    EXPECT_THAT(Param(13).valuesSet, IsEmpty());
    Status(1, 3);  // the reference moves to member 2 and leaves the links
    MoveReference(11, 0.9f);
    EXPECT_THAT(Param(12).value, FloatNear(0.1f, 1e-6f));
}

TEST_F(LinkedDispatcherTest, AStatusIndexOutsideTheMembersIsLoggedAndChangesNothing)
{
    ASSERT_TRUE(BuildDispatcher("", {0.5f, 0.5f, 0.5f, 0.5f})) << builder->GetLastError();
    Status(0, 3);
    // Both neighbours of the valid range 0 to 3 are tried, with linking and with taking the
    // reference. Index 4 is therefore logged twice.
    for (int index : {-1, 4}) {
        Status(index, 1);
        Status(index, 3);
    }
    MoveReference(11, 0.6f);
    for (int id = 12; id <= 14; ++id)
        EXPECT_THAT(Param(id).valuesSet, IsEmpty()) << id;
    EXPECT_THAT(Lines("Cannot find index 4"), ::testing::SizeIs(2));
}

TEST_F(LinkedDispatcherTest, SignalModeEmitsInsteadOfWriting)
{
    ASSERT_TRUE(BuildDispatcher(R"(update-mode="signal" absolute_link="1")", {0.5f, 0.2f, 0.8f, 0.3f}))
        << builder->GetLastError();
    std::vector<std::string> sent;
    RecordSignal<int, float>(Action<LinkedComponentParamDispatcher>("L"), "lcpd_updateparam", sent);
    Status(0, 3);
    for (int index : {1, 2, 3})
        Status(index, 1);
    // Parameter 14 already sits at the target, so no signal is expected for it. The links live in
    // an unordered map, hence the comparison without order.
    Param(14).value = 0.7f;
    MoveReference(11, 0.7f);
    EXPECT_THAT(sent, UnorderedElementsAre("12,0.7", "13,0.7"));
    for (int id = 12; id <= 14; ++id)
        EXPECT_THAT(Param(id).valuesSet, IsEmpty()) << id;
}

TEST_F(LinkedDispatcherTest, ConfigurationFaultsFailTheBuild)
{
    // The first two cases leave out one required attribute each. The third asks for five members
    // while the lookup knows four, so it fails on Ch5_Level.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"(params_count="2")", "[LINKED COMPONENT PARAM DISPATCHER] Missing attribute param_prefix"},
        {R"(param_prefix="Ch")", "[LINKED COMPONENT PARAM DISPATCHER] Missing attribute params_count"},
        {R"(param_prefix="Ch" params_count="5" param_suffix="_Level")",
         "Parameter name \"Ch5_Level\" not found for component L"},
    };
    for (const auto& [attributes, message] : cases) {
        SCOPED_TRACE(message);
        Restart();
        NameParameters();
        EXPECT_FALSE(BuildActions(R"(<linkedcompparamdispatcher title="L" )" + attributes + "/>"));
        EXPECT_THAT(builder->GetLastError(), HasSubstr(message));
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
