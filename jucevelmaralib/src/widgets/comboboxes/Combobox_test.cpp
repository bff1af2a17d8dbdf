/*
 * Builds comboboxes from small GUI texts against a parameter model held in memory, then checks the
 * shown text, the menu content, the values written to the parameter and the error messages. A test
 * fills the model first, because the build reads the parameter's texts and value, and then drives
 * the component through its slots. Menus are not opened: BuildMenu gives the content and
 * ApplyMenuResult plays the user's choice, where an item's id is its display position plus one.
 * Parameter values are normalised, so index i of n values is written as i / (n - 1).
 */
#include "jucevelmaralib/src/widgets/comboboxes/Combobox.h"

#include "jucevelmaralib/src/widgets/comboboxes/ComboboxComponents.h"

#include "jucevelmaralib/src/DeclarativeUI/testing/AssignmentManagerTestSupport.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/UIBuilder/testing/LearningMidiManager.h"
#include "jucevelmaralib/src/widgets/Buttons/testing/ButtonTestSupport.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/ParameterModel.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Testing::CallSlot;
using DeclarativeUI::Testing::RecordSignal;
using testing::ElementsAre;
using testing::HasSubstr;

// Holds the model, the signal journal and the MIDI manager that a built combobox works with, and
// makes a new builder for each build.
class ComboboxTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    ComboboxTest() { Reset(); }
    // The components go here, while the model and the managers still exist; the base class
    // destructor runs only after those members are destroyed.
    ~ComboboxTest() override { DestroyComponents(); }

    void Reset()
    {
        // The function reads midiManager when it makes the builder, so a test that wants another
        // manager must set it before BuildCombo.
        ReplaceBuilder([this](DeclarativeUI::SmartComponent* newRoot) {
            auto fresh = std::make_unique<Testing::ModelBuilder>(newRoot, model, midiManager);
            // The factory belongs to the new builder and must know the combobox types before a GUI
            // text is built.
            RegisterComboboxComponents(fresh->GetFactory());
            return fresh;
        });
    }

    // A combobox "C" on parameter 1 with the attributes (and children).
    Combobox& BuildCombo(const std::string& attributes, const std::string& children = "")
    {
        // A new builder for each build lets one test build "C" several times, with other
        // attributes or texts.
        Reset();
        EXPECT_TRUE(Build(GuiFile(attributes, children))) << builder->GetLastError();
        // The cast to a reference throws std::bad_cast if "C" is not a Combobox, so a test never
        // goes on with a wrong component.
        return dynamic_cast<Combobox&>(Component("C"));
    }
    std::string BuildError(const std::string& attributes, const std::string& children = "")
    {
        Reset();
        EXPECT_FALSE(Build(GuiFile(attributes, children)));
        return builder->GetLastError();
    }
    // The attributes land inside the opening tag and the children between the tags. The area of 80
    // x 20 is what the pixel checks at (40, 10) rely on: that point is its centre.
    static std::string GuiFile(const std::string& attributes, const std::string& children)
    {
        return DeclarativeUI::Testing::GuiFile(
            R"(<components><combobox title="C" x="0" y="0" w="80" h="20" param="1" )" + attributes + ">" +
            children + "</combobox></components>");
    }
    // With four values the indices 0 to 3 stand at 0, 1/3, 2/3 and 1, the numbers the tests expect
    // in model.Writes.
    void FourValues(float value = 0.0f) { model.AddTexts(1, {"Off", "On", "Auto", "Max"}, value); }
    // Folds an item's state into its text so that one comparison covers the whole menu: "Auto*" is
    // ticked, "Auto-" is disabled.
    static std::vector<std::string> Texts(const std::vector<ComboboxMenu::Item>& items)
    {
        std::vector<std::string> texts;
        for (const auto& item : items)
            texts.push_back(item.text + (item.ticked ? "*" : "") + (item.enabled ? "" : "-"));
        return texts;
    }

    Testing::ParameterModel model;
    std::vector<std::string> journal;
    DeclarativeUI::Testing::LearningMidiManager learning;
    // Stays the shared instance unless a test points it at `learning`.
    BasicMidiAssignmentManager* midiManager = BasicMidiAssignmentManager::GetInstance();
};

TEST_F(ComboboxTest, ADisplayOrderShowsItsValuesAndAnUndisplayedValueStillShowsItsText)
{
    // 1/3 is index 1, "On", which the order 2_0 leaves out: the text still appears, but there is
    // no display position and no ticked item.
    FourValues(1.0f / 3.0f);
    Combobox& combo = BuildCombo(R"(display-order="2_0")");
    EXPECT_EQ(combo.GetText(), "On");
    EXPECT_EQ(combo.GetDisplayValue(), -1);
    EXPECT_THAT(Texts(combo.BuildMenu().items), ElementsAre("Auto", "Off"));

    // From position -1 the next item is position 0, which shows index 2 and is therefore written
    // as 2/3.
    CallSlot<void()>(combo, "SetNextItem");
    EXPECT_THAT(model.Writes(1), ElementsAre(2.0f / 3.0f));
    EXPECT_EQ(combo.GetText(), "Auto");
    EXPECT_THAT(Texts(combo.BuildMenu().items), ElementsAre("Auto*", "Off"));
}

TEST_F(ComboboxTest, AValueAboveOneIsLoggedAndShowsTheLastItem)
{
    // 1.2 * 3 is 3.6, past the last index 3, so the position has to be held at 3.
    FourValues(1.2f);
    Combobox& combo = BuildCombo("");
    EXPECT_EQ(combo.GetText(), "Max");
    EXPECT_EQ(combo.GetDisplayValue(), 3);
    EXPECT_THAT(Lines("Combobox updated to a > 1 value"), testing::Not(testing::IsEmpty()));
}

TEST_F(ComboboxTest, AListEmptyForNowShowsNothingWithoutAnErrorUntilItsItemsCome)
{
    model.AddTexts(1, {});
    Combobox& combo = BuildCombo("");
    EXPECT_EQ(combo.GetText(), "");
    EXPECT_THAT(Lines("UpdateTextValue failed"), testing::IsEmpty());

    // The texts and the item count change together and before the value, so that the update after
    // Set sees the complete list; 1.0 is then index 1 of two.
    auto& units = model.parameters.at(1);
    units.texts = {"Unit A", "Unit B"};
    units.items = 2;
    model.Set(1, 1.0f);
    EXPECT_EQ(combo.GetText(), "Unit B");
    EXPECT_THAT(Texts(combo.BuildMenu().items), ElementsAre("Unit A", "Unit B*"));
}

TEST_F(ComboboxTest, BadAttributesStopTheBuild)
{
    FourValues();
    struct Case {
        std::string attributes;
        std::string children;
        const char* error;
    };
    // In the first submenu case the default order already fills positions 0 to 3, so the error
    // names 4, the position that does not exist, and not the listed index 1. In the last case 0
    // takes position 0 and 3 takes position 1, then 9 fails because it is no value of the
    // parameter.
    for (const Case& c :
         {Case{R"(display-order="0-4")", "",
               "display-order 0-4 attribute on component C not well formed (idxVstX_idxVstY_...)"},
          Case{R"(display-order="0_1" exclude-elements="On")", "",
               "C: display-order and exclude-elements are not compatible"},
          Case{R"(exclude-elements="Loud")", "", "C: exclude-elements: 'Loud' not found in text array."},
          Case{R"(disable-elements="Loud")", "", "C: disable-elements: 'Loud' not found in text array."},
          Case{R"(renamed-elements="Off")", "", "C: renamed-elements badly formatted"},
          Case{R"(renamed-elements="Loud,Quiet")", "",
               "C: renamed-elements: 'Loud' not found in text array."},
          Case{"", R"(<submenu title="S" display-order="1"/>)",
               "display-order 1 attribute on component C out of order for indexParam 4"},
          Case{R"(display-order="0")", R"(<submenu title="S" display-order="0_1_2_3_0"/>)",
               "display-order 0_1_2_3_0 attribute on component C not well formed (idxVstX_idxVstY_...)"},
          Case{R"(display-order="0")", R"(<submenu title="S" display-order="3_9"/>)",
               "display-order 3_9 attribute on component C out of order for indexParam 9"}}) {
        SCOPED_TRACE(c.attributes + c.children);
        // A substring is enough, so text that the builder puts around the message does not matter.
        EXPECT_THAT(BuildError(c.attributes, c.children), HasSubstr(c.error));
    }
}

TEST_F(ComboboxTest, RenamedElementsFollowTheirPolicy)
{
    struct Case {
        const char* policy;
        const char* shown;
        const char* menuFirst;
    };
    // "dropdown" renames in the menu, "view" in the closed combobox and "full" in both.
    for (const Case& c :
         {Case{"dropdown", "Off", "Mute"}, Case{"view", "Mute", "Off"}, Case{"full", "Mute", "Mute"}}) {
        SCOPED_TRACE(c.policy);
        FourValues();
        Combobox& combo =
            BuildCombo(std::string(R"(renamed-elements="Off,Mute;On,Live" renamed-elements-policy=")") +
                       c.policy + "\"");
        EXPECT_EQ(combo.GetText(), c.shown);
        EXPECT_EQ(combo.BuildMenu().items.at(0).text, std::string(c.menuFirst) + "");
    }
}

TEST_F(ComboboxTest, SubMenusDisabledItemsAndTheChoiceOfAnItem)
{
    FourValues();
    // The menu's own items take positions 0 and 1; the submenu continues with "Max" at 2 and
    // "Auto" at 3, which gives "Auto" the id 4.
    Combobox& combo = BuildCombo(R"(display-order="0_1" disable-elements="On")",
                                 R"(<submenu title="More" display-order="3_2"/>)");
    RecordSignal<void(int)>(combo, "ClickOnItem", journal);
    RecordSignal<void(const std::string&)>(combo, "ClickOnItemString", journal);
    ComboboxMenu menu = combo.BuildMenu();
    EXPECT_EQ(menu.header, "Gain");
    EXPECT_THAT(Texts(menu.items), ElementsAre("Off*", "On-"));
    ASSERT_EQ(menu.subMenus.size(), 1u);
    EXPECT_EQ(menu.subMenus[0].title, "More");
    EXPECT_THAT(Texts(menu.subMenus[0].items), ElementsAre("Max", "Auto"));
    EXPECT_EQ(menu.subMenus[0].items[1].id, 4);

    // Id 4 is position 3, and that position is what ClickOnItem reports; the value written comes
    // from parameter index 2, as 2/3.
    combo.ApplyMenuResult(4);
    EXPECT_THAT(model.Writes(1), ElementsAre(2.0f / 3.0f));
    EXPECT_THAT(journal, ElementsAre("ClickOnItem(3)", "ClickOnItemString(Auto)"));
    // Stepping runs over the submenu positions too and wraps at the end: from 3 back to 2 ("Max",
    // 1.0), on to 3 ("Auto", 2/3), then round to 0 ("Off", 0.0).
    CallSlot<void()>(combo, "SetPreviousItem");
    CallSlot<void()>(combo, "SetNextItem");
    CallSlot<void()>(combo, "SetNextItem");
    EXPECT_THAT(model.Writes(1), ElementsAre(2.0f / 3.0f, 1.0f, 2.0f / 3.0f, 0.0f));

    // JUCE returns 0 for a menu closed without a choice. Neither that result nor one that comes
    // after AbortPopup may write or signal, so the count stays at the four writes from above.
    journal.clear();
    combo.ApplyMenuResult(0);
    combo.BuildMenu();
    combo.AbortPopup();
    combo.ApplyMenuResult(2);
    EXPECT_THAT(model.Writes(1), testing::SizeIs(4));
    EXPECT_TRUE(journal.empty());
}

TEST_F(ComboboxTest, ChoosingTheCurrentItemWritesOnlyWhenForced)
{
    // The signal is expected in both rounds; only the write to the parameter depends on the
    // attribute.
    for (const auto& [attributes, writes] : {std::pair{"", 0u}, std::pair{R"(force-notify-param="1")", 1u}}) {
        SCOPED_TRACE(attributes);
        FourValues();
        Combobox& combo = BuildCombo(attributes);
        DeclarativeUI::SignalSlotEntry entry;
        ASSERT_TRUE(combo.GetSignal(entry, "ParameterValueChangedWithParamId"));
        // The entry holds the signal as a pointer in a boost::any, so the cast must name its exact
        // type or it throws.
        boost::any_cast<boost::signals2::signal<void(int, float)>*>(entry.value)
            ->connect([this](int id, float value) {
                journal.push_back("ParameterValueChangedWithParamId(" + std::to_string(id) + ", " +
                                  std::to_string(value) + ")");
            });
        combo.BuildMenu();
        // Id 1 is position 0, "Off", which the value 0 already selects.
        combo.ApplyMenuResult(1);
        EXPECT_THAT(model.Writes(1), testing::SizeIs(writes));
        EXPECT_THAT(journal, ElementsAre(HasSubstr("ParameterValueChangedWithParamId(1, 0")));
        // The journal belongs to the fixture and would carry this round's entry into the next one.
        journal.clear();
    }
}

TEST_F(ComboboxTest, SwitchToIdxClampsToTheValues)
{
    FourValues();
    Combobox& combo = BuildCombo("");
    // 7 is held at the last index 3 and written as 1.0, -3 is held at 0.
    for (const int index : {2, 7, -3})
        CallSlot<void(int)>(combo, "SwitchToIdx", index);
    EXPECT_THAT(model.Writes(1), ElementsAre(2.0f / 3.0f, 1.0f, 0.0f));
}

TEST_F(ComboboxTest, NextAndPreviousDoNothingWithoutDisplayedItems)
{
    FourValues(0.5f);
    Combobox& combo = BuildCombo("");
    // An empty order leaves no display position to step to, although the parameter itself still
    // has four values.
    combo.SetDisplayOrder(std::vector<int>{});
    CallSlot<void()>(combo, "SetNextItem");
    CallSlot<void()>(combo, "SetPreviousItem");
    EXPECT_TRUE(model.Writes(1).empty());
}

TEST_F(ComboboxTest, TheShownTextIsCutAtCodePointsAndTheDefaultTextWins)
{
    // In UTF-8 "ö" takes bytes 3 and 4 of "Größe". A limit of 3 would split it, so only "Gr" is
    // left, while 4 keeps "Grö".
    model.AddTexts(1, {"Größe", "AB"});
    Combobox& cut = BuildCombo(R"(nb-char-max="3")");
    EXPECT_EQ(cut.GetText(), "Gr");
    EXPECT_EQ(CutUtf8("Größe", 4), "Grö");
    EXPECT_EQ(CutUtf8("AB", -1), "AB");

    model.AddTexts(1, {"Off", "On"});
    Combobox& fixed = BuildCombo(R"(default-text="Mode")");
    EXPECT_EQ(fixed.GetText(), "Mode");
    // The default text replaces only what GetText returns; the item's own text is still tracked
    // behind it.
    EXPECT_EQ(fixed.GetShownItemText(), "Off");
}

TEST_F(ComboboxTest, ReplacementTextsAndItemSlots)
{
    FourValues();
    Combobox& combo = BuildCombo("");
    // Unlike the renamed-elements attribute, which stops the build, the slot logs an entry without
    // a comma or with an unknown text and still applies the good ones.
    CallSlot<void(const std::string&)>(combo, "AddRenamedElements", std::string("Off,Silent;Bad;Loud,X"));
    EXPECT_EQ(combo.GetText(), "Silent");
    EXPECT_THAT(Lines("received a badly formatted replacement text: Bad"), testing::SizeIs(1));
    EXPECT_THAT(Lines("received a non valid replacement text: Loud"), testing::SizeIs(1));

    CallSlot<void(int, int)>(combo, "SetItemDisabled", 2, 1);
    // Index 9 is no item of the list and must change nothing.
    CallSlot<void(int, int)>(combo, "SetItemDisabled", 9, 1);
    EXPECT_THAT(Texts(combo.BuildMenu().items), ElementsAre("Off*", "On", "Auto-", "Max"));
    // The current item stays enabled when the others are disabled.
    CallSlot<void(int)>(combo, "SetAllItemDisabled", 1);
    EXPECT_THAT(Texts(combo.BuildMenu().items), ElementsAre("Off*", "On-", "Auto-", "Max-"));
}

TEST_F(ComboboxTest, TheLearnHighlightCoversAnEnabledCombobox)
{
    FourValues();
    Combobox& combo = BuildCombo(R"(bg-color="FF000000")");
    const juce::Colour black(0xFF000000);
    // The plain background is checked first, so that the later colour can only come from the
    // highlight.
    EXPECT_EQ(Testing::Render(combo).getPixelAt(40, 10), black);
    DeclarativeUI::Test::FakeAssignmentManager manager;
    manager.assignment.macroAssignable = true;
    manager.modes.macroAssign = true;
    combo.InitMidiAssignables(&manager, &combo);
    EXPECT_TRUE(
        DeclarativeUI::Testing::ShowsLearnBlueVioletOver(Testing::Render(combo).getPixelAt(40, 10), black));
    combo.setEnabled(false);
    EXPECT_FALSE(
        DeclarativeUI::Testing::ShowsLearnBlueVioletOver(Testing::Render(combo).getPixelAt(40, 10), black))
        << "a disabled combobox shows no highlight";
}

TEST_F(ComboboxTest, ABuiltComboboxShowsTheLearnStateOfTheBuildersMidiAssignmentManager)
{
    FourValues();
    // Set before BuildCombo, which passes it to the new builder. InitMidiAssignables is not called
    // here, so the learn state has to arrive through the build.
    midiManager = &learning;
    Combobox& combo = BuildCombo(R"(bg-color="FF000000")");
    EXPECT_EQ(combo.GetMidiAssignable(-1).GetLearnState(), DeclarativeUI::LearnState::MidiLearn);
    EXPECT_TRUE(DeclarativeUI::Testing::ShowsLearnBlueVioletOver(Testing::Render(combo).getPixelAt(40, 10),
                                                                 juce::Colours::black));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
