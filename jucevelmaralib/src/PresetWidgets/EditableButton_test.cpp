#include "jucevelmaralib/src/PresetWidgets/EditableButton.h"

#include "jucevelmaralib/src/PresetWidgets/PresetWidgetComponents.h"
#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/MouseEvents.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Testing::GuiFile;

class EditableButtonTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    // A new builder each time: a case's button does not meet the one of the case before.
    EditableButton& BuildButton(const std::string& attributes)
    {
        ReplaceBuilder([](DeclarativeUI::SmartComponent* root) {
            auto fresh = std::make_unique<DeclarativeUI::Testing::TestBuilder>(root);
            RegisterPresetWidgetComponents(fresh->GetFactory());
            return fresh;
        });
        EXPECT_TRUE(
            Build(GuiFile(R"(<components><editablebutton title="B" x="0" y="0" w="100" h="20" text="Old" )" +
                          attributes + "/></components>")))
            << builder->GetLastError();
        return dynamic_cast<EditableButton&>(Component("B"));
    }

    // A click on the button, and typing into its editor as the editor tells its listeners.
    static TextBox& Open(EditableButton& button)
    {
        button.mouseUp(Testing::LeftMouseEvent(button));
        EXPECT_TRUE(button.IsEditing());
        return *button.GetEditor();
    }
    static void Type(TextBox& editor, const std::string& text)
    {
        editor.GetEditor().insertTextAtCaret(juce::String::fromUTF8(text.c_str()));
        editor.textEditorTextChanged(editor.GetEditor());
    }
};

TEST_F(EditableButtonTest, ALongLabelIsShortenedInTheMiddleAndReadBackWhole)
{
    EditableButton& button = BuildButton("");
    button.SetDisplayLimit(10);
    button.SetText("ABCDEFGHIJKLMNOP");
    EXPECT_EQ(button.Text().GetText(), "ABCDEF...MNOP");
    EXPECT_EQ(button.GetText(), "ABCDEFGHIJKLMNOP");
}

TEST_F(EditableButtonTest, AClickOnAButtonThatIsNotEditableOpensNoEditor)
{
    for (const char* attributes : {"", R"(editable="false")"}) {
        SCOPED_TRACE(attributes);
        EditableButton& button = BuildButton(attributes);
        button.mouseUp(Testing::LeftMouseEvent(button));
        EXPECT_FALSE(button.IsEditing());
        EXPECT_EQ(button.GetEditor(), nullptr);
        EXPECT_TRUE(button.GetTextDisplay());
    }
}

TEST_F(EditableButtonTest, EachWayOfEndingTheEditSetsTheLabelItsOwnWay)
{
    struct Case {
        const char* what;
        void (juce::TextEditor::Listener::*finish)(juce::TextEditor&);
        const char* label;
    };
    const Case cases[] = {
        {"Return keeps the typed text", &juce::TextEditor::Listener::textEditorReturnKeyPressed, "Renamed"},
        {"a loss of focus keeps the typed text", &juce::TextEditor::Listener::textEditorFocusLost, "Renamed"},
        {"Escape keeps the old label", &juce::TextEditor::Listener::textEditorEscapeKeyPressed, "Old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditableButton& button = BuildButton(R"(editable="true")");
        TextBox& editor = Open(button);
        EXPECT_FALSE(button.GetTextDisplay()) << "the label hides under the editor";
        EXPECT_FALSE(editor.GetTextDisplay()) << "only the inner editor draws the typed text";
        EXPECT_EQ(editor.Background().GetColour(), button.Background().GetColour()) << "it covers the button";
        EXPECT_EQ(editor.getX(), static_cast<int>(button.Text().GetBounds().getX()));
        EXPECT_EQ(editor.getWidth(), button.getWidth() - editor.getX());
        editor.GetEditor().selectAll();
        Type(editor, "Renamed");
        (editor.*c.finish)(editor.GetEditor());
        EXPECT_EQ(button.GetText(), c.label);
        EXPECT_FALSE(button.IsEditing());
        EXPECT_TRUE(button.GetTextDisplay());
        EXPECT_FALSE(button.GetToggleState());
    }
}

TEST_F(EditableButtonTest, TypingTakesThirtyTwoCharactersOfTheNameSet)
{
    EditableButton& button = BuildButton(R"(editable="1")");
    TextBox& editor = Open(button);
    editor.GetEditor().selectAll();
    Type(editor, "a/b%c");
    EXPECT_EQ(editor.GetEditor().getText().toStdString(), "abc");
    Type(editor, std::string(40, 'x'));
    editor.textEditorReturnKeyPressed(editor.GetEditor());
    EXPECT_EQ(button.GetText(), "abc" + std::string(29, 'x'));
}

TEST_F(EditableButtonTest, TurningEditingOffWhileEditingKeepsWhatWasTyped)
{
    EditableButton& button = BuildButton(R"(editable="1")");
    TextBox& editor = Open(button);
    editor.GetEditor().selectAll();
    Type(editor, "Typed");
    button.SetEditable(false);
    EXPECT_FALSE(button.IsEditing());
    EXPECT_EQ(button.GetText(), "Typed");
    button.mouseUp(Testing::LeftMouseEvent(button));
    EXPECT_FALSE(button.IsEditing()) << "no longer editable";
}

TEST_F(EditableButtonTest, AHoverOnlyDeleteButtonShowsWhileThePointerIsOverTheGroup)
{
    EditableButton& button = BuildButton("");
    button.SetDeleteButtonOnHoverOnly(true);
    button.AddDeleteButton("x");
    Button& remove = *button.GetDeleteButton();
    EXPECT_EQ(remove.getName(), "B delete");
    EXPECT_EQ(remove.getBounds(), juce::Rectangle<int>(80, 3, 15, 15));
    EXPECT_FALSE(remove.isVisible());
    const auto move = [&](juce::Component& onto, bool enter) {
        const juce::MouseEvent event = Testing::LeftMouseEvent(onto);
        enter ? button.GetMouseListener().mouseEnter(event) : button.GetMouseListener().mouseExit(event);
    };
    move(button, true);
    button.DeliverPendingUpdate();
    EXPECT_TRUE(remove.isVisible());
    move(button, false);
    move(remove, true);
    button.DeliverPendingUpdate();
    EXPECT_TRUE(remove.isVisible()) << "over the delete button itself";
    move(remove, false);
    button.DeliverPendingUpdate();
    EXPECT_FALSE(remove.isVisible());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
