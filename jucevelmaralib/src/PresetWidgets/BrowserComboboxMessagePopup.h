#pragma once

#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/dialogs/PopupComponent.h"

#include <functional>
#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

class BrowserCombobox;

// The popup that picks or types a pack name (element "combobox-popup"): a pack selector (the child
// "BrowserComboboxMessagePopup Save Pack Selector", a browsercombobox) taking up to 32 name
// characters, "Ok" and "Cancel". "Ok" and Return hand the typed name, or the default name when
// nothing is typed, to the accept callback and close; Escape closes. The selector's entry starts
// editing half a second after the popup shows.
class BrowserComboboxMessagePopup : public PopupComponent {
public:
    static constexpr int kTopLevelFlags = 26;
    static constexpr int kFocusDelayMs = 500;
    static constexpr int kMaxNameLength = 32;
    using Accept = std::function<void(const std::string& packName)>;

    explicit BrowserComboboxMessagePopup(const std::string& name);
    ~BrowserComboboxMessagePopup() override;
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // Finds the children; a missing or untyped selector throws CException.
    void UpdateAfterChildrenLoading() override;
    std::string_view GetPopupClassName() const override { return "BrowserComboboxMessagePopup"; }

    // The callback of the chosen name and the name an empty entry stands for. The caller shows the
    // popup afterwards.
    void Open(Accept accept, std::string defaultName);
    BrowserCombobox* GetPackSelector() const { return mSelector; }
    bool IsFocusPending() const { return mFocusTimer->IsRunning(); }

    void Show() override;
    void Hide() override;
    // Only the panel around the popup and the two buttons answer clicks.
    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    // From the popup itself or the selector's entry: accepts and closes.
    void ReturnKeyPressed(DeclarativeUI::SmartComponent* component) override;
    // Return (accepts) and Escape (closes) without Shift, Ctrl or Alt are the popup's; other keys go
    // to the top-level's handling.
    bool keyPressed(const juce::KeyPress& key) override;

private:
    void ListenToChildren();
    bool IsFromButton(const DeclarativeUI::SmartComponent* component) const;
    bool IsFromEntry(const DeclarativeUI::SmartComponent* component) const;
    // Hands the chosen name to the accept callback; without one the choice is logged and dropped.
    void AcceptName();
    std::string TypedName() const;
    void FocusSelector();

    BrowserCombobox* mSelector = nullptr;
    Accept mAccept;
    std::string mDefaultName;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mFocusTimer;
};

}  // namespace Velmara::JuceVelmaraLib
