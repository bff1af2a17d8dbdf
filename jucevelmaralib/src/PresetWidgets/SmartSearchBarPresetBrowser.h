#pragma once

#include "jucevelmaralib/src/PresetWidgets/SmartSearchBar.h"

#include <functional>
#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

class ActiveFiltersComponent;
class PresetBrowserController;
class SearchResultDialog;

// The preset browser's search field (element "smartsearchbarpresetbrowser", the search bar's
// attributes): while the user types, the shared "SearchResultDialog" (attached to the root of the
// GUI) suggests filters for the text; picking one (a click, Return on a button, or Return while a
// button is selected with the arrow keys) makes it a filter of the browser, empties the field and
// hands the focus to the result list. Down goes into the suggestions, Escape closes them, left at
// the start and right at the end of the text move the active-filter chips' selection. Signals
// "FilterValidated" (1 then 0), "FilterValidatedVoid" and "DeleteKeyPressed". Needs the preset
// browser controller.
class SmartSearchBarPresetBrowser : public SmartSearchBar {
public:
    SmartSearchBarPresetBrowser(const std::string& name, const TextBoxAttributes& attributes,
                                PresetBrowserController& controller);

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // Applies the dialog's suggestion at that index; false (nothing changes) out of range.
    bool ApplySuggestion(int index);
    // "Currently ..." of the active-filter chips, names sorted.
    std::string GetActiveFiltersText() const;
    void UpdateAccessibleValue();
    const std::string& GetAccessibleValue() const { return mAccessibleValue; }
    SearchResultDialog* GetDialog() const;
    // The bar itself takes the keyboard focus, not its editor: Backspace and Delete then send
    // "DeleteKeyPressed" and Return starts editing.
    void TakeBarFocus();
    // Where "No active filter" and "No filter found" go; the screen reader's announcement by default.
    void SetAnnouncer(std::function<void(const std::string&)> announce) { mAnnounce = std::move(announce); }

    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    void OnSearchTimer() override;
    void OnReturnTimer() override;
    void NotifyTextChanged() override;
    bool keyPressed(const juce::KeyPress& key) override;
    using SmartSearchBar::keyPressed;
    void mouseDown(const juce::MouseEvent& e) override;
    void focusGained(FocusChangeType cause) override;
    void focusLost(FocusChangeType cause) override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

private:
    class AccessibleValue;

    void ShowSuggestions();
    bool EditorHasFocus();
    bool SuggestionsShown() const;
    void HideSuggestions();
    // Left or right moves the chips' selection; "No active filter" without chips.
    void MoveChips(bool right);
    bool HandleEditorKey(const juce::KeyPress& key, bool plain);
    bool HandleBarKey(const juce::KeyPress& key, bool plain);
    bool HandleCommonKey(const juce::KeyPress& key, bool plain);
    void EmitFilterValidated();
    void FocusFirstResult();
    ActiveFiltersComponent* GetActiveFilters() const;

    PresetBrowserController& mController;
    juce::Component::SafePointer<SearchResultDialog> mDialog;  // either may go first
    juce::Component* mOverlayParent = nullptr;
    std::string mAccessibleValue;
    std::function<void(const std::string&)> mAnnounce;
    boost::signals2::signal<void()> mFilterValidatedVoid;
    boost::signals2::signal<void(int)> mFilterValidated;
    boost::signals2::signal<void()> mDeleteKeyPressed;
};

}  // namespace Velmara::JuceVelmaraLib
