/*
 * Builds tabbed groups from XML and checks which pages are visible, which buttons are on and which
 * signals and parameter writes result. The fixture supplies a three-page group and condenses its
 * state into one string, which the tests compare after slots and simulated clicks. A derived
 * fixture binds the same group to parameter 4. Tests that build more than once call Restart
 * between builds.
 */
#include "jucevelmaralib/src/actions/TabbedGroup/TabbedGroupControlled.h"
#include "jucevelmaralib/src/actions/testing/UIActionsTestSupport.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Three buttons B0..B2 and pages P0..P2, a component Shared on pages 0 and 1, a toggle T and
// its page Solo with the off component Off.
constexpr const char* kTabbedGroupComponents = R"(
    <button x="0" y="0" w="10" h="10" title="B0"/><button x="0" y="0" w="10" h="10" title="B1"/>
    <button x="0" y="0" w="10" h="10" title="B2"/><button x="0" y="0" w="10" h="10" title="T"/>
    <smartcomponent x="0" y="0" w="10" h="10" title="P0"/><smartcomponent x="0" y="0" w="10" h="10" title="P1"/>
    <smartcomponent x="0" y="0" w="10" h="10" title="P2"/><smartcomponent x="0" y="0" w="10" h="10" title="Shared"/>
    <smartcomponent x="0" y="0" w="10" h="10" title="Solo"/><smartcomponent x="0" y="0" w="10" h="10" title="Off"/>)";

// Shared by the plain and the parameter-driven tests; TabbedGroupControlledTest reuses the same
// pages and helpers.
class TabbedGroupTest : public UIActionsTest {
protected:
    // Builds the group "G" over the three pages with the options and the children.
    bool BuildGroup(const std::string& options, const std::string& children = R"(<default idx="0"/>)")
    {
        // Page 0 lists its components separated by a comma and page 1 repeats the attribute, so
        // both notations are exercised by most tests here.
        return BuildWith(kTabbedGroupComponents, R"(<tabbed_group title="G" )" + options + R"(>
            <controller control="B0" component="P0,Shared"/><controller control="B1" component="P1" component="Shared"/>
            <controller control="B2" component="P2"/>)" +
                                                     children + "</tabbed_group>");
    }
    TabbedGroup& Group() { return Action<TabbedGroup>("G"); }
    // The cast is to a reference, so a name that belongs to no button throws std::bad_cast instead
    // of returning null.
    ButtonBase& Button(const std::string& name) { return dynamic_cast<ButtonBase&>(Component(name)); }
    // The visible pages and the buttons that are on, as "P0 P1 | B0".
    std::string State()
    {
        // Each visible page adds a trailing space and each button a leading one. With nothing
        // visible and B0 on, the text is "| B0".
        std::string text;
        for (const char* page : {"P0", "P1", "P2", "Shared"})
            if (Component(page).isVisible())
                text += std::string(page) + " ";
        text += "|";
        for (const char* button : {"B0", "B1", "B2"})
            if (Button(button).GetToggleState())
                text += std::string(" ") + button;
        return text;
    }
    // Calls SelectByButton directly, so the filter in ComponentClicked is not involved. Pass false
    // for turnsOn to imitate a click on the tab that is already active.
    void Click(const std::string& button, bool turnsOn)
    {
        Button(button).SetToggleState(turnsOn);  // a button toggles itself before the group hears the click
        Group().SelectByButton(&Button(button));
    }
};

TEST_F(TabbedGroupTest, OnePageIsActiveAndAComponentOfTwoPagesStaysVisible)
{
    ASSERT_TRUE(BuildGroup("")) << builder->GetLastError();
    EXPECT_EQ(State(), "P0 Shared | B0");
    std::vector<std::string> signals;
    // Recording starts after the build, which keeps the signals of the default selection out of
    // the list.
    RecordSignal<int>(Group(), "SwitchVisible", signals);
    RecordSignal<int>(Group(), "SwitchVisibleByClick", signals);
    RecordSignal<>(Group(), "ChangeFinished", signals);
    Click("B1", true);
    EXPECT_EQ(State(), "P1 Shared | B1");
    CallSlot<void(int)>("G", "SetActive", 2);
    EXPECT_EQ(State(), "P2 | B2");
    // The click gives "1" from SwitchVisibleByClick, "1" from SwitchVisible and "" from
    // ChangeFinished. The slot is no click, so it adds only "2" and "".
    EXPECT_THAT(signals, ElementsAre("1", "1", "", "2", ""));
}

TEST_F(TabbedGroupTest, ClickingTheActiveTabKeepsItUnlessAnAllOffPageIsGiven)
{
    ASSERT_TRUE(BuildGroup("")) << builder->GetLastError();
    // The click switches B0 off, the target is still page 0, and SetActive switches B0 on again.
    Click("B0", false);
    EXPECT_EQ(State(), "P0 Shared | B0");
    Restart();
    ASSERT_TRUE(BuildGroup(R"(all-off-idx="2")")) << builder->GetLastError();
    // B0 is now off, so the target is the all-off page 2. No other button is on at that moment, so
    // the previous index becomes 2 as well.
    Click("B0", false);
    EXPECT_EQ(State(), "P2 | B2");
    EXPECT_EQ(Group().GetPreviousIndex(), 2);
}

TEST_F(TabbedGroupTest, SetPreviousReturnsOnceToThePageBefore)
{
    ASSERT_TRUE(BuildGroup("")) << builder->GetLastError();
    CallSlot<void()>("G", "SetActivePage_1");
    CallSlot<void()>("G", "SetActivePage_B2");
    // Page 1 was left for page 2, so the stored index is 1, and returning clears it.
    CallSlot<void()>("G", "SetPrevious");
    EXPECT_EQ(State(), "P1 Shared | B1");
    CallSlot<void()>("G", "SetActivePage_2");
    CallSlot<void()>("G", "SetPrevious");
    // The call before has cleared the stored index, so this one does nothing. Without the clearing
    // it would go back to page 2.
    CallSlot<void()>("G", "SetPrevious");
    EXPECT_EQ(State(), "P1 Shared | B1");
}

TEST_F(TabbedGroupTest, HideAndShowPageLeaveTheActivePageAndIgnoreBadIndexes)
{
    ASSERT_TRUE(BuildGroup("")) << builder->GetLastError();
    CallSlot<void()>("G", "HidePage_0");
    // Hiding a page does not deselect it: B0 disappears but stays toggled on.
    EXPECT_EQ(State(), "| B0");
    EXPECT_FALSE(Button("B0").isVisible());
    CallSlot<void(int)>("G", "ShowPage", 0);
    EXPECT_EQ(State(), "P0 Shared | B0");
    CallSlot<void(int)>("G", "HidePage", 7);
    EXPECT_EQ(State(), "P0 Shared | B0");
    // The search text must match the logged message letter for letter. One line is expected,
    // because only index 7 is out of range.
    EXPECT_THAT(Lines("Inavlid index for TabbedGroup::HidePage"), ::testing::SizeIs(1));
}

TEST_F(TabbedGroupTest, CloseInsteadOfOpenHidesTheActivePage)
{
    ASSERT_TRUE(BuildGroup(R"(close-instead-of-open="true")", R"(<default idx="2"/>)"))
        << builder->GetLastError();
    // The selection is inverted for components only: P2 is hidden and the other pages shown, while
    // B2 is on as usual.
    EXPECT_EQ(State(), "P0 P1 Shared | B2");
}

TEST_F(TabbedGroupTest, AToggleGroupSwitchesItsPageAgainstTheOffComponent)
{
    ASSERT_TRUE(BuildWith(kTabbedGroupComponents, R"(<tabbed_group title="G">
        <controller control="T" component="Solo" component_off="Off"/><default component="Off"/></tabbed_group>)"))
        << builder->GetLastError();
    // Three digits for Solo visible, Off visible and T on: "010" is the off state, "101" the on
    // state.
    const auto state = [this] {
        return std::to_string(Component("Solo").isVisible()) + std::to_string(Component("Off").isVisible()) +
               std::to_string(Button("T").GetToggleState());
    };
    EXPECT_EQ(state(), "010");
    std::vector<std::string> signals;
    RecordSignal<int>(Group(), "SwitchVisible", signals);
    RecordSignal<>(Group(), "ChangeFinished", signals);
    // The group has a single page, yet index 1 is valid here and means on.
    CallSlot<void()>("G", "SetActivePage_1");
    EXPECT_EQ(state(), "101");
    CallSlot<void(int)>("G", "SetActive", 0);
    EXPECT_EQ(state(), "010");
    // Two switches give two ChangeFinished signals and no SwitchVisible, which a one-page group
    // does not send.
    EXPECT_THAT(signals, ElementsAre("", ""));
}

// Shared is on pages 0 and 1, and the later page wins.
TEST_F(TabbedGroupTest, TheDefaultComponentSelectsTheLastPageListingIt)
{
    ASSERT_TRUE(BuildGroup("", R"(<default component="Shared"/>)")) << builder->GetLastError();
    EXPECT_EQ(State(), "P1 Shared | B1");
}

// Pages hidden in the file get their children when first shown: a default other than the first
// page leaves the first one unbuilt, whichever way the default is given.
TEST_F(TabbedGroupTest, ADefaultOtherThanTheFirstPageNeverShowsTheFirstPage)
{
    constexpr const char* kHiddenPages = R"(
        <button x="0" y="0" w="10" h="10" title="B0"/><button x="0" y="0" w="10" h="10" title="B1"/>
        <smartcomponent x="0" y="0" w="10" h="10" title="P0" hide="1">
          <smartcomponent x="0" y="0" w="5" h="5" title="P0 Child"/>
        </smartcomponent>
        <smartcomponent x="0" y="0" w="10" h="10" title="P1" hide="1">
          <smartcomponent x="0" y="0" w="5" h="5" title="P1 Child"/>
        </smartcomponent>)";
    // Tells whether a child has been created, by looking up its name among the builder's
    // components.
    const auto built = [this](const char* name) { return builder->GetShared().components.contains(name); };
    // The expectations are given per way of writing the default. The empty string stands for a
    // group with no default element, where the first page has to appear after all.
    const struct {
        const char* defaults;
        bool firstShown;
        bool followsParameter;
    } cases[] = {
        {R"(<default idx="1"/>)", false, false},  {R"(<default component="P1"/>)", false, false},
        {R"(<default param="4"/>)", false, true},  // its value selects page 1
        {R"(<default idx="0"/>)", true, false},   {"", true, false},
    };
    for (const auto& [defaults, firstShown, followsParameter] : cases) {
        SCOPED_TRACE(defaults);
        Restart();
        // Two items and the value 1 give trunc(2) = 2, clamped to page 1. Only the param="4" case
        // depends on this.
        Param(4).items = 2;
        Param(4).value = 1.0f;
        ASSERT_TRUE(BuildWith(kHiddenPages, std::string(R"(<tabbed_group title="G">
            <controller control="B0" component="P0"/><controller control="B1" component="P1"/>)") +
                                                defaults + "</tabbed_group>"))
            << builder->GetLastError();
        EXPECT_EQ(Component("P0").isVisible(), firstShown);
        EXPECT_EQ(Component("P1").isVisible(), !firstShown);
        EXPECT_EQ(built("P0 Child"), firstShown);
        EXPECT_EQ(built("P1 Child"), !firstShown);
        EXPECT_EQ(Button("B1").GetToggleState(), !firstShown);
        // The remaining checks concern a first page that was skipped, so they do not apply when it
        // is already shown.
        if (firstShown)
            continue;
        EXPECT_EQ(Group().GetPreviousIndex(), 0);  // the first page's button was on before the default
        // A parameter-driven group ignores the index of SetActivePage_0 and reads the parameter
        // again; with the value still at 1 it would stay on page 1.
        if (followsParameter)
            Param(4).value = 0.0f;
        CallSlot<void()>("G", "SetActivePage_0");
        // Selecting page 0 for the first time is what creates its child.
        EXPECT_TRUE(built("P0 Child"));
        EXPECT_FALSE(Component("P1").isVisible());
    }
}

TEST_F(TabbedGroupTest, ConfigurationFaultsFailTheBuild)
{
    // In order: a controller that is not a button, a component list with a space after the comma
    // (the space stays part of the name " P1"), a default without any target, which arrives as
    // index -1, a page added after a toggle, and two exclusive options.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"(<tabbed_group title="G"><controller control="P0" component="P1"/></tabbed_group>)",
         "Controller (P0) on group G should be a ButtonBase object (button, ibutton)"},
        {R"(<tabbed_group title="G"><controller component="P0, P1"/></tabbed_group>)", " P1"},
        {R"(<tabbed_group title="G"><controller control="B0" component="P0"/><controller control="B1" component="P1"/>
            <default/></tabbed_group>)",
         "Idx -1 not valid for tabbed button group G"},
        {R"(<tabbed_group title="G"><controller control="T" component="Solo" component_off="Off"/>
            <controller control="B0" component="P0"/></tabbed_group>)",
         "Cannot add another connection when using a tabbed group controlled by one toggle for component G"},
        {R"(<tabbed_group title="G" bring-to-front="1" close-instead-of-open="1"/>)",
         "Attributes bring-to-front and close-instead-of-open are exclusives"},
    };
    for (const auto& [actions, message] : cases) {
        SCOPED_TRACE(actions);
        Restart();
        EXPECT_FALSE(BuildWith(kTabbedGroupComponents, actions));
        // Only a part of the message is compared, so the builder may put its own text around it.
        EXPECT_THAT(builder->GetLastError(), HasSubstr(message));
    }
}

class TabbedGroupControlledTest : public TabbedGroupTest {
protected:
    TabbedGroupControlled& Controlled() { return Action<TabbedGroupControlled>("G"); }
    bool BuildControlled(const std::string& options = "")
    {
        // The idx is given along with param on purpose: the parameter's value decides the page,
        // not the idx.
        return BuildGroup(options, R"(<default param="4" idx="0"/>)");
    }
};

TEST_F(TabbedGroupControlledTest, ThePageFollowsTheParameterAndClicksWriteIt)
{
    Param(4).items = 3;
    // 3 items times 0.5 is 1.5, truncated to page 1, although the default names page 0.
    Param(4).value = 0.5f;
    ASSERT_TRUE(BuildControlled()) << builder->GetLastError();
    EXPECT_EQ(State(), "P1 Shared | B1");  // the default re-reads the parameter
    Param(4).value = 1.0f;
    // Setting the value on the test parameter is not relied on to notify the group, so the update
    // is called by hand. 3 times 1.0 is clamped to page 2.
    Controlled().UpdateViewFromModel(4);
    EXPECT_EQ(State(), "P2 | B2");
    Click("B0", true);
    EXPECT_EQ(State(), "P0 Shared | B0");
    // Page 0 of 3 is the value 0 / 2 = 0. One write inside one begin and end pair is expected, so
    // the switch itself must not write a second time.
    EXPECT_THAT(Param(4).valuesSet, ElementsAre(std::pair(0.0f, true)));
    EXPECT_EQ(Param(4).gesturesBegun, 1);
    EXPECT_EQ(Param(4).gesturesEnded, 1);
    CallSlot<void()>("G", "ActivateParameterIdx_2");
    EXPECT_EQ(State(), "P2 | B2");
    // Page 2 of 3 is written as 2 / 2 = 1.
    EXPECT_FLOAT_EQ(Param(4).value, 1.0f);
}

TEST_F(TabbedGroupControlledTest, NoChangeAfterInitFreezesThePageOnceLoaded)
{
    Param(4).items = 3;
    ASSERT_TRUE(BuildControlled(R"(no-change-after-init="true")")) << builder->GetLastError();
    // Freezing needs both the option and this call; until then the group follows the parameter.
    Controlled().onAllGUILoaded();
    Param(4).value = 1.0f;
    Controlled().UpdateViewFromModel(4);
    EXPECT_EQ(State(), "P0 Shared | B0");
    // A click goes through SelectByButton, which does not look at the frozen state, so the page
    // still changes.
    Click("B1", true);
    EXPECT_EQ(State(), "P1 Shared | B1");
}

TEST_F(TabbedGroupControlledTest, TheCheckWantsOneItemPerPage)
{
    Param(4).items = 2;
    // With this flag set, the three pages against two items make the build itself fail.
    builder->SetOptionFlags(UIBuilder::kCheckActions);
    EXPECT_FALSE(BuildControlled());
    EXPECT_THAT(
        builder->GetLastError(),
        HasSubstr("There is not as many parameter id as buttons in the tabbed group 'G'. comp: 3 param: 2"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
