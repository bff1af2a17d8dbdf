/*
 * Builds small role bindings against a recording generator and a test owner, then compares the
 * role ids, the controllers created and the exact error texts. The fixture's Make supplies the
 * role names, so a case states just its titles and ids; the last test exercises MakeParamList
 * without a view.
 */
#include "jucevelmaralib/src/DeclarativeUI/IViewControlledWithParamList.h"

#include "jucevelmaralib/src/DeclarativeUI/testing/ViewControlledTestSupport.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
namespace {

using Test::ErrorOf;
using Test::RecordingGenerator;
using Test::TestOwner;
using ::testing::ElementsAre;

// The position in this list is the role index, so the expected id lists below read as roles 0, 1
// and 2.
const std::vector<std::string> kRoles{"IsRunning", "CurentPosition", "TrackLength"};

class RoleView : public IViewControlledWithParamList {
public:
    using IViewControlledWithParamList::IViewControlledWithParamList;
    void UpdateViewFromModel(std::uint32_t) override {}
};

class ParamListTest : public ::testing::Test {
protected:
    // names and ids are parallel. A null by selects the fixture's owner, which is why the case
    // without an owner constructs RoleView directly.
    std::unique_ptr<RoleView> Make(std::vector<std::string> names, std::vector<int> ids,
                                   std::size_t roleCount = 3, IViewControlledOwner* by = nullptr)
    {
        return std::make_unique<RoleView>(&generator, by ? by : &owner,
                                          ParamList{kRoles, std::move(names), std::move(ids)}, roleCount);
    }

    RecordingGenerator generator;
    TestOwner owner;
};

TEST_F(ParamListTest, TitlesBindInRoleOrderWithMinusOneForAMissingRole)
{
    const auto view = Make({"TrackLength", "IsRunning"}, {5, 7});
    EXPECT_THAT(view->GetRoleParamIds(), ElementsAre(7, -1, 5));
    // Controllers are made in role order, not in title order, and the unbound role 1 gets none.
    EXPECT_THAT(generator.created, ElementsAre(7, 5));
    ASSERT_EQ(view->GetParams().size(), 3u);
    EXPECT_EQ(view->GetParams()[1].controller, nullptr);
    EXPECT_EQ(view->GetParamIdFromIdx(2), 5);
}

TEST_F(ParamListTest, ALaterTitleOfTheSameRoleReplacesTheEarlierOne)
{
    EXPECT_THAT(Make({"IsRunning", "IsRunning"}, {1, 2})->GetRoleParamIds(), ElementsAre(2, -1, -1));
}

TEST_F(ParamListTest, AnUnknownTitleOrAWrongRoleCountFailsNamingTheOwner)
{
    EXPECT_EQ(ErrorOf([&] { Make({"Tempo"}, {1}); }), "Knob : unsupported parameter Tempo");
    // Four roles are claimed against three names, so the count fails even with no title to look
    // up.
    EXPECT_EQ(ErrorOf([&] { Make({}, {}, 4); }), "Knob : param count and param name incompatible");
    const auto unowned = [&] { RoleView(&generator, nullptr, ParamList{kRoles, {"Tempo"}, {1}}, 3); };
    EXPECT_EQ(ErrorOf(unowned), "IViewControlledWithParamList : unsupported parameter Tempo");
}

TEST_F(ParamListTest, TheRoleIdFollowsARebindingInsideTheListOnly)
{
    const auto view = Make({"IsRunning"}, {1});
    view->SetParamIdAt(1, 9);
    // Index 3 equals the list size and -1 lies below it, so both calls must leave the ids alone.
    view->SetParamIdAt(3, 4);
    view->SetParamIdAt(-1, 4);
    EXPECT_THAT(view->GetRoleParamIds(), ElementsAre(1, 9, -1));
}

TEST_F(ParamListTest, ARequiredRoleMustHaveAParameter)
{
    const auto view = Make({"IsRunning"}, {12});
    // The result is the role index 0, not the bound id 12.
    EXPECT_EQ(view->CheckRequiredParam(0), 0u);
    EXPECT_EQ(ErrorOf([&] { view->CheckRequiredParam(2); }), "Knob: Missing required parameter TrackLength.");
}

TEST(ParamListFromAttributes, KeepsTheTitledParametersWithTheirIds)
{
    ParametersAttributes attributes;
    attributes.paramNames = {"a", "b"};
    attributes.paramIds = {4, 5, 6};  // the last one untitled
    // The supported names are in another order than the titles, which shows that this step does
    // not sort anything by role.
    const ParamList list = MakeParamList(attributes, {"b", "a"});
    EXPECT_THAT(list.supportedNames, ElementsAre("b", "a"));
    EXPECT_THAT(list.nodeNames, ElementsAre("a", "b"));
    EXPECT_THAT(list.ids, ElementsAre(4, 5));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
