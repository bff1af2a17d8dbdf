#pragma once

#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib {

struct PlaylistListEntry {
    std::string name;
    int key = -1;  // the playlist's database key
};

// One preset of the open playlist.
struct PlaylistPresetEntry {
    int index = -1;      // in its song
    int songIndex = -1;  // of its song
    std::string name;
    std::string filePath;  // absolute: a save of the loaded preset writes there
    std::string uuid;      // its folder's name
    bool available = true;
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
    PlaylistSong song;            // on song rows
    PlaylistPresetEntry preset;   // on preset rows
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

    virtual std::string GetSongWord(bool plural) const = 0;
    // The extension of playlist bundles, with its dot.
    virtual std::string GetPlaylistFileExtension() const = 0;
    // Songs of a fixed number of preset slots: presets keep their indexes.
    virtual bool HasFixedPresetSlots() const = 0;
    virtual void ReloadPlaylist(const std::string& name) = 0;
    // Reloads the playlists and rebuilds the views; on the message thread after an import.
    virtual void Refresh() = 0;
    // Makes the row current and loads its preset; false when nothing was loaded.
    virtual bool SelectRow(int row, bool fromUser) = 0;

    const std::vector<PlaylistListEntry>& GetPlaylists() const { return mPlaylists; }
    const std::vector<PlaylistSong>& GetSongs() const { return mSongs; }
    const std::vector<PlaylistRow>& GetRows() const { return mRows; }
    const std::vector<PlaylistRow>& GetClipboard() const { return mClipboard; }
    const std::string& GetClipboardPlaylist() const { return mClipboardPlaylist; }
    const std::string& GetCurrentPlaylist() const { return mCurrentPlaylist; }
    int GetCurrentRow() const { return mCurrentRow; }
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
    std::vector<IView*> mViews;
    std::vector<PlaylistListEntry> mPlaylists;
    std::vector<PlaylistSong> mSongs;
    std::vector<PlaylistRow> mRows;
    std::vector<PlaylistRow> mClipboard;
    std::string mClipboardPlaylist;
    int mCurrentRow = -1;
    std::string mCurrentPresetUuid;
    std::int32_t mProduct;
    std::string mCurrentPlaylist;
    bool mConvertPresets;
};

}  // namespace Velmara::JuceVelmaraLib
