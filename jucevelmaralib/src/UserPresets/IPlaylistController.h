#pragma once

#include "jucevelmaralib/src/Preset/DraggedPreset.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/UserPresets/IPlaylistsMenu.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib {

struct PlaylistListEntry {
    std::string name;
    int key = -1;  // the playlist's database key
};

class PopupsHelper;

// One preset of the open playlist.
struct PlaylistPresetEntry {
    int index = -1;      // in its song
    int songIndex = -1;  // of its song
    std::string name;
    std::string filePath;  // absolute: a save of the loaded preset writes there
    std::string uuid;      // its folder's name
    bool available = true;
    std::string secondColumn;  // shown beside the name in the playlist view
    // The preset's instrument, and the second one of a two-part preset (0: none).
    std::int32_t instrument = 0;
    std::int32_t secondInstrument = 0;
    bool nameLocked = false;  // its name cannot be changed: drawn in italics, no "Rename"
};

// An entry a controller adds to a playlist's menu; choosing it runs its action.
struct PlaylistMenuItem {
    std::string text;
    std::function<void()> action;
    bool enabled = true;
};

struct PlaylistSong {
    int index = -1;  // in the open playlist
    int key = -1;    // the song's database key
    std::string name;
    std::vector<PlaylistPresetEntry> presets;
};

// The open playlist unrolled: a song row, then one row per preset of the song.
struct PlaylistRow {
    bool isSong = false;
    PlaylistSong song;           // on song rows
    PlaylistPresetEntry preset;  // on preset rows
};

// What every playlist controller shares: the product's playlists, the open playlist as songs and
// rows, the current row, the clipboard, and the views it tells. Runs on the message thread; the
// imports of a derived controller run on a worker of its own.
class IPlaylistController {
public:
    class IView {
    public:
        virtual ~IView() = default;
        virtual void Rebuild() = 0;
        virtual void SetCurrentRow(int row) = 0;
        virtual void ShowRow(int row) = 0;
        virtual void SetSelectedRow(int row) = 0;
    };

    IPlaylistController(PresetBrowserController& browser, std::int32_t product, bool convertPresets);
    virtual ~IPlaylistController() = default;
    IPlaylistController(const IPlaylistController&) = delete;
    IPlaylistController& operator=(const IPlaylistController&) = delete;

    // The entry at the index; outside the list one error line on "playlists" and {"", -1}.
    PlaylistListEntry GetPlaylist(int index) const;
    // A view is registered once; removing drops every registration of it.
    void AddView(IView* view);
    void RemoveView(IView* view);
    // Every view shows the row (-1: the current row); a row outside the rows is ignored.
    void RevealRow(int row);
    // From the current row on, song rows become current without loading; the first preset row
    // reached is selected. At the end (or the start) nothing is selected: false.
    bool SelectNextPreset();
    bool SelectPreviousPreset();
    bool SelectPresetOfSong(int songIndex, int presetIndex);
    // The song of the nearest song row at or before the row; an empty song when none.
    PlaylistSong GetSongAtOrBefore(int row) const;
    // (song, preset) of the current row: both empty without one, "No preset" on a song row.
    std::pair<std::string, std::string> GetCurrentSongAndPresetNames() const;
    std::vector<PlaylistPresetEntry> GetSelectedPresets(const std::set<int>& rows) const;
    std::vector<PlaylistSong> GetSelectedSongs(const std::set<int>& rows) const;
    // The clipboard takes the preset rows among the rows, and the open playlist's name.
    void CopySelectionToClipboard(const std::set<int>& rows);
    // Reopens the open playlist while the product still has it.
    void ReloadCurrentPlaylist();
    // "<song word> <n>" for the first n from 1 the open playlist has no song of.
    std::string MakeUniqueSongName() const;

    // The menu told when the playlist list changes; null for none.
    void SetPlaylistsMenu(IPlaylistsMenu* menu) { mPlaylistsMenu = menu; }
    IPlaylistsMenu* GetPlaylistsMenu() const { return mPlaylistsMenu; }
    // An empty playlist of the product, not opened.
    bool CreatePlaylist(const std::string& name, std::string& error)
    {
        return CreatePlaylist(name, error, false, {});
    }

    // The operations the playlist widgets, the toolbar and the preset manager call. Those that
    // change playlists answer false on failure, with the reason in error where they take one.
    virtual std::string GetPlaylistWord(bool plural) const = 0;
    virtual std::string GetSongWord(bool plural) const = 0;
    // The extension of playlist bundles, with its dot.
    virtual std::string GetPlaylistFileExtension() const = 0;
    // The playlist's songs with their presets, as OpenPlaylist would hold them.
    virtual void GetSongs(const PlaylistListEntry& playlist, std::vector<PlaylistSong>& songs) = 0;
    // Songs of a fixed number of preset slots: presets keep their indexes.
    virtual bool HasFixedPresetSlots() const = 0;
    // The number of those slots; 0 without fixed slots.
    virtual int GetPresetSlotsPerSong() const = 0;
    // The title of the open playlist; empty when none is open.
    virtual std::string GetCurrentPlaylistTitle() const = 0;
    virtual void ReloadPlaylist(const std::string& name) = 0;
    // Reloads the playlists and rebuilds the views; on the message thread after an import.
    virtual void Refresh() = 0;
    // A new playlist of the product holding copies of the presets (in a first song), opened when
    // open is set.
    virtual bool CreatePlaylist(const std::string& name, std::string& error, bool open,
                                const std::vector<DraggedPreset>& presets) = 0;
    virtual bool DuplicatePlaylist(const std::string& source, const std::string& newName,
                                   std::string& error) = 0;
    virtual void OpenPlaylist(const std::string& name) = 0;
    virtual bool MovePlaylist(int from, int to) = 0;
    virtual bool MovePresets(const std::string& playlist, const std::vector<PlaylistPresetEntry>& presets,
                             int afterRow) = 0;
    virtual bool MoveSongs(const std::string& playlist, const std::vector<PlaylistSong>& songs,
                           int targetSong) = 0;
    // Told after every click on a row of the playlists menu; nothing by default.
    virtual void OnPlaylistsMenuClicked() {}
    // Entries of the controller's own after those of a playlist's menu (the playlists menu's row
    // menu, the playlist view's menu), with the widget's popups to ask through; none by default.
    virtual void AddPlaylistMenuItems(std::vector<PlaylistMenuItem>& /*items*/, PopupsHelper& /*popups*/,
                                      const std::string& /*playlist*/)
    {}
    // Told the name of an imported playlist before its presets are scanned, on the import's
    // thread; nothing by default.
    virtual void OnPlaylistImported(const std::string&) {}
    virtual bool AddSong(const std::string& playlist, const std::string& song, std::string& error) = 0;
    virtual bool RenameSong(const std::string& playlist, const std::string& oldName,
                            const std::string& newName, std::string& error) = 0;
    virtual bool RenamePreset(const std::string& playlist, const std::string& oldName,
                              const std::string& uuid, const std::string& newName, std::string& error) = 0;
    virtual bool RenamePlaylist(const std::string& oldName, const std::string& newName,
                                std::string& error) = 0;
    virtual bool DeletePlaylist(const std::string& name) = 0;
    virtual bool DeleteSongs(const std::string& playlist, const std::vector<std::string>& songs) = 0;
    virtual bool AddPresets(const std::vector<DraggedPreset>& presets, const std::string& playlist,
                            int afterRow) = 0;
    virtual bool PasteClipboard(int afterRow, const std::string& playlist) = 0;
    virtual bool DeletePresets(const std::set<int>& rows) = 0;
    // Makes the row current and loads its preset; false when nothing was loaded.
    virtual bool SelectRow(int row, bool fromUser) = 0;
    virtual bool ExportPlaylist(const std::string& name, const std::filesystem::path& target) = 0;
    virtual bool AddPresetsToPlaylist(const std::vector<std::string>& paths, const std::string& playlist) = 0;
    // Whether a bundle made for that instrument may be imported here.
    virtual bool AcceptsInstrument(const std::string& instrument) const = 0;
    // The recorded preset files the scan of an import starts from.
    virtual void GetImportPresetInfo(PresetBrowserController::KnownPresetFiles& info) = 0;

    const std::vector<PlaylistListEntry>& GetPlaylists() const { return mPlaylists; }
    const std::vector<PlaylistSong>& GetSongs() const { return mSongs; }
    const std::vector<PlaylistRow>& GetRows() const { return mRows; }
    const std::vector<PlaylistRow>& GetClipboard() const { return mClipboard; }
    const std::string& GetClipboardPlaylist() const { return mClipboardPlaylist; }
    const std::string& GetCurrentPlaylist() const { return mCurrentPlaylist; }
    int GetCurrentRow() const { return mCurrentRow; }
    // The row the views select once the playlists menu has been built; -1 for none.
    int GetRowToSelect() const { return mRowToSelect; }
    void SetRowToSelect(int row) { mRowToSelect = row; }
    std::int32_t GetProduct() const { return mProduct; }
    bool ConvertsPresets() const { return mConvertPresets; }

protected:
    template <typename Call>
    void ForEachView(Call call)
    {
        for (IView* view : mViews)
            call(*view);
    }
    bool IsRow(int row) const { return row >= 0 && static_cast<std::size_t>(row) < mRows.size(); }
    // Steps from the current row by step; false when no preset row is reached.
    bool StepToPreset(int step);

    PresetBrowserController& mBrowser;
    PresetBrowserModel& mModel;
    IPlaylistsMenu* mPlaylistsMenu = nullptr;
    std::vector<IView*> mViews;
    std::vector<PlaylistListEntry> mPlaylists;
    std::vector<PlaylistSong> mSongs;
    std::vector<PlaylistRow> mRows;
    std::vector<PlaylistRow> mClipboard;
    std::string mClipboardPlaylist;
    int mCurrentRow = -1;
    int mRowToSelect = -1;
    std::string mCurrentPresetUuid;
    std::int32_t mProduct;
    std::string mCurrentPlaylist;
    bool mConvertPresets;
};

}  // namespace Velmara::JuceVelmaraLib
