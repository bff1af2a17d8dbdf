#pragma once

#include "jucevelmaralib/src/PresetWidgets/PresetsResultList.h"
#include "jucevelmaralib/src/PresetWidgets/PresetsResultListHeader.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {
class PresetBrowserController;
}

namespace Velmara::Gallery {

// The gallery's stand-in for the preset browser panel (element "gallery-preset-results",
// attributes "list" and "header": the names of a preset result list and its header): once the page
// is built it fills the list with the browser's results at each update (the updates its header's
// clicks ask for reach its list), sorts by the header's
// column clicks (its featured button puts the featured presets first in a sort by name), shows the
// list's counts in the header and keeps the hearts' favourites.
class GalleryPresetResults : public JuceVelmaraLib::DeclarativeUI::SmartComponent,
                             private JuceVelmaraLib::PresetsResultList::IListener,
                             private JuceVelmaraLib::PresetsResultListHeader::IListener {
public:
    GalleryPresetResults(const std::string& name, JuceVelmaraLib::PresetBrowserController& browser,
                         std::string listName, std::string headerName);
    ~GalleryPresetResults() override;

    static std::unique_ptr<JuceVelmaraLib::DeclarativeUI::SmartComponent> Create(
        const JuceVelmaraLib::DeclarativeUI::ComponentCreation& creation);

    void InitAfterAllGUILoaded(JuceVelmaraLib::DeclarativeUI::SShared& shared) override;

private:
    // The browser's updates reach this list (of the stand-ins of a page, the one last used or
    // built), and the browser updates.
    void Refresh();
    void ShowResults();
    void ShowCounts();
    // PresetsResultList::IListener
    void OnRowClicked(int, int) override {}
    void OnDeleteRequested(const std::vector<int>&) override {}
    void OnSelectionChanged(const std::vector<int>&) override { ShowCounts(); }
    void OnPresetsLiked(const std::map<int, JuceVelmaraLib::SBrowserRow>& rows) override;
    // PresetsResultListHeader::IListener
    void OnColumnTitleChanged(int column, int titleIndex, bool userChoice) override;
    void OnSortChanged(int column, int selectedTitle, bool ascending) override;
    void OnFavoritesFilterToggled(bool on, int flag) override;
    void OnFeaturedFilterToggled(bool on, int flag) override;

    JuceVelmaraLib::PresetBrowserController& mBrowser;
    std::string mListName;
    std::string mHeaderName;
    juce::Component::SafePointer<JuceVelmaraLib::PresetsResultList> mList;
    juce::Component::SafePointer<JuceVelmaraLib::PresetsResultListHeader> mHeader;
    JuceVelmaraLib::ExtraColumn mExtra = JuceVelmaraLib::ExtraColumn::designer;
    // The database keys of the presets the list shows, row for row: another stand-in of the page
    // may have refreshed the browser's results since.
    std::vector<int> mShownKeys;
};

}  // namespace Velmara::Gallery
