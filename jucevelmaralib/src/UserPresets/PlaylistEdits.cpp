#include "basictools/files/AtomicFile.h"
#include "basictools/log/CLog.h"
#include "jucevelmaralib/src/PresetDatabase/PlaylistFile.h"
#include "jucevelmaralib/src/UserPresets/PlaylistController.h"
#include "jucevelmaralib/src/UserPresets/PlaylistLegacyImporter.h"
#include "ziptool/src/ZipFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;

constexpr const char* kEditsCategory = "playlists";

}  // namespace

bool PlaylistController::RenamePlaylist(const std::string& oldName, const std::string& newName, std::string& error)
{
    const int key = mModel.GetPlaylistKey(oldName, mProduct);
    if (key == 0 || !PlaylistLegacyImporter::IsFolderName(oldName)) {
        error = "This playlist does not exist";
        return false;
    }
    if (!CheckNewPlaylistName(newName, error))
        return false;
    std::error_code failure;
    fs::rename(PlaylistFolder(oldName), PlaylistFolder(newName), failure);
    if (!failure && fs::exists(PlaylistFolder(newName) / (oldName + ".json")))
        fs::rename(PlaylistFolder(newName) / (oldName + ".json"), PlaylistFolder(newName) / (newName + ".json"), failure);
    if (failure) {
        LOG_ERROR(kEditsCategory, "Cannot rename the playlist ", oldName, " : ", failure.message());
        error = "The playlist could not be renamed";
        return false;
    }
    mModel.GetDatabase().Execute(Sql("UPDATE Playlists_V2 SET name = ? WHERE key_id = ?", {newName, std::int64_t{key}}));
    PlaylistFile file(newName, mProduct, mBrowser, mConvertPresets, HasFixedPresetSlots());
    const std::string root = fs::path(mBrowser.GetPresetsFolder()).generic_string();
    const std::string from = "/Playlists/" + oldName + "/", to = "/Playlists/" + newName + "/";
    for (JsonData::Song& song : file.GetRecord().songs)
        for (JsonData::PlaylistPreset& preset : song.presets)
            if (const auto at = preset.path.find(from); at != std::string::npos) {
                const std::string oldPath = root + preset.path;
                preset.path.replace(at, from.size(), to);
                mModel.RenamePresetPath(oldPath, root + preset.path);
            }
    if (mCurrentPlaylist == oldName)
        mCurrentPlaylist = newName;
    const bool saved = file.Save(true);
    Refresh();
    if (!saved)
        error = "The playlist could not be saved";
    return saved;
}

bool PlaylistController::AddSong(const std::string& playlist, const std::string& song, std::string& error)
{
    if (IsImporting() || !mModel.PlaylistExists(playlist, mProduct)) {
        error = "This playlist does not exist";
        return false;
    }
    PlaylistFile file(playlist, mProduct, mBrowser, mConvertPresets, HasFixedPresetSlots());
    if (const int code = PresetBrowserModel::CheckName(song); !PlaylistLegacyImporter::IsFolderName(song)) {
        error = PresetBrowserModel::ValidateName("Song", code == 0 ? 6 : code);
        return false;
    }
    if (file.FindSong(song) != nullptr) {
        error = "This song already exists";
        return false;
    }
    const JsonData::Song& added = file.AddSong(song, -1);
    mModel.AddPlaylistSong(std::stoi(file.GetPlaylistKey()), song, added.idx);
    const bool saved = file.Save(true);
    ReloadCurrentPlaylist();
    if (!saved)
        error = "The playlist could not be saved";
    return saved;
}

bool PlaylistController::DeleteSongs(const std::string& playlist, const std::vector<std::string>& songs)
{
    if (IsImporting() || !mModel.PlaylistExists(playlist, mProduct))
        return false;
    bool saved = false;
    {
        PlaylistFile file(playlist, mProduct, mBrowser, mConvertPresets, HasFixedPresetSlots());
        const auto listed = [&](const std::string& name) {
            return PlaylistLegacyImporter::IsFolderName(name) &&
                   std::find(songs.begin(), songs.end(), name) != songs.end();
        };
        std::vector<JsonData::Song>& all = file.GetRecord().songs;
        for (const JsonData::Song& song : all)
            if (listed(song.name))
                PlaylistLegacyImporter::ClearPath(PlaylistFolder(playlist) / song.name);
        std::erase_if(all, [&](const JsonData::Song& song) { return listed(song.name); });
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i].idx = static_cast<std::int32_t>(i);
        saved = file.Save(true);
        const int key = std::stoi(file.GetPlaylistKey());
        for (const std::string& song : songs)
            if (file.FindSong(song) == nullptr)
                mModel.GetDatabase().Execute(Sql("DELETE FROM Playlist_Songs WHERE playlist_key = ? AND name = ?",
                                                 {std::int64_t{key}, song}));
    }
    mBrowser.RemoveMissingPresetFiles({mProduct});
    ReloadCurrentPlaylist();
    return saved;
}

bool PlaylistController::ExportPlaylist(const std::string& name, const fs::path& target)
{
    const fs::path folder = PlaylistFolder(name);
    if (!PlaylistLegacyImporter::IsFolderName(name) || !fs::is_directory(folder))
        return false;
    try {
        zip::ZipFile zip;
        std::vector<fs::path> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            std::ifstream in(file, std::ios::binary);
            if (!zip.AddFile((name / file.lexically_relative(folder)).generic_string(), in))
                return false;
        }
        std::ostringstream bytes;
        bytes << zip;
        return WriteFileAtomically(target, bytes.str());
    } catch (const std::exception& exception) {
        LOG_ERROR(kEditsCategory, "Cannot export the playlist ", name, " : ", exception.what());
        return false;
    }
}

}  // namespace Velmara::JuceVelmaraLib
