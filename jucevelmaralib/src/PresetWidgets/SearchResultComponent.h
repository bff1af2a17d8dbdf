#pragma once

#include "jucevelmaralib/src/PresetDatabase/PresetKeyTables.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include <optional>
#include <string>

namespace Velmara::JuceVelmaraLib {

class SmartSearchBarPresetBrowser;

// One suggestion button of the search result dialog, made by the dialog (no element of its own):
// the name centred on the dialog's item colours, named "<category> <name> Filter Result". A press,
// Return while it has the focus, or the screen reader's press applies it through the search bar.
class SearchResultComponent : public DeclarativeUI::SmartComponent {
public:
    struct Looks {
        juce::Colour background, text;
        std::optional<juce::Colour> hover;  // none: no hover look
        juce::Font font;
        float cornerSize = 0.0f;
    };

    SearchResultComponent(FilterCategory category, const std::string& name, int index,
                          SmartSearchBarPresetBrowser* searchBar);

    FilterCategory GetCategory() const { return mCategory; }
    const std::string& GetSuggestion() const { return mSuggestion; }
    int GetIndex() const { return mIndex; }
    void SetLooks(const Looks& looks);
    // The selected look: the hover colour as background (transparent without one).
    void ShowSelected();
    void ShowUnselected(juce::Colour background, juce::Colour text);
    std::optional<juce::Colour> GetHover() const { return mHover; }

    void mouseDown(const juce::MouseEvent& e) override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

private:
    void Apply();

    FilterCategory mCategory;
    std::string mSuggestion;
    int mIndex;
    juce::Component::SafePointer<SmartSearchBarPresetBrowser> mSearchBar;
    std::optional<juce::Colour> mHover;
};

}  // namespace Velmara::JuceVelmaraLib
