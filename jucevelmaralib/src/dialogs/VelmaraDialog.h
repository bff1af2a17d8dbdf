#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/dialogs/WrappedLabel.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A dialog box (element "dialog"): a description, rows of text inputs with captions and a row of
// push buttons, shown in a temporary window, modally (Show returns when it closed) or not. The
// inputs' texts are collected when it closes, for GetAttributeValue.
class VelmaraDialog : public DeclarativeUI::SmartComponent,
                      public juce::ComboBox::Listener,
                      public juce::TextEditor::Listener,
                      public juce::Button::Listener,
                      public juce::ComponentListener,
                      public juce::MessageListener {
public:
    // Answers whether the dialog may close.
    using Callback = std::function<bool(VelmaraDialog*)>;
    // Runs a window's modal loop and answers its result; tests replace it (null: JUCE's loop).
    using ModalRunner = std::function<int(juce::DialogWindow&)>;
    static void SetModalRunner(ModalRunner runner);

    VelmaraDialog(const std::string& name, int width, int height, juce::Component* owner, bool alwaysOnTop);
    ~VelmaraDialog() override;

    // "window-title" (required), "padding-w", "edit-length", "darkening-parent", "modal".
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // Buttons stand right-aligned at the bottom in the order they were added.
    void AddButtons(const std::string& caption, Callback callback);
    void AddTextInput(const std::string& name, const std::string& caption, const std::string& text,
                      int height, int maxLength, Callback callback, bool skipCheck);
    // A check box row (collected as "1" or "0"); its callback runs when it is clicked.
    void AddToggleInput(const std::string& name, const std::string& caption, bool on, Callback callback);
    // A combo box row with the items (collected as the shown text); `selected` is an index into them,
    // -1 for none.
    void AddComboInput(const std::string& name, const std::string& caption,
                       const std::vector<std::string>& items, int selected);
    // Extra content (not owned) placed under the input rows; the dialog grows by its height and it
    // shows and hides with the dialog. The callback is offered to derived dialogs (OkCancelDialog runs
    // it after a click on "Ok"). Null removes it.
    void SetContentComponent(juce::Component* content, Callback callback = {});
    // Height -1: the dialog's height less the button band; an empty text takes no room.
    virtual void SetDescription(const std::string& text, int height = -1);
    // The text in bold red in the description; okEnabled is for the dialogs that have an "Ok".
    virtual void ShowError(const std::string& text, bool okEnabled);
    void Show() override;
    // Emits "ButtonClosePressed" and ends the dialog.
    void Hide() override;
    // Takes the dialog out of its window and deletes the window.
    void Close();
    void CollectInputValues();
    // The collected text of the input; empty (logged) for an unknown name.
    std::string GetAttributeValue(const std::string& name) const;
    // The index of the button that ended the last Show; -1 when it ended otherwise.
    int GetResult() const { return mResult; }

    void UpdateAfterChildrenLoading() override;
    void LayoutOwnedChildren() override;

    void SetWindowTitle(const std::string& title) { mTitle = title; }
    const std::string& GetWindowTitle() const { return mTitle; }
    void SetModal(bool modal) { mModal = modal; }
    // Whether the window has a close button (on by default), which ends the dialog as Hide does.
    void SetClosable(bool closable) { mClosable = closable; }
    void SetInputX(int x) { mInputX = x; }
    void SetMaxInputLength(int length) { mMaxInputLength = length; }
    void SetDarkeningParent(bool darkening);
    juce::TextButton* GetButtonAt(int index) const;
    juce::TextEditor* GetTextInputAt(int index) const;
    juce::ToggleButton* GetToggleInputAt(int index) const;
    juce::ComboBox* GetComboInputAt(int index) const;
    juce::Label& GetDescription() { return mDescription; }
    juce::DialogWindow* GetWindow() const { return mWindow.get(); }

    void buttonClicked(juce::Button* button) override;
    void comboBoxChanged(juce::ComboBox* /*box*/) override {}
    void visibilityChanged() override;
    void childBoundsChanged(juce::Component* child) override;
    void textEditorTextChanged(juce::TextEditor& editor) override;
    void textEditorReturnKeyPressed(juce::TextEditor& editor) override;
    void textEditorEscapeKeyPressed(juce::TextEditor& editor) override;
    void componentVisibilityChanged(juce::Component& component) override;
    void handleMessage(const juce::Message& message) override;

protected:
    // The click of push button `index`: its callback, and the end of the dialog when it agrees.
    void ClickButton(int index);
    // Runs the callback of the text row whose editor changed.
    void OnInputChanged(juce::TextEditor& editor);
    int GetMaxInputLength() const { return mMaxInputLength; }
    std::size_t GetTextInputCount() const { return mTextRows.size(); }
    bool SkipsCheck(std::size_t index) const { return mSkipCheck[index]; }
    int GetButtonCount() const { return static_cast<int>(mButtons.size()); }
    void SetDescriptionBounds(const std::string& text, int height);
    std::size_t GetComboInputCount() const { return mComboRows.size(); }
    // Runs the content component's callback, when there is one.
    void RunContentCallback();

private:
    class TempDialog;
    struct ButtonRow {
        std::unique_ptr<juce::TextButton> button;
        Callback callback;
    };
    struct ToggleRow {
        std::unique_ptr<juce::ToggleButton> toggle;
        Callback callback;
    };
    struct ComboRow {
        std::unique_ptr<juce::ComboBox> box;
        std::unique_ptr<juce::Label> caption;
    };
    struct TextRow {
        std::unique_ptr<juce::TextEditor> editor;
        std::unique_ptr<juce::Label> caption;
        Callback callback;
    };

    int mMargin = 10;
    int mButtonGap = 20;
    int mInputX = 100;
    int mSpacing = 5;
    int mButtonBand = 32;
    bool mModal = true;
    bool mClosable = true;
    int mResult = -1;
    std::string mTitle;
    int mFixedHeight;
    std::vector<ButtonRow> mButtons;
    WrappedLabel mDescription{"DialogDescription"};
    int mMaxInputLength = 128;
    std::vector<ToggleRow> mToggleRows;
    std::vector<ComboRow> mComboRows;
    std::vector<TextRow> mTextRows;
    std::vector<bool> mSkipCheck;
    juce::Component* mContent = nullptr;
    Callback mContentCallback;
    juce::Component* mOwner;
    std::unordered_map<std::string, std::string> mValues;
    std::unique_ptr<juce::DialogWindow> mWindow;
    DeclarativeUI::SmartComponent* mGuiParent = nullptr;
    std::unique_ptr<DeclarativeUI::SmartComponent> mPanel;
    bool mAlwaysOnTop;
    boost::signals2::signal<void()> mCloseSignal;
};

// The ready-made question (element "okcanceldialog"): a 600 x 130 dialog with a message, an
// optional opt-out button, "Cancel" and "Ok", whose text inputs must be valid names before "Ok"
// is accepted.
class OkCancelDialog : public VelmaraDialog {
public:
    static constexpr int kOptOut = 0;
    static constexpr int kCancel = 1;
    static constexpr int kOk = 2;

    // Empty captions mean "Ok", "Cancel" and "Don't show this again".
    OkCancelDialog(const std::string& name, const std::string& message, Callback okCallback,
                   const std::string& okCaption = {}, const std::string& cancelCaption = {},
                   bool showOptOut = false, Callback optOutCallback = {},
                   const std::string& optOutCaption = {});
    // "window-title" (required) and "label", the message.
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // A 25 pixels high row of at most 32 characters whose name is checked.
    void AddInputRow(const std::string& name, const std::string& caption, const std::string& text);
    void SetDescription(const std::string& text, int height = -1) override;
    void ShowError(const std::string& text, bool okEnabled) override;

    void buttonClicked(juce::Button* button) override;
    void textEditorTextChanged(juce::TextEditor& editor) override;
    void textEditorReturnKeyPressed(juce::TextEditor& editor) override;
    void textEditorEscapeKeyPressed(juce::TextEditor& editor) override;
    // A combo box whose text is a valid name enables "Ok"; else the failure is shown.
    void comboBoxChanged(juce::ComboBox* box) override;

private:
    // Every checked input and every combo box holds a valid name; else the first failure is shown.
    bool CheckInputs();
};

// A modal message with one button; true when the user pressed it.
bool ShowOkMessage(const std::string& title, const std::string& message, int width = 600, int height = 130,
                   const std::string& caption = "Ok");

}  // namespace Velmara::JuceVelmaraLib
