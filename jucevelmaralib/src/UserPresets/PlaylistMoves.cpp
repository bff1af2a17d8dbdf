/*
 * Changes what playlists hold and how they are ordered, keeping preset folders, playlist files and
 * database in step. Adding and pasting gather source paths and go through InsertCopies, which
 * finds the place and has the presets copied into the song. Moving and deleting build the wanted
 * list of rows and pass it to ApplyRows, which rebuilds the songs of the open playlist from it.
 * Rows refer to songs by their index in mSongs, so rows and songs must come from the same load,
 * and a reload follows these changes. The entry points refuse to work during an import.
 */
#include "basictools/log/CLog.h"
#include "jucevelmaralib/src/PresetDatabase/PlaylistFile.h"
#include "jucevelmaralib/src/UserPresets/PlaylistController.h"
#include "jucevelmaralib/src/UserPresets/PlaylistLegacyImporter.h"

#include <algorithm>
#include <system_error>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;

constexpr const char* kMovesCategory = "playlists";
// The largest possible position; CopyPresetsIntoSong limits it to the number of presets the song
// already has.
constexpr std::size_t kAtTheEnd = static_cast<std::size_t>(-1);

// The first "<word> <n>" from 1 the file has no song of.
std::string FreeSongName(PlaylistFile& file, const std::string& word)
{
    // Gaps are filled: with "Song 1" and "Song 3" present the result is "Song 2".
    for (int n = 1;; ++n)
        if (std::string name = word + " " + std::to_string(n); file.FindSong(name) == nullptr)
            return name;
}

}  // namespace

// The folder of one preset inside its song, or an empty path when the preset's file does not lie
// there. Callers rename or delete the folder they get, so an empty result means hands off.
fs::path PlaylistController::OwnedPresetFolder(const std::string& playlist, const std::string& song,
                                               const std::string& uuid, const std::string& absolutePath) const
{
    if (!PlaylistLegacyImporter::IsFolderName(song) || !PlaylistLegacyImporter::IsFolderName(uuid))
        return {};
    const fs::path folder = PlaylistFolder(playlist) / song / uuid;
    // The closing '/' makes the match end at a whole folder name, so the uuid "ab" does not match
    // a path in "abc/".
    const std::string prefix = folder.generic_string() + "/";
    return absolutePath.starts_with(prefix) ? folder : fs::path();
}

// Translates a row of the open playlist into a song name and a position among its presets. With
// the rows A, A/Bass, A/Lead, B, B/Pad, row 1 gives A at 1, row 3 gives B at 0 and -1 gives A at
// 0.
std::pair<std::string, std::size_t> PlaylistController::InsertionPoint(const std::string& playlist,
                                                                       int afterRow) const
{
    const bool open = playlist == mCurrentPlaylist && !mRows.empty();
    if (open && afterRow == -1)
        return {mRows.front().song.name, 0};
    if (open && IsRow(afterRow)) {
        const PlaylistRow& row = mRows[static_cast<std::size_t>(afterRow)];
        if (row.isSong)
            return {row.song.name, 0};
        return {mSongs[static_cast<std::size_t>(row.preset.songIndex)].name,
                static_cast<std::size_t>(row.preset.index) + 1};
    }
    // Another playlist, an empty one or a row that does not exist, such as -2, means the end of
    // the last song. A playlist without songs gives an empty name, for which CopyPresetsIntoSong
    // picks a free one.
    std::vector<std::string> last;
    mModel.GetDatabase().Query(
        Sql("SELECT name FROM Playlist_Songs WHERE playlist_key = ? ORDER BY idx DESC LIMIT 1",
            {std::int64_t{mModel.GetPlaylistKey(playlist, mProduct)}}),
        &last);
    return {last.empty() ? std::string() : last.front(), kAtTheEnd};
}

// Copies the files first, then lists them in the playlist file, then has them processed into the
// database. The playlist file therefore names only copies that succeeded.
bool PlaylistController::CopyPresetsIntoSong(const std::string& playlist, const std::string& songName,
                                             std::size_t position, const std::vector<fs::path>& paths)
{
    {
        // Lives in a block of its own, so that this object is gone before ProcessPresetsFromImport
        // runs.
        PlaylistFile file(playlist, mProduct, mBrowser, mConvertPresets, HasFixedPresetSlots());
        const std::string song = songName.empty() ? FreeSongName(file, GetSongWord(false)) : songName;
        // The song name becomes a folder below the playlist, and a playlist file may hold a name
        // such as "../Out" that would lead elsewhere.
        if (!PlaylistLegacyImporter::IsFolderName(song)) {
            LOG_ERROR(kMovesCategory, "Cannot copy presets into the song ", song, " of ", playlist);
            return false;
        }
        std::vector<std::pair<std::string, std::string>> copies;
        for (const fs::path& path : paths) {
            const std::string uuid = PlaylistLegacyImporter::MakeUuid();
            const fs::path copy = PlaylistFolder(playlist) / song / uuid / path.filename();
            std::error_code error;
            fs::create_directories(copy.parent_path(), error);
            if (!error)
                fs::copy_file(path, copy, fs::copy_options::overwrite_existing, error);
            // A preset that cannot be copied is logged and left out; the others go on.
            if (error)
                LOG_ERROR(kMovesCategory, "Cannot copy ", path.generic_string(), " to ",
                          copy.generic_string(), " : ", error.message());
            else
                copies.emplace_back(uuid, copy.generic_string());
        }
        // When every copy failed, the playlist file is left unsaved.
        if (copies.empty() && !paths.empty())
            return false;
        const JsonData::Song* existing = file.FindSong(song);
        // Counted before the new presets are appended, as this is where the old ones end.
        const std::size_t before = existing == nullptr ? 0 : existing->presets.size();
        file.AddPresetsToSong(song, copies);
        // Looked up again, because the song may have been missing above and exist only since the
        // call before.
        std::vector<JsonData::PlaylistPreset>& presets = file.FindSong(song)->presets;
        // A copy that the playlist file did not take up would lie on disk unlisted, so its uuid
        // folder goes again.
        for (const auto& [uuid, copy] : copies)
            if (file.FindPresetByUuid(uuid) == nullptr)
                PlaylistLegacyImporter::ClearPath(fs::path(copy).parent_path());
        const auto at = presets.begin() + static_cast<std::ptrdiff_t>(std::min(position, before));
        // The new presets stand at the end and are turned into place. With Bass, Lead and the new
        // Pad at position 1, before is 2 and the result is Bass, Pad, Lead. At the end both
        // iterators are equal and nothing moves.
        std::rotate(at, presets.begin() + static_cast<std::ptrdiff_t>(before), presets.end());
        for (std::size_t i = 0; i < presets.size(); ++i)
            presets[i].idx = static_cast<std::int32_t>(i);
        if (!file.Save(false))
            return false;
    }
    return ProcessPresetsFromImport();
}

bool PlaylistController::InsertCopies(const std::string& playlist, int afterRow,
                                      const std::vector<fs::path>& paths)
{
    if (IsImporting() || paths.empty() || !mModel.PlaylistExists(playlist, mProduct))
        return false;
    const auto [song, position] = InsertionPoint(playlist, afterRow);
    const bool copied = CopyPresetsIntoSong(playlist, song, position, paths);
    // Done on failure too, since rows and songs are then read afresh whatever the copying left
    // behind.
    ReloadCurrentPlaylist();
    return copied;
}

bool PlaylistController::AddPresets(const std::vector<DraggedPreset>& presets, const std::string& playlist,
                                    int afterRow)
{
    std::vector<fs::path> paths;
    for (const DraggedPreset& preset : presets)
        paths.push_back(preset.GetPath());
    return InsertCopies(playlist, afterRow, paths);
}

bool PlaylistController::PasteClipboard(int afterRow, const std::string& playlist)
{
    std::vector<fs::path> paths;
    // Takes the file path of each row without asking isSong, so the clipboard must hold preset
    // rows. An empty one gives no paths, which InsertCopies refuses.
    for (const PlaylistRow& row : mClipboard)
        paths.emplace_back(row.preset.filePath);
    return InsertCopies(playlist.empty() ? mCurrentPlaylist : playlist, afterRow, paths);
}

// Makes the open playlist match the given rows: a song row starts a song, and the preset rows
// after it belong to it. The rows still carry the song index of the last load, which tells where a
// preset's folder lies now.
bool PlaylistController::ApplyRows(const std::vector<PlaylistRow>& rows)
{
    PlaylistFile file(mCurrentPlaylist, mProduct, mBrowser, mConvertPresets, HasFixedPresetSlots());
    const std::string root = fs::path(mBrowser.GetPresetsFolder()).generic_string();
    std::vector<JsonData::Song> songs;
    for (const PlaylistRow& row : rows) {
        if (row.isSong) {
            songs.push_back({row.song.name, static_cast<std::int32_t>(songs.size()), {}});
            continue;
        }
        const JsonData::PlaylistPreset* listed = file.FindPresetByUuid(row.preset.uuid);
        // Presets that the file does not know, or that stand before any song, are dropped.
        if (listed == nullptr || songs.empty())
            continue;
        JsonData::PlaylistPreset preset = *listed;
        const std::string& from = mSongs[static_cast<std::size_t>(row.preset.songIndex)].name;
        const std::string& to = songs.back().name;
        // Files move only when the song changes, the folder is the playlist's own and the new
        // song's name can be a folder. Otherwise the preset is listed under the new song with its
        // old path.
        if (const fs::path folder =
                OwnedPresetFolder(mCurrentPlaylist, from, preset.uuid, root + preset.path);
            from != to && !folder.empty() && PlaylistLegacyImporter::IsFolderName(to)) {
            const fs::path moved = PlaylistFolder(mCurrentPlaylist) / to / preset.uuid;
            std::error_code error;
            fs::rename(folder, moved, error);
            // After a failed rename the old path is kept, so the entry still points at the file.
            if (error)
                LOG_ERROR(kMovesCategory, "Cannot move ", folder.generic_string(), " to ",
                          moved.generic_string(), " : ", error.message());
            else {
                // Kept before preset.path is overwritten, because the database row is found by the
                // old path.
                const std::string oldPath = root + preset.path;
                preset.path = mModel.GetRelativePresetPath(moved / fs::path(oldPath).filename());
                mModel.RenamePresetPath(oldPath, root + preset.path);
            }
        }
        preset.idx = static_cast<std::int32_t>(songs.back().presets.size());
        songs.back().presets.push_back(std::move(preset));
    }
    // Replaced only after the loop, which looks up its presets in the old songs.
    file.GetRecord().songs = std::move(songs);
    const bool saved = file.Save(true);
    ReloadCurrentPlaylist();
    return saved;
}

bool PlaylistController::MovePresets(const std::string& playlist,
                                     const std::vector<PlaylistPresetEntry>& presets, int afterRow)
{
    if (IsImporting() || playlist != mCurrentPlaylist || mRows.empty() || presets.empty() || afterRow < -1)
        return false;
    // Presets are recognised by uuid, so the order in which the caller lists them does not matter;
    // they keep the order of the rows.
    const auto moved = [&presets](const PlaylistRow& row) {
        return !row.isSong &&
               std::any_of(presets.begin(), presets.end(), [&row](const PlaylistPresetEntry& preset) {
                   return preset.uuid == row.preset.uuid;
               });
    };
    // The anchor must be a row that stays, or the moved rows would never be inserted. Moving rows
    // 2 and 4 after row 4 steps back to row 3. Row 0 is a song and cannot be moved here, so the
    // search ends there.
    int anchor = std::min(afterRow, static_cast<int>(mRows.size()) - 1);
    while (anchor > 0 && moved(mRows[static_cast<std::size_t>(anchor)]))
        --anchor;
    // Presets never go before the first song.
    anchor = std::max(anchor, 0);
    std::vector<PlaylistRow> movedRows, rows;
    std::copy_if(mRows.begin(), mRows.end(), std::back_inserter(movedRows), moved);
    for (std::size_t i = 0; i < mRows.size(); ++i) {
        if (!moved(mRows[i]))
            rows.push_back(mRows[i]);
        if (i == static_cast<std::size_t>(anchor))
            rows.insert(rows.end(), movedRows.begin(), movedRows.end());
    }
    return ApplyRows(rows);
}

// Songs are recognised by index, so they must come from the songs now loaded. A target of -1 means
// the front.
bool PlaylistController::MoveSongs(const std::string& playlist, const std::vector<PlaylistSong>& songs,
                                   int targetSong)
{
    if (IsImporting() || playlist != mCurrentPlaylist || songs.empty() || targetSong < -1)
        return false;
    const auto moved = [&songs](int index) {
        return std::any_of(songs.begin(), songs.end(),
                           [index](const PlaylistSong& song) { return song.index == index; });
    };
    // Steps back to the nearest song that stays. It reaches -1 when there is none, and the moved
    // songs then go first.
    int target = std::min(targetSong, static_cast<int>(mSongs.size()) - 1);
    while (target >= 0 && moved(target))
        --target;
    // The rows of each song, in song order.
    std::vector<std::vector<PlaylistRow>> blocks(mSongs.size());
    // A preset row joins the block of its song, so a song travels with its presets.
    for (const PlaylistRow& row : mRows)
        blocks[static_cast<std::size_t>(row.isSong ? row.song.index : row.preset.songIndex)].push_back(row);
    std::vector<PlaylistRow> movedRows, rows;
    for (std::size_t i = 0; i < blocks.size(); ++i)
        if (moved(static_cast<int>(i)))
            movedRows.insert(movedRows.end(), blocks[i].begin(), blocks[i].end());
    if (target < 0)
        rows = movedRows;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (!moved(static_cast<int>(i)))
            rows.insert(rows.end(), blocks[i].begin(), blocks[i].end());
        if (static_cast<int>(i) == target)
            rows.insert(rows.end(), movedRows.begin(), movedRows.end());
    }
    return ApplyRows(rows);
}

bool PlaylistController::MovePlaylist(int from, int to)
{
    const auto count = static_cast<int>(mPlaylists.size());
    if (IsImporting() || from < 0 || from >= count || to < -1 || to >= count)
        return false;
    // After row `to` of the list as shown: one further down when the moved entry was above it.
    const int index = to < from ? to + 1 : to;
    std::vector<PlaylistListEntry> order = mPlaylists;
    // A copy, since erasing shifts the elements a reference would point at. Moving 0 after 2 in
    // One, Two, Three leaves Two, Three and inserts at 2, giving Two, Three, One.
    const PlaylistListEntry entry = order[static_cast<std::size_t>(from)];
    order.erase(order.begin() + from);
    order.insert(order.begin() + index, entry);
    bool saved = true;
    for (std::size_t i = 0; i < order.size(); ++i) {
        PlaylistFile file(order[i].name, mProduct, mBrowser, mConvertPresets, HasFixedPresetSlots());
        file.GetRecord().idx = static_cast<std::int32_t>(i);
        // Save stands left of && so that the remaining files are still written after one has
        // failed.
        saved = file.Save(false) && saved;
        mModel.GetDatabase().Execute(Sql("UPDATE Playlists_V2 SET idx = ? WHERE key_id = ?",
                                         {static_cast<std::int64_t>(i), std::int64_t{order[i].key}}));
    }
    Refresh();
    return saved;
}

bool PlaylistController::DeletePresets(const std::set<int>& rows)
{
    if (IsImporting())
        return false;
    std::vector<PlaylistRow> kept;
    bool deleted = false;
    for (std::size_t i = 0; i < mRows.size(); ++i) {
        const PlaylistRow& row = mRows[i];
        // Song rows stay even when chosen, and numbers past the last row match nothing.
        if (row.isSong || !rows.contains(static_cast<int>(i))) {
            kept.push_back(row);
            continue;
        }
        deleted = true;
        const std::string& song = mSongs[static_cast<std::size_t>(row.preset.songIndex)].name;
        // A preset whose file lies outside its song's folder only loses its row; the file is left
        // alone.
        if (const fs::path folder =
                OwnedPresetFolder(mCurrentPlaylist, song, row.preset.uuid, row.preset.filePath);
            !folder.empty())
            PlaylistLegacyImporter::ClearPath(folder);
    }
    if (!deleted)
        return false;
    const bool saved = ApplyRows(kept);
    // Runs after the folders are gone, so that the database forgets the presets whose files no
    // longer exist.
    mBrowser.RemoveMissingPresetFiles({mProduct});
    return saved;
}

}  // namespace Velmara::JuceVelmaraLib
