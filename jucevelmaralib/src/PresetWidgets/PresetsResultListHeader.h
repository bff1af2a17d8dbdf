#pragma once

#include "jucevelmaralib/src/widgets/lists/ResultListHeader.h"

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
struct ComponentCreation;
}

// The column titles above the preset result list: "NAME", "TYPE" and a third column whose titles
// follow the mode ("DESIGNER", then "BANK", then "INSTRUMENT"), the children "<name> Favorites
// Button" and "<name> Featured Button" (required) placed over the list's heart and featured
// columns, and the optional "<name> Random". Signals "NumSelectedText" and
// "NumSelectedShowResultsText" (string) carry the counts.
class PresetsResultListHeader : public ResultListHeader {
public:
    class IListener : public ResultListHeader::IListener {
    public:
        // flag is 1 when sent by the header's buttons.
        virtual void OnFavoritesFilterToggled(bool on, int flag) = 0;
        virtual void OnFeaturedFilterToggled(bool on, int flag) = 0;
    };
    static constexpr int kDefaultFeaturedIconOffset = 40;
    enum class Mode { designers = 0, banks = 1, instruments = 2 };

    PresetsResultListHeader(const std::string& name, const ResultListAttributes& attributes, bool twoColumns,
                            Mode mode);
    ~PresetsResultListHeader() override;

    // The counts' texts, emitted: "<n> preset(s)[ ( <s> selected )]" and "Show results (<n>)".
    void SetCounts(int selected, int results);
    // Columns 0 and 1 show their first titles, column 2 title `extraTitle` (listeners told) unless
    // it is -1; then column 0 sorts.
    void ResetSort(int extraTitle);
    void SetFeaturedIconOffset(int offset) { mFeaturedIconOffset = offset; }
    // Switch the favourites or featured button and tell the listeners (flag 0: not a click).
    void SetFavoritesFilter(bool on);
    void SetFeaturedFilter(bool on);
    // Switches the random button, when there is one; nobody is told.
    void SetRandomButtonState(bool on);
    bool IsFeaturedOn() const;

    const std::string& GetCountText() const { return mCountText; }
    DeclarativeUI::SmartComponent* GetFavoritesButton() const { return mFavoritesButton; }
    DeclarativeUI::SmartComponent* GetFeaturedButton() const { return mFeaturedButton; }
    DeclarativeUI::SmartComponent* GetRandomButton() const { return mRandomButton; }

    void UpdateAfterChildrenLoading() override;
    void LayoutOwnedChildren() override;
    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;

private:
    DeclarativeUI::SmartComponent& RequireButton(const std::string& suffix);
    void PlaceButtons();
    template <typename Notify>
    void NotifyPresetListeners(Notify notify);

    float mPaddingX;
    int mFeaturedIconOffset = kDefaultFeaturedIconOffset;
    DeclarativeUI::SmartComponent* mFavoritesButton = nullptr;
    DeclarativeUI::SmartComponent* mFeaturedButton = nullptr;
    DeclarativeUI::SmartComponent* mRandomButton = nullptr;
    std::string mCountText;
    boost::signals2::signal<void(const std::string&)> mCountChanged;
    boost::signals2::signal<void(const std::string&)> mShowResultsChanged;
};

// The element "presetbrowserresultlistheader". Attributes: the result list's, "display-only-two-columns",
// "show-banks" (default 1), "show-instruments" (default 0; needs "show-banks"),
// "featured-icon-middle-offset-x" (default 40).
class PresetBrowserResultListHeader : public PresetsResultListHeader {
public:
    using PresetsResultListHeader::PresetsResultListHeader;

    // "show-instruments" without "show-banks" throws CException.
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);
};

}  // namespace Velmara::JuceVelmaraLib
