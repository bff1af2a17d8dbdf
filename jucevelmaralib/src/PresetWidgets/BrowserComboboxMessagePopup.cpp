/*
 * Asks for a pack name in a popup holding a bank drop-down and two buttons. Open stores who takes
 * the name and the fallback for an empty entry, and should come before the user can confirm; Show
 * then brings up the popup and focuses the entry after a short delay. The "Ok" button and Return
 * both end in AcceptName, which hands the name over, while "Cancel" and Escape leave without
 * calling it.
 */
#include "jucevelmaralib/src/PresetWidgets/BrowserComboboxMessagePopup.h"

#include "jucevelmaralib/src/PresetWidgets/BrowserCombobox.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"

namespace Velmara::JuceVelmaraLib {

BrowserComboboxMessagePopup::BrowserComboboxMessagePopup(const std::string& name)
    : PopupComponent(name, kTopLevelFlags),
      mFocusTimer(DeclarativeUI::MakeWidgetTimer([this] { FocusSelector(); }))
{}

// The timer's callback uses this object, so it is stopped first. The selector is null if loading
// the children never got that far, and then no listener was added.
BrowserComboboxMessagePopup::~BrowserComboboxMessagePopup()
{
    mFocusTimer->Stop();
    if (mSelector == nullptr)
        return;
    mSelector->RemoveListener(WidgetListener());
    if (TextBox* entry = mSelector->GetEntry())
        entry->RemoveListener(WidgetListener());
}

std::unique_ptr<DeclarativeUI::SmartComponent> BrowserComboboxMessagePopup::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    auto popup = std::make_unique<BrowserComboboxMessagePopup>(creation.title);
    popup->InitFromNode(creation.node, creation.title, creation.shared);
    return popup;
}

void BrowserComboboxMessagePopup::UpdateAfterChildrenLoading()
{
    PopupComponent::UpdateAfterChildrenLoading();
    LoadMandatoryComponents();
    // Found by its exact name and required: the steps below use the selector without further
    // checks.
    mSelector = dynamic_cast<BrowserCombobox*>(
        FindOwnedChild("BrowserComboboxMessagePopup Save Pack Selector", true));
    if (mSelector == nullptr)
        throw CException("Missing mandatory BrowserCombobox in BrowserComboboxMessagePopup",
                         "Velmara::JuceVelmaraLib::BrowserComboboxMessagePopup::UpdateAfterChildrenLoading",
                         __LINE__);
    SetButton(
        0, "Ok",
        [this] {
            AcceptName();
            return true;
        },
        true, true);
    SetButton(
        1, "Cancel", [] { return true; }, true, true);
    ListenToChildren();
    mSelector->SetInputRestriction(true, kMaxNameLength);
}

// Listens to the entry as well as the selector, because Return is accepted only under the entry's
// name.
void BrowserComboboxMessagePopup::ListenToChildren()
{
    mSelector->AddListener(WidgetListener());
    if (TextBox* entry = mSelector->GetEntry())
        entry->AddListener(WidgetListener());
    // The popup hears its buttons already (their clicks reach the click dispatcher).
}

void BrowserComboboxMessagePopup::Open(Accept accept, std::string defaultName)
{
    mAccept = std::move(accept);
    mDefaultName = std::move(defaultName);
}

void BrowserComboboxMessagePopup::AcceptName()
{
    // Blank input falls back to the default: with the default "My Pack" and nothing typed, "My
    // Pack" is handed over. Spaces count as typed text.
    const std::string typed = TypedName();
    const std::string& name = typed.empty() ? mDefaultName : typed;
    if (!mAccept) {
        LOG_ERROR("gui", GetName(), ": no one takes the chosen pack name \"", name, "\"");
        return;
    }
    mAccept(name);
}

// Reads the editor's live text rather than the entry's committed text, so a name still being typed
// counts.
std::string BrowserComboboxMessagePopup::TypedName() const
{
    TextBox* entry = mSelector != nullptr ? mSelector->GetEntry() : nullptr;
    return entry != nullptr ? entry->GetEditor().getText().toStdString() : std::string();
}

// Focus is requested by the timer once the popup has been shown, not within this call.
void BrowserComboboxMessagePopup::Show()
{
    PopupComponent::Show();
    if (mSelector != nullptr)
        mFocusTimer->Start(kFocusDelayMs);
}

void BrowserComboboxMessagePopup::Hide()
{
    // Keeps a pending focus request from firing after the popup has closed.
    mFocusTimer->Stop();
    PopupComponent::Hide();
}

void BrowserComboboxMessagePopup::FocusSelector()
{
    // Stopping here makes the repeating timer fire once per Show.
    mFocusTimer->Stop();
    if (TextBox* entry = mSelector != nullptr ? mSelector->GetEntry() : nullptr)
        entry->SetEditing(true);
    if (isShowing())
        grabKeyboardFocus();
}

bool BrowserComboboxMessagePopup::IsFromButton(const DeclarativeUI::SmartComponent* component) const
{
    // The null check matters: a null component would otherwise equal a button that does not exist.
    return component != nullptr && (component == GetButton(0) || component == GetButton(1));
}

bool BrowserComboboxMessagePopup::IsFromEntry(const DeclarativeUI::SmartComponent* component) const
{
    const TextBox* entry = mSelector != nullptr ? mSelector->GetEntry() : nullptr;
    return component != nullptr && entry != nullptr && component->GetName() == entry->GetName();
}

void BrowserComboboxMessagePopup::ComponentClicked(DeclarativeUI::SmartComponent* component,
                                                   const juce::MouseEvent& e)
{
    // Clicks from other children, such as the selector, are not passed to the popup's own click
    // handling.
    if (component == &GetTransparentPanel() || IsFromButton(component))
        PopupComponent::ComponentClicked(component, e);
}

// The selector also forwards its entry's Return, but with itself as the sender. Comparing with the
// entry's name lets the direct call through and drops the forwarded one as long as the two names
// differ, so the name is accepted once.
void BrowserComboboxMessagePopup::ReturnKeyPressed(DeclarativeUI::SmartComponent* component)
{
    if (component != this && !IsFromEntry(component))
        return;
    AcceptName();
    Hide();
}

bool BrowserComboboxMessagePopup::keyPressed(const juce::KeyPress& key)
{
    const juce::ModifierKeys modifiers = key.getModifiers();
    const bool plain = !modifiers.isShiftDown() && !modifiers.isCtrlDown() && !modifiers.isAltDown();
    if (key.getKeyCode() == juce::KeyPress::returnKey && plain) {
        // Passes the popup itself as the sender, which ReturnKeyPressed accepts without looking at
        // the entry.
        ReturnKeyPressed(this);
        return true;
    }
    // Closes whatever the element's "close-on-escape" says.
    if (key.getKeyCode() == juce::KeyPress::escapeKey && plain) {
        Hide();
        return true;
    }
    return PopupComponent::keyPressed(key);
}

}  // namespace Velmara::JuceVelmaraLib
