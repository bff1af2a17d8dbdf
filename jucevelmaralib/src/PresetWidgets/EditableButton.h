#pragma once

#include "jucevelmaralib/src/PresetWidgets/EditableButtonModel.h"
#include "jucevelmaralib/src/SmartComponent/MouseEnterGroup.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"

#include <memory>
#include <string>
#include <string_view>

namespace Velmara::JuceVelmaraLib {

// A button whose label is renamed in place (element "editablebutton": the button's attributes,
// "editable" and "respect-text-display", from the node or its "predefined-style"). A click on an
// editable button opens a one-line editor over the label; Return or a loss of focus puts the typed
// text on the label, Escape keeps the old one. A label longer than the display limit is shortened
// in the middle (ShortenLabel) while GetText keeps answering the whole text. An optional delete
// glyph button sits at the right end, shown always or only while the pointer is over the button.
class EditableButton : public Button, public MouseEnterGroup {
public:
    EditableButton(const std::string& name, bool editable);
    ~EditableButton() override;

    // Typing in the editor is limited to 32 characters of kLimitedStringCharacters.
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // Turning editing off while the editor is open takes over what was typed and ends the edit.
    void SetEditable(bool editable);
    bool IsEditable() const { return mEditable; }
    // Adds the delete button (named "<name> delete") with the glyph as its label, once.
    void AddDeleteButton(const std::string& glyph);
    // Closes the editor (if open) and shows the label again.
    void EndEditing();

    // Owners' settings, applied at the next layout.
    void SetDisplayLimit(int limit);
    void SetEditorRestriction(TextDataType rule, int maxLength);
    void SetDeleteButtonOnHoverOnly(bool hoverOnly) { mDeleteOnHoverOnly = hoverOnly; }
    void SetStateAfterCommit(bool on) { mStateAfterCommit = on; }
    void SetRespectTextDisplay(bool respect) { mRespectTextDisplay = respect; }
    void SetIconSize(int size) { mIconSize = size; }
    void SetLeadingIcon(std::unique_ptr<juce::Component> icon, int x = -1);
    void SetSecondTrailingIcon(std::unique_ptr<juce::Component> icon);
    void SetWideTrailingElement(std::unique_ptr<juce::Component> element, int height = -1);

    // The label shortened to the display limit; GetText answers the whole label.
    void SetText(std::string_view text) override;
    const std::string& GetText() const override;

    // The in-place editor once a click opened it, and the delete button once added (else null).
    TextBox* GetEditor() const;
    Button* GetDeleteButton() const { return mDeleteButton.get(); }
    bool IsEditing() const;

    void mouseUp(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;
    void LayoutOwnedChildren() override;
    void GroupEntered(const juce::MouseEvent& e) override;
    void GroupExited(const juce::MouseEvent& e) override;

private:
    class InPlaceEditor;
    friend class InPlaceEditor;

    void OpenEditor();
    void CreateEditor();
    void Committed(bool stateAfter);
    void Cancelled();
    bool HasHoverParts() const { return mDeleteButton || mSecondTrailingIcon; }
    void ShowHoverParts(bool over);
    // The label's colour: its own, else inherited, else the default.
    juce::Colour LabelColour() const { return Text().GetTextColour(); }
    void Adopt(juce::Component& child);

    std::unique_ptr<InPlaceEditor> mEditor;
    std::unique_ptr<Button> mDeleteButton;
    std::unique_ptr<juce::Component> mLeadingIcon;
    std::unique_ptr<juce::Component> mSecondTrailingIcon;
    std::unique_ptr<juce::Component> mWideTrailingElement;
    bool mDeleteOnHoverOnly = false;
    bool mStateAfterCommit = false;
    int mLeadingIconX = -1;
    int mDisplayLimit = 0;
    std::string mFullLabel;
    bool mSettingLabel = false;
    TextDataType mEditorRule = TextDataType::String;
    int mEditorMaxLength = 0;
    bool mEditable;
    bool mRespectTextDisplay = false;
    int mIconSize = -1;
    int mWideElementHeight = -1;
};

}  // namespace Velmara::JuceVelmaraLib
