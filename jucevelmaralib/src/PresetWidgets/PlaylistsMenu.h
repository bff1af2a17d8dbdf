#pragma once

#include "jucevelmaralib/src/PresetWidgets/PlaylistDropRules.h"
#include "jucevelmaralib/src/PresetWidgets/UserPresetsViewBase.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/UserPresets/IPlaylistsMenu.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonIcon.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class IFileChooserPresenter;
class IPlaylistController;
class IPresetDragSource;
class IPresetManager;
class PlaylistDetailComponent;
struct PlaylistAccess;

// The list of the product's playlists (element "playlistsmenu": the attributes of the user presets
// views and the button icon attributes, given to every row). A click opens a row's playlist, its
// menu renames, duplicates, deletes and exports it, a row dragged within the menu moves its
// playlist, presets dropped on a row go into its playlist and a row hovered 400 ms during such a
// drag opens. Signals "OpenPlaylistsView" and "OpenAllSoundsView" (the open playlist was deleted);
// slots "ExitPlaylists", "RenameCurrentPlaylist", "DeleteCurrentPlaylist", "ExportCurrentPlaylist"
// and "DragEnded". Without a playlist controller it shows nothing and does nothing.
class PlaylistsMenu : public IPlaylistsMenu, public UserPresetsViewBase {
public:
    static constexpr const char* kMoveDescription = "DRAG_PLAYLISTS_IN_MENU";

    PlaylistsMenu(const std::string& title, const PlaylistAccess& access);
    ~PlaylistsMenu() override;

    // Without a preset browser controller throws std::runtime_error: the build fails.
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void RebuildItems(bool recreate) override;
    void SetSelectedIndex(int index) override;
    void OpenPlaylistsView() override;
    virtual bool IsExportEnabled() const { return true; }
    // Deletes the playlist; "OpenAllSoundsView" when it was the open one.
    virtual void DeleteNamedPlaylist(const std::string& name);
    // False with the controller's reason in error.
    virtual bool RenameNamedPlaylist(const std::string& oldName, const std::string& newName,
                                     std::string& error);

    bool IsItemHighlighted(int index) const override;
    // Opens the row's playlist.
    void ActivateItem(int index) override;
    void ShowItemMenu(DeclarativeUI::SmartComponent& item) override;
    // The export's file chooser (not owned); null for the system's.
    void SetChooserPresenter(IFileChooserPresenter* presenter) { mChooser = presenter; }
    bool IsPlaylistsViewOpen() const { return mPlaylistsViewOpen; }
    int GetHoveredRow() const { return mSpring.row; }

    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    void LayoutOwnedChildren() override;
    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void MouseDragged(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;

    bool isInterestedInDragSource(const SourceDetails& details) override;
    void itemDragEnter(const SourceDetails& details) override;
    void itemDragMove(const SourceDetails& details) override;
    void itemDragExit(const SourceDetails& details) override;
    void itemDropped(const SourceDetails& details) override;

private:
    void ExitPlaylists();
    void AskToRename(const std::string& name);
    void AskToDuplicate(const std::string& name);
    void ConfirmDelete(const std::string& name);
    void Export(const std::string& name);
    void FinishExport(const std::string& name, const std::vector<std::string>& chosen);
    // The rows as the drop rules see them, and the row at a point (-1: none).
    std::vector<ListRowBox> RowBoxes() const;
    int RowAt(juce::Point<int> point) const;
    int DropPositionOf(const SourceDetails& details) const;
    void HoverPresets(const SourceDetails& details);
    void DropPresets(const SourceDetails& details);
    void AppendPlaylistRows(const std::string& playlist);
    // Presets dragged from the browser's list: each one reported, then appended to the playlist.
    void AddDroppedPresets(const std::string& playlist);
    void ClearDragState();
    void SpringOpenDue();
    std::string CurrentPlaylist() const;

    IPresetManager& mManager;
    IPlaylistController* mPlaylists;
    ButtonIconAttributes mItemIcon;
    int mSelectedIndex = -1;
    bool mPlaylistsViewOpen = false;
    SpringOpen mSpring;
    IPresetDragSource* mDragSource = nullptr;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mSpringTimer;
    IFileChooserPresenter* mChooser = nullptr;
    boost::signals2::signal<void()> mOpenPlaylistsView;
    boost::signals2::signal<void()> mOpenAllSoundsView;
};

}  // namespace Velmara::JuceVelmaraLib
