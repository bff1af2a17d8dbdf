/*
 * Runs a popup that asks for a name and hands it to a callback. UpdateAfterChildrenLoading has to
 * come first, as it finds the entry and sets up the buttons; Open then fills the popup and Show
 * starts the timer that puts the entry into editing. "Ok" arrives through Accept and Return
 * through the entry's listener call, and both end at mValidation. Hide stops the timer and the
 * edit, whichever way the popup closes.
 */
#include "jucevelmaralib/src/widgets/TextBoxes/TextInputPopup.h"

#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"

#include "basictools/core/CException.h"

namespace Velmara::JuceVelmaraLib {

TextInputPopup::TextInputPopup(const std::string& name)
    : PopupComponent(name, kTopLevelFlags),
      mFocusTimer(DeclarativeUI::MakeWidgetTimer([this] { FocusEntry(); }))
{}

TextInputPopup::~TextInputPopup()
{
    // The timer's callback captures this, so it must not fire once destruction has begun.
    mFocusTimer->Stop();
    if (mEntry)
        mEntry->RemoveListener(WidgetListener());
}

std::unique_ptr<DeclarativeUI::SmartComponent> TextInputPopup::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    auto popup = std::make_unique<TextInputPopup>(creation.title);
    popup->InitFromNode(creation.node, creation.title, creation.shared);
    return popup;
}

void TextInputPopup::UpdateAfterChildrenLoading()
{
    PopupComponent::UpdateAfterChildrenLoading();
    LoadMandatoryComponents();
    // The cast gives null both for a missing child and for one that is not a TextBox, so one check
    // covers both.
    mEntry = dynamic_cast<TextBox*>(FindOwnedChild(mNamePrefix + "TextInputPopup Text Entry", true));
    if (mEntry == nullptr)
        throw CException("Missing mandatory TextBox in TextInputPopup",
                         "Velmara::JuceVelmaraLib::TextInputPopup::UpdateAfterChildrenLoading", __LINE__);
    // The callback's result decides about closing: true closes the popup, false leaves it open.
    SetButton(
        0, "Ok", [this] { return Accept(); }, true, true);
    SetButton(
        1, "Cancel", [] { return true; }, true, true);
    mEntry->AddListener(WidgetListener());
}

void TextInputPopup::Open(Validation validation, int maxLength, const std::string& initialText,
                          const std::string& title, const std::string& titleIconText)
{
    if (SmartComponent* titleLabel = GetTitleComponent()) {
        titleLabel->SetText(title);
        if (SmartComponent* icon = GetTitleIconComponent())
            icon->SetText(titleIconText);
    }
    if (mEntry) {
        // The restriction comes before the text, so the initial text is filtered and cut too:
        // "a/b" arrives as "ab".
        mEntry->SetInputRestriction(TextDataType::LimitedString, maxLength);
        mEntry->SetText(initialText);
    }
    mValidation = std::move(validation);
    // Drops the callback of an earlier use. A caller that wants one must therefore set it after
    // Open.
    if (mCancelCallback)
        SetCancelCallback({});
}

void TextInputPopup::SetCancelCallback(std::function<void()> callback)
{
    mCancelCallback = std::move(callback);
    SetButton(
        1, "Cancel",
        [this] {
            if (mCancelCallback)
                mCancelCallback();
            return true;
        },
        true, true);
}

bool TextInputPopup::Accept()
{
    if (!mValidation)
        return true;
    // Reads the editor rather than the committed text, so the callback gets what is on screen.
    const juce::String text = mEntry ? mEntry->GetEditor().getText() : juce::String();
    return mValidation(text.trim().toStdString());
}

void TextInputPopup::Show()
{
    PopupComponent::Show();
    if (mEntry)
        mFocusTimer->Start(kFocusDelayMs);
}

void TextInputPopup::Hide()
{
    // A popup closed within the delay would otherwise start editing its entry while hidden.
    mFocusTimer->Stop();
    if (mEntry)
        mEntry->SetEditing(false);
    PopupComponent::Hide();
}

void TextInputPopup::FocusEntry()
{
    // One tick is enough for a Show, and stopping makes IsFocusPending false.
    mFocusTimer->Stop();
    if (mEntry)
        mEntry->SetEditing(true);
}

void TextInputPopup::ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e)
{
    // A click into the entry is kept from the base class's click handling.
    if (component != mEntry)
        PopupComponent::ComponentClicked(component, e);
}

void TextInputPopup::ReturnKeyPressed(DeclarativeUI::SmartComponent* component)
{
    // A null component would equal a null mEntry, so the entry is tested as well.
    if (component != mEntry || !mEntry)
        return;
    // Without a validation callback Return accepts like "Ok".
    if (!mValidation || mValidation(mEntry->GetEditor().getText().toStdString()))
        Hide();
}

// Closes without calling mCancelCallback, which only the "Cancel" button does.
bool TextInputPopup::EscapeKeyPressed(DeclarativeUI::SmartComponent*)
{
    Hide();
    return true;
}

}  // namespace Velmara::JuceVelmaraLib
