/*
 * Reads and writes the tag and playlist tables of the preset browser, each method building a
 * statement with bound values and passing it to the database. Tags reach presets through the link
 * table Preset_Tags_V2, so the two preset queries share one joined SELECT and add their own path
 * condition. Playlists are identified by name and instrument together, and songs hang under a
 * playlist key, so a caller looks up the playlist key before adding or finding songs. Lookups
 * return 0 or an empty text when nothing matches, and the exists checks are built on that.
 */
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserModel.h"

namespace Velmara::JuceVelmaraLib {

namespace {

// Ends in an open WHERE, so it is no statement until a caller appends its condition on pi.
// DISTINCT is needed because several of the selected presets can carry the same tag.
constexpr const char* kTagsOfPresets =
    "SELECT DISTINCT t.name FROM Tags_V2 t INNER JOIN Preset_Tags_V2 pt ON pt.tag_key "
    "= t.key_id INNER JOIN Preset_Id pi ON pi.key_id = pt.preset_key WHERE ";

// Gives show_in_menu the 1 or 0 that the filter in GetTags compares with.
std::int64_t Flag(bool value)
{
    return value ? 1 : 0;
}

}  // namespace

std::vector<PresetBrowserModel::TagRow> PresetBrowserModel::GetTags(bool shownInMenuOnly)
{
    std::vector<TagRow> tags;
    const Sql sql = std::string("SELECT name, display_name, color FROM Tags_V2 ") +
                    (shownInMenuOnly ? "WHERE show_in_menu = 1 " : "") + "ORDER BY idx";
    // The temporary table lives until the loop ends, so its cells can be moved out. The size check
    // guards the three index accesses.
    for (auto& row : ReadTable(sql))
        if (row.size() == 3)
            tags.push_back({std::move(row[0]), std::move(row[1]), std::move(row[2])});
    return tags;
}

std::vector<std::string> PresetBrowserModel::GetPresetTags(const std::string& filePath)
{
    std::vector<std::string> names;
    // No ORDER BY here: a caller that needs a fixed order has to sort the names.
    mDatabase.Query(Sql(kTagsOfPresets) + "pi.file_path = " + Bound(filePath), &names);
    return names;
}

std::set<std::string> PresetBrowserModel::GetTagsOfPresets(const std::vector<std::string>& filePaths)
{
    // Without paths no statement runs, which also avoids an empty IN list.
    if (filePaths.empty())
        return {};
    Sql sql = Sql(kTagsOfPresets) + "pi.file_path IN (";
    // Two paths give IN (first, second): the separator goes before every path but the first, and
    // the closing bracket is added at the call below.
    for (std::size_t i = 0; i < filePaths.size(); ++i)
        sql += Sql(i == 0 ? "" : ", ") + Bound(filePaths[i]);
    std::vector<std::string> names;
    mDatabase.Query(sql + ")", &names);
    return {names.begin(), names.end()};
}

int PresetBrowserModel::GetTagKey(const std::string& name)
{
    if (name.empty())
        return 0;
    return ReadKey(Sql("SELECT key_id FROM Tags_V2 WHERE name = ?", {name}));
}

std::string PresetBrowserModel::GetTagNameByDisplayName(const std::string& displayName)
{
    // Stays empty when no row matches or no statement runs, which TagDisplayNameExists relies on.
    std::string name;
    if (!displayName.empty())
        mDatabase.Execute(Sql("SELECT name FROM Tags_V2 WHERE display_name = ?", {displayName}),
                          Database::CollectText, &name);
    return name;
}

bool PresetBrowserModel::TagDisplayNameExists(const std::string& displayName)
{
    return !GetTagNameByDisplayName(displayName).empty();
}

void PresetBrowserModel::AddTag(const std::string& name, const std::string& displayName, int idx,
                                bool shownInMenu, const std::string& color)
{
    mDatabase.Execute(
        Sql("INSERT INTO Tags_V2 (name, display_name, idx, show_in_menu, color) VALUES (?, ?, ?, ?, ?)",
            {name, displayName, std::int64_t{idx}, Flag(shownInMenu), color}));
}

void PresetBrowserModel::UpdateTag(int key, const std::string& name, const std::string& displayName, int idx,
                                   bool shownInMenu, const std::string& color)
{
    // All five columns are overwritten, so the caller must pass the present value of whatever
    // should stay. The key is bound last because its placeholder comes last.
    mDatabase.Execute(
        Sql("UPDATE Tags_V2 SET name = ?, display_name = ?, idx = ?, show_in_menu = ?, color = ? WHERE "
            "key_id = ?",
            {name, displayName, std::int64_t{idx}, Flag(shownInMenu), color, std::int64_t{key}}));
}

void PresetBrowserModel::SetTagShownInMenu(int key, bool shown)
{
    mDatabase.Execute(
        Sql("UPDATE Tags_V2 SET show_in_menu = ? WHERE key_id = ?", {Flag(shown), std::int64_t{key}}));
}

std::vector<std::string> PresetBrowserModel::GetPlaylistNames(std::int32_t instrument)
{
    std::vector<std::string> names;
    mDatabase.Query(Sql("SELECT name FROM Playlists_V2 WHERE instrument_key = ? ORDER BY idx",
                        {std::int64_t{instrument}}),
                    &names);
    return names;
}

void PresetBrowserModel::AddPlaylist(const std::string& name, std::int32_t instrument, int idx)
{
    // OR IGNORE leaves a conflicting row untouched, with its old idx and last_change. Nothing is
    // returned, so the key has to be fetched with GetPlaylistKey.
    mDatabase.Execute(
        Sql("INSERT OR IGNORE INTO Playlists_V2 (name, instrument_key, idx, last_change) VALUES (?, ?, ?, ?)",
            {name, std::int64_t{instrument}, std::int64_t{idx}, mDatabase.GetTimestampString()}));
}

int PresetBrowserModel::GetPlaylistKey(const std::string& name, std::int32_t instrument)
{
    return ReadKey(Sql("SELECT key_id FROM Playlists_V2 WHERE name = ? AND instrument_key = ?",
                       {name, std::int64_t{instrument}}));
}

bool PresetBrowserModel::PlaylistExists(const std::string& name, std::int32_t instrument)
{
    return GetPlaylistKey(name, instrument) != 0;
}

void PresetBrowserModel::DeletePlaylistPresets(int playlistKey)
{
    // Deletes by playlist key from Playlist_Presets; the statement does not name the playlist's
    // own row or its songs.
    mDatabase.Execute(
        Sql("DELETE FROM Playlist_Presets WHERE playlist_key = ?", {std::int64_t{playlistKey}}));
}

void PresetBrowserModel::AddPlaylistSong(int playlistKey, const std::string& song, int idx)
{
    // A song already stored for the playlist keeps its first idx: adding it again does not move
    // it.
    mDatabase.Execute(Sql("INSERT OR IGNORE INTO Playlist_Songs (playlist_key, name, idx) VALUES (?, ?, ?)",
                          {std::int64_t{playlistKey}, song, std::int64_t{idx}}));
}

int PresetBrowserModel::GetSongKey(int playlistKey, const std::string& song)
{
    if (song.empty())
        return 0;
    return ReadKey(Sql("SELECT key_id FROM Playlist_Songs WHERE playlist_key = ? AND name = ?",
                       {std::int64_t{playlistKey}, song}));
}

bool PresetBrowserModel::PlaylistSongExists(const std::string& playlist, std::int32_t instrument,
                                            const std::string& song)
{
    // The join resolves the playlist and the song in one statement, so an unknown playlist simply
    // yields no row and reads as false.
    return ReadKey(Sql("SELECT ps.key_id FROM Playlist_Songs ps INNER JOIN Playlists_V2 p ON p.key_id = "
                       "ps.playlist_key WHERE p.name = ? AND p.instrument_key = ? AND ps.name = ?",
                       {playlist, std::int64_t{instrument}, song})) != 0;
}

}  // namespace Velmara::JuceVelmaraLib
