/*
 * Carries out the edits that rename, copy, extend or cut down a playlist, and writes a playlist
 * out as a zip bundle. An edit has to keep four things in step: the folders on disk, the
 * playlist's JSON file, the database rows and the playlist the controller has open. The edits
 * therefore check names first, then change files, rows and the PlaylistFile record, save that
 * record, and finally refresh or reload so the views see the result. Refusals reach the caller
 * through the error text or a false result. Export reads the folder and changes none of the
 * playlist's own data.
 */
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

// Points the presets whose relative path holds from at the path with to in its place, rows too.
void ReplaceInPaths(PresetBrowserModel& model, const std::string& root,
                    std::vector<JsonData::PlaylistPreset>& presets, const std::string& from,
                    const std::string& to)
{
    // The first occurrence is replaced, and a preset whose path lacks from, such as one lying
    // outside the playlist's folder, is left alone. With from "/Playlists/Gig/" and to
    // "/Playlists/Show/", a path ending in "/Playlists/Gig/Song 1/u1/Bass 1" then ends in
    // "/Playlists/Show/Song 1/u1/Bass 1".
    for (JsonData::PlaylistPreset& preset : presets)
        if (const auto at = preset.path.find(from); at != std::string::npos) {
            // Taken before the path is changed, as the row's update needs both the old and the new
            // full path.
            const std::string oldPath = root + preset.path;
            preset.path.replace(at, from.size(), to);
            model.RenamePresetPath(oldPath, root + preset.path);
        }
}

}  // namespace

bool PlaylistController::RenamePlaylist(const std::string& oldName, const std::string& newName,
                                        std::string& error)
{
    // The key stays the same through the rename, so the row can still be addressed after the
    // folder has moved; 0 means the product has no such playlist. The old name must also be a
    // folder name because it becomes part of a path.
    const int key = mModel.GetPlaylistKey(oldName, mProduct);
    if (key == 0 || !PlaylistLegacyImporter::IsFolderName(oldName)) {
        error = "This playlist does not exist";
        return false;
    }
    if (!CheckNewPlaylistName(newName, error))
        return false;
    std::error_code failure;
    fs::rename(PlaylistFolder(oldName), PlaylistFolder(newName), failure);
    // The JSON file is named after its playlist, so once the folder has moved it still carries the
    // old name inside the new folder. The check skips a playlist without such a file.
    if (!failure && fs::exists(PlaylistFolder(newName) / (oldName + ".json")))
        fs::rename(PlaylistFolder(newName) / (oldName + ".json"),
                   PlaylistFolder(newName) / (newName + ".json"), failure);
    if (failure) {
        LOG_ERROR(kEditsCategory, "Cannot rename the playlist ", oldName, " : ", failure.message());
        error = "The playlist could not be renamed";
        return false;
    }
    // Done before the PlaylistFile is opened under the new name. Song and preset rows refer to the
    // playlist by key and need no change.
    mModel.GetDatabase().Execute(
        Sql("UPDATE Playlists_V2 SET name = ? WHERE key_id = ?", {newName, std::int64_t{key}}));
    PlaylistFile file(newName, mProduct, mBrowser, mConvertPresets, HasFixedPresetSlots());
    const std::string root = fs::path(mBrowser.GetPresetsFolder()).generic_string();
    // The slashes on both sides make the whole folder name match: "/Playlists/Gig/" does not occur
    // in "/Playlists/Gig 2/".
    for (JsonData::Song& song : file.GetRecord().songs)
        ReplaceInPaths(mModel, root, song.presets, "/Playlists/" + oldName + "/",
                       "/Playlists/" + newName + "/");
    // Set before Refresh, so that the open playlist is followed under its new name.
    if (mCurrentPlaylist == oldName)
        mCurrentPlaylist = newName;
    // The folder and the rows have the new name by now, so the lists are refreshed whether or not
    // the save succeeds.
    const bool saved = file.Save(true);
    Refresh();
    if (!saved)
        error = "The playlist could not be saved";
    return saved;
}

bool PlaylistController::DuplicatePlaylist(const std::string& source, const std::string& newName,
                                           std::string& error)
{
    if (!PlaylistLegacyImporter::IsFolderName(source) || !mModel.PlaylistExists(source, mProduct)) {
        error = "This playlist does not exist";
        return false;
    }
    if (!CheckNewPlaylistName(newName, error))
        return false;
    const fs::path target = PlaylistFolder(newName);
    std::error_code failure;
    fs::copy(PlaylistFolder(source), target, fs::copy_options::recursive, failure);
    // The copied JSON file still has the source's name and is renamed to match its new folder.
    if (!failure)
        fs::rename(target / (source + ".json"), target / (newName + ".json"), failure);
    bool copied = !failure;
    if (copied) {
        PlaylistFile file(newName, mProduct, mBrowser, mConvertPresets, HasFixedPresetSlots());
        const std::string root = fs::path(mBrowser.GetPresetsFolder()).generic_string();
        // The paths in the copied file still name the source's folders, which is why ownership is
        // tested against source. Presets stored elsewhere are left out and keep their uuids. The
        // pairs are gathered first, since UpdateUUID edits the same records this loop walks
        // through.
        std::vector<std::pair<std::string, std::string>> owned;  // (song, uuid) of the copied folders
        for (const JsonData::Song& song : file.GetRecord().songs)
            for (const JsonData::PlaylistPreset& preset : song.presets)
                if (!OwnedPresetFolder(source, song.name, preset.uuid, root + preset.path).empty())
                    owned.emplace_back(song.name, preset.uuid);
        // UpdateUUID stands left of &&, so it still runs for the remaining presets after one has
        // failed.
        for (const auto& [song, uuid] : owned)
            copied = file.UpdateUUID(song, uuid, PlaylistLegacyImporter::MakeUuid()) && copied;
        // Puts the copy at the end: mPlaylists has not been refreshed yet and does not count it,
        // so with three playlists at 0 to 2 the copy gets 3. The record and the row are given the
        // same index.
        file.GetRecord().idx = static_cast<std::int32_t>(mPlaylists.size());
        mModel.GetDatabase().Execute(Sql(
            "UPDATE Playlists_V2 SET idx = ? WHERE key_id = ?",
            {std::int64_t{file.GetRecord().idx}, std::int64_t{mModel.GetPlaylistKey(newName, mProduct)}}));
        copied = copied && file.Save(false);
    }
    // Undoes the attempt by removing the new folder and the rows under the new name; the source is
    // not touched.
    if (!copied) {
        LOG_ERROR(kEditsCategory, "Cannot duplicate the playlist ", source, " : ", failure.message());
        PlaylistLegacyImporter::ClearPath(target);
        ForgetPlaylist(newName);
        error = "The playlist could not be duplicated";
        return false;
    }
    // The copies enter the library through the same scan an import uses, before Refresh rebuilds
    // the lists.
    const bool scanned = ProcessPresetsFromImport();
    Refresh();
    return scanned;
}

bool PlaylistController::RenameSong(const std::string& playlist, const std::string& oldName,
                                    const std::string& newName, std::string& error)
{
    if (IsImporting() || !mModel.PlaylistExists(playlist, mProduct)) {
        error = "This playlist does not exist";
        return false;
    }
    if (!CheckFolderName("Song", newName, error))
        return false;
    PlaylistFile file(playlist, mProduct, mBrowser, mConvertPresets, HasFixedPresetSlots());
    // Points into the file's record, so it stays usable only while no song is added to or erased
    // from that record.
    JsonData::Song* song = file.FindSong(oldName);
    if (song == nullptr || !PlaylistLegacyImporter::IsFolderName(oldName)) {
        error = "This song does not exist";
        return false;
    }
    // This also refuses renaming a song to the name it already has.
    if (file.FindSong(newName) != nullptr) {
        error = "This song already exists";
        return false;
    }
    const fs::path from = PlaylistFolder(playlist) / oldName, to = PlaylistFolder(playlist) / newName;
    std::error_code failure;
    // A song without a folder is not an error: exists() leaves failure clear for a missing path,
    // and the rename goes on in the file and the rows.
    if (fs::exists(from, failure))
        fs::rename(from, to, failure);
    if (failure) {
        LOG_ERROR(kEditsCategory, "Cannot rename the song ", oldName, " : ", failure.message());
        error = "The song could not be renamed";
        return false;
    }
    // The trailing slashes keep "Song 1" from matching the start of "Song 10".
    ReplaceInPaths(mModel, fs::path(mBrowser.GetPresetsFolder()).generic_string(), song->presets,
                   mModel.GetRelativePresetPath(from) + "/", mModel.GetRelativePresetPath(to) + "/");
    song->name = newName;
    // The row is found by its old name, and the playlist key keeps songs of the same name in other
    // playlists out of it.
    mModel.GetDatabase().Execute(Sql("UPDATE Playlist_Songs SET name = ? WHERE playlist_key = ? AND name = ?",
                                     {newName, std::int64_t{std::stoi(file.GetPlaylistKey())}, oldName}));
    const bool saved = file.Save(true);
    ReloadCurrentPlaylist();
    if (!saved)
        error = "The playlist could not be saved";
    return saved;
}

bool PlaylistController::RenamePreset(const std::string& playlist, const std::string& oldName,
                                      const std::string& uuid, const std::string& newName, std::string& error)
{
    if (IsImporting() || !mModel.PlaylistExists(playlist, mProduct)) {
        error = "This playlist does not exist";
        return false;
    }
    if (!CheckFolderName("Preset", newName, error))
        return false;
    {
        PlaylistFile file(playlist, mProduct, mBrowser, mConvertPresets, HasFixedPresetSlots());
        JsonData::PlaylistPreset* preset = file.FindPresetByUuid(uuid);
        // The uuid finds the preset; the name must match as well, so a request based on an
        // outdated listing is refused.
        if (preset == nullptr || preset->name != oldName) {
            error = "This preset does not exist";
            return false;
        }
        const fs::path oldPath = fs::path(mBrowser.GetPresetsFolder()).generic_string() + preset->path;
        // The file stays in its folder and only its last path component changes, so the uuid
        // folder remains valid.
        const fs::path newPath = oldPath.parent_path() / newName;
        std::error_code failure;
        PresetData data;
        std::string reason;
        // The chain stops at the first failure. The last branch puts the new name into the data
        // just read and then writes it, so the old file is still intact when any of these steps
        // fails. An unchanged name skips the first check, as the file found there would be the
        // preset itself.
        if (newPath != oldPath && fs::exists(newPath, failure))
            reason = "This preset already exists";
        else if (!PresetData::ReadPresetFile(oldPath, data, 0))
            reason = "The preset could not be read";
        else if (data.id.name = newName; !PresetData::WritePresetFile(newPath, data))
            reason = "The preset could not be saved";
        if (!reason.empty()) {
            error = reason;
            return false;
        }
        // Runs after the new file is written; with equal paths it would delete the file just
        // saved.
        if (newPath != oldPath)
            fs::remove(oldPath, failure);
        preset->name = newName;
        preset->path = mModel.GetRelativePresetPath(newPath);
        // Must come before the update below, which looks the row up by its new path.
        mModel.RenamePresetPath(oldPath.generic_string(), newPath.generic_string());
        // Written directly: a rewrite within the second of the file's last write would not be read again.
        mModel.GetDatabase().Execute(
            Sql("UPDATE Preset_Id SET name = ? WHERE file_path = ?", {newName, newPath.generic_string()}));
        if (!file.Save(true)) {
            error = "The playlist could not be saved";
            return false;
        }
    }
    ReloadCurrentPlaylist();
    return true;
}

bool PlaylistController::AddSong(const std::string& playlist, const std::string& song, std::string& error)
{
    if (IsImporting() || !mModel.PlaylistExists(playlist, mProduct)) {
        error = "This playlist does not exist";
        return false;
    }
    PlaylistFile file(playlist, mProduct, mBrowser, mConvertPresets, HasFixedPresetSlots());
    if (!CheckFolderName("Song", song, error))
        return false;
    if (file.FindSong(song) != nullptr) {
        error = "This song already exists";
        return false;
    }
    // The -1 appends the song. The index it is given goes into its row as well, so file and table
    // agree on the order.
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
        // A name that cannot be a folder is passed over, because the name is joined to the path
        // that gets cleared.
        const auto listed = [&](const std::string& name) {
            return PlaylistLegacyImporter::IsFolderName(name) &&
                   std::find(songs.begin(), songs.end(), name) != songs.end();
        };
        std::vector<JsonData::Song>& all = file.GetRecord().songs;
        // Folders go first, while the record still holds the names to clear.
        for (const JsonData::Song& song : all)
            if (listed(song.name))
                PlaylistLegacyImporter::ClearPath(PlaylistFolder(playlist) / song.name);
        std::erase_if(all, [&](const JsonData::Song& song) { return listed(song.name); });
        // Closes the gaps: deleting B from A 0, B 1, C 2 leaves A 0 and C 1.
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i].idx = static_cast<std::int32_t>(i);
        saved = file.Save(true);
        const int key = std::stoi(file.GetPlaylistKey());
        // Checked after the erase, so a requested song that was passed over and is still in the
        // file keeps its row.
        for (const std::string& song : songs)
            if (file.FindSong(song) == nullptr)
                mModel.GetDatabase().Execute(
                    Sql("DELETE FROM Playlist_Songs WHERE playlist_key = ? AND name = ?",
                        {std::int64_t{key}, song}));
    }
    // The deleted folders held preset files, and this drops the library's entries for files that
    // are gone.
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
        // Regular files alone are collected, so the folder of an empty song gets no entry of its
        // own in the bundle.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                files.push_back(entry.path());
        // Directory iteration has no defined order; sorting gives the entries a stable one.
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            std::ifstream in(file, std::ios::binary);
            // Entry names start with the playlist's folder, for example "Gig/Song 1/<uuid>/Bass
            // 1".
            if (!zip.AddFile((name / file.lexically_relative(folder)).generic_string(), in))
                return false;
        }
        std::ostringstream bytes;
        bytes << zip;
        // The whole archive is built in memory first, so a failure while reading or zipping leaves
        // an existing target as it was.
        return WriteFileAtomicallyClearingStale(target, bytes.str());
    } catch (const std::exception& exception) {
        LOG_ERROR(kEditsCategory, "Cannot export the playlist ", name, " : ", exception.what());
        return false;
    }
}

}  // namespace Velmara::JuceVelmaraLib
