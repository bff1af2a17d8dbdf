/*
 * Tells a component factory about the widgets of this library. It hands over a creator function
 * for each element name, and a check that says whether a built component with a given title is the
 * expected toolbar part. Registering builds nothing: the factory gets the functions and can call
 * them later, when a layout names the element. The factory's side therefore needs no knowledge of
 * the widget classes, and this is the place where names and classes meet.
 */
#include "jucevelmaralib/src/PresetWidgets/PresetWidgetComponents.h"

#include "jucevelmaralib/src/PresetWidgets/ActiveFiltersComponent.h"
#include "jucevelmaralib/src/PresetWidgets/BrowserCombobox.h"
#include "jucevelmaralib/src/PresetWidgets/BrowserComboboxMessagePopup.h"
#include "jucevelmaralib/src/PresetWidgets/BrowserToolbarPreset.h"
#include "jucevelmaralib/src/PresetWidgets/DropPresetComponent.h"
#include "jucevelmaralib/src/PresetWidgets/EditableButton.h"
#include "jucevelmaralib/src/PresetWidgets/HighlightContainer.h"
#include "jucevelmaralib/src/PresetWidgets/HighlightMenu.h"
#include "jucevelmaralib/src/PresetWidgets/HighlightOverlay.h"
#include "jucevelmaralib/src/PresetWidgets/MCBToolbarBrowser.h"
#include "jucevelmaralib/src/PresetWidgets/MiniFileBrowser.h"
#include "jucevelmaralib/src/PresetWidgets/MsegPresetBrowser.h"
#include "jucevelmaralib/src/PresetWidgets/NewPlaylistButton.h"
#include "jucevelmaralib/src/PresetWidgets/PlaylistComponent.h"
#include "jucevelmaralib/src/PresetWidgets/PlaylistLiveComponent.h"
#include "jucevelmaralib/src/PresetWidgets/PlaylistLivePanel.h"
#include "jucevelmaralib/src/PresetWidgets/PlaylistsMenu.h"
#include "jucevelmaralib/src/PresetWidgets/PresetBrowser.h"
#include "jucevelmaralib/src/PresetWidgets/PresetInfoViewer.h"
#include "jucevelmaralib/src/PresetWidgets/PresetLoaderComponent.h"
#include "jucevelmaralib/src/PresetWidgets/PresetMultiLoaderComponent.h"
#include "jucevelmaralib/src/PresetWidgets/PresetSavePopup.h"
#include "jucevelmaralib/src/PresetWidgets/PresetsResultList.h"
#include "jucevelmaralib/src/PresetWidgets/PresetsResultListHeader.h"
#include "jucevelmaralib/src/PresetWidgets/SearchResultDialog.h"
#include "jucevelmaralib/src/PresetWidgets/SmartFilledBank.h"
#include "jucevelmaralib/src/PresetWidgets/SmartFilledTypes.h"
#include "jucevelmaralib/src/PresetWidgets/SmartFilledWithImage.h"
#include "jucevelmaralib/src/PresetWidgets/SmartSearchBar.h"
#include "jucevelmaralib/src/PresetWidgets/SmartSearchBarPresetBrowser.h"
#include "jucevelmaralib/src/PresetWidgets/TagsListComponent.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

#include <string_view>

namespace Velmara::JuceVelmaraLib {

namespace {

// The classes of the preset toolbar's parts that the UI builder connects after a build.
bool IsPresetToolbarPart(std::string_view title, const DeclarativeUI::SmartComponent& component)
{
    // Title and class must both fit. The pointer form of dynamic_cast gives null for another class
    // instead of throwing, so a component that merely carries the title "ToolbarPreset" is turned
    // down. The titles are compared exactly, with case and spaces.
    if (title == "ToolbarPreset")
        return dynamic_cast<const BrowserToolbarPreset*>(&component) != nullptr;
    if (title == "searchbar")
        return dynamic_cast<const SmartSearchBarPresetBrowser*>(&component) != nullptr;
    if (title == "Tags List")
        return dynamic_cast<const TagsListComponent*>(&component) != nullptr;
    // Two titles share one class here. This is also the end for unknown titles: both comparisons
    // fail and the answer is false without a cast. A new toolbar part needs its own branch above
    // or a title in this condition.
    return (title == "All Sounds Button" || title == "Toolbar_Preset_Lib") &&
           dynamic_cast<const Button*>(&component) != nullptr;
}

}  // namespace

// Works on the factory it is given and keeps no state of its own, so each factory that should know
// these elements needs its own call. A test builder with a separate factory has to make it too.
void RegisterPresetWidgetComponents(DeclarativeUI::ComponentFactory& factory)
{
    // Passed as a function so that the factory can ask about these classes without including their
    // headers.
    factory.SetPresetToolbarPartCheck(IsPresetToolbarPart);
    // The strings are the tag names written in layout files, as in <droppresetcomponent
    // title="T"/>. They mix dashes, underscores and capitals, so they can't be derived from the
    // class names, and changing one means changing the layouts that use it. A new widget needs its
    // header above and a line here.
    factory.Register("browsercombobox", BrowserCombobox::Create);
    factory.Register("combobox-popup", BrowserComboboxMessagePopup::Create);
    // Two names lead to BrowserToolbarPreset: this one uses Create, and
    // "simple_browser_toolbar_preset" below uses CreateSimple.
    factory.Register("browser_toolbar_preset", BrowserToolbarPreset::Create);
    factory.Register("droppresetcomponent", DropPresetComponent::Create);
    factory.Register("editablebutton", EditableButton::Create);
    factory.Register("liveplaylistpanel", PlaylistLivePanel::Create);
    factory.Register("liveplaylistcomponent", PlaylistLiveComponent::Create);
    factory.Register("MCBToolbarPresetBrowser", MCBToolbarBrowser::Create);
    factory.Register("mini_file_browser", MiniFileBrowser::Create, true);
    factory.Register("msegpresetbrowser", MsegPresetBrowser::Create);
    factory.Register("newplaylistbutton", NewPlaylistButton::Create);
    factory.Register("playlistcomponent", PlaylistComponent::Create);
    factory.Register("playlistsmenu", PlaylistsMenu::Create);
    factory.Register("presetbrowser", PresetBrowser::Create);
    // The class is PresetBrowserResultList although the header included for it is
    // PresetsResultList.h; the header row below follows the same pattern.
    factory.Register("presetbrowserresultlist", PresetBrowserResultList::Create);
    factory.Register("presetbrowserresultlistheader", PresetBrowserResultListHeader::Create);
    factory.Register("preset-viewer", PresetInfoViewer::Create);
    factory.Register("presetloader", PresetLoaderComponent::Create);
    factory.Register("presetmultiloader", PresetMultiLoaderComponent::Create);
    factory.Register("preset-save-popup", PresetSavePopup::Create);
    factory.Register("simple_browser_toolbar_preset", BrowserToolbarPreset::CreateSimple);
    factory.Register("smartsearchbar", SmartSearchBar::Create);
    factory.Register("smartsearchbarpresetbrowser", SmartSearchBarPresetBrowser::Create);
    factory.Register("search-result-dialog", SearchResultDialog::Create);
    factory.Register("tagslistcomponent", TagsListComponent::Create);
    // This class and some of the next ones have no header of their own in the list above. They
    // arrive through the other includes, so dropping an include that looks unneeded can break
    // these lines.
    factory.Register("simplefilledcomponent", SimpleFilledComponent::Create);
    factory.Register("smartfilledcomponent", SmartFilledComponent::Create);
    factory.Register("editablesmartfilledcomponent", EditableSmartFilledComponent::Create);
    factory.Register("smartfilledicon", SmartFilledIcon::Create);
    factory.Register("smartfilledwithimage", SmartFilledWithImage::Create);
    factory.Register("smartfilledbanklist", SmartFilledBankList::Create);
    factory.Register("smartfilledbankimage", SmartFilledBankImage::Create);
    factory.Register("activefilterscomponent", ActiveFiltersComponent::Create);
    factory.Register("smartfilledtypes", SmartFilledTypes::Create);
    factory.Register("highlight_overlay", HighlightOverlay::Create);
    factory.Register("highlightcontainer", HighlightContainer::Create);
    factory.Register("highlightmenu", HighlightMenu::Create);
}

}  // namespace Velmara::JuceVelmaraLib
