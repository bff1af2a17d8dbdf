/*
 * Shows the current preset, or the selection once two or more rows are selected, in text boxes,
 * two comboboxes and characteristics grids, and writes edits back. Preset and selection events
 * lead to UpdateInfo, which loads mSelection and fills the editors; committed texts and grid
 * clicks lead to SaveChanges, which reads the editors, builds an edited PresetInfo, checks it
 * against mSelection, writes each preset and refreshes the display. mSaving keeps events raised
 * during a save from starting another one. The editors exist from UpdateAfterChildrenLoading on
 * and the set grids from InitAfterAllGUILoaded on, so loading has to come before showing or
 * saving.
 */
#include "jucevelmaralib/src/PresetWidgets/PresetInfoViewer.h"

#include "declarativecore/XMLUtils.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetDatabasePopups/BankQuestion.h"
#include "jucevelmaralib/src/PresetWidgets/BrowserCombobox.h"
#include "jucevelmaralib/src/PresetWidgets/FilterGridLayout.h"
#include "jucevelmaralib/src/PresetWidgets/PresetBrowserAccess.h"
#include "jucevelmaralib/src/PresetWidgets/PresetEditInfo.h"
#include "jucevelmaralib/src/PresetWidgets/SmartFilledComponent.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/UserPresets/IPlaylistController.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <stdexcept>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr const char* kCharacteristicsGrid = "preset_viewer_characteristics";
constexpr const char* kCanceledTitle = "Operation canceled";
constexpr const char* kPlaylistTitle = "Preset Playlist Title";
constexpr int kSetItemLength = 16;
// (set name, shared grid) in the order the sets are shown.
constexpr std::pair<const char*, const char*> kCharacteristicSets[] = {
    {"Styles", "Characteristics Set Styles"},
    {"Genres", "Characteristics Set Genres"},
    {"Characteristics", "Characteristics Set Characteristics"},
};

// Throws when the manager has another kind of controller, so the reference kept in mBrowser is
// bound to a database browser for the viewer's whole life.
PresetBrowserController& DatabaseBrowserOf(IPresetManager& manager)
{
    auto* browser = dynamic_cast<PresetBrowserController*>(&manager.GetPresetBrowserControllerOrThrow());
    if (browser == nullptr)
        throw std::runtime_error(kNoPresetBrowserController);
    return *browser;
}

// from_chars leaves the number alone when it fails, so empty, non-numeric or overflowing text
// gives 0. Parsing stops at the first character that is no digit: "12x" gives 12.
int DecimalOrZero(const std::string& text)
{
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::string NameCharacters(const std::string& extra = {})
{
    return std::string(PresetEditInfo::kNameCharacters) + extra;
}

void Restrict(TextBox& box, int maxLength, const std::string& characters)
{
    box.GetEditor().setInputRestrictions(maxLength, juce::String::fromUTF8(characters.c_str()));
}

void Restrict(BrowserCombobox& selector, int maxLength, const std::string& characters)
{
    // A selector without a text entry has nothing to restrict and is left as it is.
    if (TextBox* entry = selector.GetEntry())
        Restrict(*entry, maxLength, characters);
}

// "<song>: <preset>" while the playlist's current row is a preset row of that name with a file.
std::string PlaylistTitle(const IPlaylistController* playlists, const std::string& presetName)
{
    if (playlists == nullptr)
        return {};
    const int row = playlists->GetCurrentRow();
    const std::vector<PlaylistRow>& rows = playlists->GetRows();
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size())
        return {};
    const PlaylistRow& current = rows[static_cast<std::size_t>(row)];
    // The name comparison drops the title as soon as a preset other than the playlist's row is
    // shown.
    if (current.isSong || current.preset.filePath.empty() || current.preset.name != presetName)
        return {};
    const auto [song, preset] = playlists->GetCurrentSongAndPresetNames();
    return song + ": " + preset;
}

// What the set grids switched on (true) or off (false) since they were shown.
std::vector<std::pair<std::string, bool>> SelectionChanges(const std::vector<std::string>& shown,
                                                           const std::vector<std::string>& now)
{
    // Values in both lists give no entry, so presets that differ there are left alone. Shown
    // {Warm, Dark} and now {Dark, Bright} give (Bright, true) and (Warm, false).
    std::vector<std::pair<std::string, bool>> changes;
    for (const std::string& value : now)
        if (std::find(shown.begin(), shown.end(), value) == shown.end())
            changes.emplace_back(value, true);
    for (const std::string& value : shown)
        if (std::find(now.begin(), now.end(), value) == now.end())
            changes.emplace_back(value, false);
    return changes;
}

}  // namespace

PresetInfoViewer::PresetInfoViewer(const std::string& title, IPresetManager& manager)
    : SmartComponent(title),
      ISmartComponentListener(title + "_Listener"),
      mManager(manager),
      mBrowser(DatabaseBrowserOf(manager)),
      mSelection(mBrowser.GetModel())
{
    // Registered only after all members are built: when DatabaseBrowserOf throws, the manager is
    // not left with a pointer to a viewer that never came to life. The destructor removes it
    // again.
    mManager.AddListener(this);
    RegisterSignalsAndSlots();
}

PresetInfoViewer::~PresetInfoViewer()
{
    mManager.RemoveListener(this);
}

std::unique_ptr<DeclarativeUI::SmartComponent> PresetInfoViewer::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    auto viewer = std::make_unique<PresetInfoViewer>(creation.title, RequirePresetBrowser(creation.builder));
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    viewer->SetEditableCharacteristics(GetStyledBoolAttribute(
        &creation.node, style, "editable-characteristics", true, creation.shared.numericConstants));
    return viewer;
}

void PresetInfoViewer::RegisterSignalsAndSlots()
{
    RegisterSignal("Save", &mSave);
    RegisterSignal("SaveAs", &mSaveAs);
    RegisterSignal("DisableEdit", &mDisableEdit);
    RegisterSlot<void()>("UpdateInfo", [this] { UpdateInfo(); });
    RegisterSlot<void(const std::string&, int)>("component-event",
                                                [this](const std::string&, int) { UpdateInfo(); });
    RegisterSlot<void()>("SaveChanges", [this] { SaveChanges(); });
    RegisterSlot<void(int)>("SavePreset", [this](int value) { SavePreset(value); });
    RegisterSlot<void()>("delete-preset", [this] { ConfirmDeleteSelectedPresets(); });
    RegisterSlot<void(int)>("ToggleEdit", [this](int value) { SetEditMode(value != 0); });
    RegisterSlot<void()>("SaveAndLoadNextPreset", [this] { SaveAndLoadNextPreset(); });
    // Both characteristics slots bring the view and the set grids into agreement before they save,
    // because SaveChanges collects the characteristics from the grids as they stand at that
    // moment.
    RegisterSlot<void(const std::string&, int)>("AddOrRemoveCharacteristicsView",
                                                [this](const std::string& value, int on) {
                                                    AddOrRemoveFromView(value, on > 0);
                                                    SaveChanges();
                                                });
    RegisterSlot<void(const std::string&, int)>("AddOrRemoveCharacteristicsSet",
                                                [this](const std::string& value, int on) {
                                                    AddOrRemoveFromSets(value, on > 0);
                                                    SaveChanges();
                                                });
}

// For children the viewer cannot work without. Optional ones, such as the artist editor, are
// fetched with GetOwnedChildAs directly and may be null.
template <typename T>
T& PresetInfoViewer::RequireChild(const std::string& name)
{
    T* child = GetOwnedChildAs<T>(name, true);
    if (child == nullptr)
        throw std::runtime_error("Mandatory component " + name + " not found");
    return *child;
}

void PresetInfoViewer::UpdateAfterChildrenLoading()
{
    SmartComponent::UpdateAfterChildrenLoading();
    if (GetOwnedChildAs<SmartFilledComponent>(kCharacteristicsGrid, true) == nullptr)
        throw std::runtime_error(std::string("Mandatory component ") + kCharacteristicsGrid +
                                 " for the characteristics not found");
    mCharacteristics = GetOwnedChildAs<SmartFilledComponent>(kCharacteristicsGrid, true);
    SetUpEditors();
    // Optional: ShowPlaylistTitle does nothing when this is null.
    mPlaylistTitle = GetOwnedChildAs<DeclarativeUI::SmartComponent>(kPlaylistTitle, true);
}

void PresetInfoViewer::SetUpEditors()
{
    const std::string allCharacters = NameCharacters(PresetEditInfo::kExtraCharacters);
    mComments = &RequireChild<TextBox>("Preset Comments Editor");
    Restrict(*mComments, 250, allCharacters);
    mName = &RequireChild<TextBox>("Preset Name Editor");
    // The limit depends on the product, for instance 13 characters for product 66 and 32 for
    // product 16. SetEditMode sets it again for the preset that is shown when editing starts.
    Restrict(*mName, PresetEditInfo::NameLength(mManager.GetCurrentPreset().id.instrument, false),
             NameCharacters());
    mSoundDesigner = &RequireChild<TextBox>("Preset Sound Designer Editor");
    Restrict(*mSoundDesigner, 21, NameCharacters());
    mArtist = GetOwnedChildAs<TextBox>("Preset Artist Editor", true);
    if (mArtist != nullptr) {
        Restrict(*mArtist, 21, NameCharacters());
        mArtist->setEnabled(mManager.IsSoundDesignMode());
    }
    for (TextBox* box : {mComments, mName, mSoundDesigner, mArtist})
        if (box != nullptr)
            box->AddListener(this);
    mTypeSelector = &RequireChild<BrowserCombobox>("Preset Type Selector");
    mPackSelector = &RequireChild<BrowserCombobox>("Preset Pack Selector");
    for (auto [selector, length, characters] :
         {std::tuple{mTypeSelector, 20, allCharacters}, std::tuple{mPackSelector, 24, NameCharacters()}}) {
        // Both selectors start disabled; SetEditMode enables them once the shown selection may be
        // edited.
        selector->setEnabled(false);
        selector->AddListener(this);
        Restrict(*selector, length, characters);
    }
}

void PresetInfoViewer::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    SmartComponent::InitAfterAllGUILoaded(shared);
    PopupsHelper::Init(shared);
    if (GetMessagePopup() == nullptr)
        throw std::runtime_error("Mandatory component MessagePopup not found");
    // Without sets mCharacteristicSets stays empty, and the loops over it do nothing.
    if (!mManager.HasNoCharacteristicSets())
        FindCharacteristicSets(shared);
}

void PresetInfoViewer::FindCharacteristicSets(DeclarativeUI::SShared& shared)
{
    // Starts from an empty list, so a second run does not add each grid twice.
    mCharacteristicSets.clear();
    for (const auto& [set, grid] : kCharacteristicSets) {
        auto* component = shared.GetRequiredComponentAs<SmartFilledComponent>(grid, "preset-viewer");
        component->SetEditRestrictions(kSetItemLength);
        mCharacteristicSets.emplace_back(set, component);
    }
    // Keeps the values each set offers, so that a refresh of the display need not read them again;
    // WriteCharacteristics renews them after a write.
    mSetValues = mBrowser.ReadCharacteristicSets();
}

std::size_t PresetInfoViewer::SelectedRowCount() const
{
    return mBrowser.GetSelectedRowCount();
}

PresetInfo PresetInfoViewer::CurrentPresetInfo() const
{
    const PresetDataId& id = mManager.GetCurrentPreset().id;
    PresetInfo info;
    info.name = id.name;
    info.instrumentKey = std::to_string(id.instrument);
    info.comment = id.comment;
    info.bankName = id.bank;
    info.soundDesigner = id.soundDesigner;
    info.artist = id.artist;
    info.typeName = id.type;
    info.subtypeName = id.subtype;
    info.characteristics = id.characteristics;
    info.favorite = id.isFavorite ? "1" : "0";
    info.factory = id.isFactory;
    info.hidden = id.hideInBrowser != 0;
    info.filePath = mManager.GetCurrentPresetPath();
    PresetBrowserModel& model = mBrowser.GetModel();
    // The keys are looked up from the names, the subtype together with its type and the pack with
    // a flag that is true for a factory preset or in sound design mode.
    info.typeKey = std::to_string(model.GetTypeKey(info.typeName));
    info.subtypeKey = std::to_string(model.GetSubtypeKey(info.subtypeName, info.typeName));
    info.packKey =
        std::to_string(model.GetPackKey(info.bankName, info.factory || mManager.IsSoundDesignMode()));
    return info;
}

// With fewer than two selected rows the manager's current preset is shown, not the selected row.
// From two rows on, the values come from the database by key.
void PresetInfoViewer::UpdateInfo()
{
    // The result is not used; the call is there for the exception it throws when there is no
    // controller.
    mManager.GetPresetBrowserControllerOrThrow();
    const std::vector<int> keys = mBrowser.GetSelectedPresetKeys();
    if (keys.size() >= 2)
        mSelection.LoadFromKeys(keys);
    else
        mSelection.SetFromInfo(CurrentPresetInfo());
    ShowPlaylistTitle(keys.size() >= 2 ? std::string() : mSelection.Info().name);
    DisplayInfo();
    // Edit mode is worked out anew for each selection, so leaving it lasts only until the next
    // update.
    mEditMode = CanEditSelection();
    UpdateEditState();
}

void PresetInfoViewer::DisplayInfo()
{
    const PresetInfo& info = mSelection.Info();
    const std::size_t count = info.presetKeys.size();
    // The placeholders depend on the number of loaded keys: for 3 presets an empty name box reads
    // "Multiple Selection (3)" and the other boxes "Multiple Selection"; for one preset they are
    // empty.
    mName->SetEmptyText(PresetEditInfo::Placeholder(count, true));
    for (TextBox* box : {mSoundDesigner, mArtist, mComments})
        if (box != nullptr)
            box->SetEmptyText(PresetEditInfo::Placeholder(count, false));
    for (BrowserCombobox* selector : {mTypeSelector, mPackSelector})
        selector->SetTextToShowWhenEmpty(PresetEditInfo::Placeholder(count, false));
    const Characteristics characteristics = count < 2 ? info.characteristics
                                                      : mSelection.LoadCharacteristics(-1);
    RefreshCharacteristicsView(characteristics);
    RefreshCharacteristicSets(characteristics);
    // The modified marker belongs to the current preset, so it is added neither to a multiple
    // selection nor to an empty name.
    const bool showsCurrent = count < 2 && !info.name.empty();
    mName->SetText(info.name + (showsCurrent ? mManager.GetModifiedMarker() : ""));
    mName->repaint();
    mSoundDesigner->SetText(info.soundDesigner);
    if (mArtist != nullptr)
        mArtist->SetText(info.artist);
    mComments->SetText(info.comment);
    ShowTypeAndBank(info);
}

void PresetInfoViewer::ShowPlaylistTitle(const std::string& presetName)
{
    if (mPlaylistTitle != nullptr)
        mPlaylistTitle->SetText(PlaylistTitle(mBrowser.GetPlaylistController(), presetName));
}

// The selector shows the subtype if there is one, with the type kept aside as pending parent.
// "Bass" with "Sub Bass" shows "Sub Bass" and keeps "Bass". With no subtype it shows "Bass" and
// keeps "Bass"; ReadEditors then returns the same word twice, and ResolveType clears the subtype
// again. A mixed field is left blank, which lets the placeholder appear.
void PresetInfoViewer::ShowTypeAndBank(const PresetInfo& info)
{
    const bool typeMixed = info.IsMixed(PresetInfo::TypeKey) || info.IsMixed(PresetInfo::SubtypeKey);
    mTypeSelector->SetPendingParentType(typeMixed ? "" : info.typeName);
    mTypeSelector->SetText(typeMixed ? "" : info.subtypeName.empty() ? info.typeName : info.subtypeName);
    mPackSelector->SetText(info.IsMixed(PresetInfo::PackKey) ? "" : info.bankName);
}

void PresetInfoViewer::RefreshCharacteristicsView(const Characteristics& characteristics)
{
    std::vector<std::string> values = PresetBrowserController::FlattenCharacteristics(characteristics);
    std::stable_sort(values.begin(), values.end());
    mCharacteristics->Fill(values, SelectedRowCount() >= 2, true);
    // Every value shown starts out selected, so on saving, an unselected value is one that the
    // user switched off.
    mCharacteristics->SelectNames(values, false);
}

void PresetInfoViewer::RefreshCharacteristicSets(const Characteristics& characteristics)
{
    const std::vector<std::string> selected =
        PresetBrowserController::FlattenCharacteristics(characteristics);
    for (const auto& [set, grid] : mCharacteristicSets) {
        const auto values = mSetValues.find(set);
        std::vector<std::string> offered = values != mSetValues.end() ? values->second
                                                                      : std::vector<std::string>{};
        // Adds the grid's additional item as the last entry, unless the values already end with
        // it.
        if (mEditableCharacteristics && (offered.empty() || offered.back() != grid->GetAdditionalItemText()))
            offered.push_back(grid->GetAdditionalItemText());
        grid->SetNames(offered, SelectedRowCount() >= 2, true);
        grid->SelectNames(selected, false);
        // Taken after SelectNames, as this is the state CollectFromSets compares with to find what
        // the user switched in a multiple selection.
        mShownSetSelection[set] = grid->GetSelectedNames();
    }
}

void PresetInfoViewer::ToggleCharacteristic(const std::string& value, bool on)
{
    std::vector<std::string> selected = mCharacteristics->GetSelectedNames();
    // Removing the value first means that switching it on twice does not list it twice, and
    // switching off an unselected value changes nothing.
    std::erase(selected, value);
    if (on)
        selected.push_back(value);
    mCharacteristics->SelectNames(selected, false);
}

std::vector<std::string> PresetInfoViewer::SelectedInSets() const
{
    std::vector<std::string> selected;
    for (const auto& [set, grid] : mCharacteristicSets) {
        const std::vector<std::string> names = grid->GetSelectedNames();
        selected.insert(selected.end(), names.begin(), names.end());
    }
    // A value selected in two sets is returned once.
    return FilterGrid::SortedUnique(std::move(selected));
}

// Makes the view follow the sets. When there are sets, the view is refilled with the union of
// their selections, which replaces the result of the toggle; without sets the toggle alone counts.
void PresetInfoViewer::AddOrRemoveFromView(const std::string& value, bool on)
{
    ToggleCharacteristic(value, on);
    if (!HasCharacteristicSets())
        return;
    const std::vector<std::string> selected = SelectedInSets();
    mCharacteristics->Fill(selected, SelectedRowCount() >= 2, false);
    mCharacteristics->SelectNames(selected, false);
}

// The opposite direction: the view is toggled first, then each set grid takes over the view's
// selection.
void PresetInfoViewer::AddOrRemoveFromSets(const std::string& value, bool on)
{
    ToggleCharacteristic(value, on);
    const std::vector<std::string> selected = mCharacteristics->GetSelectedNames();
    for (const auto& [set, grid] : mCharacteristicSets)
        grid->SelectNames(selected, false);
}

// Factory presets can be edited only in sound design mode, and a selection without keys cannot be
// edited at all.
bool PresetInfoViewer::CanEditSelection() const
{
    const PresetInfo& info = mSelection.Info();
    return !info.presetKeys.empty() && (!info.factory || mManager.IsSoundDesignMode());
}

PresetEditTexts PresetInfoViewer::ReadEditors()
{
    // Commits all editors before any is read, so text still being typed is part of the save.
    // SaveChanges has set mSaving by then, so a commit reported to TextChanged does not start a
    // second save.
    for (TextBox* box :
         {mName, mTypeSelector->GetEntry(), mPackSelector->GetEntry(), mSoundDesigner, mArtist, mComments})
        if (box != nullptr)
            box->CommitText();
    PresetEditTexts texts;
    texts.name = mName->GetCommittedText();
    texts.comment = mComments->GetCommittedText();
    texts.soundDesigner = mSoundDesigner->GetCommittedText();
    // Without an artist editor the loaded artist is passed on; an empty text here would not be the
    // value that was shown.
    texts.artist = mArtist != nullptr ? mArtist->GetCommittedText() : mSelection.Info().artist;
    texts.bank = mPackSelector->GetEntryText();
    texts.type = mTypeSelector->GetPendingParentType();
    texts.subtype = mTypeSelector->GetEntryText();
    return texts;
}

// Returns true only when the presets and their characteristics are written. With no keys or during
// a running save it returns false without touching the editors.
bool PresetInfoViewer::SaveChanges()
{
    if (mSelection.Info().presetKeys.empty() || mSaving)
        return false;
    const bool wasSaving = std::exchange(mSaving, true);
    PresetEditTexts texts = ReadEditors();
    const int product = DecimalOrZero(mSelection.Info().instrumentKey);
    // An instrument key that is empty or no number reads as 0, and the manager's product is used
    // instead.
    PresetEditInfo::ResolveType(texts, product != 0 ? product : mManager.GetProductId());
    // Has to come before BuildEdited, which drops a subtype that has no key, and in a multiple
    // selection its type as well.
    mSelection.RegisterTypeAndSubtype(texts.type, texts.subtype);
    mPackSelector->LoadEntries();
    mTypeSelector->SetPendingParentType(texts.type);
    // Editing ends before the entries are reloaded; the resolved text is then put back, with the
    // subtype taking precedence over the type.
    if (TextBox* entry = mTypeSelector->GetEntry())
        entry->EndEditing();
    mTypeSelector->LoadEntries();
    mTypeSelector->SetText(texts.subtype.empty() ? texts.type : texts.subtype);
    const bool soundDesign = mManager.IsSoundDesignMode();
    const PresetInfo edited = PresetEditInfo::BuildEdited(mSelection.Info(), texts, SelectedRowCount(),
                                                          mBrowser.GetModel(), soundDesign);
    std::string message;
    // Compares the edit with what was loaded, before anything is written to a preset; on refusal
    // the message tells the user why.
    bool saved = mBrowser.CheckSaveRules(edited, mSelection.Info(), message);
    if (saved)
        saved = WriteShownPresets(edited);
    else
        Refuse(message);
    mSaving = wasSaving;
    return saved;
}

// Shows the message and puts the loaded values back into the editors, so the refused input is
// gone. It returns false so that a caller can end with it.
bool PresetInfoViewer::Refuse(const std::string& message)
{
    if (MessagePopup* popup = GetMessagePopup()) {
        popup->SetPopupType(IMessagePopup::Info);
        popup->SetTitle(kCanceledTitle);
        popup->SetMessage(message);
        popup->SetButton(
            0, "Ok", [] { return true; }, true, true);
        popup->Show();
    }
    DisplayInfo();
    return false;
}

// Writes the edit to each loaded preset, then the characteristics, then refreshes browser and
// viewer. A single preset that fails stops everything after it. In a multiple selection the others
// stay written, the characteristics are skipped, and the message comes last: with one failure out
// of three it reads "1 of the presets could not be saved."
bool PresetInfoViewer::WriteShownPresets(const PresetInfo& edited)
{
    const std::size_t selected = SelectedRowCount();
    // Read before anything is written, because UpdateInfo further down refills the grids and the
    // user's clicks would be lost.
    const CharacteristicsWrite characteristics = CollectCharacteristics(selected);
    const std::string currentPath = mManager.GetCurrentPresetPath();
    std::optional<std::string> movedCurrent;
    std::vector<std::string> failed;
    for (const std::string& key : mSelection.Info().presetKeys) {
        // Gives the path of the preset after the write, or nothing when it failed. For a single
        // preset that path is kept, so that the current preset can follow its file.
        const std::optional<std::string> path = mBrowser.ApplyPresetInfo(edited, DecimalOrZero(key));
        if (!path)
            failed.push_back(key);
        else if (selected < 2 && !currentPath.empty() && key == mSelection.Info().presetKeys.front())
            movedCurrent = path;
    }
    if (!failed.empty() && selected < 2)
        return Refuse("The preset could not be saved.");
    bool characteristicsWritten = true;
    if (failed.empty())
        characteristicsWritten = WriteCharacteristics(characteristics);
    if (movedCurrent)
        FollowMovedCurrentPreset(*movedCurrent);
    mBrowser.GetModel().DeleteAllOrphans(false);
    mBrowser.MarkPresetsChanged(false);
    mBrowser.UpdateBrowser(true, selected < 2);
    // The name is not mixed when one preset was edited. mSaving is still set, so
    // OnCurrentPresetChanged skips its update here, and the UpdateInfo below does it once.
    if (!edited.IsMixed(PresetInfo::Name))
        mManager.NotifyListeners(IPresetManager::kCurrentPresetChanged);
    UpdateInfo();
    ReturnFocus();
    if (!failed.empty())
        ShowInfoMessage(kCanceledTitle,
                        std::to_string(failed.size()) + " of the presets could not be saved.");
    else if (!characteristicsWritten)
        ShowInfoMessage(kCanceledTitle, "The characteristics could not be saved.");
    return failed.empty() && characteristicsWritten;
}

// Takes only the id from the written file. The rest of the current preset stays as it is in
// memory, so sound changes not yet saved survive the edit of its name or bank. If the file cannot
// be read, the current preset is left unchanged.
void PresetInfoViewer::FollowMovedCurrentPreset(const std::string& newPath)
{
    PresetData read;
    if (!PresetData::ReadPresetFile(newPath, read, 0))
        return;
    PresetData current = mManager.GetCurrentPreset();
    current.id = read.id;
    mManager.SetCurrentPreset(current, newPath, mManager.GetEditedPart());
}

PresetInfoViewer::CharacteristicsWrite PresetInfoViewer::CollectCharacteristics(std::size_t selectedRows)
{
    return HasCharacteristicSets() ? CollectFromSets(selectedRows) : CollectFromView(selectedRows);
}

// One preset gets the full selection of each set, an empty one included, which clears the set.
// Several presets get only the differences: shown {Warm} and now {Warm, Dark} give (Dark, true),
// and each preset keeps its other values.
PresetInfoViewer::CharacteristicsWrite PresetInfoViewer::CollectFromSets(std::size_t selectedRows) const
{
    CharacteristicsWrite write;
    for (const auto& [set, grid] : mCharacteristicSets) {
        if (selectedRows < 2) {
            write.sets[set] = grid->GetSelectedNames();
            continue;
        }
        const auto shown = mShownSetSelection.find(set);
        auto changes =
            SelectionChanges(shown != mShownSetSelection.end() ? shown->second : std::vector<std::string>{},
                             grid->GetSelectedNames());
        if (!changes.empty())
            write.changes[set] = std::move(changes);
    }
    // A single preset is always due, since an empty selection must be written too; several are due
    // only if something was switched.
    write.due = selectedRows < 2 || !write.changes.empty();
    return write;
}

PresetInfoViewer::CharacteristicsWrite PresetInfoViewer::CollectFromView(std::size_t selectedRows)
{
    const std::vector<std::string> names = mCharacteristics->GetSelectedNames();
    const std::set<std::string> selected(names.begin(), names.end());
    const bool one = selectedRows < 2;
    // Every shown value starts selected: one preset keeps those still selected, each of several
    // loses those switched off.
    CharacteristicsWrite write;
    for (const auto& [set, values] :
         one ? mSelection.Info().characteristics : mSelection.LoadCharacteristics(-1))
        for (const std::string& value : values) {
            // A set whose values are all switched off still gets an empty list, so it is not
            // missing from the write. With Dark off and Warm on, Dark creates the empty list and
            // Warm is added to it; try_emplace never replaces a list that is already there.
            if (one && selected.count(value) != 0)
                write.sets[set].push_back(value);
            else if (one)
                write.sets.try_emplace(set);
            else if (selected.count(value) == 0)
                write.changes[set].emplace_back(value, false);
        }
    write.due = one || !write.changes.empty();
    return write;
}

bool PresetInfoViewer::WriteCharacteristics(const CharacteristicsWrite& write)
{
    // Nothing to write counts as success, so a multiple selection with no clicks is not reported
    // as failed.
    if (!write.due)
        return true;
    std::vector<int> keys;
    for (const std::string& key : mSelection.Info().presetKeys)
        keys.push_back(DecimalOrZero(key));
    if (!mBrowser.WriteCharacteristics(keys, write.sets, write.changes))
        return false;
    // Read again so that the next refresh offers the sets as they are after this write.
    mSetValues = mBrowser.ReadCharacteristicSets();
    return true;
}

void PresetInfoViewer::ReturnFocus()
{
    // Moves the focus only if the viewer or one of its children has it; otherwise a save would
    // take it away from another component.
    if (hasKeyboardFocus(true))
        mBrowser.FocusResultList();
}

// Outside edit mode the save signal goes out directly. In edit mode the edits are written first,
// and the signal is sent only if that worked; mSavingFromInfoView is true just while it is sent.
void PresetInfoViewer::SavePreset(int value)
{
    if (value == 0)
        return;
    if (!mEditMode) {
        mManager.mSavingFromInfoView = false;
        mSave();
    } else if (SaveChanges()) {
        mManager.mSavingFromInfoView = true;
        mSave();
        mManager.mSavingFromInfoView = false;
    }
}

void PresetInfoViewer::SaveAndLoadNextPreset()
{
    SaveChanges();
    // The path is read after the save, which may have moved the file. The next preset is loaded
    // even if the save was refused.
    mBrowser.LoadNextResult(mManager.GetCurrentPresetPath());
}

void PresetInfoViewer::ConfirmDeleteSelectedPresets()
{
    MessagePopup* popup = GetMessagePopup();
    if (popup == nullptr)
        return;
    // Drops input that is not yet saved by showing the loaded values again, and leaves edit mode
    // before the question appears.
    if (mEditMode) {
        DisplayInfo();
        mEditMode = false;
        UpdateEditState();
    }
    popup->SetPopupType(IMessagePopup::Delete);
    if (!CanEditSelection()) {
        popup->SetMessage("You are not allowed to delete the selected presets");
        popup->SetButton(
            0, "Ok", [] { return true; }, true, true);
        popup->Show();
        return;
    }
    const std::size_t count = mSelection.Info().presetKeys.size();
    if (count == 0)
        return;
    popup->SetMessage(PresetEditInfo::DeleteQuestion(count));
    // The button keeps the count from the moment of the question, so the number the user confirmed
    // decides how DeleteShownPresets proceeds.
    popup->SetButton(
        0, "Ok",
        [this, count] {
            DeleteShownPresets(count);
            return true;
        },
        true, true);
    popup->SetButton(
        1, "Cancel", [] { return true; }, true, true);
    popup->Show();
}

// Two or more are deleted through the browser's selection. A single one is the current preset,
// found by its path; with an empty path nothing happens.
void PresetInfoViewer::DeleteShownPresets(std::size_t count)
{
    if (count >= 2) {
        mBrowser.DeleteSelectedPresets();
        return;
    }
    const std::string& path = mManager.GetCurrentPresetPath();
    if (!path.empty())
        mBrowser.DeletePresetFiles({path}, mBrowser.GetModel().FindResultIndex(path));
}

// Applies edit mode to all editors. The name needs exactly one loaded preset, since one name
// cannot serve several, and neither name nor bank can be changed while the current preset is
// hidden.
void PresetInfoViewer::SetEditMode(bool editable)
{
    const PresetInfo& info = mSelection.Info();
    const bool hidden = mManager.GetCurrentPreset().id.hideInBrowser != 0;
    mName->setEnabled(editable && info.presetKeys.size() == 1 && !hidden);
    mPackSelector->setEnabled(editable && !hidden);
    for (juce::Component* component :
         std::initializer_list<juce::Component*>{mComments, mTypeSelector, mCharacteristics, mSoundDesigner})
        component->setEnabled(editable);
    // A click in a set saves at once: the sets follow the characteristics grid.
    for (const auto& [set, grid] : mCharacteristicSets)
        grid->setEnabled(editable);
    // The artist is the sound designer's to set.
    if (mArtist != nullptr)
        mArtist->setEnabled(editable && mManager.IsSoundDesignMode());
    if (!editable) {
        mDisableEdit();
        return;
    }
    // Brings back the strict limits: OnPresetSelected allows a star and one more character for the
    // marker, 14 instead of 13 for product 66, and neither may be typed into a name.
    Restrict(*mName, PresetEditInfo::NameLength(DecimalOrZero(info.instrumentKey), false), NameCharacters());
    Restrict(*mPackSelector, 24, NameCharacters());
}

void PresetInfoViewer::UpdateEditState()
{
    // mEditMode alone is not enough: the loaded selection must allow editing as well.
    SetEditMode(mEditMode && CanEditSelection());
    if (mManager.GetCurrentPreset().id.hideInBrowser != 0)
        mPackSelector->setEnabled(false);
}

void PresetInfoViewer::OnCurrentPresetChanged()
{
    // The manager can report changes from the constructor on, while the editors are only found
    // later; until then mName is null.
    if (mName != nullptr && !mSaving)
        UpdateInfo();
}

// Updates only the name box. The limit is raised by one and the star allowed, so that the modified
// marker fits behind a name of full length.
void PresetInfoViewer::OnPresetSelected(const PresetDataId&, int, int)
{
    if (SelectedRowCount() >= 2 || mName == nullptr)
        return;
    const PresetDataId& current = mManager.GetCurrentPreset().id;
    Restrict(*mName, PresetEditInfo::NameLength(current.instrument, true), NameCharacters("*"));
    mName->SetText(current.name + mManager.GetModifiedMarker());
    mName->repaint();
}

void PresetInfoViewer::TextChanged(DeclarativeUI::SmartComponent* component, bool committed)
{
    // Text that was not committed is not saved; the focus just goes back to the result list.
    if (!committed) {
        ReturnFocus();
        return;
    }
    if (mSaving)
        return;
    // A bank name goes through CommitBankName, which may ask before saving; the other editors save
    // at once.
    if (component == mPackSelector)
        CommitBankName();
    else
        SaveChanges();
}

// Shortcuts for sound design mode while the viewer is visible: q starts editing, z saves and
// leaves edit mode, d loads the next result without saving. Other keys are passed on as not
// handled.
bool PresetInfoViewer::keyPressed(const juce::KeyPress& key)
{
    if (!mManager.IsSoundDesignMode() || !isVisible())
        return false;
    switch (key.getTextCharacter()) {
        case 'q':
            mEditMode = CanEditSelection();
            UpdateEditState();
            if (TextBox* entry = mPackSelector->GetEntry())
                entry->EndEditing();
            return true;
        case 'z':
            SaveChanges();
            // Must follow SaveChanges, which on success ends in UpdateInfo and so switches edit
            // mode on again.
            mEditMode = false;
            UpdateEditState();
            return true;
        case 'd':
            mBrowser.LoadNextResult(mManager.GetCurrentPresetPath());
            return true;
        default:
            return false;
    }
}

// Has the bank name confirmed before the save. An empty name, or no popup to ask with, leads
// straight to SaveChanges.
void PresetInfoViewer::CommitBankName()
{
    const std::string requested = PresetEditInfo::Trimmed(mPackSelector->GetEntryText());
    MessagePopup* popup = GetMessagePopup();
    if (requested.empty() || popup == nullptr) {
        SaveChanges();
        return;
    }
    mBrowser.GetModel().ConfirmPackName(requested, AskInPopup(*popup),
                                        [this](bool accepted, const std::string& name) {
                                            // When the name is declined nothing is saved, and the
                                            // typed text stays in the selector.
                                            if (!accepted)
                                                return;
                                            // The confirmed name goes into the selector first,
                                            // because SaveChanges reads the bank from there.
                                            mPackSelector->SetText(name);
                                            SaveChanges();
                                        });
}

}  // namespace Velmara::JuceVelmaraLib
