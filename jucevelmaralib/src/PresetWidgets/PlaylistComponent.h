#pragma once

#include "jucevelmaralib/src/Preset/IPresetDragSource.h"
#include "jucevelmaralib/src/PresetWidgets/PlaylistDropRules.h"
#include "jucevelmaralib/src/PresetWidgets/PlaylistSelection.h"
#include "jucevelmaralib/src/PresetWidgets/UserPresetsViewBase.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/UserPresets/IPlaylistController.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class PresetBrowserController;
class ZoomableComponent;
struct PlaylistAccess;

// The open playlist (element "playlistcomponent": the attributes of the user presets views and
// "show-instrument"): its name and title in the children title + " Current Playlist Name" and
// title + " Current Playlist Info", then a row per song followed by rows of its presets, inside the
// required zoomable view title + " Zoomable". Clicks select rows (shift extends, command toggles)
// and load a preset, the arrow keys step through the presets, the row menu copies, pastes,
// duplicates, deletes and renames, and the playlist menu (slot "PlaylistMenuClicked") asks the
// playlists menu to rename, export or delete the playlist through the signals "RenamePlaylist",
// "ExportPlaylist" and "DeletePlaylist". Selected presets are dragged out as
// "DRAG_PRESETS_FROM_PLAYLISTS" (signal "ItemDraggedRestricted"); rows dropped back move, presets
// dropped from another list are added where they land (signal "ItemDropped"). Slots
// "DeleteSelectedPresets" (the loaded preset, after confirmation) and "CreateNewSong"; signal
// "RenamePresetDone" (the loaded preset's new name). Without a playlist controller it shows nothing.
class PlaylistComponent : public UserPresetsViewBase,
                          public IPlaylistController::IView,
                          public IPresetDragSource {
public:
    static constexpr const char* kRowsDescription = "DRAG_PRESETS_FROM_PLAYLISTS";

    PlaylistComponent(const std::string& title, const PlaylistAccess& access, bool showInstrument);
    ~PlaylistComponent() override;

    // Without a preset browser controller throws std::runtime_error: the build fails.
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void Rebuild() override { RebuildRows(); }
    void SetCurrentRow(int row) override;
    void ShowRow(int row) override;
    void SetSelectedRow(int row) override;

    void RefreshItemStates() override;
    bool IsItemHighlighted(int index) const override;
    // Loads the row's preset.
    void ActivateItem(int index) override;
    void ShowItemMenu(DeclarativeUI::SmartComponent& row) override;
    virtual void RebuildRows();
    virtual void ShowPlaylistMenu();
    // The row under the drag's point (see PlaylistRowIndexAt); songsAware: songs are dragged.
    virtual int GetRowIndexAt(const SourceDetails& details, bool songsAware) const;
    // Moves (from the open playlist) or copies (from another) the dragged rows after the row.
    virtual void MoveDraggedRows(int afterIndex);
    virtual void DropPresets(const SourceDetails& details, IPresetDragSource& source);
    // Pastes the clipboard after the row (posted); nothing below -1.
    virtual void PasteAt(int afterIndex);
    virtual void DeleteSelectedRows(int count);
    // Where a drop lands: an after-row index, dragged songs snapped to song boundaries.
    int GetDropIndex(const SourceDetails& details) const;

    const PlaylistSelection& GetRowSelection() const { return mSelection; }
    int GetHighlightedSong() const { return mHighlightedSong; }

    std::string GetFirstPresetPath() const override;
    std::vector<DraggedPreset> ReadDraggedPresets() const override;
    int GetDraggedPresetCount() const override;

    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    void LayoutOwnedChildren() override;
    bool keyPressed(const juce::KeyPress& key) override;
    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void ComponentDoubleClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void MouseEntered(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void MouseExited(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void MouseDragged(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;

    bool isInterestedInDragSource(const SourceDetails& details) override;
    void itemDragMove(const SourceDetails& details) override;
    void itemDragExit(const SourceDetails& details) override;
    void itemDropped(const SourceDetails& details) override;

private:
    std::vector<PlaylistRowKind> RowKinds() const;
    PlaylistRowKind KindOf(int row) const;
    const PlaylistRow* RowAt(int row) const;
    std::vector<ListRowBox> RowBoxes() const;
    std::vector<PlaylistRowPlace> RowPlaces() const;
    int FirstSongRowOf(int row) const;
    // Songs, and presets whose name is not locked.
    bool IsRenamable(int index) const;
    // Labels, rows and layout of the open playlist.
    void UpdateLabels();
    void AddRows();
    // The row menu's and the keys' actions.
    void CopySelection();
    void Duplicate();
    void ConfirmDelete();
    void DeleteLoadedPreset();
    void AskToRename(int row);
    void AskForNewSong();
    void AskToSaveAs();
    void Post(std::function<void()> call);
    // The drag's hover feedback, and its end.
    void ShowPresetsHover(const SourceDetails& details);
    void ShowRowsHover(const SourceDetails& details);
    // Fixed preset slots: the rows `count` dragged items would fill are marked.
    void ShowSlotsHover(const SourceDetails& details, int count);
    void MarkSlotRows(const std::optional<RowRange>& marked);
    void ShowLineAfter(int position);
    void EndDrag();
    void StartDrag(DeclarativeUI::SmartComponent& row, const juce::MouseEvent& e);

    IPlaylistController* mPlaylists;
    PresetBrowserController* mBrowser;
    bool mShowInstrument;
    ZoomableComponent* mZoomable = nullptr;
    DeclarativeUI::SmartComponent* mNameLabel = nullptr;
    DeclarativeUI::SmartComponent* mInfoLabel = nullptr;
    PlaylistSelection mSelection;
    int mHighlightedSong = -1;
    bool mDragHover = false;
    bool mDropInProgress = false;
    std::string mDragOriginPlaylist;
    boost::signals2::signal<void()> mItemDropped;
    boost::signals2::signal<void()> mItemDraggedRestricted;
    boost::signals2::signal<void(const std::string&)> mRenamePresetDone;
    boost::signals2::signal<void()> mRenamePlaylist;
    boost::signals2::signal<void()> mDeletePlaylist;
    boost::signals2::signal<void()> mExportPlaylist;
    boost::signals2::signal<void(const std::string&)> mNewTooltipMessage;
};

}  // namespace Velmara::JuceVelmaraLib
