#pragma once

#include "jucevelmaralib/src/PresetWidgets/SearchSuggestions.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
struct ComponentCreation;
}
class ISoundStoreSuggestions;
class PresetBrowserController;
class SearchResultComponent;
class SmartSearchBarPresetBrowser;

// The drop-down of filter suggestions under the preset search bar (element "search-result-dialog",
// a shared component "SearchResultDialog"): for the typed text, one row of suggestion buttons per
// filter category (instruments, types, subtypes, styles, banks, store banks and presets, designers,
// artists), each row in its container "<Row> Filter Result" framed by its zone "<Row> Filter Zone"
// (both required children); only the zones of rows with buttons show, stacked from the top, and
// the dialog is as high as they are. Attributes: "item-bg-color", "item-text-color",
// "item-text-color-active" (a name already filtered on) and "search-result-width" (the width, an
// expression; default the search bar's). Arrow keys move over the buttons while it shows; other
// keys go to the search bar. Needs the preset browser controller; the store categories are asked
// only when the controller answers the store's suggestions.
class SearchResultDialog : public DeclarativeUI::SmartComponent {
public:
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    SearchResultDialog(const std::string& name, PresetBrowserController& controller);
    ~SearchResultDialog() override;

    void SetSearchBar(SmartSearchBarPresetBrowser* bar);
    // Replaces the buttons by those of the text's suggestions and shows the dialog at (x, y) in its
    // parent, width wide; hides it when nothing is found.
    void ShowResults(const std::string& text, int x, int y, int width);
    void HideResults();
    bool IsShown() const { return mShown; }
    bool IsKeyboardNavigating() const { return mNavigation.IsOn(); }
    int GetSelectedIndex() const { return mNavigation.GetSelected(); }
    // Navigation off and the highlight refreshed.
    void EndKeyboardNavigation();
    // The buttons in display order (owned by their containers); null past the end.
    const std::vector<SearchResultComponent*>& GetButtons() const { return mButtons; }
    SearchResultComponent* GetButton(int index) const;
    int GetZoneCount() const { return mZoneCount; }
    // The store side of the suggestions; null without a store.
    ISoundStoreSuggestions* GetStore() const { return mStore; }
    PresetBrowserController& GetController() const { return mController; }

    void SelectNext();
    void SelectPrevious();
    void SelectNextCategory();
    void SelectPreviousCategory();
    // The selected button shows its hover colour; the others the item colours, a name already
    // filtered on in the active text colour.
    void RefreshHighlight();

    void UpdateAfterChildrenLoading() override;
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    // A relayout from outside hides the suggestions; the shown zones stack from the top.
    void LayoutOwnedChildren() override;
    void Hide() override { HideResults(); }
    bool keyPressed(const juce::KeyPress& key) override;
    void focusLost(FocusChangeType cause) override;
    void focusOfChildComponentChanged(FocusChangeType cause) override;

private:
    struct Row {
        SmartComponent* result = nullptr;
        SmartComponent* zone = nullptr;
        std::vector<SearchResultComponent*> buttons;
    };

    void ReadAttributes(const XmlNode& node, DeclarativeUI::SShared& shared);
    void ClearButtons();
    void AddSuggestions(const SearchSuggestions::Category& category, const std::string& text);
    void AddButton(const SearchSuggestions::Category& category, const std::string& name);
    void PlaceButton(SearchResultComponent& button, Row& row, int minimumWidth);
    int ShowZones();
    void StackZones();
    int ZoneHeight() const;
    void ResetNavigation();
    void Follow(SearchSuggestions::Navigation::Focus focus);
    bool IsActiveFilter(const SearchResultComponent& button) const;
    void HideUnlessFocusInside();

    bool mShown = false;
    bool mPlacing = false;
    PresetBrowserController& mController;
    ISoundStoreSuggestions* mStore;
    juce::Component::SafePointer<SmartSearchBarPresetBrowser> mSearchBar;  // either may go first
    std::array<Row, SearchSuggestions::kRowCount> mRows;
    std::vector<SearchResultComponent*> mButtons;
    SearchSuggestions::Navigation mNavigation;
    int mZoneCount = 0;
    int mButtonHeight = SearchSuggestions::kButtonHeight;
    juce::Colour mItemBackground{0u}, mItemText{0u}, mItemTextActive{0u};
    int mResultWidth = 0;
};

}  // namespace Velmara::JuceVelmaraLib
