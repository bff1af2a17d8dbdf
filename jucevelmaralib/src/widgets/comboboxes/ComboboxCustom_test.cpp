/*
 * Checks the combobox with a custom panel by building small GUI descriptions and driving the
 * result through its public methods and slots. The fixture supplies a parameter model with three
 * texts, and a builder that knows the combobox, button and window elements. Tests call Reset,
 * directly or through BuildCombo, before using components, then look at the model's writes, the
 * recorded signals and the state of the panel.
 */
#include "jucevelmaralib/src/widgets/comboboxes/ComboboxCustom.h"

#include "jucevelmaralib/src/widgets/Buttons/ButtonComponents.h"
#include "jucevelmaralib/src/widgets/comboboxes/ComboboxComponents.h"
#include "jucevelmaralib/src/windows/WindowComponents.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/UIBuilder/testing/LearningMidiManager.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/MouseEvents.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/ParameterModel.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Testing::CallSlot;
using DeclarativeUI::Testing::RecordSignal;
using testing::ElementsAre;
using testing::HasSubstr;

class ComboboxCustomTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    // Three texts put the values at 0, 0.5 and 1, because an index is written as index / (count -
    // 1). The initial 0 selects "Off".
    ComboboxCustomTest() { model.AddTexts(1, {"Off", "On", "Auto"}, 0.0f); }
    // Components go first, in the destructor body, because the model and the MIDI manager they
    // were built with are members destroyed right after it.
    ~ComboboxCustomTest() override { DestroyComponents(); }

    // Each call gives a new builder, and the element names have to be registered on its factory
    // again. midiManager is read here, so a test that changes it must do so beforehand.
    void Reset()
    {
        ReplaceBuilder([this](DeclarativeUI::SmartComponent* newRoot) {
            auto fresh = std::make_unique<Testing::ModelBuilder>(newRoot, model, midiManager);
            RegisterComboboxComponents(fresh->GetFactory());
            RegisterButtonsComponents(fresh->GetFactory());
            RegisterWindowComponents(fresh->GetFactory());
            return fresh;
        });
    }
    // A pop-up "P" with item buttons for the first two values and a close button, then the combobox.
    static std::string Gui(const std::string& comboAttributes, const std::string& before = Popup())
    {
        // The panel is placed ahead of the combobox because ComboboxCustom::Create looks it up
        // while building.
        return DeclarativeUI::Testing::GuiFile(
            "<components>" + before +
            R"(<combobox-custom title="C" x="0" y="200" w="80" h="20" param="1"
                                                   custom-comp="P" )" +
            comboAttributes + "/></components>");
    }
    static std::string Popup()
    {
        return R"(<toplevel title="P" x="0" y="0" w="100" h="60">
                    <button title="P1_Item" x="0" y="0" w="50" h="20"/>
                    <button title="P2_Item" x="50" y="0" w="50" h="20"/>
                    <button title="P_Close" x="0" y="40" w="20" h="20"/></toplevel>)";
    }
    // Recording starts only after the build, so the journal holds just the "ClickOnItem" signals
    // caused by the test.
    ComboboxCustom& BuildCombo(const std::string& attributes = {})
    {
        Reset();
        EXPECT_TRUE(Build(Gui(attributes))) << builder->GetLastError();
        auto& combo = dynamic_cast<ComboboxCustom&>(Component("C"));
        RecordSignal<void(int)>(combo, "ClickOnItem", journal);
        return combo;
    }
    // Calls the listener method directly with the named component, so what is tested is the
    // combobox's reaction and not the delivery of mouse events by the buttons.
    void Click(const std::string& name)
    {
        auto& component = Component(name);
        dynamic_cast<ComboboxCustom&>(Component("C"))
            .ComponentClicked(&component, Testing::LeftMouseEvent(component));
    }

    Testing::ParameterModel model;
    std::vector<std::string> journal;
    DeclarativeUI::Testing::LearningMidiManager learning;
    BasicMidiAssignmentManager* midiManager = BasicMidiAssignmentManager::GetInstance();
};

TEST_F(ComboboxCustomTest, ItGetsTheBuildersMidiAssignmentManager)
{
    // Has to be set before BuildCombo, whose Reset passes the manager to the new builder.
    midiManager = &learning;
    EXPECT_EQ(BuildCombo().GetMidiAssignable(-1).GetLearnState(), DeclarativeUI::LearnState::MidiLearn);
}

TEST_F(ComboboxCustomTest, AClickOpensThePopupWithTheCurrentValueTicked)
{
    ComboboxCustom& combo = BuildCombo();
    // Three values but only two item buttons: the list still has three slots and the last one is
    // null.
    ASSERT_THAT(combo.GetItemButtons(), testing::SizeIs(3));
    EXPECT_EQ(combo.GetItemButtons()[2], nullptr) << "no button for the third value";
    combo.mouseDown(Testing::LeftMouseEvent(combo));
    EXPECT_TRUE(combo.IsOpen());
    EXPECT_TRUE(Component("P").isVisible());
    EXPECT_TRUE(combo.GetItemButtons()[0]->GetToggleState());
    EXPECT_FALSE(combo.GetItemButtons()[1]->GetToggleState());
}

TEST_F(ComboboxCustomTest, AnItemWritesItsValueAndClosesThePopup)
{
    ComboboxCustom& combo = BuildCombo();
    combo.OpenCustomComponent();
    Click("P2_Item");
    // The second of three values has index 1, which is written as 1 / (3 - 1) = 0.5.
    EXPECT_THAT(model.Writes(1), ElementsAre(0.5f));
    EXPECT_THAT(journal, ElementsAre("ClickOnItem(1)"));
    EXPECT_FALSE(combo.IsOpen());
    EXPECT_FALSE(Component("P").isVisible());
    // ComponentClicked returns at once while mIsOpen is false, so the list of writes stays as it
    // was.
    Click("P1_Item");
    EXPECT_THAT(model.Writes(1), ElementsAre(0.5f)) << "nothing while closed";
}

TEST_F(ComboboxCustomTest, WithCloseOnDoubleClickASingleClickKeepsItOpen)
{
    ComboboxCustom& combo = BuildCombo(R"(close-on-double-click="1")");
    combo.OpenCustomComponent();
    Click("P2_Item");
    EXPECT_TRUE(combo.IsOpen());
    EXPECT_TRUE(combo.GetItemButtons()[1]->GetToggleState());
    auto& item = Component("P1_Item");
    // Called without a preceding single click, so the second write, 0 for index 0, comes from the
    // double click alone.
    combo.ComponentDoubleClicked(&item, Testing::LeftMouseEvent(item));
    EXPECT_FALSE(combo.IsOpen());
    EXPECT_THAT(model.Writes(1), ElementsAre(0.5f, 0.0f));
}

TEST_F(ComboboxCustomTest, TheCloseButtonAndHidingCloseIt)
{
    ComboboxCustom& combo = BuildCombo();
    combo.OpenCustomComponent();
    Click("P_Close");
    EXPECT_FALSE(combo.IsOpen());
    CallSlot<void()>(combo, "OpenCustomCompVoid");
    EXPECT_TRUE(combo.IsOpen());
    // This slot only hides the panel, so a false IsOpen afterwards shows that CanChangeVisibility
    // cleared the flag.
    CallSlot<void()>(combo, "CloseCustomComp");
    EXPECT_FALSE(combo.IsOpen());
    // Neither way of closing may write a value.
    EXPECT_THAT(model.Writes(1), testing::IsEmpty());
}

TEST_F(ComboboxCustomTest, ItemsFollowTheDisplayAndTheTextArray)
{
    Reset();
    // Buttons are found by text here: "P_Off" and "P_On" exist, while "Auto" has no button and
    // gets a null slot. The display order "0_2" leaves out index 1, so "P_On" is found but hidden.
    ASSERT_TRUE(Build(Gui(R"(item-use-text-array="1" set-item-text="1" display-order="0_2")",
                          R"(<toplevel title="P" x="0" y="0" w="100" h="60">
                               <button title="P_Off" x="0" y="0" w="50" h="20"/>
                               <button title="P_On" x="50" y="0" w="50" h="20"/></toplevel>)")))
        << builder->GetLastError();
    auto& combo = dynamic_cast<ComboboxCustom&>(Component("C"));
    combo.OpenCustomComponent();
    EXPECT_EQ(combo.GetItemButtons()[0], &Component("P_Off"));
    EXPECT_EQ(combo.GetItemButtons()[0]->Text().GetText(), "Off");
    EXPECT_FALSE(Component("P_On").isVisible()) << "value 1 is not displayed";
}

TEST_F(ComboboxCustomTest, ErrorsOfTheDescription)
{
    // In turn: a panel of a type that cannot be placed, a panel with another title, and no
    // component ahead of the combobox, which leaves the root empty when Create runs.
    const struct {
        std::string gui;
        std::string error;
    } cases[] = {
        {Gui("", R"(<smartcomponent title="P" x="0" y="0" w="10" h="10"/>)"),
         "The window associated to ComboboxCustom C needs to be a ReferencePositionHandler."},
        {Gui("", R"(<smartcomponent title="Q" x="0" y="0" w="10" h="10"/>)"),
         "The custom component P has not been found."},
        {Gui("", ""),
         "The RootComponent has not yet loaded its children so the custom component P cannot be found."},
    };
    for (const auto& c : cases) {
        // A new builder for each case keeps components and errors of the previous one out of the
        // next.
        Reset();
        EXPECT_FALSE(Build(c.gui)) << c.error;
        EXPECT_THAT(builder->GetLastError(), HasSubstr(c.error));
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
