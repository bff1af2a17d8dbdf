/*
 * Builds the settings menu and the preset information menu afresh on each opening, so labels,
 * ticks and greyed entries show the state of that moment. The Add... methods append entries in the
 * order they are called, and an entry holds a closure that RunChosen calls once the menu has
 * returned the choice. Many closures just emit a signal, while tags, playlists and links go
 * through the browser controller or the manager. GetTargetPresetPaths is the one place that
 * decides which presets a tag or playlist entry applies to.
 */
#include "jucevelmaralib/src/PresetWidgets/BrowserToolbarPreset.h"

#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/PresetFolders.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetWidgets/ActionMenu.h"
#include "jucevelmaralib/src/PresetWidgets/PresetBrowser.h"
#include "jucevelmaralib/src/PresetWidgets/TagsListComponent.h"
#include "jucevelmaralib/src/SmartComponent/LinkLauncher.h"
#include "jucevelmaralib/src/UIBuilder/DeveloperMode.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/UserPresets/IPlaylistController.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

#include "basictools/log/CLog.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

// The settings menu and the preset information menu of the preset toolbar.
namespace Velmara::JuceVelmaraLib {
namespace ToolbarMenus {

using ActionMenu::Entry;

// The host code of the hosts that zoom with Ctrl + and Ctrl -, and of the one that keeps no opening preset.
constexpr int kZoomKeysHost = 1;
constexpr int kNoOpeningPresetHost = 7;

// An absent panel or list gives the same answer as an empty selection, so callers need no null
// check of their own. They treat zero and one row alike: two rows are the first count that changes
// anything.
std::vector<int> SelectedRows(const PresetBrowser* panel)
{
    if (panel == nullptr || panel->GetResultList() == nullptr)
        return {};
    return panel->GetResultList()->GetSelectedRows();
}

// The button stays toggled while Choose runs and is released before the action starts. It is not
// touched after that, which matters for entries such as the sound design switch, whose action
// calls ReloadGui. Pass null for a menu that belongs to no button.
void RunChosen(juce::PopupMenu& menu, const juce::PopupMenu::Options& options, Button* shownBy)
{
    if (shownBy != nullptr)
        shownBy->SetToggleState(true);
    const std::function<void()> chosen = ActionMenu::Choose(menu, options);
    if (shownBy != nullptr)
        shownBy->SetToggleState(false);
    if (chosen)
        chosen();
}

juce::PopupMenu::Options AttachedTo(juce::Component* component)
{
    if (component == nullptr)
        return juce::PopupMenu::Options().withMousePosition();
    return juce::PopupMenu::Options().withTargetComponent(component).withMinimumWidth(component->getWidth());
}

// A developer entry, offered while the developer marker file of its name exists.
struct MarkedEntry {
    const char* marker;
    const char* text;
    std::function<void()> action;
};

// The separator is added here so that it comes with the switch and not without it. The trailing
// space is part of the label, and the tests look the entry up with it.
void AddSoundDesignSwitch(juce::PopupMenu& menu, bool on, std::function<void()> toggle)
{
    menu.addSeparator();
    menu.addItem(Entry("Sound Designer Mode ", std::move(toggle), true, on));
}

// The controller's own entries, as a submenu.
juce::PopupMenu ToPopupMenu(const PresetBrowserController::Submenu& submenu)
{
    juce::PopupMenu menu;
    for (const PresetBrowserController::SubmenuItem& item : submenu.items)
        menu.addItem(Entry(item.text, item.action, item.enabled));
    return menu;
}

// False for an empty submenu as well as for one whose items are disabled, so the caller leaves out
// a submenu that offers nothing to choose.
bool HasActiveItem(const PresetBrowserController::Submenu& submenu)
{
    return std::any_of(submenu.items.begin(), submenu.items.end(),
                       [](const PresetBrowserController::SubmenuItem& item) { return item.enabled; });
}

std::unique_ptr<juce::Drawable> TagIcon(const std::string& colour, bool assigned)
{
    auto icon = std::make_unique<juce::DrawableImage>();
    icon->setImage(TagsListComponent::CreateTagIcon(colour, assigned));
    return icon;
}

// The current preset as the product's opening preset; false when it could not be written.
bool WriteOpeningPreset(IPresetManager& manager, std::int32_t product)
{
    // The data is read at the time of the call, and its variation index, together with the
    // product, decides which file is written.
    const PresetData data = manager.GetCurrentPresetData(0);
    const std::string variation =
        InstrumentRegistry::GetVariationNameOrEmpty(product, data.id.variationIndex);
    return PresetData::WritePresetFile(std::filesystem::u8path(GetDefaultPresetFilePath(variation)), data);
}

// assigned is the tick the menu showed when it was built, not a fresh lookup: a ticked tag is
// taken off the whole list of paths and an unticked one is put on it.
void ToggleTag(PresetBrowserController& browser, const std::vector<std::string>& paths,
               const std::string& tag, bool assigned)
{
    TagsController& tags = browser.GetTagsController();
    if (assigned)
        tags.RemovePresetsFromTag(paths, tag);
    else
        tags.AddPresetsToTag(paths, tag);
}

void AddToPlaylist(PresetBrowserController& browser, const std::vector<std::string>& paths,
                   const std::string& playlist)
{
    IPlaylistController* playlists = browser.GetPlaylistController();
    if (playlists == nullptr) {
        LOG_ERROR("playlists", "No playlist controller to add presets to ", playlist);
        return;
    }
    playlists->AddPresetsToPlaylist(paths, playlist);
}

// The key names one of the product's links, such as FAQUrl. A product without an address under the
// key gives no url, and then nothing opens and no message is shown.
void OpenProductLink(IPresetManager& manager, std::int32_t product, const std::string& key)
{
    const auto info = [&manager](std::int32_t id, nlohmann::json& out) {
        return manager.GetProductInfo(id, out);
    };
    if (const std::optional<std::string> url = PresetBrowserModel::GetProductUrl(product, key, info))
        DeclarativeUI::GetLinkLauncher().OpenLink(*url);
}

}  // namespace ToolbarMenus

// AddNewPresetItem reports whether it added anything, so its separator appears just when there is
// an entry above it. JUCE ignores a separator added to an empty menu or straight after another
// one, so the fixed separators need no check when a group stays empty.
void BrowserToolbarPreset::OpenSettingsMenu()
{
    juce::PopupMenu menu;
    if (AddNewPresetItem(menu))
        menu.addSeparator();
    if (enableSave) {
        AddSaveItems(menu);
        AddOpeningPresetItem(menu);
        AddImportExportItems(menu);
        menu.addSeparator();
    }
    AddResizeItems(menu);
    AddThemeItems(menu);
    AddAudioSettingsItem(menu);
    menu.addSeparator();
    AddTutorialsItem(menu);
    AddHelpItems(menu);
    AddAboutItem(menu);
    menu.addSeparator();
    AddDeveloperItems(menu);
    AddExtraSettingsItems(menu);
    ToolbarMenus::RunChosen(menu, ToolbarMenus::AttachedTo(mSettingsButton), mSettingsButton);
}

// The id is read once and copied into the tag and playlist entries, so these stay with the preset
// the menu was opened for. There is no button to toggle, hence the null.
void BrowserToolbarPreset::OpenPresetInfoMenu()
{
    PresetBrowserController& browser = Browser();
    juce::PopupMenu menu;
    const PresetDataId id = mManager.GetCurrentPreset().id;
    AddSaveItems(menu);
    AddDeleteItem(menu);
    if (mManager.SupportsSimilarPresets())
        AddDiscoverSimilarItem(menu);
    AddTagItems(menu, id);
    AddPlaylistItems(menu, id);
    const PresetBrowserController::Submenu extra = browser.GetPresetInfoSubmenu(false);
    if (ToolbarMenus::HasActiveItem(extra)) {
        menu.addSeparator();
        menu.addSubMenu(juce::String::fromUTF8(extra.title.c_str()), ToolbarMenus::ToPopupMenu(extra));
    }
    ToolbarMenus::RunChosen(menu, juce::PopupMenu::Options().withMousePosition(), nullptr);
}

bool BrowserToolbarPreset::AddNewPresetItem(juce::PopupMenu& menu)
{
    const std::string path = Browser().GetNewPresetTemplatePath();
    // With the error_code overload a path that cannot be examined counts as no file and hides the
    // entry, where the other overload would throw out of the menu code.
    std::error_code error;
    if (path.empty() || !std::filesystem::is_regular_file(std::filesystem::u8path(path), error))
        return false;
    // The order matters: BeforeNewPreset is called ahead of the load, and the favourite flag is
    // cleared after it because SetCurrentPresetFavorite takes no path and works on whichever
    // preset is current.
    menu.addItem(ToolbarMenus::Entry("New Preset", [this, path] {
        BeforeNewPreset();
        Browser().LoadPresetFromPath(false, 0, path, 3, 0);
        Browser().SetCurrentPresetFavorite(false);
    }));
    return true;
}

void BrowserToolbarPreset::AddSaveItems(juce::PopupMenu& menu)
{
    PresetBrowserController& browser = Browser();
    const char* save = mManager.IsSoundDesignMode() ? "Save (SD)" : "Save Preset";
    menu.addItem(ToolbarMenus::Entry(
        save, [this] { RequestSave(); }, browser.CanSaveCurrentPreset()));
    menu.addItem(ToolbarMenus::Entry(
        "Save Preset As...", [this] { SavePreset({.popup = true, .part = 0}); }, browser.CanSavePresetAs()));
}

// The toolbar deletes nothing itself but emits a signal. Which one is settled when the menu is
// built: a playlistPreset of 0 gives DeletePreset, another value DeletePlaylistPreset. A guarded
// or undeletable preset gets no entry, where the save entries would be greyed.
void BrowserToolbarPreset::AddDeleteItem(juce::PopupMenu& menu)
{
    const PresetDataId current = mManager.GetCurrentPreset().id;
    if (!Browser().CanDeleteCurrentPreset() || current.runtime.deleteGuard)
        return;
    const bool playlistPreset = current.playlistPreset != 0;
    menu.addItem(ToolbarMenus::Entry("Delete Preset", [this, playlistPreset] {
        EmitVoid(playlistPreset ? "DeletePlaylistPreset" : "DeletePreset");
    }));
}

void BrowserToolbarPreset::AddOpeningPresetItem(juce::PopupMenu& menu)
{
    if (mOptions.standalone || mOptions.hostCode == ToolbarMenus::kNoOpeningPresetHost)
        return;
    // With two or more rows selected the entry is greyed; no selection or one row leaves the
    // decision to CanSavePresetAs.
    const bool enabled = Browser().CanSavePresetAs() && ToolbarMenus::SelectedRows(mBrowserPanel).size() <= 1;
    menu.addItem(ToolbarMenus::Entry(
        "Save as Opening Preset", [this] { AskOpeningPresetOverwrite(); }, enabled));
}

// Nothing is written until the first button is clicked, and without a popup nothing is written at
// all. The preset and the instrument are read at that click, so the preset current then becomes
// the opening one, not the one current when the menu was opened.
void BrowserToolbarPreset::AskOpeningPresetOverwrite()
{
    MessagePopup* popup = GetMessagePopup();
    if (popup == nullptr)
        return;
    popup->SetPopupType(IMessagePopup::Save);
    popup->SetTitle("Default Preset");
    popup->SetMessage("Are you sure you want to change the opening preset?");
    popup->SetButton(
        0, "Overwrite",
        [this] { return ToolbarMenus::WriteOpeningPreset(mManager, Browser().GetCurrentInstrument()); }, true,
        true);
    popup->SetButton(
        1, "Cancel", [] { return true; }, true, true);
    popup->Show();
}

void BrowserToolbarPreset::AddImportExportItems(juce::PopupMenu& menu)
{
    PresetBrowserController& browser = Browser();
    menu.addItem(ToolbarMenus::Entry("Import...", [this] {
        Browser();
        OpenImportDialog();
    }));
    const std::int32_t product = browser.GetCurrentInstrument();
    const int mode = mManager.IsSoundDesignMode() ? 2 : 1;
    // For a multi-part instrument no product is passed on; otherwise the banks are asked for with
    // the current instrument.
    const std::optional<std::int32_t> banksOf =
        InstrumentRegistry::IsMultiPartInstrument(product) ? std::nullopt : std::optional(product);
    juce::PopupMenu banks;
    for (const std::string& bank : browser.GetBankNames(mode, 2, banksOf))
        banks.addItem(ToolbarMenus::Entry(bank, [this, bank] { ExportBank(bank); }));
    juce::PopupMenu exports;
    exports.addItem(ToolbarMenus::Entry("Export Preset...", [this] { ExportCurrentPreset(); }));
    exports.addSubMenu("Export Bank", banks);
    menu.addSubMenu("Export", exports);
}

void BrowserToolbarPreset::AddResizeItems(juce::PopupMenu& menu)
{
    const bool zoomKeys = mOptions.standalone || mOptions.hostCode == ToolbarMenus::kZoomKeysHost;
    juce::PopupMenu sizes;
    sizes.addItem(
        ToolbarMenus::Entry(zoomKeys ? "Zoom Out (Ctrl -)" : "Zoom Out", [this] { EmitVoid("ZoomOut"); }));
    sizes.addItem(
        ToolbarMenus::Entry(zoomKeys ? "Zoom In (Ctrl +)" : "Zoom In", [this] { EmitVoid("ZoomIn"); }));
    if (mBuilder != nullptr)
        for (const DeclarativeUI::ResolutionEntry& resolution : mBuilder->GetResolutions()) {
            const std::string name = resolution.name;
            const bool current = name == mBuilder->GetShared().currentResolution;
            sizes.addItem(ToolbarMenus::Entry(
                name, [this, name] { mBuilder->SetResolution(name); }, true, current));
        }
    menu.addSubMenu("Resize Window", sizes);
}

// A single skin leaves nothing to choose, so the submenu needs at least two. The user sees
// displayName, while SetSkin and the comparison for the tick use name.
void BrowserToolbarPreset::AddThemeItems(juce::PopupMenu& menu)
{
    if (mBuilder == nullptr || mBuilder->GetSkins().size() < 2)
        return;
    juce::PopupMenu themes;
    for (const DeclarativeUI::SkinEntry& skin : mBuilder->GetSkins()) {
        const std::string name = skin.name;
        const bool current = name == mBuilder->GetShared().currentSkin;
        themes.addItem(ToolbarMenus::Entry(
            skin.displayName, [this, name] { mBuilder->SetSkin(name); }, true, current));
    }
    menu.addSubMenu("Theme", themes);
}

void BrowserToolbarPreset::AddAudioSettingsItem(juce::PopupMenu& menu)
{
    if (mAudioSettingsEnabled)
        menu.addItem(ToolbarMenus::Entry("Audio Midi Settings", [this] { EmitVoid("OpenAudioSettings"); }));
}

void BrowserToolbarPreset::AddTutorialsItem(juce::PopupMenu& menu)
{
    menu.addItem(ToolbarMenus::Entry("Tutorials", [this] { EmitVoid("TutoClicked"); }));
}

void BrowserToolbarPreset::AddHelpItems(juce::PopupMenu& menu)
{
    const std::int32_t product = Browser().GetCurrentInstrument();
    juce::PopupMenu help;
    help.addItem(ToolbarMenus::Entry("User Manual", [this, product] {
        ToolbarMenus::OpenProductLink(mManager, product, "ResourcesUrl");
    }));
    help.addItem(ToolbarMenus::Entry(
        "FAQ", [this, product] { ToolbarMenus::OpenProductLink(mManager, product, "FAQUrl"); }));
    menu.addSubMenu("Help", help);
}

void BrowserToolbarPreset::AddAboutItem(juce::PopupMenu& menu)
{
    menu.addItem(ToolbarMenus::Entry("About", [this] { EmitVoid("OpenAbout"); }));
}

// The switch sets the opposite of the state the menu showed and then reloads the interface. The
// mode being on is enough for the window entry, even where the manager does not report the window
// as available.
void BrowserToolbarPreset::AddDeveloperItems(juce::PopupMenu& menu)
{
    const bool soundDesign = mManager.IsSoundDesignMode();
    if (mManager.IsSoundDesignModeAvailable())
        ToolbarMenus::AddSoundDesignSwitch(menu, soundDesign, [this, soundDesign] {
            mManager.SetSoundDesignMode(!soundDesign);
            ReloadGui();
        });
    if (soundDesign || mManager.IsSoundDesignWindowAvailable())
        menu.addItem(ToolbarMenus::Entry("Open Sound Design Window ", [this] { OpenSoundDesignWindow(); }));
    if (mBuilder == nullptr)
        return;
    const ToolbarMenus::MarkedEntry marked[] = {
        {"tutoeditor", "Open Tuto Editor Window ", [this] { OpenTutorialEditor(); }},
        {"nks2", "NKS2 Viewer ", [this] { mManager.OpenNks2Viewer(); }},
        {kDebugMarker, "Open Debug Window ", [this] { mBuilder->ShowDebugWindow(); }},
        {kDebugMarker, "Sign Out", [this] { mManager.SignOut(); }},
    };
    // The markers are looked up on each opening, so creating a marker file shows its entries the
    // next time the menu opens.
    for (const ToolbarMenus::MarkedEntry& entry : marked)
        if (DeclarativeUI::IsDeveloperModeEnabled(entry.marker))
            menu.addItem(ToolbarMenus::Entry(entry.text, entry.action));
}

void BrowserToolbarPreset::AddDiscoverSimilarItem(juce::PopupMenu& menu)
{
    menu.addItem(
        ToolbarMenus::Entry("Discover Similar Presets", [this] { EmitVoid("DiscoverSimilarPresets"); }));
}

void BrowserToolbarPreset::AddTagItems(juce::PopupMenu& menu, const PresetDataId& id)
{
    if (id.playlistPreset != 0)
        return;
    PresetBrowserController& browser = Browser();
    if (InstrumentRegistry::IsEffect(browser.GetCurrentInstrument()))
        return;
    menu.addSeparator();
    PresetBrowserModel& model = browser.GetModel();
    // These paths decide the ticks and whether the entries are enabled. The closure resolves them
    // again, so it acts on the selection at the time of the choice.
    const std::vector<std::string> targets = GetTargetPresetPaths(id);
    const std::set<std::string> assigned = targets.empty() ? std::set<std::string>{}
                                                           : model.GetTagsOfPresets(targets);
    for (const PresetBrowserModel::TagRow& tag : model.GetTags(false)) {
        const bool ticked = assigned.count(tag.name) != 0;
        juce::PopupMenu::Item item = ToolbarMenus::Entry(
            tag.displayName,
            [this, id, name = tag.name, ticked] {
                ToolbarMenus::ToggleTag(Browser(), GetTargetPresetPaths(id), name, ticked);
            },
            !targets.empty(), ticked);
        menu.addItem(std::move(item).setImage(ToolbarMenus::TagIcon(tag.color, ticked)));
    }
}

// Without a target the existing playlists are greyed, but New Playlist stays enabled because it
// does not depend on a preset.
void BrowserToolbarPreset::AddPlaylistItems(juce::PopupMenu& menu, const PresetDataId& id)
{
    PresetBrowserController& browser = Browser();
    if (!mOptions.usingPlaylists || id.playlistPreset != 0)
        return;
    const std::vector<std::string> names =
        browser.GetModel().GetPlaylistNames(browser.GetCurrentInstrument());
    menu.addSeparator();
    const bool targeted = !GetTargetPresetPaths(id).empty();
    juce::PopupMenu playlists;
    for (const std::string& name : names)
        playlists.addItem(ToolbarMenus::Entry(
            name,
            [this, id, name] { ToolbarMenus::AddToPlaylist(Browser(), GetTargetPresetPaths(id), name); },
            targeted));
    if (!names.empty())
        playlists.addSeparator();
    playlists.addItem(ToolbarMenus::Entry("+ New Playlist", [this] { EmitVoid("CreateNewPlaylist"); }));
    menu.addSubMenu("Add To Playlist", playlists);
}

// Two or more selected rows win over the given preset; with one row or none the given preset is
// the target, even if the selected row is another one. With rows {0, 1} the paths of those rows
// come back and id is ignored; with {2} one path comes back, that of id. An empty result makes the
// menus grey their entries.
std::vector<std::string> BrowserToolbarPreset::GetTargetPresetPaths(const PresetDataId& id)
{
    PresetBrowserController& browser = Browser();
    const std::vector<int> rows = ToolbarMenus::SelectedRows(mBrowserPanel);
    if (rows.size() >= 2)
        return browser.GetModel().GetEntryPaths(rows);
    // No preset loaded: its path would name the user presets folder.
    if (id.name.empty())
        return {};
    return {browser.GetPresetFilePath(id)};
}

}  // namespace Velmara::JuceVelmaraLib
