/*
 * Checks which items the action disables in real comboboxes as fake parameters move. Most tests
 * build the components and the action from XML, move a parameter with Choose, which also calls the
 * action's update, and read the flags back with Disabled. One test constructs the action directly
 * to control when a target dies, and the last one feeds faulty configurations and reads the
 * builder's error.
 */
#include "jucevelmaralib/src/actions/ExclusiveCombobox/ExclusiveComboboxValue.h"

#include "jucevelmaralib/src/actions/testing/UIActionsTestSupport.h"
#include "jucevelmaralib/src/widgets/comboboxes/Combobox.h"
#include "jucevelmaralib/src/widgets/comboboxes/ComboboxComponents.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Parameters 1 and 2 of eight items, comboboxes A (on 1) and B (on 2) and a plain component S.
class ExclusiveComboboxTest : public UIActionsTest {
protected:
    bool BuildExclusive(const std::string& attributes = "",
                        const std::string& children = R"(<combobox title="A"/><combobox title="B"/>)")
    {
        // Only a count of 0 is replaced, so a test can give a parameter another count before
        // building.
        for (int id : {1, 2})
            if (Param(id).items == 0)
                Param(id).items = 8;
        RegisterComboboxComponents(builder->GetFactory());
        return BuildWith(
            R"(<combobox title="A" x="0" y="0" w="80" h="20" param="1"/>
               <combobox title="B" x="0" y="30" w="80" h="20" param="2"/>
               <smartcomponent title="S" x="0" y="60" w="10" h="10"/>)",
            R"(<exclusive_combobox title="X" )" + attributes +
                R"(><multiple_params param="1"/><multiple_params param="2"/>)" + children +
                "</exclusive_combobox>");
    }
    // Moves a parameter to an item of eight and tells the action.
    void Choose(int id, int item)
    {
        // Eight items lie 1/7 apart: item 5 becomes 0.714, which the action reads as 8 x 0.714 =
        // 5.71, so 5.
        Param(id).value = static_cast<float>(item) / 7.0f;
        Action<ExclusiveComboboxValue>("X").UpdateViewFromModel(static_cast<std::uint32_t>(id));
    }
    // Items come out in ascending order, whatever the order in which they were disabled.
    std::vector<int> Disabled(const std::string& name)
    {
        std::vector<int> items;
        for (int item = 0; item < 8; ++item)
            if (Built<Combobox>(name).IsItemDisabled(item))
                items.push_back(item);
        return items;
    }
};

TEST_F(ExclusiveComboboxTest, TheHeldItemIsDisabledInEveryTargetUntilLeft)
{
    ASSERT_TRUE(BuildExclusive()) << builder->GetLastError();
    Choose(1, 3);
    EXPECT_THAT(Disabled("A"), ElementsAre(3));
    EXPECT_THAT(Disabled("B"), ElementsAre(3));
    Choose(1, 5);
    EXPECT_THAT(Disabled("A"), ElementsAre(5));
    Choose(2, 1);
    // Item 5 is still held by parameter 1, so both flags show.
    EXPECT_THAT(Disabled("B"), ElementsAre(1, 5));
    EXPECT_FLOAT_EQ(Param(1).value, 5.0f / 7.0f) << "the parameters are never written";
    EXPECT_TRUE(Param(2).valuesSet.empty());
}

TEST_F(ExclusiveComboboxTest, ANonExclusiveItemStaysAvailable)
{
    ASSERT_TRUE(BuildExclusive(R"(non-excl-values="0,7")")) << builder->GetLastError();
    Choose(1, 0);
    Choose(2, 7);
    // Parameters 1 and 2 hold 0 and 7, both exempt.
    EXPECT_THAT(Disabled("A"), ElementsAre());
    Built<Combobox>("A").SetItemDisabled(4, true);  // as "disable-elements" would
    Choose(1, 4);
    Choose(1, 2);
    EXPECT_THAT(Disabled("A"), ElementsAre(2)) << "leaving an item clears its flag whoever set it";
}

TEST_F(ExclusiveComboboxTest, AComponentOtherThanAComboboxIsNoTarget)
{
    ASSERT_TRUE(BuildExclusive("", R"(<combobox title="S"/><combobox title="B"/>)"))
        << builder->GetLastError();
    Choose(1, 6);
    EXPECT_THAT(Disabled("A"), ElementsAre());
    EXPECT_THAT(Disabled("B"), ElementsAre(6));
}

TEST_F(ExclusiveComboboxTest, ADestroyedTargetIsSkipped)
{
    // The item count must be set first, because the constructor reads it.
    Param(1).items = 8;
    // Declared before the comboboxes, so it outlives them and can still be told of their
    // destruction.
    ExclusiveComboboxValue action("X", &states->parameters, {1});
    auto kept = std::make_unique<Combobox>("K", &states->parameters, std::vector<int>{1});
    auto gone = std::make_unique<Combobox>("G", &states->parameters, std::vector<int>{1});
    // The doomed target is added first, so the update has to pass its null entry to reach the
    // other one.
    action.AddTarget(*gone);
    action.AddTarget(*kept);
    gone.reset();
    // The top value: 8 x 1.0 is limited to item 7.
    Param(1).value = 1.0f;
    action.UpdateViewFromModel(1);
    EXPECT_TRUE(kept->IsItemDisabled(7));
}

struct ExclusiveErrorCase {
    // Item count of parameter 2; parameter 1 gets 8.
    int secondItems;
    const char* children;
    const char* message;
};

TEST_F(ExclusiveComboboxTest, ConfigurationFaultsFailTheBuild)
{
    const ExclusiveErrorCase cases[] = {
        {6, "", "[ExclusiveComboboxValue] Not all the parameters have the same number of items"},
        {8, R"(<combobox title="Z"/>)", "The ExclusiveComboboxValue target component Z has not been found."},
        {8, R"(<panel title="A"/>)", "[ExclusiveComboboxValue] Unknown node panel"},
    };
    for (const ExclusiveErrorCase& c : cases) {
        SCOPED_TRACE(c.message);
        Restart();
        // Set after Restart and before the build, which would otherwise fill in 8.
        Param(2).items = c.secondItems;
        EXPECT_FALSE(BuildExclusive("", c.children));
        EXPECT_THAT(builder->GetLastError(), HasSubstr(c.message));
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
