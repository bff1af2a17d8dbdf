/*
 * Builds the preset component from XML with real buttons and a text box, then drives it through
 * controller parameters, synthetic clicks and slots. The checks read what a user would see: shown
 * text, visibility, enabled and toggle states. The fixture registers the element factories first,
 * and a test calls Build before it touches a child, because the helpers go through the pointer
 * Build stores.
 */
#include "tscc/src/gui/TessaroPresetComponent.h"

#include "basictools/core/CException.h"
#include "jucevelmaralib/src/SmartComponent/SyntheticMouseEvent.h"
#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonComponents.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBoxComponents.h"
#include "tscc/src/gui/TessaroPresetManager.h"
#include "tscc/src/gui/testing/ViewTestSupport.h"

#include <gtest/gtest.h>
#include <boost/any.hpp>

namespace Velmara::Tessaro {
namespace {

using JuceVelmaraLib::Button;
using JuceVelmaraLib::TextBox;
using JuceVelmaraLib::DeclarativeUI::SmartComponent;

// The parameters: modified, editable and the name, application parameters of the controller.
constexpr const char* kModified = "BASE_ImportingPreset";
// The component knows a parameter by its position, not its name: Build puts kModified in the param
// attribute as index 0, and ParameterList adds this one as index 1 and kName as index 2.
constexpr const char* kEditable = "BASE_ShowErrorPopup";
constexpr const char* kName = "BASE_ErrorPopupMessage";

// Titles start with "P_" because the component is titled "P" and finds its children by its own
// name plus a suffix. Each dropdown holds one button, since the closing listener is attached to a
// dropdown's children and not to the dropdown.
const std::string kChildren = R"(
    <smartcomponent title="P_Name" x="0" y="0" w="200" h="20"/>
    <textbox title="P_EditName" x="0" y="0" w="200" h="20"/>
    <button title="P_LoadAs" x="0" y="30" w="50" h="20"/>
    <button title="P_SaveAs" x="60" y="30" w="50" h="20"/>
    <smartcomponent title="P_LoadAsCombo" x="0" y="60" w="100" h="60">
      <button title="P_LoadItem" x="0" y="0" w="100" h="20"/>
    </smartcomponent>
    <smartcomponent title="P_SaveAsCombo" x="100" y="60" w="100" h="60">
      <button title="P_SaveItem" x="0" y="0" w="100" h="20"/>
    </smartcomponent>
    <button title="P_Save" x="120" y="30" w="50" h="20"/>)";

class TessaroPresetComponentTest : public Testing::ViewTest {
protected:
    TessaroPresetComponentTest()
    {
        CreateController();
        mBuilder->SetController(mController.get());
        // The XML uses preset, button and text box elements, so all three registrations precede
        // Build.
        RegisterPresetComponent(mBuilder->GetFactory());
        JuceVelmaraLib::RegisterButtonsComponents(mBuilder->GetFactory());
        JuceVelmaraLib::RegisterTextBoxComponents(mBuilder->GetFactory());
    }
    ~TessaroPresetComponentTest() override
    {
        // The builder was given a raw pointer to the root, so it goes first. Both are gone before
        // the base fixture is destroyed.
        mBuilder.reset();
        mRoot.reset();
    }

    // True needs both a successful build and a component of the right type under "P". Passing
    // empty parameters leaves only the modified binding.
    bool Build(const std::string& children = kChildren, const std::string& parameters = ParameterList())
    {
        const bool built = mBuilder->BuildUI(
            Write("gui.xml", R"(<components w="400" h="200">
            <tspresetcomponent title="P" x="0" y="0" w="400" h="200" param=")" +
                                 std::string(kModified) + "\">" + parameters + children + R"(
            </tspresetcomponent></components>)"),
            {}, {}, true, nullptr);
        mPreset = dynamic_cast<TessaroPresetComponent*>(mBuilder->FindComponent("P"));
        return built && mPreset != nullptr;
    }
    static std::string ParameterList()
    {
        return std::string("<multiple_params param=\"") + kEditable + "\"/><multiple_params param=\"" +
               kName + "\"/>";
    }

    void SetNumber(const char* name, float value)
    {
        USBParameterSet& parameters = mController->Parameters();
        parameters.SetFloatValue(parameters.GetParam(std::string(name)).mId, value, true);
    }
    void SetName(const std::string& text)
    {
        USBParameterSet& parameters = mController->Parameters();
        parameters.SetTextValue(parameters.GetParam(std::string(kName)).mId, text, true);
    }

    // Dereferences the lookup without a check, so the name must exist in the built children.
    // ButtonNamed throws std::bad_cast if the child is no button.
    SmartComponent& Child(const std::string& name) { return *mPreset->FindOwnedChild(name, true); }
    Button& ButtonNamed(const std::string& name) { return dynamic_cast<Button&>(Child(name)); }
    // Calls the mouse handlers directly, so neither a window nor a hit test takes part.
    void Click(SmartComponent& component)
    {
        const juce::MouseEvent click = JuceVelmaraLib::DeclarativeUI::SyntheticMouseEvent(component);
        component.mouseDown(click);
        component.mouseUp(click);
    }
    std::string ShownName() { return Child("P_Name").Text().GetText(); }
    // Load dropdown, its button, save dropdown, its button.
    std::vector<bool> Dropdowns()
    {
        // Putting visibility next to toggle state lets one comparison show that each dropdown
        // agrees with its button.
        return {Child("P_LoadAsCombo").isVisible(), ButtonNamed("P_LoadAs").GetToggleState(),
                Child("P_SaveAsCombo").isVisible(), ButtonNamed("P_SaveAs").GetToggleState()};
    }

    std::unique_ptr<SmartComponent> mRoot = std::make_unique<SmartComponent>("root");
    TessaroPresetManager mPresetManager;
    // Declared after the root and the preset manager because its initializer takes pointers to
    // both.
    std::unique_ptr<TessaroUIBuilder> mBuilder = std::make_unique<TessaroUIBuilder>(
        mRoot.get(), &mPresetManager, JuceVelmaraLib::BasicMidiAssignmentManager::GetInstance());
    // Not owned; null until Build has found the component.
    TessaroPresetComponent* mPreset = nullptr;
};

TEST_F(TessaroPresetComponentTest, NameIsMarkedWhileThePresetHasUnsavedChanges)
{
    ASSERT_TRUE(Build());
    EXPECT_EQ(ShownName(), "Factory");
    // The name changes while the preset still counts as saved, so the mark expected below comes
    // from the modified parameter alone.
    SetName("Live");
    SetNumber(kModified, 1.0f);
    EXPECT_EQ(ShownName(), "Live *");
    SetNumber(kModified, 0.0f);
    EXPECT_EQ(ShownName(), "Live");
}

TEST_F(TessaroPresetComponentTest, NameIsEditedOnlyWhileThePresetIsEditable)
{
    ASSERT_TRUE(Build());
    SmartComponent& name = Child("P_Name");
    auto& box = dynamic_cast<TextBox&>(Child("P_EditName"));
    // Editable starts at 0, so this click reaches the listener but opens nothing.
    Click(name);
    EXPECT_FALSE(box.isVisible());
    EXPECT_FALSE(ButtonNamed("P_Save").isEnabled());

    SetNumber(kEditable, 1.0f);
    EXPECT_TRUE(ButtonNamed("P_Save").isEnabled());
    // The same click as before now opens the box, and the box replaces the name instead of
    // appearing beside it.
    Click(name);
    EXPECT_TRUE(box.isVisible());
    EXPECT_FALSE(name.isVisible());

    box.SetDisplayedText("Mine");  // a committed edit closes the box
    EXPECT_FALSE(box.isVisible());
    EXPECT_TRUE(name.isVisible());
}

TEST_F(TessaroPresetComponentTest, EditBoxTakesTwelveNameCharactersAtMost)
{
    ASSERT_TRUE(Build());
    juce::TextEditor& editor = dynamic_cast<TextBox&>(Child("P_EditName")).GetEditor();
    // Starts from an empty editor, because text already present would use up part of the twelve
    // characters.
    editor.setText("");
    editor.insertTextAtCaret("My.Preset (1) name & more");
    // Characters are filtered before the length is cut. Dropping the dot and spaces gives
    // "MyPreset(1)name&more", whose first twelve characters are these; cutting first would have
    // left "MyPreset(1".
    EXPECT_EQ(editor.getText().toStdString(), "MyPreset(1)n");
}

TEST_F(TessaroPresetComponentTest, DropdownsFollowTheirButtonsAndCloseOnAnItem)
{
    ASSERT_TRUE(Build());
    EXPECT_EQ(Dropdowns(), (std::vector<bool>{false, false, false, false}));
    Click(ButtonNamed("P_SaveAs"));
    EXPECT_EQ(Dropdowns(), (std::vector<bool>{false, false, true, true}));
    Click(ButtonNamed("P_LoadAs"));  // the other one closes
    EXPECT_EQ(Dropdowns(), (std::vector<bool>{true, true, false, false}));
    // A second click on the open dropdown's own button reads its toggle as off and closes it.
    Click(ButtonNamed("P_LoadAs"));
    EXPECT_EQ(Dropdowns(), (std::vector<bool>{false, false, false, false}));

    Click(ButtonNamed("P_LoadAs"));
    // Clicking an item must clear the button as well as hide the dropdown, hence the check on all
    // four values.
    Click(Child("P_LoadItem"));
    EXPECT_EQ(Dropdowns(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(TessaroPresetComponentTest, SlotsSetTheDropdownsShownAtTheNextRefresh)
{
    ASSERT_TRUE(Build());
    JuceVelmaraLib::DeclarativeUI::SignalSlotEntry slot;
    ASSERT_TRUE(mPreset->GetSlot(slot, "ShowOrHideSaveDropdown"));
    // The cast has to name the stored type exactly, std::function<void(int)>; boost::any_cast
    // throws for another one.
    boost::any_cast<std::function<void(int)>>(slot.value)(1);
    EXPECT_TRUE(ButtonNamed("P_SaveAs").GetToggleState());
    // The slot has set the button and the flag so far; this refresh is what shows the dropdown.
    mPreset->RefreshDisplay(false);
    EXPECT_EQ(Dropdowns(), (std::vector<bool>{false, false, true, true}));
}

TEST_F(TessaroPresetComponentTest, WithoutTheTwoOtherParametersOnlyTheModifiedMarkFollows)
{
    // With one id bound, name and editable keep their defaults, so the changes below leave
    // "Factory" shown and Save disabled while the mark still appears.
    ASSERT_TRUE(Build(kChildren, ""));
    SetName("Live");
    SetNumber(kEditable, 1.0f);
    SetNumber(kModified, 1.0f);
    EXPECT_EQ(ShownName(), "Factory *");
    EXPECT_FALSE(ButtonNamed("P_Save").isEnabled());
}

TEST_F(TessaroPresetComponentTest, MissingOrWrongChildFailsTheBuildWithItsName)
{
    ::Velmara::Testing::LogCapture log({"TessaroPresetComponent"}, "error");
    std::string children = kChildren;
    // Keeps the title, so the child is found and fails on its type. The element closes itself, so
    // there is no end tag to change.
    children.replace(children.find("<textbox"), 8, "<smartcomponent");  // an edit box that is no text box
    // The exception thrown while binding is expected to come out as a failed build, not to escape
    // from it.
    EXPECT_FALSE(Build(children));
    EXPECT_FALSE(log.LinesWith("TessaroPresetComponent: Failed to get edit name component").empty());
    EXPECT_TRUE(log.LinesWith("load as button").empty()) << "the first missing child stops the binding";
}

}  // namespace
}  // namespace Velmara::Tessaro
