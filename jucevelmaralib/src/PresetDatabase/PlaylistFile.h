#pragma once

#include "jucevelmaralib/src/Preset/PresetData.h"
#include "jucevelmaralib/src/PresetDatabase/JsonFile.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// One playlist's file (<presets root>/<product folder>/Playlists/<name>/<name>.json) and its rows.
// Constructing it reads the file and registers the playlist and its songs; a damaged file keeps
// its rows, and its WriteToDatabase and Save refuse. Each object stays on one thread.
class PlaylistFile : public JsonFile<JsonData::Playlist> {
public:
    // convertPresets: added presets become playlist presets and a listed preset must have its file.
    // keepIndexes: presets left after a removal keep their idx.
    PlaylistFile(const std::string& name, std::int32_t product, PresetBrowserController& owner,
                 bool convertPresets, bool keepIndexes);

    static std::filesystem::path FilePath(const std::filesystem::path& presetsRoot, std::int32_t product,
                                          const std::string& name);

    // Adds each (uuid, absolute path) to the song (made at the end when missing) unless a song of
    // the playlist lists that relative path; with convertPresets the preset is converted first and
    // left out when that fails.
    void AddPresetsToSong(const std::string& song,
                          const std::vector<std::pair<std::string, std::string>>& presets);
    // Appends the song (a negative idx: at the end) and makes its folder.
    JsonData::Song& AddSong(const std::string& song, std::int32_t idx);
    JsonData::Song* FindSong(const std::string& song);
    JsonData::PlaylistPreset* FindPresetByUuid(const std::string& uuid);
    // Reads source, makes it a playlist preset of this playlist's product and writes destination.
    bool ConvertPresetToPlaylistPreset(PresetData& data, const std::filesystem::path& source,
                                       const std::filesystem::path& destination);
    // Renames the preset's uuid folder in the song and points the entry and its row at it.
    bool UpdateUUID(const std::string& song, const std::string& oldUuid, const std::string& newUuid);
    // Relative path -> preset key text of the presets kept. A preset the database does not know
    // (or, with convertPresets, whose file is gone), or whose path is listed before, leaves the
    // record; a known one is deleted through the controller.
    std::map<std::string, std::string> CheckPresets();

    // Logs "Saving playlist <name>" on "playlists" first.
    bool Save(bool withDatabase) override;

    const std::string& GetPlaylistKey() const { return mPlaylistKey; }

private:
    void Init(std::int32_t product);
    // Replaces the playlist's Playlist_Presets rows; the songs' rows take the file's order.
    bool WriteRows() override;
    std::filesystem::path SongFolder(const std::string& song) const;

    std::string mPlaylistKey;
    std::filesystem::path mRootPath;
    std::string mRootText;
    bool mConvertPresets;
    bool mKeepIndexes;
};

}  // namespace Velmara::JuceVelmaraLib
