#include "jucevelmaralib/src/UserPresets/PlaylistController.h"

#include "basictools/log/CLog.h"
#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/PresetDatabase/PlaylistFile.h"
#include "jucevelmaralib/src/UserPresets/IPlaylistsMenu.h"
#include "jucevelmaralib/src/UserPresets/PlaylistLegacyImporter.h"

#include <algorithm>
#include <chrono>
#include <system_error>

namespace Velmara::JuceVelmaraLib {

namespace fs = std::filesystem;

PlaylistController::PlaylistController(PresetBrowserController& browser, std::int32_t product, Poster poster,
                                       PresetLoader loader)
    : IPlaylistController(browser, product, true), mPoster(std::move(poster)), mLoader(std::move(loader))
{}

PlaylistController::~PlaylistController()
{
    if (mImport.valid())
        mImport.wait();
}

fs::path PlaylistController::ProductFolder() const
{
    return fs::path(mBrowser.GetPresetsFolder()) /
           InstrumentRegistry::GetFactoryBankName(mProduct).value_or("");
}

void PlaylistController::Refresh()
{
    std::vector<std::string> rows;
    mModel.GetDatabase().Query(
        Sql("SELECT name, key_id FROM Playlists_V2 WHERE instrument_key = ? ORDER BY idx",
            {std::int64_t{mProduct}}),
        &rows, 2);
    mPlaylists.clear();
    for (std::size_t i = 0; i + 1 < rows.size(); i += 2)
        mPlaylists.push_back({rows[i], std::stoi(rows[i + 1])});
    if (mPlaylistsMenu != nullptr)
        mPlaylistsMenu->RebuildItems(true);
    const bool open =
        std::any_of(mPlaylists.begin(), mPlaylists.end(),
                    [this](const PlaylistListEntry& entry) { return entry.name == mCurrentPlaylist; });
    if (open) {
        OpenPlaylist(mCurrentPlaylist);
        return;
    }
    mCurrentPlaylist.clear();
    mSongs.clear();
    mRows.clear();
    mCurrentRow = -1;
    ForEachView([](IView& view) { view.Rebuild(); });
}

std::vector<PlaylistSong> PlaylistController::ReadSongs(const std::string& name)
{
    PlaylistFile file(name, mProduct, mBrowser, mConvertPresets, HasFixedPresetSlots());
    const std::string root = fs::path(mBrowser.GetPresetsFolder()).generic_string();
    const int playlistKey = file.GetPlaylistKey().empty() ? 0 : std::stoi(file.GetPlaylistKey());
    std::vector<PlaylistSong> songs;
    for (const JsonData::Song& song : file.GetRecord().songs) {
        PlaylistSong& entry = songs.emplace_back();
        entry.index = static_cast<int>(songs.size()) - 1;
        entry.key = mModel.GetSongKey(playlistKey, song.name);
        entry.name = song.name;
        for (const JsonData::PlaylistPreset& preset : song.presets)
            entry.presets.push_back(
                ReadEntry(preset, root + preset.path, static_cast<int>(entry.presets.size()), entry.index));
    }
    return songs;
}

PlaylistPresetEntry PlaylistController::ReadEntry(const JsonData::PlaylistPreset& preset,
                                                  const std::string& path, int index, int songIndex)
{
    std::error_code error;
    PlaylistPresetEntry entry;
    entry.index = index;
    entry.songIndex = songIndex;
    entry.name = preset.name;
    entry.filePath = path;
    entry.uuid = preset.uuid;
    entry.available = fs::exists(path, error);
    // The columns beside the name come from the preset's row: its type and its instruments.
    const PresetDataId id = mBrowser.ReadPresetIdByPath(path);
    entry.secondColumn = mModel.GetTypeLabel(id);
    const bool twoParts = id.mode != 0 && id.instrumentPart1 != 0;
    entry.instrument = twoParts ? id.instrumentPart1 : id.instrument;
    entry.secondInstrument = twoParts ? id.instrumentPart2 : 0;
    return entry;
}

void PlaylistController::GetSongs(const PlaylistListEntry& playlist, std::vector<PlaylistSong>& songs)
{
    songs = playlist.name.empty() || !mModel.PlaylistExists(playlist.name, mProduct)
                ? std::vector<PlaylistSong>()
                : ReadSongs(playlist.name);
}

void PlaylistController::OpenPlaylist(const std::string& name)
{
    mSongs = ReadSongs(name);
    mRows.clear();
    for (const PlaylistSong& song : mSongs) {
        mRows.push_back({true, song, {}});
        for (const PlaylistPresetEntry& preset : song.presets)
            mRows.push_back({false, {}, preset});
    }
    const bool same = name == mCurrentPlaylist;
    mCurrentPlaylist = name;
    const auto current = std::find_if(mRows.begin(), mRows.end(), [this](const PlaylistRow& row) {
        return !row.isSong && row.preset.uuid == mCurrentPresetUuid;
    });
    mCurrentRow = same && current != mRows.end() ? static_cast<int>(current - mRows.begin()) : -1;
    ForEachView([](IView& view) { view.Rebuild(); });
    // The menu lights the open playlist.
    if (mPlaylistsMenu != nullptr)
        mPlaylistsMenu->RebuildItems(false);
}

bool PlaylistController::SelectRow(int row, bool)
{
    if (!IsRow(row))
        return false;
    mCurrentRow = row;
    const PlaylistRow& selected = mRows[static_cast<std::size_t>(row)];
    bool loaded = false;
    if (!selected.isSong) {
        mCurrentPresetUuid = selected.preset.uuid;
        loaded = mLoader && mLoader(selected.preset.filePath);
    }
    // The views show the preset the manager holds by now.
    ForEachView([row](IView& view) { view.SetCurrentRow(row); });
    return loaded;
}

bool PlaylistController::CreatePlaylist(const std::string& name, std::string& error, bool open,
                                        const std::vector<DraggedPreset>& presets)
{
    if (!CheckNewPlaylistName(name, error))
        return false;
    if (!PlaylistFile(name, mProduct, mBrowser, mConvertPresets, HasFixedPresetSlots()).Save(true)) {
        ForgetPlaylist(name);
        error = "The playlist could not be saved";
        return false;
    }
    std::vector<fs::path> paths;
    for (const DraggedPreset& preset : presets)
        paths.push_back(preset.GetPath());
    if (!paths.empty())
        CopyPresetsIntoSong(name, "", 0, paths);
    Refresh();
    if (open)
        OpenPlaylist(name);
    return true;
}

bool PlaylistController::CheckNewPlaylistName(const std::string& name, std::string& error)
{
    std::error_code missing;
    if (IsImporting())
        error = "A playlist is being imported";
    else if (!CheckFolderName("Playlist", name, error))
        return false;
    else if (mModel.PlaylistExists(name, mProduct) || fs::exists(PlaylistFolder(name), missing))
        error = "This playlist already exists";
    else
        return true;
    return false;
}

bool PlaylistController::CheckFolderName(const std::string& kind, const std::string& name, std::string& error)
{
    if (PlaylistLegacyImporter::IsFolderName(name))
        return true;
    const int code = PresetBrowserModel::CheckName(name);
    error = PresetBrowserModel::ValidateName(kind, code == 0 ? 6 : code);
    return false;
}

bool PlaylistController::AddPresetsToPlaylist(const std::vector<std::string>& paths,
                                              const std::string& playlist)
{
    if (IsImporting() || !mModel.PlaylistExists(playlist, mProduct))
        return false;
    const bool scanned = CopyPresetsIntoSong(playlist, "", 0, {paths.begin(), paths.end()});
    Refresh();
    return scanned;
}

bool PlaylistController::DeletePlaylist(const std::string& name)
{
    if (IsImporting() || !PlaylistLegacyImporter::IsFolderName(name) ||
        !mModel.PlaylistExists(name, mProduct))
        return false;
    ForgetPlaylist(name);
    const bool removed = PlaylistLegacyImporter::ClearPath(PlaylistFolder(name));
    mBrowser.RemoveMissingPresetFiles({mProduct});
    Refresh();
    return removed;
}

void PlaylistController::ForgetPlaylist(const std::string& name)
{
    const int key = mModel.GetPlaylistKey(name, mProduct);
    if (key == 0)
        return;
    const Sql where(" WHERE playlist_key = ?;", {std::int64_t{key}});
    ScopedTransaction transaction(mModel.GetDatabase());
    mModel.GetDatabase().Execute(Sql("DELETE FROM Playlist_Presets") + where + "DELETE FROM Playlist_Songs" +
                                 where +
                                 Sql("DELETE FROM Playlists_V2 WHERE key_id = ?", {std::int64_t{key}}));
    transaction.Commit();
}

bool PlaylistController::AcceptsInstrument(const std::string& instrument) const
{
    return !instrument.empty() && instrument == InstrumentRegistry::GetFactoryBankName(mProduct).value_or("");
}

void PlaylistController::GetImportPresetInfo(PresetBrowserController::KnownPresetFiles& info)
{
    std::vector<std::string> rows;
    mModel.GetDatabase().Query(
        Sql("SELECT file_path, time_last_save, key_id FROM Preset_Id WHERE instrument_key = ?",
            {std::int64_t{mProduct}}),
        &rows, 3);
    for (std::size_t i = 0; i + 2 < rows.size(); i += 3)
        info[rows[i]] = {rows[i + 1], rows[i + 2]};
}

bool PlaylistController::StartImport(const std::string& bundlePath)
{
    if (IsImporting())
        return false;
    if (mImport.valid())
        mImport.get();
    mImport = std::async(std::launch::async, [this, bundlePath, alive = std::weak_ptr<bool>(mAlive)] {
        const bool imported = ImportInNewThread(bundlePath);
        if (imported)
            mPoster([this, alive] {
                if (alive.lock())
                    Refresh();
            });
        return imported;
    });
    return true;
}

bool PlaylistController::IsImporting() const
{
    return mImport.valid() && mImport.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

bool PlaylistController::WaitForImport()
{
    return mImport.valid() && mImport.get();
}

}  // namespace Velmara::JuceVelmaraLib
