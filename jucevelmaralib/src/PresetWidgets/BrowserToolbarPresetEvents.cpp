// The preset toolbar following the preset manager, its children's clicks and its keys.
#include "jucevelmaralib/src/PresetWidgets/BrowserToolbarPreset.h"

#include "jucevelmaralib/src/Preset/PresetLoader.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetWidgets/PresetBrowser.h"
#include "jucevelmaralib/src/PresetWidgets/PresetToolbarRules.h"
#include "jucevelmaralib/src/PresetWidgets/PresetsResultList.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

#include <cmath>

namespace Velmara::JuceVelmaraLib {

namespace ToolbarEventsParts {

void NotifyAccessibility(juce::Component& component, juce::AccessibilityEvent event)
{
    // JUCE returns no handler for a component that is not accessible or not yet in a native
    // window, so a notification at that stage is dropped.
    if (auto* handler = component.getAccessibilityHandler())
        handler->notifyAccessibilityEvent(event);
}

// Describes a single left click at the component's centre. The event time equals the mouse-down
// time, the position equals the mouse-down position and the drag flag is false, so one event can
// serve for both press and release.
juce::MouseEvent ClickOn(juce::Component& component)
{
    const juce::Time now = juce::Time::getCurrentTime();
    const juce::Point<float> centre = component.getLocalBounds().getCentre().toFloat();
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), centre,
                            juce::ModifierKeys::leftButtonModifier, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, &component,
                            &component, now, centre, now, 1, false);
}

}  // namespace ToolbarEventsParts

using ToolbarEventsParts::ClickOn;
using ToolbarEventsParts::NotifyAccessibility;

// ---- The preset manager's notifications.

void BrowserToolbarPreset::OnPresetListChanged()
{
    UpdateBanner();
    // Called directly, since the list can change without the enabled state changing, and JUCE
    // would then not call it by itself.
    if (mOptions.partIndex == 0)
        enablementChanged();
    OnCurrentPresetChanged();
    UpdateFavorite();
}

// Refreshes what depends on the displayed preset: button text, browser panel, signals, navigation
// and background. It also runs at the end of start-up through OnPresetListChanged, when there may
// be no preset button or panel.
void BrowserToolbarPreset::OnCurrentPresetChanged()
{
    const PresetDataId shown = DisplayedPreset();
    if (mPresetButton != nullptr) {
        // The visible text carries the modified marker, while the title read by assistive tools is
        // the bare name.
        SetPresetButtonText(shown.name + mManager.GetModifiedMarker(), shown.name);
        // The flag is read and cleared in one go, so it silences a single change: after
        // AnnounceSelectedName the next change is quiet and the one after it is announced. With no
        // handler the test stops early and the flag stays set.
        if (mPresetButton->getAccessibilityHandler() != nullptr &&
            !std::exchange(mSkipNextAnnouncement, false))
            NotifyAccessibility(*mPresetButton, juce::AccessibilityEvent::titleChanged);
    }
    if (mOptions.partIndex == 0 && mBrowserPanel != nullptr) {
        mBrowserPanel->SyncToCurrentPreset();
        DeclarativeUI::SignalSlotEntry entry;
        // The cast must name the exact signal type stored in the entry; with another signature
        // boost throws bad_any_cast.
        if (mBrowserPanel->GetSignal(entry, "NewPresetToDisplay"))
            (*boost::any_cast<boost::signals2::signal<void(const std::string&, int)>*>(entry.value))("", 0);
    }
    // The stop signal goes out before the load signals, so that listeners leave the loading state
    // begun by StartLoadPreset before they react to the new preset.
    EmitVoid("StopLoadPreset");
    EmitVoid(shown.mode == 1 ? "LoadPresetMulti" : "LoadPreset");
    EmitVoid("LoadAnyPreset");
    UpdatePresetNameSignals();
    EmitInt("IsPlaylistPreset", IsPlaylistPreset() ? 1 : 0);
    EnableNavigation();
    // Uses the manager's current preset, not the displayed record used above.
    UpdateInfoBackground(mManager.GetCurrentPreset().id);
}

void BrowserToolbarPreset::OnUnsentNotification()
{
    EmitVoid("PresetLoadedAllDone");
}

void BrowserToolbarPreset::OnPresetSelected(const PresetDataId& id, int part, int variation)
{
    if (mManager.GetPresetLoader().IsHeld())
        return;
    if (mPresetButton != nullptr) {
        // The notified id is shown only for part 0 with variation -1. For part 1, or part 0 with
        // variation 2, the button keeps to the displayed preset.
        const PresetDataId source = part == 0 && variation == -1 ? id : DisplayedPreset();
        const std::string text = FitPresetName(source);
        // Unchanged text ends the method here, so neither the announcement nor the name signals
        // are repeated. Without a preset button this check is skipped and the signals go out on
        // each call.
        if (text == mPresetButton->GetText())
            return;
        SetPresetButtonText(text, source.name);
        NotifyAccessibility(*mPresetButton, juce::AccessibilityEvent::titleChanged);
    }
    UpdatePresetNameSignals();
}

void BrowserToolbarPreset::UpdatePresetNameSignals()
{
    const PresetDataId shown = DisplayedPreset();
    const std::string text = shown.name + mManager.GetModifiedMarker();
    EmitText(shown.mode != 0 ? "ChangeCurrentPresetMultiName" : "ChangeCurrentPresetName", text);
}

std::string BrowserToolbarPreset::FitPresetName(const PresetDataId& record)
{
    const juce::Font font = mPresetButton->Text().GetFont();
    const auto width = [&font](const std::string& text) {
        // Rounds up so that a fractional width is not understated: 80.2 pixels count as 81.
        return static_cast<int>(std::ceil(font.getStringWidthFloat(juce::String::fromUTF8(text.c_str()))));
    };
    return PresetToolbarRules::FitPresetName(record.name, mManager.GetModifiedMarker(),
                                             mPresetButton->getWidth(), width);
}

// Needs a preset button; the callers test for it first.
void BrowserToolbarPreset::SetPresetButtonText(const std::string& text, const std::string& title)
{
    mPresetButton->SetText(text);
    mPresetButton->setTitle(juce::String::fromUTF8(title.c_str()));
    mPresetButton->repaint();
}

void BrowserToolbarPreset::AnnounceSelectedName(const std::string& name)
{
    auto* handler = mPresetButton->getAccessibilityHandler();
    if (handler == nullptr)
        return;
    // With focus on the button, a value change is enough for a screen reader to read it. Otherwise
    // the name has to be posted as an announcement of its own.
    if (juce::Component::getCurrentlyFocusedComponent() == mPresetButton)
        handler->notifyAccessibilityEvent(juce::AccessibilityEvent::valueChanged);
    else
        juce::AccessibilityHandler::postAnnouncement(
            juce::String::fromUTF8(name.c_str()), juce::AccessibilityHandler::AnnouncementPriority::medium);
    // Keeps OnCurrentPresetChanged from announcing the same selection again. It is not reached
    // without a handler, a case in which that method would not clear it.
    mSkipNextAnnouncement = true;
}

void BrowserToolbarPreset::EnableNavigation()
{
    for (Button* button : {mNextButton, mPreviousButton})
        if (button != nullptr)
            button->setEnabled(true);
    setEnabled(true);
}

void BrowserToolbarPreset::OnPresetLoadStatus(int status)
{
    // Status 0 marks the start of a load: both arrow buttons are released and no popup appears.
    // The other statuses go on to the message popup, provided the toolbar is visible.
    if (status == 0) {
        for (Button* button : {mNextButton, mPreviousButton})
            if (button != nullptr)
                button->SetToggleState(false);
        return EmitVoid("StartLoadPreset");
    }
    MessagePopup* popup = GetMessagePopup();
    if (!isVisible() || popup == nullptr)
        return;
    popup->SetPopupType(IMessagePopup::Error);
    std::string message;
    // Status 2 takes its text from the stored version message, assigned inside the condition, and
    // stays silent when that is empty.
    if (status == 1)
        message = "The preset can't be found.";
    else if (status == 2 && (message = mVersionMessage).empty())
        return;
    popup->SetMessage(message);
    popup->UpdateLayout(message);
    popup->Show();
}

// ---- Clicks and keys.

void BrowserToolbarPreset::ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent&)
{
    // Needed because the button members may be null themselves: a null component would equal a
    // null settings button, and the next test would dereference it.
    if (component == nullptr)
        return;
    // Opens the menu only on the click that switches the button on. The click that switches it off
    // matches no other branch and does nothing.
    if (component == mSettingsButton && mSettingsButton->GetToggleState())
        OpenSettingsMenu();
    else if (component == mNextButton)
        LoadNextPreset();
    else if (component == mPreviousButton)
        LoadPreviousPreset();
    else if (component == mPresetButton)
        OpenPresetMenu();
    else if (component == mFavoriteButton && mBrowserPanel != nullptr)
        Browser().SetCurrentPresetFavorite(mFavoriteButton->GetToggleState());
}

bool BrowserToolbarPreset::keyPressed(const juce::KeyPress& key)
{
    // The arrows are tested by key code alone, ahead of the modifiers, so Ctrl+Down also loads the
    // next preset.
    if (key.isKeyCode(juce::KeyPress::downKey)) {
        LoadNextPreset();
        return true;
    }
    if (key.isKeyCode(juce::KeyPress::upKey)) {
        LoadPreviousPreset();
        return true;
    }
    const juce::ModifierKeys modifiers = key.getModifiers();
    // Ctrl together with Alt is left to the base class; on Windows, AltGr is reported as that
    // pair.
    if (!modifiers.isCtrlDown() || modifiers.isAltDown())
        return SmartComponent::keyPressed(key);
    const juce::juce_wchar character = key.getTextCharacter();
    const int code = key.getKeyCode();
    // Checks both key code and character because, with Ctrl held, the character may be a control
    // code instead of the letter.
    if (code == 'L' || code == 'l' || character == 'L' || character == 'l') {
        ClickFavoriteButton();
        return true;
    }
    // The digits 1 to 9 go to the result list, and the key counts as handled even when there is no
    // list to take it. Ctrl+0 falls through to the base class.
    if (code >= '1' && code <= '9') {
        if (mBrowserPanel != nullptr && mBrowserPanel->GetResultList() != nullptr)
            mBrowserPanel->GetResultList()->keyPressed(key);
        return true;
    }
    return SmartComponent::keyPressed(key);
}

void BrowserToolbarPreset::ClickFavoriteButton()
{
    if (mFavoriteButton == nullptr)
        return;
    // Goes through the button's own mouse handlers, press before release, so the shortcut follows
    // the same path as a real click.
    const juce::MouseEvent click = ClickOn(*mFavoriteButton);
    mFavoriteButton->mouseDown(click);
    mFavoriteButton->mouseUp(click);
}

}  // namespace Velmara::JuceVelmaraLib
