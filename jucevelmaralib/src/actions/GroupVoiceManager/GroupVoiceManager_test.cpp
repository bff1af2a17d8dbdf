/*
 * Tests the group menu functions directly and the manager through a GUI built from XML.
 * BuildVoices creates the components, their parameters in a shared model and the manager "M"; the
 * tests then click components, set parameters or call the slot. Results are read from the toggles,
 * the comboboxes, the recorded signal values and the captured log. Menus never open for real: a
 * scoped presenter records their entries and answers with an id.
 */
#include "jucevelmaralib/src/actions/GroupVoiceManager/GroupVoiceManager.h"
#include "jucevelmaralib/src/actions/GroupVoiceManager/GroupMenu.h"

#include "jucevelmaralib/src/PresetManager/testing/PresetManagerFakes.h"
#include "jucevelmaralib/src/SmartComponent/SyntheticMouseEvent.h"
#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/actions/UIActions.h"
#include "jucevelmaralib/src/actions/testing/UIActionsTestSupport.h"
#include "jucevelmaralib/src/graphics/testing/ScopedMenuPresenter.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonComponents.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/ParameterModel.h"
#include "jucevelmaralib/src/widgets/comboboxes/Combobox.h"
#include "jucevelmaralib/src/widgets/comboboxes/ComboboxComponents.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

// Each case lists the voices' groups, the expected item texts, whether a new group is offered and
// the smallest free group, all with a groupCount of 3. Groups 0, 0, 2 give G1 and G3 once each and
// leave 1 free; no voices at all give no items and leave 0 free.
TEST(GroupMenuTest, ListsTheGroupsInUseAndANewOneWhileOneIsFree)
{
    struct MenuCase {
        std::vector<int> groups;
        std::vector<std::string> texts;
        bool offersNewGroup;
        int freeGroup;
    };
    const std::vector<MenuCase> cases = {
        {{0, 0, 2}, {"G1", "G3"}, true, 1},
        {{0, 1, 2}, {"G1", "G2", "G3"}, false, -1},
        {{2, 2, 2}, {"G3"}, true, 0},
        {{}, {}, true, 0},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.groups));
        const GroupMenu menu = BuildGroupMenu(c.groups, 3, "G");
        std::vector<std::string> texts;
        for (const GroupMenuItem& item : menu.groups) {
            texts.push_back(item.text);
            // Ties the id to the label: both are the group + 1, so group 2 must be "G3" with id 3.
            EXPECT_EQ(item.text, "G" + std::to_string(item.resultId));
        }
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(menu.offersNewGroup, c.offersNewGroup);
        // The id is groupCount + 1 in every case, even where no new group is offered.
        EXPECT_EQ(menu.newGroupId, 4);
        EXPECT_EQ(SmallestFreeGroup(c.groups, 3), c.freeGroup);
    }
}

// A builder over the parameter model that hands its preset manager to the actions.
class PresetModelBuilder : public TestBuilder {
public:
    // The presets pointer may be null, which is how the test for a missing preset manager builds
    // its GUI.
    PresetModelBuilder(SmartComponent* root, Velmara::JuceVelmaraLib::Testing::ParameterModel& model,
                       IPresetManager* presets)
        : TestBuilder(root, presets, BasicMidiAssignmentManager::GetInstance()), mModel(model)
    {}
    // Sends the components' parameters to the test's model, so that model.Set reaches the
    // comboboxes and the manager as a parameter change would.
    IParameterController* CreateParameterController(std::uint32_t paramId, SmartComponent* component,
                                                    IParameterView* view) override
    {
        return mModel.CreateParameterController(paramId, component, view);
    }

private:
    Velmara::JuceVelmaraLib::Testing::ParameterModel& mModel;
};

// Three voices: combobox C<i> on the 3-item parameter 11 + i and edit button B<i>; the manager "M"
// on the 3-item parameter 20.
class GroupVoiceManagerTest : public BuilderTest {
protected:
    // The components have to go in this body: the model and the presets they refer to are members
    // of this class, destroyed right after it and before the base.
    ~GroupVoiceManagerTest() override { DestroyComponents(); }

    ::testing::AssertionResult BuildVoices(const std::vector<int>& groups, IPresetManager* manager,
                                           const std::string& attributes = R"(nb-voices="3")")
    {
        // A fresh builder for each call lets one test build several GUIs in a loop, each with its
        // own preset manager and error text.
        ReplaceBuilder([this, manager](SmartComponent* newRoot) {
            auto fresh = std::make_unique<PresetModelBuilder>(newRoot, model, manager);
            RegisterButtonsComponents(fresh->GetFactory());
            RegisterComboboxComponents(fresh->GetFactory());
            RegisterUIActions(fresh->GetActionFactory());
            return fresh;
        });
        // The model outlives the components, so views left from an earlier build would be dangling
        // pointers at the next model.Set.
        for (auto& entry : model.parameters)
            entry.second.views.clear();  // of the components just deleted
        model.Add(20, 3);
        std::string components;
        std::string voices;
        for (std::size_t i = 0; i < groups.size(); ++i) {
            const std::string n = std::to_string(i);
            // Parameter values are normalised: over three items, groups 0, 1 and 2 become 0, 0.5
            // and 1.
            model.Add(11 + static_cast<int>(i), 3, static_cast<float>(groups[i]) / 2.0f);
            components += R"(<combobox title="C)" + n + R"(" x="0" y="0" w="40" h="10" param=")" +
                          std::to_string(11 + i) + R"("/><button title="B)" + n +
                          R"(" x="0" y="10" w="10" h="10"/>)";
            voices += R"(<voice group_component="C)" + n + R"(" edit_component="B)" + n + R"("/>)";
        }
        // The attributes go in as raw text followed by ">". A test can therefore close the tag
        // itself and add a voice of its own, leaving that voice's last ">" to be supplied here.
        const std::string gui = "<components>" + components + R"(</components><actions>
            <groupvoicemanager title="M" param="20" )" +
                                attributes + ">" + voices + "</groupvoicemanager></actions>";
        if (!Build(GuiFile(gui)))
            return ::testing::AssertionFailure() << builder->GetLastError();
        // Connected after the build, so the signal sent while loading is not in edited. It also
        // needs "M" to exist, hence the return on failure above.
        RecordSignal<int>(Manager(), "CurrentEditedGroupChanged", edited);
        return ::testing::AssertionSuccess();
    }
    GroupVoiceManager& Manager()
    {
        return *builder->GetShared().GetRequiredComponentListenerAs<GroupVoiceManager>("M");
    }
    void Click(const std::string& name)
    {
        // Calls the listener method directly with a made-up event, so the component's own mouse
        // handling is not part of these tests.
        Manager().ComponentClicked(&Component(name), SyntheticMouseEvent(Component(name)));
    }
    bool Toggled(int voice) { return Built<Button>("B" + std::to_string(voice)).GetToggleState(); }
    std::vector<bool> Toggles() { return {Toggled(0), Toggled(1), Toggled(2)}; }
    // Opens the group menu of the combobox; its texts are kept and the item of the text chosen.
    void ChooseFromMenu(const std::string& combobox, const std::string& choice)
    {
        Velmara::JuceVelmaraLib::Testing::ScopedMenuPresenter presenter(
            [this, choice](juce::PopupMenu& menu, const juce::PopupMenu::Options&) {
                // 0 is what a dismissed menu returns, so a choice that matches no item acts as a
                // dismissal.
                int chosen = 0;
                shown.clear();
                for (juce::PopupMenu::MenuItemIterator entries(menu); entries.next();) {
                    const juce::PopupMenu::Item& item = entries.getItem();
                    shown.push_back(item.isSeparator ? "---" : item.text.toStdString());
                    // The id check keeps entries that cannot be picked, such as separators, from
                    // being taken as the choice.
                    if (item.text.toStdString() == choice && item.itemID != 0)
                        chosen = item.itemID;
                }
                return chosen;
            });
        Click(combobox);
    }
    int VoiceGroup(int voice) { return Manager().GetVoiceGroupIdx(voice); }

    Velmara::JuceVelmaraLib::Testing::ParameterModel model;
    Velmara::JuceVelmaraLib::Testing::TestPresetManager presets;
    Velmara::Testing::LogCapture parameterLog{{"gui", "parameters"}};
    std::vector<std::string> shown;
    std::vector<std::string> edited;
};

TEST_F(GroupVoiceManagerTest, AtLoadAndOnEditGroup1TheFirstVoicesGroupIsEditedAndItsVoicesToggled)
{
    ASSERT_TRUE(BuildVoices({2, 0, 2}, &presets));
    EXPECT_EQ(Manager().GetCurrentEditedGroup(), 2);
    EXPECT_THAT(Toggles(), ElementsAre(true, false, true));
    // Moves voice 0 from group 2 to group 0 through its combobox. That alone sends no signal; the
    // slot reads the group again, which makes the groups 0, 0, 2 and records the single "0".
    model.Set(11, 0.0f);
    CallBuiltSlot<void()>(*builder, "M", "EditGroup1");
    EXPECT_THAT(Toggles(), ElementsAre(true, true, false));
    EXPECT_THAT(edited, ElementsAre("0"));
}

TEST_F(GroupVoiceManagerTest, AnEditButtonOrTheParameterSwitchesTheEditedGroup)
{
    ASSERT_TRUE(BuildVoices({0, 1, 1}, &presets));
    edited.clear();
    // Voice 1 is in group 1 together with voice 2, so both buttons go on.
    Click("B1");
    EXPECT_THAT(Toggles(), ElementsAre(false, true, true));
    model.Set(20, 0.0f);
    EXPECT_THAT(Toggles(), ElementsAre(true, false, false));
    model.Set(20, 0.0f);  // the group already edited
    EXPECT_THAT(edited, ElementsAre("1", "0"));
}

TEST_F(GroupVoiceManagerTest, TheMenuOffersTheGroupsInUseAndAssignsTheChosenOne)
{
    ASSERT_TRUE(BuildVoices({0, 0, 2}, &presets));
    // "G3" has id 3, which becomes group 2. Voice 1 joins voice 2 there, and the edited group
    // follows from 0 to 2.
    ChooseFromMenu("C1", "G3");
    EXPECT_THAT(shown, ElementsAre("Assign To", "G1", "G3", "---", "Create New group"));
    EXPECT_EQ(VoiceGroup(1), 2);
    EXPECT_EQ(Manager().GetCurrentEditedGroup(), 2);
    EXPECT_THAT(Toggles(), ElementsAre(false, true, true));
}

TEST_F(GroupVoiceManagerTest, WithEveryGroupInUseNoNewGroupIsOffered)
{
    ASSERT_TRUE(BuildVoices({0, 1, 2}, &presets));
    // No item matches this choice, so the menu is dismissed and only its entries matter. With
    // groups 0, 1 and 2 taken, the separator is gone along with the new group.
    ChooseFromMenu("C0", "");
    EXPECT_THAT(shown, ElementsAre("Assign To", "G1", "G2", "G3"));
}

TEST_F(GroupVoiceManagerTest, DismissingTheMenuChangesNothing)
{
    ASSERT_TRUE(BuildVoices({0, 0, 2}, &presets));
    edited.clear();
    ChooseFromMenu("C1", "");
    // The voice keeps its group and no signal goes out, because OfferGroups returns before it
    // touches the combobox.
    EXPECT_EQ(VoiceGroup(1), 0);
    EXPECT_THAT(edited, IsEmpty());
}

TEST_F(GroupVoiceManagerTest, ANewGroupTakesTheSmallestFreeOneAndTheEditedGroupsSettings)
{
    // The manager copies settings only when the preset manager has a parameter wrapper, so one is
    // installed before the build.
    presets.SetParamWrapper(std::make_unique<Velmara::JuceVelmaraLib::Testing::FakeParamWrapper>());
    auto& wrapper =
        static_cast<Velmara::JuceVelmaraLib::Testing::FakeParamWrapper&>(*presets.GetParamWrapper());
    ASSERT_TRUE(BuildVoices({0, 0, 2}, &presets));
    ChooseFromMenu("C1", "Create New group");
    EXPECT_EQ(VoiceGroup(1), 1);
    EXPECT_EQ(Manager().GetCurrentEditedGroup(), 1);
    // The journal entry shows that the copy got as far as the wrapper; the copied values
    // themselves are not compared.
    EXPECT_THAT(wrapper.journal, ::testing::Contains("BeforeApply"));
    EXPECT_THAT(parameterLog.LinesWith("Assign Voice 1 to NEW group 1"), SizeIs(1));
}

TEST_F(GroupVoiceManagerTest, ANewGroupWithoutACopyStillTakesTheVoiceAndSaysWhy)
{
    const std::vector<std::pair<IPresetManager*, std::string>> cases = {
        {&presets, "(the preset manager has no parameter wrapper)"},
        {nullptr, "(no preset manager)"},
    };
    // Voice 0 makes group 0 the edited one and group 1 is the smallest free one, hence the two
    // numbers in the expected message.
    for (const auto& [manager, reason] : cases) {
        SCOPED_TRACE(reason);
        ASSERT_TRUE(BuildVoices({0, 0, 2}, manager));
        ChooseFromMenu("C1", "Create New group");
        EXPECT_EQ(VoiceGroup(1), 1);
        EXPECT_THAT(parameterLog.LinesWith("the settings of group 0 are not copied into group 1 " + reason),
                    SizeIs(1));
    }
}

TEST_F(GroupVoiceManagerTest, AnIndexOutsideTheGroupsCountsAsGroupZeroAndIsLogged)
{
    // The manager has two groups while the comboboxes keep three items, so a combobox can show an
    // item that is no group.
    ASSERT_TRUE(BuildVoices({0, 1}, &presets, R"(nb-voices="2")"));
    model.Set(12, 1.0f);  // item 2 of 3, beyond the two groups
    EXPECT_EQ(VoiceGroup(1), 0);
    EXPECT_EQ(VoiceGroup(5), 0);
    // Each read of voice 1 logs this line again, so only its presence is checked. Index 5 is asked
    // for once and must log exactly once.
    EXPECT_THAT(parameterLog.LinesWith("Invalid Value for GroupID recorded for combobox C1 : 2"),
                Not(IsEmpty()));
    EXPECT_THAT(parameterLog.LinesWith("GroupVoiceManager : Invalid Voice Idx : 5"), SizeIs(1));
}

TEST_F(GroupVoiceManagerTest, ConfigurationFaultsFailTheBuild)
{
    // The first case fails on the third of the fixture's own voices. The cases that close the tag
    // put a faulty voice ahead of those three, so it is the one that stops the build. Naming one
    // component for both roles makes exactly one of the two type checks fail.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"(nb-voices="2")", "Too many children [3] for component M_Listener[Max=2]"},
        {R"(nb-voices="3"><voice group_component="B0" edit_component="B0"/)",
         "Child component B0 should be a combobox for GroupVoiceManager M"},
        {R"(nb-voices="3"><voice group_component="C0" edit_component="C0"/)",
         "Child component C0 should be a button for GroupVoiceManager M"},
        {R"(nb-voices="3"><voice group_component="X" edit_component="B0"/)",
         "Child component X not found for GroupVoiceManager M"},
        {R"(nb-voices="3"><voice group_component="C0"/)", "Attribute (edit_component) required not defined"},
        {"", "Attribute (nb-voices) required not defined"},
    };
    for (const auto& [attributes, message] : cases) {
        SCOPED_TRACE(attributes);
        EXPECT_FALSE(BuildVoices({0, 0, 0}, &presets, attributes));
        EXPECT_THAT(builder->GetLastError(), HasSubstr(message));
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
