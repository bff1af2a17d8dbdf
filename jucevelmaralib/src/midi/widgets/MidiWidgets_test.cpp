/*
 * Tests the MIDI assignment list, its row widgets and the configuration toolbar against a real
 * assignment manager. The fixture registers the components, swaps in a builder with a few named
 * parameters and replaces the widget timer clock with one the test advances by hand. Most tests
 * select the "Live" configuration, build a small GUI from XML, act on the manager or call the
 * widgets' handlers directly, and then compare the rows, menus, labels and stored assignments.
 * Menus are answered by a scoped presenter, so no test waits for a user.
 */
#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"
#include "jucevelmaralib/src/midi/widgets/MidiAssignmentResultList.h"
#include "jucevelmaralib/src/midi/widgets/MidiRowWidgets.h"
#include "jucevelmaralib/src/midi/widgets/MidiWidgetsComponents.h"
#include "jucevelmaralib/src/midi/widgets/VelmaraToolbarMidiConfig.h"

#include "basictools/core/CException.h"
#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/dialogs/DialogComponents.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/dialogs/testing/PopupTestSupport.h"
#include "jucevelmaralib/src/graphics/testing/ScopedMenuPresenter.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonComponents.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBoxComponents.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/ParameterModel.h"
#include "jucevelmaralib/src/widgets/comboboxes/Combobox.h"
#include "jucevelmaralib/src/widgets/comboboxes/ComboboxComponents.h"
#include "jucevelmaralib/src/widgets/lists/ListsComponents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Testing::GuiFile;

// Shared by the lists built here. With a height of 100 and rows of 20, at most five rows fit into
// view, which the tests with 22 rows rely on to have rows that were not shown yet.
const std::string kListAttributes =
    R"(x="0" y="0" w="300" h="100" font="&lt;Sans-Serif&gt;" fontsize="12" fontsize-title="14" scrollbar-width="4" )"
    R"(row-height="20" title-color="FFFFFF" header-color="FFFFFF" bar-color="333333" bg-hover-color="222222" )"
    R"(bg-active-color="0000FF" text-hover-color="EEEEEE" text-active-color="FFFFFF" text-color-grey="888888" )"
    R"(slider-margin="2" slider-empty-color="000000" slider-fill-color="FFFFFF" slider-border-color="FFFFFF" )"
    R"(slider-text-color="FFFFFF" slider-background-transparency="0.5" slider-border-thickness="1")";

// Parameters 5, 6 and 8 named "Param <id>", 8 not MIDI-assignable, listed by the preset manager
// with 3, which has no controller; the model's parameters besides.
class NamedController : public DeclarativeUI::Test::FakeParameterController {
public:
    explicit NamedController(int id)
        : FakeParameterController({}), mName("Param " + std::to_string(id)), mId(id)
    {}
    const std::string& GetDisplayName() const override { return mName; }
    bool IsMidiAssignable() const override { return mId != 8; }

private:
    std::string mName;
    int mId;
};

class NamedParamsBuilder : public DeclarativeUI::Testing::TestBuilder {
public:
    using TestBuilder::TestBuilder;
    // Answers a new object that the caller has to own, as ListAssignableParams does with its
    // unique_ptr. Other ids go to the model, so the model pointer must be set before anything asks
    // for a controller.
    IParameterController* CreateParameterController(std::uint32_t id,
                                                    DeclarativeUI::SmartComponent* component,
                                                    DeclarativeUI::IParameterView* view) override
    {
        if (id == 5 || id == 6 || id == 8)
            return new NamedController(static_cast<int>(id));
        return model->CreateParameterController(id, component, view);
    }
    Testing::ParameterModel* model = nullptr;
};

class ListedParams : public IPresetManager {
public:
    ListedParams() : IPresetManager(0) {}
    // The ids cover each outcome of the filter in ListAssignableParams: 3 yields no controller, 8
    // yields one that is not assignable, and 5 and 6 pass in this order.
    std::vector<int> GetParameterIds(int) override { return {3, 5, 6, 8}; }
};

// Records the learn target the list sets.
class LearnRecorder : public BasicMidiAssignmentManager {
public:
    // The base class is not called, so choosing a parameter in the list's menu is merely recorded
    // here. A test that wants the list to react to a new learn target calls OnParamSelected
    // itself.
    void SetMidiLearnParamId(int paramId, bool kind) override { learnTargets.emplace_back(paramId, kind); }
    std::vector<std::pair<int, bool>> learnTargets;
};

// The texts of a menu's items.
std::vector<std::string> MenuTexts(juce::PopupMenu& menu)
{
    std::vector<std::string> texts;
    // The iterator stands before the first item until next() is called, so the loop condition also
    // does the first step. The " ticked" suffix lets one comparison of texts check the tick marks
    // as well.
    for (juce::PopupMenu::MenuItemIterator item(menu); item.next();)
        texts.push_back(item.getItem().text.toStdString() + (item.getItem().isTicked ? " ticked" : ""));
    return texts;
}

int MenuItemId(juce::PopupMenu& menu, const std::string& text)
{
    for (juce::PopupMenu::MenuItemIterator item(menu); item.next();)
        if (item.getItem().text.toStdString() == text)
            return item.getItem().itemID;
    // 0 is also what a dismissed menu answers, so a presenter that looks for a text the menu
    // lacks, such as an empty choice, acts like a user who closes the menu.
    return 0;
}

juce::MouseEvent MouseEventOn(juce::Component& component)
{
    // A single click without drag, at position 0,0 and without modifier keys. The component is
    // both the receiver and the origin of the event, so the handlers can be called directly
    // without a real mouse.
    const juce::Time now = juce::Time::getCurrentTime();
    return {juce::Desktop::getInstance().getMainMouseSource(),
            {},
            {},
            0.0f,
            0.0f,
            0.0f,
            0.0f,
            0.0f,
            &component,
            &component,
            now,
            {},
            now,
            1,
            false};
}

// Counts the focus gains and mouse exits of the components it listens to.
struct EventCounter : DeclarativeUI::ISmartComponentListener {
    EventCounter() : ISmartComponentListener("Counter") {}
    void FocusGained(DeclarativeUI::SmartComponent*) override { ++focusGains; }
    void MouseExited(DeclarativeUI::SmartComponent*, const juce::MouseEvent&) override { ++mouseExits; }
    int focusGains = 0;
    int mouseExits = 0;
};

class MidiWidgetsTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    MidiWidgetsTest()
    {
        // Set before any component is built, so that the timers the widgets make run on the manual
        // clock and fire when a test advances it.
        DeclarativeUI::SetWidgetClock(&clock);
        RegisterListsComponents(DeclarativeUI::ComponentFactory::Standard());
        RegisterButtonsComponents(DeclarativeUI::ComponentFactory::Standard());
        RegisterTextBoxComponents(DeclarativeUI::ComponentFactory::Standard());
        RegisterComboboxComponents(DeclarativeUI::ComponentFactory::Standard());
        RegisterMidiWidgetsComponents(DeclarativeUI::ComponentFactory::Standard());
        // The user files lie below the test's own folder, so saving in a test leaves real settings
        // alone.
        manager.SetFiles({.factoryFile = folder / "none.xml",
                          .userFile = folder / "tmp/plugin.prefmidi.xml",
                          .userFallbackFile = folder / "tmp/controllers.prefmidi.xml"});
        // The builder made here answers the named parameters and is given this fixture's preset
        // manager and MIDI manager. The model is set before the builder is handed over, since its
        // fallback for other ids dereferences it.
        ReplaceBuilder([this](DeclarativeUI::SmartComponent* newRoot) {
            auto made = std::make_unique<NamedParamsBuilder>(newRoot, &presets, &manager);
            made->model = &model;
            return made;
        });
    }
    ~MidiWidgetsTest() override
    {
        // The components must go first: they hold pointers to the manager, the presets and the
        // clock, which are members of this class and die before the base class destructor runs.
        // The clock is unset afterwards, because the global pointer to it would otherwise outlive
        // it.
        DestroyComponents();
        DeclarativeUI::SetWidgetClock(nullptr);
    }

    // A user configuration "Live" with parameter 5 on CC 7 and 6 on CC 9 of channel 2 (9 editable).
    void SelectLive()
    {
        MidiAssignmentConfig live;
        live.SetName(false, "Live");
        // The arguments begin with controller, channel and parameter. Channels count from 0 here
        // but from 1 in the list, so the slot on channel 2 shows as "3".
        live.AssignCc(7, 0, 5, false, false);
        live.AssignCc(9, 2, 6, false, false);
        live.SetCcEditable(9, 2, true);
        manager.StoreMidiConfig({"Live", false}, live, false);
        manager.SetCurrentMidiConfigName({"Live", false});
        // The same two assignments are stored once more as a controller configuration, whose last
        // argument is true. Tests of the controller-edit mode thus find one editable slot (CC 9)
        // and one that must stay out of the list (CC 7).
        MidiAssignmentConfig controller = live;
        controller.SetName(true, "Velmara Pad 16");
        manager.StoreMidiConfig({"Velmara Pad 16", true}, controller, true);
        manager.SetCurrentFallbackMidiConfigName("Velmara Pad 16");
    }

    MidiAssignmentResultList& BuildList(const std::string& extra = "")
    {
        SelectLive();
        // EXPECT_TRUE is used because the ASSERT macros return without a value and so do not
        // compile in a function that returns a reference. The list sits in a scroller attached to
        // it, and the button is there because the list requires it.
        EXPECT_TRUE(Build(
            GuiFile(R"(<components><zoomablecomponent title="Scroller" x="0" y="0" w="300" h="100" )"
                    R"(attached_comp="List"><midiassignmentresultlist title="List" )" +
                    kListAttributes + " " + extra + "/></zoomablecomponent>" +
                    R"(<button title="Midi Assign From List" x="0" y="100" w="50" h="20"/></components>)")))
            << builder->GetLastError();
        return Built<MidiAssignmentResultList>("List");
    }

    Testing::ParameterModel model;
    ListedParams presets;
    LearnRecorder manager;
    DeclarativeUI::Testing::ManualWidgetClock clock;
};

TEST_F(MidiWidgetsTest, TheListShowsOneRowPerSlotByChannelThenController)
{
    MidiAssignmentResultList& list = BuildList();
    ASSERT_EQ(list.GetRowCount(), 2);
    EXPECT_EQ(list.GetCellText(0, 0), "1");
    EXPECT_EQ(list.GetCellText(1, 0), "3");
    // The column has no text of its own when the row has a slot, since the controller box shows
    // the number; without a slot the cell would read "-".
    EXPECT_EQ(list.GetCellText(1, 1), "");
    EXPECT_EQ(list.GetRows()[1].ccSelector->GetCommittedText(), "9");
    // The two kinds of bad index differ: a column above 4 throws, whereas a row past the end gives
    // an empty text.
    EXPECT_THROW(list.GetCellText(0, 5), CException);
    EXPECT_EQ(list.GetCellText(7, 0), "");
}

TEST_F(MidiWidgetsTest, ARowGetsItsWidgetsWhenItIsFirstShown)
{
    MidiAssignmentResultList& list = BuildList();
    // Twenty slots on channel 1 sort between the one on channel 0 and the one on channel 2, so CC
    // 9 becomes row 21. They are written straight into the configuration, which is why the rows
    // are rebuilt by hand.
    for (int cc = 20; cc < 40; ++cc)
        manager.GetCurrentMidiConfig(false)->AssignCc(cc, 1, -1, false, false);
    list.RebuildRows();
    ASSERT_EQ(list.GetRowCount(), 22);
    EXPECT_NE(list.GetRows()[0].ccSelector, nullptr);
    // Row 21 lies far below the visible part, so it has no widgets until the scroll brings it into
    // view.
    EXPECT_EQ(list.GetRows()[21].ccSelector, nullptr);
    list.ScrollToRow(21, 0.0f, 0.0f);
    ASSERT_NE(list.GetRows()[21].ccSelector, nullptr);
    EXPECT_EQ(list.GetRows()[21].ccSelector->GetCommittedText(), "9");
}

TEST_F(MidiWidgetsTest, ARangeSliderDrawsItsBarUpToItsValue)
{
    SelectLive();
    // Bound 1 is the maximum. Without a parameter the value text is empty, so the image shows
    // nothing but the bar.
    MidiMinMaxSlider slider("Max", &manager, nullptr, 7, 0, 1, false);
    slider.setSize(100, 20);
    slider.SetBarColour(juce::Colours::red);
    slider.SetValue(0.5f);
    // Values are stored in steps of 1/127: 0.5 is 63.5 steps and is rounded to 64.
    EXPECT_FLOAT_EQ(manager.GetCurrentMidiConfig(false)->GetCcMax(7, 0), 64.0f / 127.0f);
    juce::Image image(juce::Image::ARGB, 100, 20, true);
    juce::Graphics g(image);
    slider.paintEntireComponent(g, false);
    // At about 0.504 of a width of 100 the bar ends near x = 50, so x = 25 is filled and x = 75
    // keeps the transparency of the cleared image.
    EXPECT_EQ(image.getPixelAt(25, 10), juce::Colours::red);
    EXPECT_EQ(image.getPixelAt(75, 10).getAlpha(), 0);
}

TEST_F(MidiWidgetsTest, InControllerEditModeOnlyEditableSlotsShowAndNothingIsDeleted)
{
    MidiAssignmentResultList& list = BuildList(R"(controller-edit-mode="true")");
    ASSERT_EQ(list.GetRowCount(), 1);
    EXPECT_EQ(list.GetRows()[0].cc, 9);
    EXPECT_FALSE(list.GetRows()[0].ccSelector->isEnabled());
    list.SetSelection({0}, false);
    // The key counts as handled although nothing is deleted; the parameter is still on its slot
    // afterwards.
    EXPECT_TRUE(list.keyPressed(juce::KeyPress(juce::KeyPress::deleteKey)));
    EXPECT_EQ(manager.GetCurrentMidiConfig(true)->GetCcParam(9, 2), 6);
}

TEST_F(MidiWidgetsTest, AControllerTypedAbove127MovesTheAssignmentTo127)
{
    MidiAssignmentResultList& list = BuildList();
    // This reference names the row's present widget, which the later rebuild replaces. It is
    // therefore used before the clock advances, and the rows are read again afterwards.
    MidiAssignementCC& box = *list.GetRows()[0].ccSelector;
    box.GetEditor().setText("200");
    box.textEditorReturnKeyPressed(box.GetEditor());
    EXPECT_EQ(manager.GetCurrentMidiConfig(false)->GetCcParam(127, 0), 5);
    // The assignment is moved, not copied: the old slot is empty as soon as the handler returns,
    // while the row itself waits for the timer.
    EXPECT_FALSE(manager.GetCurrentMidiConfig(false)->HasCcAssignment(7, 0));
    EXPECT_EQ(box.GetCommittedText(), "127");
    // The row keeps its place and is rebuilt once the box's handler has returned.
    clock.Advance(50);
    ASSERT_EQ(list.GetRowCount(), 2);
    EXPECT_EQ(list.GetRows()[0].cc, 127);
    EXPECT_EQ(list.GetRows()[0].ccSelector->GetCommittedText(), "127");
}

TEST_F(MidiWidgetsTest, ARowWhoseSlotWasFreedElsewhereStaysUntilTheListIsHidden)
{
    MidiAssignmentResultList& list = BuildList();
    // Controller -1 takes the parameter off its slot. The change comes from the manager and not
    // from a widget of the row, so the row turns orphaned at once and loses its widgets.
    manager.SetMIDICCAssigned(5, -1, 0, false);
    ASSERT_EQ(list.GetRowCount(), 2);
    EXPECT_EQ(list.GetCellText(0, 0), "-");
    EXPECT_EQ(list.GetCellText(0, 1), "-");
    EXPECT_TRUE(list.GetRows()[0].orphaned);
    EXPECT_EQ(list.GetRows()[0].ccSelector, nullptr);
    // Hiding the list is what removes orphaned rows; the row that still has a slot survives it.
    list.setVisible(false);
    ASSERT_EQ(list.GetRowCount(), 1);
    EXPECT_EQ(list.GetRows()[0].cc, 9);
}

TEST_F(MidiWidgetsTest, DeletingSelectedRowsFreesTheirParameters)
{
    MidiAssignmentResultList& list = BuildList();
    list.SetSelection({0, 1}, false);
    EXPECT_TRUE(list.keyPressed(juce::KeyPress(juce::KeyPress::backspaceKey)));
    // Unlike slots freed through the manager, rows deleted in the list go at once instead of
    // staying as orphans.
    EXPECT_EQ(list.GetRowCount(), 0);
    EXPECT_TRUE(manager.GetParamCcAssignments(5, false, false).empty());
    EXPECT_TRUE(manager.GetParamCcAssignments(6, false, false).empty());
    // The editable slot stays, empty.
    EXPECT_EQ(manager.GetCurrentMidiConfig(false)->GetCcParam(9, 2), -1);
    // With no row left to be selected, the key is reported as not handled.
    EXPECT_FALSE(list.keyPressed(juce::KeyPress(juce::KeyPress::backspaceKey)));
}

TEST_F(MidiWidgetsTest, TheRowMenuMakesTheSelectedSlotsRelativeAndCtrlATogglesTheSelection)
{
    MidiAssignmentResultList& list = BuildList();
    const auto ctrlA = juce::KeyPress('a', juce::ModifierKeys::ctrlModifier, 'a');
    EXPECT_TRUE(list.keyPressed(ctrlA));
    EXPECT_EQ(list.GetSelection().size(), 2u);
    std::vector<std::string> shown;
    const JuceVelmaraLib::Testing::ScopedMenuPresenter presenter(
        [&shown](juce::PopupMenu& menu, const auto&) {
            shown = MenuTexts(menu);
            // 2 is the id of "Relative". The menu's texts are recorded before the choice takes
            // effect, so "Absolute" is still the ticked entry.
            return 2;
        });
    list.OnRowClicked(ResultList::rightClick, 0, 0, {});
    // "Change Parameter" is missing because two rows are selected; it needs exactly one.
    EXPECT_EQ(shown, (std::vector<std::string>{"Absolute ticked", "Relative", "Delete"}));
    EXPECT_TRUE(manager.GetCurrentMidiConfig(false)->IsCcRelative(7, 0));
    EXPECT_TRUE(manager.GetCurrentMidiConfig(false)->IsCcRelative(9, 2));
    // With every row selected already, the same key clears the selection instead.
    EXPECT_TRUE(list.keyPressed(ctrlA));
    EXPECT_TRUE(list.GetSelection().empty());
}

TEST_F(MidiWidgetsTest, TheAssignButtonOffersTheAssignableParametersAndSetsTheLearnTarget)
{
    MidiAssignmentResultList& list = BuildList();
    std::vector<std::string> shown;
    std::string choice = "Param 6";
    // The choice is captured by reference, so changing it between the two clicks changes how the
    // second menu is answered.
    const JuceVelmaraLib::Testing::ScopedMenuPresenter presenter([&](juce::PopupMenu& menu, const auto&) {
        shown = MenuTexts(menu);
        return MenuItemId(menu, choice);
    });
    auto& button = *builder->FindComponent("Midi Assign From List");
    EventCounter counter;
    button.AddListener(&counter);
    // Drops whatever was recorded while the list was built, so that the comparison below covers
    // the two clicks alone.
    manager.learnTargets.clear();
    list.ComponentClicked(&button, MouseEventOn(button));
    EXPECT_EQ(shown, (std::vector<std::string>{"Param 5", "Param 6"}));
    // An empty choice matches no item and counts as a dismissal. The second click therefore adds
    // no learn target, yet the button still gets its mouse exit.
    choice.clear();
    list.ComponentClicked(&button, MouseEventOn(button));
    EXPECT_EQ(manager.learnTargets, (std::vector<std::pair<int, bool>>{{6, false}}));
    // The button drops its hover look after each menu.
    EXPECT_EQ(counter.mouseExits, 2);
}

TEST_F(MidiWidgetsTest, ALearnTargetWithoutRowGetsOneWithoutSlotUntilTheNextTarget)
{
    MidiAssignmentResultList& list = BuildList();
    // Parameter 8 has no slot, so a row for it is added behind the two others. It shows the name
    // but has no selector widgets, as there is no slot to edit.
    list.OnParamSelected(8, false);
    ASSERT_EQ(list.GetRowCount(), 3);
    EXPECT_EQ(list.GetSelection(), std::vector<int>{2});
    EXPECT_EQ(list.GetCellText(2, 0), "-");
    EXPECT_EQ(list.GetCellText(2, 2), "Param 8");
    EXPECT_EQ(list.GetRows()[2].ccSelector, nullptr);
    // A freed slot's row stays; the row without slot goes with the next target.
    manager.SetMIDICCAssigned(6, -1, 2, false);
    list.OnParamSelected(5, false);
    // Three rows become two: the row added for parameter 8 goes with the new target, while the one
    // orphaned by the freed slot stays.
    ASSERT_EQ(list.GetRowCount(), 2);
    EXPECT_TRUE(list.GetRows()[1].orphaned);
    EXPECT_EQ(list.GetSelection(), std::vector<int>{0});
    list.OnParamSelected(-1, false);
    EXPECT_TRUE(list.GetSelection().empty());
    // The flag true stands for the controller configuration, which this list does not edit, so
    // nothing is selected.
    list.OnParamSelected(6, true);
    EXPECT_TRUE(list.GetSelection().empty());
}

TEST_F(MidiWidgetsTest, ALearnTargetKeepsASeveralRowSelectionAndScrollsItsRowIntoView)
{
    MidiAssignmentResultList& list = BuildList();
    // The parameters 120 to 139 differ from 5 and 6, so the learn target 6 is found in one row,
    // the last one at index 21.
    for (int cc = 20; cc < 40; ++cc)
        manager.GetCurrentMidiConfig(false)->AssignCc(cc, 1, 100 + cc, false, false);
    list.RebuildRows();
    list.SetSelection({0, 1}, false);
    list.OnParamSelected(6, false);
    // Two rows were selected, so the target's row joins them instead of replacing them.
    EXPECT_EQ(list.GetSelection(), (std::vector<int>{0, 1, 21}));
    // Widgets are made when a row is first shown, so their presence proves that the list scrolled
    // down to the row.
    EXPECT_NE(list.GetRows()[21].ccSelector, nullptr);
    // A single selected row gives way to the target's.
    list.SetSelection({0}, false);
    list.OnParamSelected(6, false);
    EXPECT_EQ(list.GetSelection(), std::vector<int>{21});
}

TEST_F(MidiWidgetsTest, ChangeParameterMovesTheChosenParameterToTheRowsSlot)
{
    MidiAssignmentResultList& list = BuildList();
    list.SetSelection({0}, false);
    std::vector<std::vector<std::string>> menus;
    const JuceVelmaraLib::Testing::ScopedMenuPresenter presenter([&](juce::PopupMenu& menu, const auto&) {
        menus.push_back(MenuTexts(menu));
        // The texts are stored before the size is read, so the first menu sees a size of 1 and is
        // answered with "Change Parameter". The second one is the parameter menu that this entry
        // opens.
        return MenuItemId(menu, menus.size() == 1 ? "Change Parameter" : "Param 6");
    });
    list.OnRowClicked(ResultList::rightClick, 0, 0, {});
    ASSERT_EQ(menus.size(), 2u);
    EXPECT_EQ(menus[0].back(), "Change Parameter");
    const MidiAssignmentConfig& config = *manager.GetCurrentMidiConfig(false);
    EXPECT_EQ(config.GetCcParam(7, 0), 6);
    // CC 9 is an editable slot and may remain without a parameter, so the check accepts either an
    // empty slot or none, as long as parameter 6 has left it.
    EXPECT_FALSE(config.HasCcAssignment(9, 2) && config.GetCcParam(9, 2) == 6);
    EXPECT_TRUE(manager.GetParamCcAssignments(5, false, false).empty());
    // Parameter 6's old row is gone; one row shows it on CC 7.
    const auto& rows = list.GetRows();
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const auto& row) { return row.paramId == 6; }), 1);
    EXPECT_EQ(list.GetRows()[static_cast<std::size_t>(list.GetRowCount() - 1)].cc, 7);
}

TEST_F(MidiWidgetsTest, TheToolbarShowsTheCurrentNameAndKeepsFactoryConfigurationsFromSave)
{
    SelectLive();
    MidiAssignmentConfig generic;
    generic.SetName(true, "Generic");
    manager.StoreMidiConfig({"Generic", true}, generic, false);
    ASSERT_TRUE(
        Build(GuiFile(R"(<components><toolbar_midiconfig title="Toolbar" x="0" y="0" w="300" h="20">)"
                      R"(<component title="Toolbar_MidiConfig_ConfigName" x="0" y="0" w="100" h="20"/>)"
                      R"(</toolbar_midiconfig></components>)")))
        << builder->GetLastError();
    auto& toolbar = Built<VelmaraToolbarMidiConfig>("Toolbar");
    auto& label = *builder->FindComponent("Toolbar_MidiConfig_ConfigName");
    EXPECT_EQ(label.GetText(), "Live");
    // Parameter 6 goes to controller 3 on channel 0; the star marks the configuration as changed
    // since it was stored.
    manager.SetMIDICCAssigned(6, 3, 0, false);
    EXPECT_EQ(label.GetText(), "Live*");

    const auto enabled = [&toolbar](const std::string& text) {
        // The menu is fetched anew for each question, because its enabled states follow the
        // current configuration. The result of the search is not checked, so the text must match
        // an entry exactly.
        const auto menu = toolbar.GetMenu();
        return std::find_if(menu.begin(), menu.end(), [&](const MidiMenuEntry& e) { return e.text == text; })
            ->enabled;
    };
    EXPECT_TRUE(enabled("Save Current Config"));
    toolbar.SelectConfig("Generic", true);
    EXPECT_EQ(label.GetText(), "Generic");
    EXPECT_FALSE(enabled("Save Current Config"));
    EXPECT_FALSE(enabled("Delete Current Config"));

    // A factory configuration cannot be saved over but can be saved under a new name. The new one
    // becomes current and is written to the user file at once.
    ASSERT_TRUE(toolbar.SaveCurrentConfigAs("Stage"));
    EXPECT_EQ(label.GetText(), "Stage");
    EXPECT_NE(Velmara::Testing::ReadFile(folder / "tmp/plugin.prefmidi.xml").find(R"(name="Stage")"),
              std::string::npos);
}

TEST_F(MidiWidgetsTest, ASaveThatCannotWriteItsFileSaysSoAndKeepsTheChangesMarked)
{
    RegisterDialogsComponents(builder->GetFactory());
    JuceVelmaraLib::Testing::RegisterPlainButton(builder->GetFactory());
    SelectLive();
    ASSERT_TRUE(Build(
        GuiFile(R"(<components><toolbar_midiconfig title="Toolbar" x="0" y="0" w="300" h="20">)"
                R"(<component title="Toolbar_MidiConfig_ConfigName" x="0" y="0" w="100" h="20"/>)"
                R"(</toolbar_midiconfig>)" +
                JuceVelmaraLib::Testing::PopupElement("message-popup", "MessagePopup") + "</components>")))
        << builder->GetLastError();
    auto& toolbar = Built<VelmaraToolbarMidiConfig>("Toolbar");
    auto& label = *builder->FindComponent("Toolbar_MidiConfig_ConfigName");
    auto& popup = Built<MessagePopup>("MessagePopup");
    // The popup is hidden first, so that its visibility after the save can be put down to the
    // failure.
    popup.setVisible(false);
    const std::string userFile = manager.GetFiles().userFile;
    // A folder at the file's path makes the write fail on any platform without touching
    // permissions.
    std::filesystem::create_directories(userFile);  // a folder where the file should be
    manager.SetMIDICCAssigned(6, 3, 0, false);
    const auto save = [&toolbar] {
        const auto menu = toolbar.GetMenu();
        toolbar.Run(*std::find_if(menu.begin(), menu.end(),
                                  [](const MidiMenuEntry& e) { return e.command == MidiMenuCommand::Save; }));
    };

    save();

    EXPECT_EQ(label.GetText(), "Live*");
    // A failed save must not lose track of the edits: the star and the modified flag both stay, so
    // the user can try again.
    EXPECT_TRUE(manager.GetCurrentMidiConfig(false)->modified);
    EXPECT_TRUE(popup.isVisible());
    EXPECT_EQ(popup.GetTitleComponent()->GetText(), "Error");
    EXPECT_EQ(popup.GetMessageComponent()->GetText(),
              "The MIDI config could not be saved to " + userFile + ". Its changes are kept.");

    // Works because the folder is empty; once it is gone, the same save can write its file. The
    // popup is hidden again to show that success raises no message.
    std::filesystem::remove(userFile);
    popup.setVisible(false);
    save();
    EXPECT_EQ(label.GetText(), "Live");
    EXPECT_FALSE(popup.isVisible());
    EXPECT_NE(Velmara::Testing::ReadFile(userFile).find(R"(controller="3")"), std::string::npos);
}

TEST_F(MidiWidgetsTest, TheControllerSelectorListsTheAdditionalControllersFirstAndPicksOne)
{
    model.AddTexts(20, std::vector<std::string>(kMidiControllerNames.begin(), kMidiControllerNames.end()));
    SelectLive();
    MidiAssignmentConfig generic;
    generic.SetName(true, "Generic");
    manager.StoreMidiConfig({"Generic", true}, generic, false);
    // Starts on another configuration than the expected one, so that the last check proves a
    // switch. The default name set next is what choosing the controller in the menu leads to.
    manager.SetCurrentMidiConfigName({"Generic", true});
    manager.controllerDefaultConfigNames[11] = "Live";
    ASSERT_TRUE(Build(GuiFile(R"(<components><toolbar_midiconfig title="Toolbar" x="0" y="0" w="300" h="20" )"
                              R"(additional-controllers="Velmara Strata 25"/><combobox )"
                              R"(title="Midi_Settings_Select_MidiController" x="0" y="20" w="100" h="20" )"
                              R"(param="20"/></components>)")))
        << builder->GetLastError();
    auto& toolbar = Built<VelmaraToolbarMidiConfig>("Toolbar");
    auto& selector = Built<Combobox>("Midi_Settings_Select_MidiController");
    std::vector<std::vector<std::string>> menus;
    const JuceVelmaraLib::Testing::ScopedMenuPresenter presenter([&](juce::PopupMenu& menu, const auto&) {
        menus.push_back(MenuTexts(menu));
        return MenuItemId(menu, "Velmara Pad 64");
    });
    // The combobox must not open its own menu here; the toolbar answers the click and shows its
    // own list instead.
    selector.mouseDown(MouseEventOn(selector));
    EXPECT_TRUE(menus.empty());
    toolbar.ComponentClicked(&selector, MouseEventOn(selector));
    ASSERT_EQ(menus.size(), 1u);
    ASSERT_GE(menus[0].size(), 16u);
    // The controllers are the last sixteen entries, whatever comes before them in the menu. The
    // size check above keeps this arithmetic inside the vector.
    const std::vector<std::string> items(menus[0].end() - 16, menus[0].end());
    EXPECT_EQ(items,
              (std::vector<std::string>{
                  "Velmara Strata 25", "Velmara Strata 49", "Velmara Strata 61", "Velmara Strata 88",
                  "Velmara Dial 8", "Velmara Dial 16", "Velmara Pad 16", "Velmara Pad 64", "Velmara Strip 9",
                  "Velmara Strip 18", "Generic MIDI Controller ticked", "Generic 9 Knobs",
                  "Generic 9 Knobs + 9 Faders", "Velmara Strata 37", "Factory", "Velmara Loop 4"}));
    EXPECT_EQ(manager.GetCurrentMidiConfigName(), "Live");
}

TEST_F(MidiWidgetsTest, TheSaveEditorTakesTheFocusLaterAndTheMenuButtonDropsItsHover)
{
    SelectLive();
    ASSERT_TRUE(Build(GuiFile(
        R"(<components><toolbar_midiconfig title="Toolbar" x="0" y="0" w="300" h="20">)"
        R"(<button title="Toolbar_MidiConfig_MidiMenu" x="0" y="0" w="50" h="20" text="MIDI"/>)"
        R"(</toolbar_midiconfig><component title="MidiSavePopup" x="0" y="20" w="200" h="100" hide="1">)"
        R"(<textbox title="Save MidiConfig Name Editor" x="0" y="0" w="100" h="20" editable="1"/>)"
        R"(<component title="Save MidiConfig Name Label" x="0" y="20" w="100" h="20"/>)"
        R"(<button title="MidiConfig Save Buttons Ok" x="0" y="40" w="50" h="20" text="Ok"/>)"
        R"(</component></components>)")))
        << builder->GetLastError();
    auto& toolbar = Built<VelmaraToolbarMidiConfig>("Toolbar");
    auto& editor = Built<TextBox>("Save MidiConfig Name Editor");
    auto& button = *builder->FindComponent("Toolbar_MidiConfig_MidiMenu");
    EventCounter counter;
    // One counter serves both components: the test reads focus gains for the editor and mouse
    // exits for the button.
    editor.AddListener(&counter);
    button.AddListener(&counter);
    const auto menu = toolbar.GetMenu();
    toolbar.Run(*std::find_if(menu.begin(), menu.end(),
                              [](const MidiMenuEntry& e) { return e.command == MidiMenuCommand::SaveAs; }));
    EXPECT_EQ(editor.GetEditor().getText(), "Live");
    // The focus comes 500 ms after the popup was opened. Stopping 1 ms earlier shows that it is
    // not given sooner.
    clock.Advance(499);
    EXPECT_EQ(counter.focusGains, 0);
    clock.Advance(1);
    EXPECT_EQ(counter.focusGains, 1);

    // An empty name keeps the popup open and asks for one.
    editor.GetEditor().setText("");
    auto& ok = *builder->FindComponent("MidiConfig Save Buttons Ok");
    toolbar.ComponentClicked(&ok, MouseEventOn(ok));
    EXPECT_EQ(builder->FindComponent("Save MidiConfig Name Label")->GetText(),
              "Please enter a name for this config");
    EXPECT_TRUE(builder->FindComponent("MidiSavePopup")->isVisible());
    // After a refused name the editor gets the focus back sooner, within 200 ms, which makes the
    // second gain.
    clock.Advance(200);
    EXPECT_EQ(counter.focusGains, 2);

    const JuceVelmaraLib::Testing::ScopedMenuPresenter presenter(
        [](juce::PopupMenu&, const auto&) { return 0; });
    toolbar.ShowConfigMenu();
    clock.Advance(199);
    EXPECT_EQ(counter.mouseExits, 0);
    clock.Advance(1);
    EXPECT_EQ(counter.mouseExits, 1);
}

TEST_F(MidiWidgetsTest, TheToolbarTellsWhichPartsTheCurrentControllerShows)
{
    ASSERT_TRUE(Build(GuiFile(R"(<components><toolbar_midiconfig title="Toolbar" x="0" y="0" w="300" h="20" )"
                              R"(show-midi-config-for="Velmara Pad 16,Velmara Dial 8"/></components>)")))
        << builder->GetLastError();
    auto& toolbar = Built<VelmaraToolbarMidiConfig>("Toolbar");
    std::vector<int> fader, assign;
    const auto record = [&toolbar](const char* name, std::vector<int>& values) {
        DeclarativeUI::SignalSlotEntry entry;
        ASSERT_TRUE(toolbar.GetSignals().GetSignal(entry, name));
        // The signal is held in a boost::any, so the cast has to name exactly the stored pointer
        // type; another one would throw. The slot is connected after the build, so it records what
        // the controller changes below emit.
        boost::any_cast<boost::signals2::signal<void(int)>*>(entry.value)->connect([&values](int v) {
            values.push_back(v);
        });
    };
    record("ShowHideFader", fader);
    record("ShowHideMidiAssign", assign);
    for (const char* controller : {"Velmara Pad 16", "Velmara Pad 64", "Generic 9 Knobs"}) {
        MidiAssignmentConfig record;
        record.SetName(true, controller);
        manager.StoreMidiConfig({controller, true}, record, true);
        manager.SetCurrentFallbackMidiConfigName(controller);
    }
    // One value per controller change: 1 for the first, which the attribute lists, and 0 for the
    // two it does not. Both signals carry the same answer.
    EXPECT_EQ(fader, (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(assign, (std::vector<int>{1, 0, 0}));
}

TEST_F(MidiWidgetsTest, TheToolbarRefusesUnknownControllersAndBothLists)
{
    struct Case {
        const char* attributes;
        const char* error;
    };
    const Case cases[] = {
        {R"(additional-controllers="Nobody")",
         R"([toolbar_midiconfig] : Unknown midi controller "Nobody". Expected a controller name)"},
        {R"(show-midi-config-for="Factory" hide-midi-config-for="Factory")",
         "[toolbar_midiconfig] : can't have both show-midi-config-forand hide-midi-config-for"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        // A bad attribute makes the whole build fail. EXPECT lets the second case run even if the
        // first one goes wrong, and the trace tells which attributes were in use.
        EXPECT_FALSE(Build(GuiFile(std::string(R"(<components><toolbar_midiconfig title="Toolbar" )") +
                                   c.attributes + "/></components>")));
        // The message is searched for as a part of the builder's error, so text the builder adds
        // around it does not matter.
        EXPECT_NE(builder->GetLastError().find(c.error), std::string::npos) << builder->GetLastError();
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
