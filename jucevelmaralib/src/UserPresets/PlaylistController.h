#pragma once

#include "jucevelmaralib/src/Preset/DraggedPreset.h"
#include "jucevelmaralib/src/UserPresets/IPlaylistController.h"

#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

namespace JsonData {
struct PlaylistPreset;
}

// The reference playlist controller: its playlist files convert the presets added to them, songs
// have no fixed slots, and bundles of its own product folder are accepted. Imports run on one
// worker it owns (StartImport), joined before it is destroyed; while one runs, the operations that
// change playlists refuse.
class PlaylistController : public IPlaylistController {
public:
    // Runs a call on the message thread later.
    using Poster = std::function<void(std::function<void()>)>;
    // Loads the preset file; false when it could not.
    using PresetLoader = std::function<bool(const std::string& path)>;

    PlaylistController(PresetBrowserController& browser, std::int32_t product, Poster poster,
                       PresetLoader loader = {});
    ~PlaylistController() override;

    std::string GetPlaylistWord(bool plural) const override { return plural ? "Playlists" : "Playlist"; }
    std::string GetSongWord(bool plural) const override { return plural ? "Songs" : "Song"; }
    std::string GetPlaylistFileExtension() const override { return ".tsplaylist"; }
    // Reads the playlist's file; no song for a playlist the product does not have.
    using IPlaylistController::GetSongs;
    void GetSongs(const PlaylistListEntry& playlist, std::vector<PlaylistSong>& songs) override;
    bool HasFixedPresetSlots() const override { return false; }
    int GetPresetSlotsPerSong() const override { return 0; }
    // The open playlist's name.
    std::string GetCurrentPlaylistTitle() const override { return mCurrentPlaylist; }
    // Opens the playlist: its songs and rows from its file; the views rebuild.
    void OpenPlaylist(const std::string& name) override;
    void ReloadPlaylist(const std::string& name) override { OpenPlaylist(name); }
    // Also recreates the playlists menu's rows.
    void Refresh() override;
    // Loads the row's preset first, so that the views told of the new current row find it loaded.
    bool SelectRow(int row, bool fromUser) override;
    // Refuses a name that cannot be a folder, one the product has, and a failed write, with the
    // reason; the presets go into "<song word> 1". Copies that fail leave the playlist made.
    using IPlaylistController::CreatePlaylist;
    bool CreatePlaylist(const std::string& name, std::string& error, bool open,
                        const std::vector<DraggedPreset>& presets) override;
    // Copies the presets into a new song of the playlist and scans them in.
    bool AddPresetsToPlaylist(const std::vector<std::string>& paths, const std::string& playlist) override;
    // The edits of PlaylistMoves.cpp. Each refuses while an import runs. A copied preset goes into a
    // folder of a fresh uuid in its song, is converted and scanned in. An after-row index names a
    // row of the open playlist: after a song row is the start of its song, after a preset row the
    // place after that preset in its song; -1 is the start of the first song; -2, a row outside the
    // rows or another playlist than the open one is the end of the last song (a new one when the
    // playlist has none).
    // Copies the files of the presets into the playlist after the row.
    bool AddPresets(const std::vector<DraggedPreset>& presets, const std::string& playlist,
                    int afterRow) override;
    // Copies the clipboard's presets into the playlist ("" the open one) after the row; false for an
    // empty clipboard.
    bool PasteClipboard(int afterRow, const std::string& playlist) override;
    // Moves the presets of the open playlist named by their uuids after the row (a moved row given
    // steps back to the nearest row that stays). A preset that changes song moves its folder along
    // when both songs' names can be folders.
    bool MovePresets(const std::string& playlist, const std::vector<PlaylistPresetEntry>& presets,
                     int afterRow) override;
    // Moves the songs of the open playlist named after the song of that index (-1: to the start), in
    // their order; a moved target steps back to the nearest song that stays.
    bool MoveSongs(const std::string& playlist, const std::vector<PlaylistSong>& songs,
                   int targetSong) override;
    // Moves the playlist at from after the playlist at to as the list shows them (-1: to the top), as
    // the playlists menu drops it; the files and rows of the playlists take their new order. False
    // for an index outside the list.
    bool MovePlaylist(int from, int to) override;
    // The presets of those rows of the open playlist, their folders inside it and their rows; song
    // rows are ignored. False when no preset row is given or the file cannot be saved.
    bool DeletePresets(const std::set<int>& rows) override;
    // Its rows and its folder.
    bool DeletePlaylist(const std::string& name) override;
    // The edits of PlaylistEdits.cpp. Each refuses while an import runs, and a name that cannot be
    // a folder or is taken, with the reason in error.
    // Moves the playlist's folder, file, rows and preset paths to the new name.
    bool RenamePlaylist(const std::string& oldName, const std::string& newName, std::string& error) override;
    // A copy of the playlist under the new name, its presets in folders of fresh uuids, scanned in.
    bool DuplicatePlaylist(const std::string& source, const std::string& newName,
                           std::string& error) override;
    // Renames the song, its folder and its presets' paths.
    bool RenameSong(const std::string& playlist, const std::string& oldName, const std::string& newName,
                    std::string& error) override;
    // Renames the preset of that uuid, listed under oldName: its file, the name stored in it, its
    // entry and its row.
    bool RenamePreset(const std::string& playlist, const std::string& oldName, const std::string& uuid,
                      const std::string& newName, std::string& error) override;
    // An empty song at the end.
    bool AddSong(const std::string& playlist, const std::string& song, std::string& error) override;
    // The songs, their folders, rows and presets.
    bool DeleteSongs(const std::string& playlist, const std::vector<std::string>& songs) override;
    // The bundle of the playlist: its folder zipped, the folder's name first in every entry; the
    // target is replaced atomically.
    bool ExportPlaylist(const std::string& name, const std::filesystem::path& target) override;
    // Whether a bundle of that instrument may be imported here: the product's folder name.
    bool AcceptsInstrument(const std::string& instrument) const override;
    // The product's recorded preset files, so that an import's scan reads only the new ones.
    void GetImportPresetInfo(PresetBrowserController::KnownPresetFiles& info) override;

    // Starts the import of a bundle on the worker; false while another runs. When it succeeds,
    // Refresh is posted to the message thread.
    bool StartImport(const std::string& bundlePath);
    bool IsImporting() const;
    // Waits for the import started last and answers its result (false when none).
    bool WaitForImport();

    // The imports, on the worker (PlaylistImport.cpp). True when the playlist was imported and its
    // presets scanned; every failure is logged on "playlists", leaves no temporary folder and
    // removes what it made in the playlists folder.
    bool ImportInNewThread(const std::string& bundlePath);
    bool ImportLegacy(const std::string& name, const std::filesystem::path& legacyFolder);
    bool ProcessPresetsFromImport();

private:
    std::filesystem::path ProductFolder() const;
    // The songs of the playlist's file, as the open playlist holds them.
    std::vector<PlaylistSong> ReadSongs(const std::string& name);
    // The entry of a listed preset: its file, whether it is there, its type and instruments.
    PlaylistPresetEntry ReadEntry(const JsonData::PlaylistPreset& preset, const std::string& path, int index,
                                  int songIndex);
    std::filesystem::path PlaylistFolder(const std::string& name) const
    {
        return ProductFolder() / "Playlists" / name;
    }
    // Whether the name may be a new playlist's; else the reason in error.
    bool CheckNewPlaylistName(const std::string& name, std::string& error);
    // Whether the name may be a folder's; else the reason for a name of that kind ("Song") in error.
    static bool CheckFolderName(const std::string& kind, const std::string& name, std::string& error);
    // Where an after-row index of the open playlist inserts into the playlist: (song, position).
    std::pair<std::string, std::size_t> InsertionPoint(const std::string& playlist, int afterRow) const;
    // Copies the files into the song ("" a new one) at the position under fresh uuids (the song made
    // when missing); the file is saved without its rows and the copies scanned in. False for a song
    // whose name cannot be a folder's, and when no file of several could be copied.
    bool CopyPresetsIntoSong(const std::string& playlist, const std::string& song, std::size_t position,
                             const std::vector<std::filesystem::path>& paths);
    // Replaces the open playlist's songs and presets by those of the rows, in their order, and saves
    // it; presets whose song changed move their folders.
    bool ApplyRows(const std::vector<PlaylistRow>& rows);
    // The copies of InsertionPoint's place.
    bool InsertCopies(const std::string& playlist, int afterRow,
                      const std::vector<std::filesystem::path>& paths);
    // The preset's folder when its file lies in <playlist folder>/<song>/<uuid>/ and song and uuid
    // are folder names; else empty.
    std::filesystem::path OwnedPresetFolder(const std::string& playlist, const std::string& song,
                                            const std::string& uuid, const std::string& absolutePath) const;
    // The playlist's rows (presets, songs, the playlist).
    void ForgetPlaylist(const std::string& name);
    // Unpacks the bundle into the temporary folder and imports what it holds.
    bool ImportBundle(const std::string& bundlePath, const std::filesystem::path& temporary);
    // Moves the extracted playlist folder into the playlists folder under a free name.
    bool ImportExtracted(const std::filesystem::path& extracted, const std::string& bundleName);
    // Renames its file, checks it, renews its uuids when renamed and scans it in.
    bool FinishImport(const std::filesystem::path& imported, const std::string& bundleName,
                      const std::string& name);

    Poster mPoster;
    PresetLoader mLoader;
    // Held weakly by the posted calls: gone once the controller is destroyed.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
    std::future<bool> mImport;
};

}  // namespace Velmara::JuceVelmaraLib
