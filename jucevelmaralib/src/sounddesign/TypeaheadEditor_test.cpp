/*
 * Drives the type-ahead field through direct calls to its mouse, key and text handlers, with no
 * real input events. The fixture puts a fake parameter wrapper into the preset manager and the
 * field into a host window; each test then sets the instrument flag on the controller, clicks or
 * types, and reads the open list, the field's text or the controller's message. The expected
 * proposals carry "Display " in front of the names given to the fake. The last test builds its own
 * manager, controller and field to observe load requests.
 */
#include "jucevelmaralib/src/sounddesign/TypeaheadEditor.h"

#include "jucevelmaralib/src/sounddesign/testing/SoundDesignUiTest.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {
namespace {

// A controller whose instrument check the test decides.
class CheckedController : public SoundDesignerModeController {
public:
    using SoundDesignerModeController::SoundDesignerModeController;
    // Writes the inherited flag directly, so a test can switch between the reminder and the real
    // names without running a check on a pack.
    void SetOneInstrument(bool one) { mPackHasOneInstrument = one; }
};

// Builds a single click without a drag at the origin of the component. The component is both the
// event's target and its originator, which lets a test state where the press landed, inside the
// field or outside it.
juce::MouseEvent PressOn(juce::Component& on)
{
    const juce::Time now = juce::Time::getCurrentTime();
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), {}, juce::ModifierKeys(), 0.0f,
                            0.0f, 0.0f, 0.0f, 0.0f, &on, &on, now, {}, now, 1, false);
}

// The controller is declared before the field, so the field is destroyed first while the
// controller it observes still exists.
class TypeaheadEditorTest : public Testing::SoundDesignUiTest {
protected:
    TypeaheadEditorTest()
    {
        auto wrapper = std::make_unique<JuceVelmaraLib::Testing::FakeParamWrapper>();
        // The raw pointer is taken before the move, as the manager owns the wrapper afterwards and
        // the tests still need to change its names.
        parameters = wrapper.get();
        manager.SetParamWrapper(std::move(wrapper));
        SetParameters({"Cutoff", "Master Volume", "volume env"});
        host.setBounds(0, 0, 400, 100);
        // The host gets a desktop window of its own, which gives the field a real screen position
        // for the list to be placed by.
        host.addToDesktop(0);
        host.addAndMakeVisible(field);
        field.setBounds(10, 20, 100, 24);
    }
    void SetParameters(const std::vector<std::string>& names)
    {
        // Clearing first means a shorter second set leaves no names behind from the constructor's
        // three.
        parameters->parameters.clear();
        for (size_t i = 0; i < names.size(); ++i)
            parameters->parameters[static_cast<int>(i)].name = names[i];
    }
    void Type(const juce::String& text)
    {
        // The editor is told not to notify, so the handler runs exactly once, through the direct
        // call below, before this method returns.
        field.GetEditor().setText(text, juce::dontSendNotification);
        field.textEditorTextChanged(field.GetEditor());
    }
    void Click() { field.mouseDown(PressOn(field.GetEditor())); }

    JuceVelmaraLib::Testing::FakeParamWrapper* parameters = nullptr;
    CheckedController controller{&manager, 0};
    juce::Component host;
    TypeaheadEditor field{controller};
};

TEST_F(TypeaheadEditorTest, BeforeTheCheckTheOnlyProposalIsTheReminderWhichCannotBeChosen)
{
    // Repeated clicks leave the error message but open no list; typing is what brings up the
    // reminder row.
    for (int i = 0; i < 5; ++i)
        Click();
    EXPECT_EQ(controller.GetMessage(), TypeaheadEditor::kCheckMessage);
    EXPECT_EQ(controller.GetMessageKind(), MessageKind::Error);
    EXPECT_EQ(field.GetPopup(), nullptr);
    Type("check");
    ASSERT_NE(field.GetPopup(), nullptr);
    EXPECT_EQ(field.GetPopup()->GetItems(), std::vector<std::string>{TypeaheadEditor::kCheckMessage});
    // Both ways of choosing, click and Return, are tried on the reminder row; the typed text and
    // the list must survive each.
    field.GetPopup()->listBoxItemClicked(0, PressOn(*field.GetPopup()));
    field.GetPopup()->returnKeyPressed(0);
    EXPECT_EQ(field.GetText(), "check");
    EXPECT_NE(field.GetPopup(), nullptr);
}

TEST_F(TypeaheadEditorTest, AClickProposesEveryNameAndTypingNarrowsThem)
{
    controller.SetOneInstrument(true);
    Click();
    EXPECT_EQ(controller.GetMessage(), "Retrieving parameters");
    ASSERT_NE(field.GetPopup(), nullptr);
    TypeaheadPopupMenu& popup = *field.GetPopup();
    EXPECT_EQ(popup.GetItems().size(), 3u);
    // The list starts at the field's lower edge, 24 pixels below its top, and is 250 wide although
    // the field is only 100. Three names give three rows of height.
    EXPECT_EQ(popup.getBounds(), juce::Rectangle<int>(field.getScreenX(), field.getScreenY() + 24, 250,
                                                      3 * popup.GetListBox().getRowHeight()));
    // Upper-case input finds both "Volume" and "volume", in the order of the parameters, and drops
    // "Cutoff". Text that matches nothing closes the list.
    Type("VOL");
    EXPECT_EQ(field.GetProposals(),
              (std::vector<std::string>{"Display Master Volume", "Display volume env"}));
    Type("resonance");
    EXPECT_EQ(field.GetPopup(), nullptr);
}

TEST_F(TypeaheadEditorTest, ChoosingAProposalWritesItAndClosesTheList)
{
    controller.SetOneInstrument(true);
    Click();
    Type("vol");
    ASSERT_NE(field.GetPopup(), nullptr);
    // After "vol" row 0 is "Display Master Volume" and row 1 "Display volume env", so the row
    // counts within the narrowed list, not within all parameters.
    field.GetPopup()->listBoxItemClicked(1, PressOn(*field.GetPopup()));
    EXPECT_EQ(field.GetText(), "Display volume env");
    EXPECT_EQ(field.GetPopup(), nullptr);
}

TEST_F(TypeaheadEditorTest, FortyNamesScrollInFifteenRows)
{
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i)
        names.push_back("Osc " + std::to_string(i));
    SetParameters(names);
    controller.SetOneInstrument(true);
    Click();
    ASSERT_NE(field.GetPopup(), nullptr);
    // 40 proposals exceed the limit of 15 rows, so the height stops there.
    EXPECT_EQ(field.GetPopup()->getHeight(), 15 * field.GetPopup()->GetListBox().getRowHeight());
}

TEST_F(TypeaheadEditorTest, DownArrowMovesToTheListAndIsConsumedWithoutOne)
{
    const juce::KeyPress down(juce::KeyPress::downKey);
    // True consumes the key even though there is no list to move to, while a letter returns false
    // and so remains available to the editor.
    EXPECT_TRUE(field.keyPressed(down, &field.GetEditor()));
    EXPECT_EQ(field.GetPopup(), nullptr);
    EXPECT_FALSE(field.keyPressed(juce::KeyPress('a'), &field.GetEditor()));
    controller.SetOneInstrument(true);
    Click();
    ASSERT_NE(field.GetPopup(), nullptr);
    EXPECT_TRUE(field.keyPressed(down, &field.GetEditor()));
    EXPECT_EQ(field.GetPopup()->GetListBox().getSelectedRow(), 0);
}

TEST_F(TypeaheadEditorTest, AClickOutsideTheFieldClosesTheListAndOneInsideKeepsIt)
{
    controller.SetOneInstrument(true);
    Click();
    ASSERT_NE(field.GetPopup(), nullptr);
    Click();
    EXPECT_NE(field.GetPopup(), nullptr);
    // The host is the field's parent, so a press on it counts as outside.
    field.mouseDown(PressOn(host));
    EXPECT_EQ(field.GetPopup(), nullptr);
}

// A manager that keeps the preset browser's load requests.
class TypeaheadLoadManager : public Testing::SoundDesignPresetManager {
public:
    // Only records the path, so the test sees which preset was asked for and nothing is loaded.
    void OnBrowserRequest(const PresetLoadRequest& request) override { requested.push_back(request.path); }
    std::vector<std::filesystem::path> requested;
};

TEST_F(TypeaheadEditorTest, AFinishedTaskOnTheUtilitiesTabLoadsThePacksFirstPreset)
{
    TypeaheadLoadManager loading;
    auto owned = std::make_unique<Testing::FakePackBrowser>(folder.Path().string());
    PresetData preset;
    preset.id = PresetDataId("Keys", "Piano", "Lead", "Ann");
    const auto path = folder.Path() / "Piano.preset";
    owned->AddPreset("Keys", preset, path);
    loading.SetPresetBrowserController(std::move(owned));
    CheckedController checked(&loading, 0);
    TypeaheadEditor loader(checked);
    checked.LoadPack("Keys");
    // Each condition is tried alone first: tab 1 without a shared instrument, then a shared
    // instrument on tab 0. Only both together may request the preset.
    loader.OnTaskFinished(1);
    EXPECT_TRUE(loading.requested.empty());
    checked.SetOneInstrument(true);
    loader.OnTaskFinished(0);
    EXPECT_TRUE(loading.requested.empty());
    loader.OnTaskFinished(1);
    EXPECT_EQ(loading.requested, std::vector<std::filesystem::path>{path});
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
