/*
 * Keeps a column of song buttons and a separate preset column in step with the playlist
 * controller, and turns keys, clicks, slots and a menu into calls on it. Input changes the
 * controller first; Rebuild, SetCurrentRow, ShowRow and SetSelectedRow then bring the display up
 * to date. mShownSong links the two columns and may differ from the song of the current row until
 * ScrollTo or SelectSong catches up. Rebuild replaces the buttons, so a song change after a click
 * is posted rather than made inside the click.
 */
#include "jucevelmaralib/src/PresetWidgets/PlaylistLivePanel.h"

#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/PresetWidgets/PlaylistLiveComponent.h"
#include "jucevelmaralib/src/PresetWidgets/PresetBrowserAccess.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/graphics/MenuPresenter.h"
#include "jucevelmaralib/src/widgets/lists/ZoomableComponent.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

namespace {

// Scrolls the view so that the component is centred in it, unless it is fully visible.
void CentreInView(ZoomableComponent& view, const juce::Component& item)
{
    VelmaraViewport& viewport = view.GetViewport();
    // getY() is relative to the item's parent, so the item must lie directly in the scrolled
    // content. No value means no scrolling. Otherwise an item from 80 to 120 in a view 100 high at
    // 0 gives 100 - 50 = 50.
    if (const auto y = CentringViewY(item.getY(), item.getHeight(), viewport.getViewPositionY(),
                                     viewport.getViewHeight()))
        viewport.setViewPosition(viewport.getViewPositionX(), *y);
}

}  // namespace

PlaylistLivePanel::PlaylistLivePanel(const std::string& name, const PlaylistLiveItemAttributes& attributes,
                                     IPresetManager& manager, IPlaylistController& playlists)
    : SmartComponent(name),
      ISmartComponentListener(name + "_Listener"),
      mAttributes(attributes),
      mManager(manager),
      mPlaylists(playlists)
{
    RegisterSignal("song-name-changed", &mSongNameChanged);
    RegisterSignal("preset-name-changed", &mPresetNameChanged);
    RegisterSignal("preset-comments-changed", &mPresetCommentsChanged);
    RegisterSignal("song-preset-name-changed", &mSongPresetNameChanged);
    RegisterSlot<void()>("previous-preset", [this] { StepPreset(false); });
    RegisterSlot<void()>("next-preset", [this] { StepPreset(true); });
    // Both song slots read mShownSong when they are called. They step from the song shown, which
    // need not hold the loaded preset, and PostSelectSong drops an index outside the playlist.
    RegisterSlot<void()>("previous-song", [this] { PostSelectSong(PreviousLiveSong(mShownSong)); });
    RegisterSlot<void()>("next-song", [this] { PostSelectSong(NextLiveSong(mPlaylists, mShownSong)); });
    setWantsKeyboardFocus(true);
}

PlaylistLivePanel::~PlaylistLivePanel()
{
    // The controller goes first, so that it cannot call a view that is being torn down. The preset
    // buttons belong to the column and can outlive the panel, so the listener has to come off them
    // too.
    mPlaylists.RemoveView(this);
    StopListeningToItems();
    for (DeclarativeUI::SmartComponent* watched :
         {static_cast<DeclarativeUI::SmartComponent*>(mPresetColumn), mMenuButton})
        if (watched != nullptr)
            watched->RemoveListener(this);
}

std::unique_ptr<DeclarativeUI::SmartComponent> PlaylistLivePanel::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    IPresetManager& manager = RequirePresetBrowser(creation.builder);
    IPlaylistController& playlists = RequirePlaylistController(manager);
    return std::make_unique<PlaylistLivePanel>(
        creation.title, PlaylistLiveItemAttributes::Read(creation.node, creation.shared), manager, playlists);
}

void PlaylistLivePanel::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    setVisible(true);
    // All three lookups come before the first registration, so one that throws leaves no listener
    // and no view behind. AddView waits until the pointers are set, because the view calls use
    // them.
    mViewport = shared.GetRequiredComponentAs<ZoomableComponent>(kViewport, kElement);
    mPresetColumn = shared.GetRequiredComponentAs<PlaylistLiveComponent>(kPresetColumn, kElement);
    mMenuButton = shared.GetRequiredComponent(kMenuButton, kElement);
    mPresetColumn->AddListener(this);
    mMenuButton->AddListener(this);
    mPlaylists.AddView(this);
    Rebuild();
}

void PlaylistLivePanel::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    Rebuild();
}

bool PlaylistLivePanel::keyPressed(const juce::KeyPress& key)
{
    const juce::ModifierKeys mods = key.getModifiers();
    // With a modifier the key stays unhandled and JUCE can offer it elsewhere. A plain arrow is
    // consumed even where no step is possible.
    if (mods.isShiftDown() || mods.isCtrlDown() || mods.isCommandDown() || mods.isAltDown())
        return false;
    const int code = key.getKeyCode();
    if (code != juce::KeyPress::upKey && code != juce::KeyPress::downKey)
        return false;
    StepPreset(code == juce::KeyPress::downKey);
    return true;
}

void PlaylistLivePanel::Rebuild()
{
    // Sizing the panel lays it out again, which would rebuild it once more.
    if (mRebuilding)
        return;
    const juce::ScopedValueSetter<bool> rebuilding(mRebuilding, true);
    // The order matters: the listeners come off before the old buttons are destroyed, the new
    // buttons must exist before SetCurrentRow switches the loaded one on, and stacking comes last
    // because it sizes the panel to the finished column.
    StopListeningToItems();
    BuildSongButtons();
    ShowSongInPresetColumn();
    SetCurrentRow(mPlaylists.GetCurrentRow());
    StackLiveColumn(*this, mSongButtons, mAttributes);
}

void PlaylistLivePanel::StopListeningToItems()
{
    for (const auto& song : mSongButtons)
        song->RemoveListener(this);
    if (mPresetColumn != nullptr)
        for (const auto& preset : mPresetColumn->GetPresetButtons())
            preset->RemoveListener(this);
}

void PlaylistLivePanel::BuildSongButtons()
{
    for (const auto& song : mSongButtons)
        removeChildComponent(song.get());
    mSongButtons.clear();
    for (const PlaylistSong& song : mPlaylists.GetSongs()) {
        // The name takes the count so far: _Item_0, _Item_1 and so on. A button's place in
        // mSongButtons serves as its song's index in ComponentClicked and ScrollTo.
        auto button =
            std::make_unique<PlaylistLiveItem>(GetName() + "_Item_" + std::to_string(mSongButtons.size()));
        ConfigureLiveItem(*button, *this, song.name, mAttributes);
        button->SetToggleState(song.index == mShownSong);
        button->AddListener(this);
        mSongButtons.push_back(std::move(button));
    }
}

void PlaylistLivePanel::ShowSongInPresetColumn()
{
    if (mPresetColumn == nullptr)
        return;
    if (!IsSong(mShownSong)) {
        mPresetColumn->SetSong("", -1, {});
        mSongNameChanged("");
    } else {
        const PlaylistSong& song = mPlaylists.GetSongs()[static_cast<std::size_t>(mShownSong)];
        mPresetColumn->SetSong(song.name, song.index, song.presets);
        mSongNameChanged(song.name);
        // The flag is cleared before the call because SetSelectedRow sets it again if the row
        // belongs to yet another song. The row is asked of the controller, as the one given
        // earlier was not kept.
        if (std::exchange(mPendingSelection, false))
            SetSelectedRow(mPlaylists.GetRowToSelect());
    }
    for (const auto& preset : mPresetColumn->GetPresetButtons())
        preset->AddListener(this);
}

void PlaylistLivePanel::SetCurrentRow(int)
{
    // When the current row belongs to a song that is not shown, this is -1 and the texts go out
    // without a preset: with song A shown and a preset of C current, the last signal carries "A :
    // ".
    const int loaded = LoadedPresetOfShownSong();
    std::string presetName;
    if (mPresetColumn != nullptr) {
        TogglePresetButtons(loaded);
        if (loaded == -1) {
            mPresetCommentsChanged("");
        } else {
            presetName =
                mPlaylists.GetRows()[static_cast<std::size_t>(mPlaylists.GetCurrentRow())].preset.name;
            mPresetCommentsChanged(mManager.GetCurrentPreset().id.comment);
        }
    }
    mPresetNameChanged(presetName);
    mSongPresetNameChanged(ShownSongName() + " : " + presetName);
}

int PlaylistLivePanel::LoadedPresetOfShownSong() const
{
    const LivePosition current = CurrentLivePosition(mPlaylists);
    return current.song == mShownSong ? current.preset : -1;
}

void PlaylistLivePanel::TogglePresetButtons(int loaded)
{
    if (mPresetColumn == nullptr)
        return;
    for (const auto& preset : mPresetColumn->GetPresetButtons())
        if (const bool on = loaded != -1 && preset->GetPresetIndex() == loaded;
            preset->GetToggleState() != on)
            preset->SetToggleState(on);
}

void PlaylistLivePanel::ShowRow(int row)
{
    const LivePosition position = RowToSongAndPreset(mPlaylists, row);
    if (mViewport == nullptr || position.song < 0 ||
        static_cast<std::size_t>(position.song) >= mSongButtons.size())
        return;
    // The SafePointer turns null if the panel is deleted before the call runs. Posting also lets
    // the present event finish before ScrollTo replaces any buttons.
    juce::MessageManager::callAsync(
        [panel = juce::Component::SafePointer<PlaylistLivePanel>(this), position] {
            if (panel != nullptr)
                panel->ScrollTo(position);
        });
}

void PlaylistLivePanel::ScrollTo(LivePosition position)
{
    // The rebuild has to precede the scrolling: it fills the preset column with this song's
    // presets, which FindPresetButton then searches.
    if (position.song != mShownSong) {
        mShownSong = position.song;
        Rebuild();
    }
    if (mViewport != nullptr && IsSong(position.song) &&
        static_cast<std::size_t>(position.song) < mSongButtons.size())
        CentreInView(*mViewport, *mSongButtons[static_cast<std::size_t>(position.song)]);
    // The first preset, index 0, does not move the preset column, and neither does a negative
    // index.
    PresetLiveComponent* preset = position.preset >= 1 ? FindPresetButton(position.preset) : nullptr;
    if (preset != nullptr && mPresetColumn->GetContentViewport() != nullptr)
        CentreInView(*mPresetColumn->GetContentViewport(), *preset);
}

void PlaylistLivePanel::SetSelectedRow(int row)
{
    const LivePosition position = RowToSongAndPreset(mPlaylists, row);
    if (mPresetColumn == nullptr)
        return;
    const PlaylistLiveItemAttributes& looks = mPresetColumn->GetItemAttributes();
    for (const auto& preset : mPresetColumn->GetPresetButtons())
        preset->MarkSelection(false, looks);
    if (position.song < 0 || position.preset < 0)
        return;
    // The column shows another song: its buttons stand for other presets. The next rebuild marks it.
    if (position.song != mShownSong) {
        mPendingSelection = true;
        return;
    }
    if (PresetLiveComponent* button = FindPresetButton(position.preset))
        button->MarkSelection(true, looks);
}

void PlaylistLivePanel::ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent&)
{
    if (component == mMenuButton && mMenuButton != nullptr) {
        ShowPlaylistMenu();
        return;
    }
    const auto song = std::find_if(mSongButtons.begin(), mSongButtons.end(),
                                   [component](const auto& button) { return button.get() == component; });
    if (song != mSongButtons.end()) {
        // Posted because SelectSong may rebuild, which destroys the very button whose click is
        // being handled.
        PostSelectSong(static_cast<int>(song - mSongButtons.begin()));
    } else if (auto* preset = dynamic_cast<PresetLiveComponent*>(component)) {
        mPlaylists.SelectPresetOfSong(preset->GetSongIndex(), preset->GetPresetIndex());
    }
    // The click has flipped the button's own state and a song change is still to come, so the song
    // shown until then is switched on again.
    RestoreItemStates();
    // The preset column lies outside the panel: a click there would leave the arrow keys elsewhere.
    if (isShowing())
        grabKeyboardFocus();
}

void PlaylistLivePanel::ComponentDeleted(DeclarativeUI::SmartComponent* component)
{
    if (component == mPresetColumn)
        mPresetColumn = nullptr;
    if (component == mMenuButton)
        mMenuButton = nullptr;
}

void PlaylistLivePanel::StepPreset(bool forward)
{
    // The current row moves even when its preset does not load: the views follow it either way.
    const int before = mPlaylists.GetCurrentRow();
    if (forward)
        mPlaylists.SelectNextPreset();
    else
        mPlaylists.SelectPreviousPreset();
    // Without a move there is nothing new to show. Revealing the row leads back to ShowRow, which
    // also switches the song when the step has crossed into another one.
    if (mPlaylists.GetCurrentRow() != before)
        mPlaylists.RevealRow(-1);
}

void PlaylistLivePanel::PostSelectSong(int song)
{
    if (!IsSong(song))
        return;
    juce::MessageManager::callAsync([panel = juce::Component::SafePointer<PlaylistLivePanel>(this), song] {
        if (panel != nullptr)
            panel->SelectSong(song);
    });
}

void PlaylistLivePanel::SelectSong(int song)
{
    // Checked a second time because the playlist can have shrunk since the call was posted.
    if (!IsSong(song))
        return;
    // The load comes before the rebuild, so that Rebuild's SetCurrentRow already sees the new row.
    // With a preset of song 0 current and song 2 clicked, the first preset of song 2 is chosen and
    // then shown; a second click on song 2 changes nothing.
    if (CurrentLivePosition(mPlaylists).song != song)
        mPlaylists.SelectPresetOfSong(song, 0);
    if (song != mShownSong) {
        mShownSong = song;
        Rebuild();
    }
}

void PlaylistLivePanel::ShowPlaylistMenu()
{
    juce::PopupMenu menu;
    const std::vector<PlaylistListEntry>& playlists = mPlaylists.GetPlaylists();
    // The ids start at 1 because JUCE returns 0 for a dismissed menu; the answer 2 therefore means
    // entry 1 of the list.
    for (std::size_t i = 0; i < playlists.size(); ++i)
        menu.addItem(static_cast<int>(i) + 1, juce::String::fromUTF8(playlists[i].name.c_str()), true,
                     playlists[i].name == mPlaylists.GetCurrentPlaylist());
    const int chosen = PresentMenu(menu, juce::PopupMenu::Options().withTargetComponent(mMenuButton));
    if (chosen <= 0)
        return;
    // The name is copied, so it stays valid while OpenPlaylist changes the controller. Choosing
    // the open playlist again leaves its current row alone.
    const std::string name = mPlaylists.GetPlaylist(chosen - 1).name;
    if (name.empty() || name == mPlaylists.GetCurrentPlaylist())
        return;
    mPlaylists.OpenPlaylist(name);
    // Stepping forward in the newly opened playlist loads its first preset, passing songs that
    // have none.
    StepPreset(true);
}

PresetLiveComponent* PlaylistLivePanel::FindPresetButton(int presetIndex) const
{
    if (mPresetColumn == nullptr)
        return nullptr;
    const auto& buttons = mPresetColumn->GetPresetButtons();
    const auto found = std::find_if(buttons.begin(), buttons.end(), [presetIndex](const auto& button) {
        return button->GetPresetIndex() == presetIndex;
    });
    return found == buttons.end() ? nullptr : found->get();
}

void PlaylistLivePanel::RestoreItemStates()
{
    for (std::size_t i = 0; i < mSongButtons.size(); ++i)
        if (const bool on = static_cast<int>(i) == mShownSong; mSongButtons[i]->GetToggleState() != on)
            mSongButtons[i]->SetToggleState(on);
    TogglePresetButtons(LoadedPresetOfShownSong());
}

bool PlaylistLivePanel::IsSong(int song) const
{
    return song >= 0 && static_cast<std::size_t>(song) < mPlaylists.GetSongs().size();
}

std::string PlaylistLivePanel::ShownSongName() const
{
    return IsSong(mShownSong) ? mPlaylists.GetSongs()[static_cast<std::size_t>(mShownSong)].name
                              : std::string();
}

}  // namespace Velmara::JuceVelmaraLib
