/*
 * Puts a text editor over a button's label and moves the text between the two. A click leads
 * through mouseUp to OpenEditor, which builds the editor on first use; its key and focus handlers
 * then call Committed or Cancelled, and both go through EndEditing, which hides and empties the
 * editor. With a display limit the label exists twice, whole in mFullLabel and shortened in
 * Button, and SetText and GetText keep the two apart. LayoutOwnedChildren places the owned
 * children, and hovering the mouse group shows or hides some of them.
 */
#include "jucevelmaralib/src/PresetWidgets/EditableButton.h"

#include "declarativecore/XMLUtils.h"

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;

// The in-place editor: its own Return, Escape and focus-loss handling runs first (it takes over or
// restores the typed text), then the button hears of it.
class EditableButton::InPlaceEditor : public TextBox {
public:
    explicit InPlaceEditor(EditableButton& owner)
        : TextBox(owner.getName().toStdString() + "_textEditor", {}), mOwner(owner)
    {}

    void textEditorReturnKeyPressed(juce::TextEditor& editor) override
    {
        TextBox::textEditorReturnKeyPressed(editor);
        mOwner.Committed(mOwner.mStateAfterCommit);
    }
    void textEditorFocusLost(juce::TextEditor& editor) override
    {
        // Focus loss can be reported after EndEditing has hidden the editor. Handling it then
        // would commit a second time, from an emptied editor, and switch off a toggle state that
        // Return had just set.
        if (!isVisible())
            return;
        TextBox::textEditorFocusLost(editor);
        mOwner.Committed(false);
    }
    void textEditorEscapeKeyPressed(juce::TextEditor& editor) override
    {
        if (!isVisible())
            return;
        TextBox::textEditorEscapeKeyPressed(editor);
        mOwner.Cancelled();
    }

private:
    EditableButton& mOwner;
};

EditableButton::EditableButton(const std::string& name, bool editable)
    : Button(name, true), MouseEnterGroup(static_cast<juce::Component&>(*this)), mEditable(editable)
{}

// Defined here because destroying mEditor needs the complete InPlaceEditor, which the header only
// declares.
EditableButton::~EditableButton() = default;

std::unique_ptr<SmartComponent> EditableButton::Create(const DeclarativeUI::ComponentCreation& creation)
{
    const ButtonToggleAttributes attributes = GetToggleAttribute(creation.node, creation.shared);
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    const auto flag = [&](std::string_view name) {
        return GetStyledBoolAttribute(&creation.node, style, name, false, creation.shared.numericConstants);
    };
    auto button = std::make_unique<EditableButton>(creation.title, flag("editable"));
    button->SetToggleAttributes(attributes);
    button->Border().SetColour(juce::Colour(ButtonColours::kUnset));
    button->SetEditorRestriction(TextDataType::LimitedString, 32);
    button->SetRespectTextDisplay(flag("respect-text-display"));
    return button;
}

TextBox* EditableButton::GetEditor() const
{
    return mEditor.get();
}

bool EditableButton::IsEditing() const
{
    return mEditor && mEditor->isVisible();
}

void EditableButton::SetEditable(bool editable)
{
    if (mEditor) {
        mEditor->SetEditable(editable);
        mEditor->setEnabled(editable);
    }
    if (!editable && IsEditing()) {
        // Unlike Committed, this path makes no SetToggleState call.
        SetText(mEditor->GetCommittedText());
        EndEditing();
    }
    mEditable = editable;
}

void EditableButton::SetDisplayLimit(int limit)
{
    // Copied before the limit changes, because the limit decides where GetText reads: going from 0
    // to 10 would switch it to an mFullLabel that doesn't hold the label yet, and from 10 to 0 to
    // the shortened text.
    const std::string label = GetText();
    mDisplayLimit = limit;
    SetText(label);
}

void EditableButton::SetEditorRestriction(TextDataType rule, int maxLength)
{
    mEditorRule = rule;
    mEditorMaxLength = maxLength;
    if (mEditor)
        mEditor->SetInputRestriction(rule, maxLength);
}

// The icon must not be null: it is dereferenced at once. The x is stored first since Adopt already
// lays the children out.
void EditableButton::SetLeadingIcon(std::unique_ptr<juce::Component> icon, int x)
{
    mLeadingIcon = std::move(icon);
    mLeadingIconX = x;
    Adopt(*mLeadingIcon);
}

void EditableButton::SetSecondTrailingIcon(std::unique_ptr<juce::Component> icon)
{
    mSecondTrailingIcon = std::move(icon);
    Adopt(*mSecondTrailingIcon);
    // Adopt has made it visible; it stays hidden until GroupEntered shows it.
    mSecondTrailingIcon->setVisible(false);
}

void EditableButton::SetWideTrailingElement(std::unique_ptr<juce::Component> element, int height)
{
    mWideTrailingElement = std::move(element);
    mWideElementHeight = height;
    Adopt(*mWideTrailingElement);
}

void EditableButton::Adopt(juce::Component& child)
{
    addAndMakeVisible(child);
    LayoutOwnedChildren();
}

void EditableButton::SetText(std::string_view text)
{
    if (mDisplayLimit <= 0) {
        Button::SetText(text);
        return;
    }
    mFullLabel = std::string(text);
    // While set, GetText answers Button's own shortened text, so code that runs inside
    // Button::SetText and asks for the label gets what is displayed.
    mSettingLabel = true;
    Button::SetText(ShortenLabel(text, mDisplayLimit));
    mSettingLabel = false;
}

const std::string& EditableButton::GetText() const
{
    return mDisplayLimit > 0 && !mSettingLabel ? mFullLabel : Button::GetText();
}

void EditableButton::AddDeleteButton(const std::string& glyph)
{
    if (mDeleteButton)
        return;
    mDeleteButton = std::make_unique<Button>(getName().toStdString() + " delete", false);
    mDeleteButton->SetText(glyph);
    mDeleteButton->SetTextColour(LabelColour());
    mDeleteButton->SetFillColour(juce::Colour(ButtonColours::kUnset));
    addChildComponent(*mDeleteButton);
    // A hover-only button starts hidden only if SetDeleteButtonOnHoverOnly ran before this; set
    // later, the flag takes effect at the next group entry or exit.
    mDeleteButton->setVisible(!mDeleteOnHoverOnly);
    LayoutOwnedChildren();
}

void EditableButton::mouseUp(const juce::MouseEvent& e)
{
    Button::mouseUp(e);
    if (mEditable)
        OpenEditor();
}

void EditableButton::OpenEditor()
{
    if (!mRespectTextDisplay)
        SetTextDisplay(false);
    if (!mEditor)
        CreateEditor();
    mEditor->setEnabled(true);
    mEditor->setVisible(true);
    LayoutOwnedChildren();
    // The editor covers the button: it takes the button's look of the moment.
    mEditor->SetTextColour(LabelColour());
    mEditor->SetFillColour(Background().GetColour());
    // The whole label, not the shortened one, so that a commit can't put the shortened form into
    // mFullLabel.
    mEditor->SetText(GetText());
    mEditor->SetEditing(true);
    mEditor->BeginEditing();
    repaint();
}

void EditableButton::CreateEditor()
{
    mEditor = std::make_unique<InPlaceEditor>(*this);
    mEditor->setEnabled(false);
    mEditor->setVisible(false);
    mEditor->SetFont(Text().GetFont(), true);
    // As the builder finishes a text box: only its inner editor draws the text.
    mEditor->UpdateAfterChildrenLoading();
    mEditor->GetEditor().setColour(juce::TextEditor::highlightedTextColourId,
                                   Background().GetColour().contrasting(0.8f));
    mEditor->SetInputRestriction(mEditorRule, mEditorMaxLength);
    mEditor->SetEditable(mEditable);
    addChildComponent(*mEditor);
    LayoutOwnedChildren();
}

void EditableButton::Committed(bool stateAfter)
{
    // Must come before EndEditing, which sets the editor's text to empty.
    SetText(mEditor->GetCommittedText());
    EndEditing();
    SetToggleState(stateAfter);
}

void EditableButton::Cancelled()
{
    EndEditing();
    SetToggleState(false);
}

void EditableButton::EndEditing()
{
    // In the second branch Button::SetText goes past the override, so with a display limit set
    // mFullLabel keeps the whole label while the drawn one is emptied.
    if (!mRespectTextDisplay)
        SetTextDisplay(true);
    else if (!GetTextDisplay())
        Button::SetText("");
    if (mEditor) {
        mEditor->setEnabled(false);
        mEditor->setVisible(false);
        mEditor->SetText("");
        mEditor->SetEditing(false);
    }
    LayoutOwnedChildren();
    repaint();
}

void EditableButton::LayoutOwnedChildren()
{
    // Button's own layout runs first, so that the shift of the text for a leading icon is applied
    // on top of it.
    Button::LayoutOwnedChildren();
    const EditableButtonLayout layout = LayOutEditableButton({.width = getWidth(),
                                                              .height = getHeight(),
                                                              .iconSize = mIconSize,
                                                              .leadingIconX = mLeadingIconX,
                                                              .wideElementHeight = mWideElementHeight,
                                                              .hasLeadingIcon = mLeadingIcon != nullptr});
    const auto place = [](juce::Component* child, const ButtonBox& box) {
        if (child)
            child->setBounds(box.x, box.y, box.width, box.height);
    };
    place(mLeadingIcon.get(), layout.leadingIcon);
    juce::Rectangle<float> textArea = Text().GetBounds();
    if (layout.textLeft) {
        textArea.setLeft(static_cast<float>(*layout.textLeft));
        Text().SetAbsoluteBounds(textArea);
    }
    // The editor starts where the text starts and reaches the right edge: at width 200 and a text
    // x of 24.6 it gets x 24 and width 176. A negative x counts as 0.
    const int editorX = std::max(0, static_cast<int>(textArea.getX()));
    place(mEditor.get(), {editorX, 0, getWidth() - editorX, getHeight()});
    place(mDeleteButton.get(), layout.deleteButton);
    place(mSecondTrailingIcon.get(), layout.secondTrailingIcon);
    place(mWideTrailingElement.get(), layout.wideElement);
    repaint();
}

void EditableButton::ShowHoverParts(bool over)
{
    if (mDeleteButton && mDeleteOnHoverOnly)
        mDeleteButton->setVisible(over);
    if (mSecondTrailingIcon)
        mSecondTrailingIcon->setVisible(over);
    repaint();
}

void EditableButton::GroupEntered(const juce::MouseEvent&)
{
    if (HasHoverParts())
        ShowHoverParts(true);
}

void EditableButton::GroupExited(const juce::MouseEvent&)
{
    if (HasHoverParts()) {
        GetColours().ApplyText(*this, GetToggleState());
        ShowHoverParts(false);
    }
}

void EditableButton::mouseExit(const juce::MouseEvent& e)
{
    // JUCE also reports an exit when the pointer moves onto a child such as the delete button. The
    // group is then still hovered, so the text colour is set again for the toggle state and the
    // hover parts stay shown until GroupExited.
    if (IsOverGroup()) {
        GetColours().ApplyText(*this, GetToggleState());
        repaint();
    }
    Button::mouseExit(e);
}

}  // namespace Velmara::JuceVelmaraLib
