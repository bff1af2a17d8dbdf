/*
 * Checks the group panel by building it from XML and clicking its buttons as a user would.
 * BuildAndListen records what three of the signals emit as "name value" strings in one list, so a
 * test can check both the values and their order across signals. The last test builds faulty
 * panels and looks at the builder's error text instead.
 */
#include "tscc/src/gui/mixers/GroupModifier.h"

#include "tscc/src/gui/mixers/testing/MixerTestSupport.h"

#include "jucevelmaralib/src/widgets/Buttons/ButtonComponents.h"
#include "jucevelmaralib/src/widgets/Buttons/IButton.h"
#include "jucevelmaralib/src/widgets/Buttons/testing/Click.h"

#include <gmock/gmock.h>

namespace Velmara::Tessaro::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class GroupModifierTest : public MixerBuilderTest {
protected:
    GroupModifierTest() { ResetWithButtons(); }

    // Panel writes ibutton elements, so the button components are registered again after each
    // Reset.
    void ResetWithButtons()
    {
        Reset();
        JuceVelmaraLib::RegisterButtonsComponents(builder->GetFactory());
    }

    static std::string Panel(const std::vector<std::string>& children)
    {
        std::string panel = R"(<group-modifier title="G" x="0" y="0" w="300" h="40">)";
        int x = 0;
        for (const std::string& child : children) {
            panel += "<ibutton title=\"" + child + "\" x=\"" + std::to_string(x) +
                     "\" y=\"0\" w=\"20\" h=\"20\"/>";
            // Buttons are 20 wide and placed every 30, so they do not overlap.
            x += 30;
        }
        return panel + "</group-modifier>";
    }
    void BuildAndListen()
    {
        // "Other" has no underscore, which covers the child that is logged and skipped without
        // failing the build.
        ASSERT_TRUE(BuildMixer(Panel({"G_Edit", "G_Clear", "G_Group1", "G_Group2", "Other"}), ""))
            << builder->GetLastError();
        // Listeners connect only after the build, so the "EditModeChanged 0" emitted while loading
        // is not in the list.
        for (const char* name : {"EditModeChanged", "ClearGroupInt", "CurrentGroupNumberChanged"}) {
            DUI::SignalSlotEntry entry;
            ASSERT_TRUE(Component("G").GetSignal(entry, name));
            (*boost::any_cast<boost::signals2::signal<void(int)>*>(entry.value))
                .connect([this, name](int value) {
                    emitted.push_back(std::string(name) + " " + std::to_string(value));
                });
        }
    }
    JuceVelmaraLib::IButton& Button(const std::string& name)
    {
        return dynamic_cast<JuceVelmaraLib::IButton&>(Component(name));
    }
    void Click(const std::string& name) { JuceVelmaraLib::Testing::Click(Component(name)); }
    GroupModifier& Modifier() { return dynamic_cast<GroupModifier&>(Component("G")); }

    std::vector<std::string> emitted;
};

TEST_F(GroupModifierTest, StartsNormalWithTheGroupButtonsDisabled)
{
    BuildAndListen();
    EXPECT_EQ(Modifier().GetMode(), 0);
    EXPECT_FALSE(Button("G_Group1").isEnabled());
    EXPECT_FALSE(Button("G_Edit").IsMonostable());
}

TEST_F(GroupModifierTest, EditModeChoosesOneGroupAtATimeByPosition)
{
    BuildAndListen();
    Click("G_Edit");
    EXPECT_EQ(Modifier().GetMode(), 1);
    EXPECT_TRUE(Button("G_Edit").GetToggleState());
    Click("G_Group1");
    Click("G_Group2");
    EXPECT_FALSE(Button("G_Group1").GetToggleState());
    EXPECT_TRUE(Button("G_Group2").GetToggleState());
    // A second click on Edit goes back to normal mode, which accounts for the final
    // "EditModeChanged 0" below.
    Click("G_Edit");
    EXPECT_EQ(Modifier().GetMode(), 0);
    EXPECT_THAT(emitted, ElementsAre("EditModeChanged 1", "CurrentGroupNumberChanged 0",
                                     "CurrentGroupNumberChanged 1", "EditModeChanged 0"));
}

TEST_F(GroupModifierTest, ClearModeEmitsTheGroupPosition)
{
    BuildAndListen();
    Click("G_Edit");
    Click("G_Clear");
    EXPECT_EQ(Modifier().GetMode(), 2);
    EXPECT_FALSE(Button("G_Edit").GetToggleState());
    EXPECT_TRUE(Button("G_Group1").IsMonostable());
    // Drops the mode changes from the two clicks above, leaving only what the group click emits.
    emitted.clear();
    Click("G_Group2");
    // G_Group2 is the second group button, so its position is 1 although its name ends in 2.
    EXPECT_THAT(emitted, ElementsAre("ClearGroupInt 1"));
}

TEST_F(GroupModifierTest, RefusesPanelsWithoutItsButtonsOrWithABadSuffix)
{
    // The first panel also lacks a group button, but the bad suffix is met while sorting, before
    // the checks for missing buttons. In the last one, "H_Group1" has another panel's prefix and
    // is skipped, leaving no group.
    const struct {
        std::vector<std::string> children;
        std::string error;
    } cases[] = {
        {{"G_Edit", "G_Clear", "G_Gain"}, "Invalid GroupModifier children"},
        {{"G_Clear", "G_Group1"}, "GroupModifier need an Edit button"},
        {{"G_Edit", "G_Group1"}, "GroupModifier need a Clear button"},
        {{"G_Edit", "G_Clear", "H_Group1"}, "GroupModifier need at least one control button"},
    };
    for (const auto& test : cases) {
        ResetWithButtons();
        EXPECT_FALSE(BuildMixer(Panel(test.children), ""));
        EXPECT_THAT(builder->GetLastError(), HasSubstr(test.error));
    }
}

}  // namespace
}  // namespace Velmara::Tessaro::Testing
