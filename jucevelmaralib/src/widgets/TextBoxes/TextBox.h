#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBoxAttributes.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <boost/signals2/signal.hpp>

#include <exception>
#include <memory>
#include <optional>
#include <string>

namespace Velmara::JuceVelmaraLib {

// Text entry and display: the text layer holds the committed, filtered text and an inner
// juce::TextEditor ("<name> TextEditor") takes the typing. Typing is restricted by the data type
// and committed on Return, on focus loss and (by default) on every keystroke; Escape gives back
// the text the edit started from.
class TextBox : public DeclarativeUI::SmartComponent, public juce::TextEditor::Listener {
public:
    TextBox(const std::string& name, const TextBoxAttributes& attributes);
    ~TextBox() override;

    const AttributeTable& GetAttributesTable() const override;

    // The text through the commit, its whole form kept for an ellipsizing text layer, the caret at
    // the start of its row, and the text as tooltip.
    virtual void SetText(const std::string& text);
    virtual void SetValidateOnFocusLost(bool validate) { mValidateOnFocusLost = validate; }
    // Listeners' TextEditFinished; "TextValidatedSuccessfully" with the text when validated.
    virtual void NotifyEditEnded(bool validated);
    virtual void UpdateEditorTitle();
    // The commit: the text layer takes the filtered text, the editor shows it (raw while it is
    // being typed), listeners and "TextChanged" hear of a change.
    virtual void SetTextFromEditor(const std::string& text);
    // Listeners' TextCommitted.
    virtual void NotifyTextChanged();

    void CommitText() { SetTextFromEditor(EditedText()); }
    void SetEditing(bool editing);
    void ShowEditor(bool editing);
    // Focus to the editor, a new undo step, all text selected.
    void BeginEditing();
    void MoveCaretToEnd();
    void FinishEditing();
    void SetEditable(bool editable);
    // Names the control center's widgets use: the commit, the end of an edit told to listeners,
    // a committed end of the edit (focus given away), and the start of an edit of an editable,
    // showing box.
    void SetDisplayedText(const std::string& text) { SetTextFromEditor(text); }
    void NotifyTextEditEnded() { NotifyEditEnded(false); }
    void EndEditing();
    void GrabEditorFocus();
    bool IsEditable() const;
    // On (the default), the box's gaining the keyboard focus starts editing in its editor; off, the
    // box keeps the focus itself.
    void SetEditOnFocus(bool editOnFocus) { mEditOnFocus = editOnFocus; }
    void AddTextBoxListener(juce::TextEditor::Listener* listener);
    void SetEmptyText(const std::string& text);
    // Typing (and text set by code) follows the rule of that data type and length from now on.
    void SetInputRestriction(TextDataType rule, int maxLength);
    const std::string& GetEmptyText() const { return mEmptyText; }
    // The committed form of a text: filtered by the typing rule, or a number written again.
    std::string FilterInputText(const std::string& text, TextDataType type);
    // The text cut with "..." to the editor's width.
    std::string EllipsizeToWidth(const std::string& text);
    // Whether the text shown was cut to the width with "...".
    bool IsTruncated() const { return mTruncated; }

    const std::string& GetCommittedText() const { return Text().GetText(); }
    TextDataType GetDataType() const { return mDataType; }
    bool IsEditing() const { return mEditing; }
    // Whether the box hears releases anywhere on the desktop: only while it edits or its editor has
    // the focus.
    bool WatchesDesktopReleases() const { return mWatchingDesktop; }
    juce::TextEditor& GetEditor() { return mEditor; }
    int GetDiscreteOffset() const { return mDiscreteOffset; }

    // SmartComponent hooks.
    void UpdateAfterChildrenLoading() override;
    void LayoutOwnedChildren() override;
    // The text layer's looks, then the editor placed in their font.
    void InitFromXML(const XmlNode* node, const XmlNode* style, BasicShared& context,
                     const std::string& prefix, bool readBounds) override;
    void SetAccessibilityTexts(const std::string& title, const std::string& description,
                               const std::string& help, bool notify) override;
    void SetTextColour(juce::Colour colour) override;
    void SetFont(const juce::Font& font, bool setSize) override;
    bool RegisterSlotOnDemand(const std::string& name) override;
    bool RegisterSignalOnDemand(const std::string& name) override;

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseDoubleClick(const juce::MouseEvent& e) override;
    void mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    void enablementChanged() override;
    void focusGained(FocusChangeType cause) override;
    void focusOfChildComponentChanged(FocusChangeType cause) override;

    void textEditorTextChanged(juce::TextEditor& editor) override;
    void textEditorReturnKeyPressed(juce::TextEditor& editor) override;
    void textEditorEscapeKeyPressed(juce::TextEditor& editor) override;
    void textEditorFocusLost(juce::TextEditor& editor) override;

protected:
    // Runs a notification body; an exception is logged on "gui", never left to the message loop.
    template <typename Body>
    void Guarded(const char* what, Body body)
    {
        try {
            body();
        } catch (const std::exception& error) {
            LogFailure(what, error.what());
        }
    }
    void LogFailure(const char* what, const char* error) const;
    // The editor's text; before the looks are read, kept until they are.
    void SetEditorText(const std::string& text);

    // The text shown for the committed text while the box is not being edited (the committed text
    // itself here); the edit, the commit and the parameter always work on the committed text.
    virtual std::string DisplayTextOf(const std::string& committed) const { return committed; }
    // The editor shows the committed text while editing, else its display text (when they differ).
    void RefreshDisplayText();

    bool mSelectAllOnEdit = true;
    bool mForceEmptyText;
    bool mHideEditorIfNotFocused;
    bool mCommitGuard = true;
    bool mEditOnFocus = true;
    std::string mFullText;

private:
    // Releases anywhere on the desktop: one outside the box ends its edit. On the desktop's list
    // while the box edits or its editor has the focus.
    class GlobalMouseHandler : public juce::MouseListener {
    public:
        explicit GlobalMouseHandler(TextBox& owner) : mOwner(owner) {}
        void mouseUp(const juce::MouseEvent& e) override;

    private:
        TextBox& mOwner;
    };

    bool ReactsToMouse() const;
    bool IsMasked() const { return mEditor.getPasswordCharacter() != 0; }
    bool EditorHasFocus() const;
    // Puts the release handler on the desktop's list or takes it off, as mEditing and the focus say.
    void UpdateDesktopWatch();
    void OpenEdit(bool editing);
    void ShowEditorOrText();
    void EmitEditing(bool editing);
    void EmitVoid(std::unique_ptr<boost::signals2::signal<void()>>& signal);
    void ApplyEmptyTextIfForced();
    // The editor in the text layer's font, a single line centred vertically by its indent; from
    // then on at every layout. The first time, the editor gets the text it was given before.
    void PlaceEditorText();
    void EndEditSnapshot() { mPreEditText.reset(); }
    // The editor's text, or the committed text when the editor shows its display text.
    std::string EditedText() const;

    juce::TextEditor mEditor;
    TextDataType mDataType;
    bool mEditable = false;
    bool mScrollbarShown;
    int mScrollbarWidth;
    bool mForwardingWheel = false;
    std::string mEmptyText;
    bool mImmediateTextUpdate;
    int mDiscreteOffset;
    bool mTruncated = false;
    bool mJustifyTextEditor;
    bool mEditing = false;
    // Until the text layer's looks are read, a layout leaves the editor's font and indent alone,
    // and the editor's text waits (measured in no font before its own).
    bool mLooksPending;
    std::optional<std::string> mTextBeforeLooks;
    bool mFitToText;
    bool mDontEditOnSimpleClick;
    bool mValidateOnFocusLost = false;
    juce::Colour mFocusedBorderColour{0x00FFFFFF};
    juce::Colour mNormalBorderColour{0x00FFFFFF};
    juce::Colour mEnabledBackgroundColour;
    std::unique_ptr<TextInputRule> mInputRule;
    // The committed text when the open edit began; Escape gives it back.
    std::optional<std::string> mPreEditText;
    GlobalMouseHandler mGlobalMouseHandler{*this};
    bool mWatchingDesktop = false;
    std::unique_ptr<boost::signals2::signal<void()>> mReturnKeyPressed;
    std::unique_ptr<boost::signals2::signal<void()>> mEscapeKeyPressed;
    std::unique_ptr<boost::signals2::signal<void()>> mEditorFocusLost;
    std::unique_ptr<boost::signals2::signal<void(int)>> mCurrentlyEditing;  // 1 editing, 0 not
    boost::signals2::signal<void(const std::string&)> mTextValidated;
};

}  // namespace Velmara::JuceVelmaraLib
