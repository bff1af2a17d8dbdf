#pragma once

#include "jucevelmaralib/src/UserPresets/IPlaylistController.h"

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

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

    std::string GetPlaylistWord(bool plural) const { return plural ? "Playlists" : "Playlist"; }
    std::string GetSongWord(bool plural) const override { return plural ? "Songs" : "Song"; }
    std::string GetPlaylistFileExtension() const override { return ".tsplaylist"; }
    bool HasFixedPresetSlots() const override { return false; }
    // Opens the playlist: its songs and rows from its file; the views rebuild.
    void OpenPlaylist(const std::string& name);
    void ReloadPlaylist(const std::string& name) override { OpenPlaylist(name); }
    void Refresh() override;
    bool SelectRow(int row, bool fromUser) override;
    // A new empty playlist of the product; false with the reason for a name that cannot be a
    // folder, one the product has, or a failed write.
    bool CreatePlaylist(const std::string& name, std::string& error);
    // Copies the presets into a new song of the playlist and scans them in.
    bool AddPresetsToPlaylist(const std::vector<std::string>& paths, const std::string& playlist);
    // Its rows and its folder.
    bool DeletePlaylist(const std::string& name);
    // The edits of PlaylistEdits.cpp. Each refuses while an import runs, and a name that cannot be
    // a folder or is taken, with the reason in error.
    // Moves the playlist's folder, file, rows and preset paths to the new name.
    bool RenamePlaylist(const std::string& oldName, const std::string& newName, std::string& error);
    // An empty song at the end.
    bool AddSong(const std::string& playlist, const std::string& song, std::string& error);
    // The songs, their folders, rows and presets.
    bool DeleteSongs(const std::string& playlist, const std::vector<std::string>& songs);
    // The bundle of the playlist: its folder zipped, the folder's name first in every entry; the
    // target is replaced atomically.
    bool ExportPlaylist(const std::string& name, const std::filesystem::path& target);
    // Whether a bundle of that instrument may be imported here: the product's folder name.
    bool AcceptsInstrument(const std::string& instrument) const;
    // The product's recorded preset files, so that an import's scan reads only the new ones.
    void GetImportPresetInfo(PresetBrowserController::KnownPresetFiles& info);
    // Told the name of an imported playlist before its presets are scanned.
    std::function<void(const std::string&)> onPlaylistImported;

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
    std::filesystem::path PlaylistFolder(const std::string& name) const { return ProductFolder() / "Playlists" / name; }
    // Whether the name may be a new playlist's; else the reason in error.
    bool CheckNewPlaylistName(const std::string& name, std::string& error);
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
