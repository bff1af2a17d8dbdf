/*
 * Keeps one playlist's JSON record and its database rows in step. Construction loads the file
 * through JsonFile, then Init settles the header and registers the playlist and its songs, leaving
 * the key as text in mPlaylistKey. The editing methods change the record in memory and the preset
 * files on disk, while the playlist's preset rows are replaced in WriteRows, which the base class
 * calls. WriteRows first runs CheckPresets, which drops entries that have no key, so the rows and
 * the record list the same presets.
 */
#include "jucevelmaralib/src/PresetDatabase/PlaylistFile.h"

#include "basictools/log/CLog.h"
#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/PresetSlotConversions.h"
#include "jucevelmaralib/src/Preset/PresetSlots.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"

#include <algorithm>
#include <system_error>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPlaylistCategory = "playlists";

// Keys are kept as text and an empty text means there is none: 12 becomes "12", 0 or less becomes
// "". Callers test for empty before std::stoi, which throws on an empty text.
std::string PlaylistKeyText(int key)
{
    return key > 0 ? std::to_string(key) : std::string();
}

// The preset host's parts become user playlist presets too.
void MarkPartsAsPlaylistPresets(PresetData& data)
{
    for (PresetDataId& part : data.parts) {
        part.isFactory = false;
        part.bank = "User";
        part.playlistPreset = 1;
    }
}

}  // namespace

// The path for the base class is worked out from the arguments because the members do not exist
// yet. mRootText is made from mRootPath and relies on the class declaring mRootPath first. Init
// comes last since it needs the loaded record.
PlaylistFile::PlaylistFile(const std::string& name, std::int32_t product, PresetBrowserController& owner,
                           bool convertPresets, bool keepIndexes)
    : JsonFile(FilePath(owner.GetPresetsFolder(), product, name), owner),
      mRootPath(owner.GetPresetsFolder()),
      mRootText(mRootPath.generic_string()),
      mConvertPresets(convertPresets),
      mKeepIndexes(keepIndexes)
{
    Init(product);
}

fs::path PlaylistFile::FilePath(const fs::path& presetsRoot, std::int32_t product, const std::string& name)
{
    // For the product folder Synth and the name Live this gives
    // <root>/Synth/Playlists/Live/Live.json. A product without a bank name adds no folder of its
    // own.
    return presetsRoot / InstrumentRegistry::GetFactoryBankName(product).value_or("") / "Playlists" / name /
           (name + ".json");
}

void PlaylistFile::Init(std::int32_t product)
{
    const std::string instrument = InstrumentRegistry::GetFactoryBankName(product).value_or("");
    if (!HasDocument())
        mRecord = {2, mName, instrument, 0, {}};
    // The version is kept before it is overwritten, because the choice of idx below depends on
    // what the file said.
    const std::int32_t previousVersion = mRecord.version;
    mRecord.version = 2;
    // The name and instrument follow from how the playlist was opened and replace whatever the
    // file's text says.
    mRecord.name = mName;
    mRecord.instrument = instrument;
    mPlaylistKey = PlaylistKeyText(mModel.GetPlaylistKey(mName, product));
    // The key has been looked up by now, but nothing is registered from a damaged file, so the
    // rows it had stay untouched.
    if (mDamaged)
        return;
    if (mPlaylistKey.empty()) {
        // A new playlist or one from a version 1 file goes behind the product's others: with two
        // registered it gets idx 2. A version 2 file keeps its own idx, and a playlist that
        // already has a key never comes here.
        if (!HasDocument() || previousVersion < 2) {
            std::vector<std::string> count;
            mModel.GetDatabase().Query(
                Sql("SELECT count(*) FROM Playlists_V2 WHERE instrument_key = ?", {std::int64_t{product}}),
                &count);
            mRecord.idx = count.empty() ? 0 : std::stoi(count.front());
        }
        mModel.AddPlaylist(mName, product, mRecord.idx);
        mPlaylistKey = PlaylistKeyText(mModel.GetPlaylistKey(mName, product));
    }
    // The key can still be missing after the attempt to add the playlist, and songs cannot be
    // registered without it.
    if (mPlaylistKey.empty())
        return;
    for (const JsonData::Song& song : mRecord.songs)
        mModel.AddPlaylistSong(std::stoi(mPlaylistKey), song.name, song.idx);
}

fs::path PlaylistFile::SongFolder(const std::string& song) const
{
    return mRootPath / mRecord.instrument / "Playlists" / mName / song;
}

JsonData::Song& PlaylistFile::AddSong(const std::string& song, std::int32_t idx)
{
    // The count is taken before the song is appended, so the third song gets idx 2.
    if (idx < 0)
        idx = static_cast<std::int32_t>(mRecord.songs.size());
    // Appending can move the whole vector, so Song pointers and references obtained earlier must
    // not be used afterwards.
    JsonData::Song& added = mRecord.songs.emplace_back(JsonData::Song{song, idx, {}});
    std::error_code error;
    fs::create_directories(SongFolder(song), error);
    // A folder that already exists is no error. When making it fails, the failure is logged and
    // the song stays in the record.
    if (error)
        LOG_ERROR(kPlaylistCategory, "Cannot make the folder of song ", song, " : ", error.message());
    return added;
}

JsonData::Song* PlaylistFile::FindSong(const std::string& song)
{
    const auto found = std::find_if(mRecord.songs.begin(), mRecord.songs.end(),
                                    [&](const JsonData::Song& s) { return s.name == song; });
    // The pointer leads into the songs vector and holds only until songs are added or removed.
    return found == mRecord.songs.end() ? nullptr : &*found;
}

JsonData::PlaylistPreset* PlaylistFile::FindPresetByUuid(const std::string& uuid)
{
    for (JsonData::Song& song : mRecord.songs)
        for (JsonData::PlaylistPreset& preset : song.presets)
            if (preset.uuid == uuid)
                return &preset;
    return nullptr;
}

void PlaylistFile::AddPresetsToSong(const std::string& songName,
                                    const std::vector<std::pair<std::string, std::string>>& presets)
{
    // The song is made before the presets are looked at, so it exists afterwards even when none of
    // them is added.
    if (FindSong(songName) == nullptr) {
        const JsonData::Song& song = AddSong(songName, -1);
        if (!mPlaylistKey.empty())
            mModel.AddPlaylistSong(std::stoi(mPlaylistKey), songName, song.idx);
    }
    for (const auto& [uuid, path] : presets) {
        const std::string relative = mModel.GetRelativePresetPath(path);
        // The search covers all songs and compares paths, not uuids, so the same file offered
        // under a new uuid is not listed again.
        const bool listed =
            std::any_of(mRecord.songs.begin(), mRecord.songs.end(), [&](const JsonData::Song& s) {
                return std::any_of(s.presets.begin(), s.presets.end(),
                                   [&](const JsonData::PlaylistPreset& p) { return p.path == relative; });
            });
        PresetData data;
        // The order of the tests matters: conversion rewrites the file in place, so it runs only
        // for a preset that is not listed yet. The new entry's idx is the number of presets before
        // it is added.
        if (!listed && (!mConvertPresets || ConvertPresetToPlaylistPreset(data, path, path))) {
            JsonData::Song& song = *FindSong(songName);
            song.presets.push_back({fs::path(path).filename().string(), uuid, relative,
                                    static_cast<std::int32_t>(song.presets.size())});
        }
        if (!mConvertPresets)
            continue;
        // This also covers presets that were listed before. The id is read back from the file, and
        // one that still names the preset host in another product's playlist is converted in
        // place.
        PresetDataId id;
        if (PresetData::ReadPresetId(path, id, 0) && id.instrument == kPresetHostProduct &&
            InstrumentRegistry::GetFactoryBankName(kPresetHostProduct).value_or("") != mRecord.instrument)
            ConvertPresetToPlaylistPreset(data, path, path);
    }
}

bool PlaylistFile::ConvertPresetToPlaylistPreset(PresetData& data, const fs::path& source,
                                                 const fs::path& destination)
{
    if (!PresetData::ReadPresetFile(source, data, 0)) {
        LOG_ERROR("internal", "Preset ", source.generic_string(), " could not be read");
        return false;
    }
    const std::int32_t target = InstrumentRegistry::FindInstrument(mRecord.instrument);
    // A target of 0 means the instrument name is not known, and the preset then keeps its own
    // version.
    if (target != 0)
        if (const auto version = InstrumentRegistry::GetInstrumentVersion(target))
            data.id.instrumentVersion = *version;
    // The origin has to be copied before isFactory and bank are overwritten below, since nothing
    // else here keeps the old bank name.
    if (data.id.isFactory) {
        data.id.originalFactory = true;
        data.id.originalPackName = data.id.bank;
        data.id.originalPresetName = data.id.name;
    }
    data.id.playlistPreset = 1;
    data.id.isFactory = false;
    data.id.bank = "User";
    if (data.id.instrument == kPresetHostProduct) {
        MarkPartsAsPlaylistPresets(data);
        if (target != kPresetHostProduct) {
            LOG_WARNING(kPlaylistCategory, "[Playlist] Convert preset ", data.id.name,
                        " from a (by mistake) Soundbay preset to a ", mRecord.instrument, " preset.");
            PresetSlots::ConvertSoundBaySlotToPluginSingle(data, 1, false);
        }
    } else if (target == kPresetHostProduct && PresetSlots::ConvertPresetToMultiSlot(data, 1, 1, target) &&
               !data.parts.empty()) {
        // The default effect numbers become fractions of 12, so selector 6 is stored as 0.5. This
        // runs only when the slot conversion succeeded and left at least one part to ask about.
        const auto [fx1, fx2] = InstrumentRegistry::GetDefaultFxSelectors(data.parts.front().instrument);
        data.parameters["FX1_SELECTOR"] = static_cast<float>(fx1) / 12.0f;
        data.parameters["FX2_SELECTOR"] = static_cast<float>(fx2) / 12.0f;
    }
    if (!PresetData::WritePresetFile(destination, data)) {
        LOG_ERROR("internal", "Preset ", destination.generic_string(), " could not be written");
        return false;
    }
    return true;
}

bool PlaylistFile::UpdateUUID(const std::string& song, const std::string& oldUuid, const std::string& newUuid)
{
    JsonData::PlaylistPreset* preset = FindPresetByUuid(oldUuid);
    if (preset == nullptr) {
        LOG_ERROR(kPlaylistCategory, "[PlaylistFile::UpdateUUID] Preset not found : ", oldUuid);
        return false;
    }
    // Both lookups come before the rename, so an unknown song or uuid leaves the disk and the
    // record as they were.
    if (FindSong(song) == nullptr) {
        LOG_ERROR(kPlaylistCategory, "[PlaylistFile::UpdateUUID] Song not found : ", song);
        return false;
    }
    // The old folder has to be worked out while the entry still holds the old uuid.
    const fs::path oldFolder = SongFolder(song) / preset->uuid;
    const fs::path newFolder = SongFolder(song) / newUuid;
    std::error_code error;
    fs::rename(oldFolder, newFolder, error);
    // After a failed rename the method leaves before touching the entry or its row, so both still
    // name the folder that exists.
    if (error) {
        LOG_ERROR(kPlaylistCategory,
                  "[PlaylistFile::UpdateUUID] Failed to rename  : ", oldFolder.generic_string(), " to ",
                  newFolder.generic_string(), error.message());
        return false;
    }
    const fs::path oldFile = oldFolder / preset->name;
    const fs::path newFile = newFolder / preset->name;
    // The entry changes in memory only. The playlist must be saved afterwards for its JSON file to
    // carry the new uuid.
    preset->path = mModel.GetRelativePresetPath(newFile);
    preset->uuid = newUuid;
    mModel.RenamePresetPath(oldFile.generic_string(), newFile.generic_string());
    return true;
}

std::map<std::string, std::string> PlaylistFile::CheckPresets()
{
    // The map is also the list of paths seen so far across all songs, so the first entry for a
    // path is kept and later ones go.
    std::map<std::string, std::string> keys;
    for (JsonData::Song& song : mRecord.songs) {
        const std::size_t before = song.presets.size();
        std::erase_if(song.presets, [&](const JsonData::PlaylistPreset& preset) {
            if (keys.contains(preset.path))
                return true;
            // The stored path begins with a slash, so the texts are simply joined. The path
            // operator would treat it as absolute and drop the root.
            const std::string fullPath = mRootText + preset.path;
            const std::string key = PlaylistKeyText(mModel.GetPresetKeyFromPath(fullPath));
            std::error_code error;
            // Without mConvertPresets a key is enough and the file is not looked for.
            if (!key.empty() && (!mConvertPresets || fs::exists(fullPath, error))) {
                keys[preset.path] = key;
                return false;
            }
            LOG_ERROR(kPlaylistCategory,
                      "[PlaylistFile::CheckPresets] Couldn't find preset key or file : ", fullPath);
            // The database knows the preset but its file is gone, so its row leaves the library as
            // well.
            if (!key.empty())
                mOwner.DeletePreset(std::stoi(key), fullPath);
            return true;
        });
        // When the middle one of 0, 1, 2 goes, the rest become 0 and 1, or stay 0 and 2 with
        // mKeepIndexes. A song that lost nothing keeps the numbers it had.
        if (song.presets.size() != before && !mKeepIndexes)
            for (std::size_t i = 0; i < song.presets.size(); ++i)
                song.presets[i].idx = static_cast<std::int32_t>(i);
    }
    return keys;
}

bool PlaylistFile::Save(bool withDatabase)
{
    LOG_INFO(kPlaylistCategory, "Saving playlist ", mRecord.name);
    return JsonFile::Save(withDatabase);
}

bool PlaylistFile::WriteRows()
{
    // Without a key the method gives up before CheckPresets can alter the record.
    if (mPlaylistKey.empty())
        return false;
    // This has to run first. It leaves only presets that have an entry in keys, and keys.at below
    // would throw for any other.
    const std::map<std::string, std::string> keys = CheckPresets();
    const int playlist = std::stoi(mPlaylistKey);
    // The old rows go before the new ones are built, so a preset that was removed or moved leaves
    // no row behind.
    mModel.DeletePlaylistPresets(playlist);
    std::vector<std::vector<SqlValue>> rows;
    for (const JsonData::Song& song : mRecord.songs) {
        const std::int64_t songKey = mModel.GetSongKey(playlist, song.name);
        // Songs already registered keep the order of the file.
        mModel.GetDatabase().Execute(
            Sql("UPDATE Playlist_Songs SET idx = ? WHERE key_id = ?", {std::int64_t{song.idx}, songKey}));
        for (const JsonData::PlaylistPreset& preset : song.presets)
            rows.push_back({std::stoll(keys.at(preset.path)), std::int64_t{playlist}, songKey,
                            std::int64_t{preset.idx}, preset.uuid});
    }
    return mModel.InsertRows(
        "INSERT INTO Playlist_Presets (preset_key, playlist_key, song_key, idx, uuid) VALUES ", rows);
}

}  // namespace Velmara::JuceVelmaraLib
