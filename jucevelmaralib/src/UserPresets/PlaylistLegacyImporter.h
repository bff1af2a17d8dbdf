#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The file and folder work of importing the older preset host's playlists: one XML file whose
// playlists become the songs of one new playlist, their presets copied under fresh uuids. Logs on
// "init"; keeps no state.
namespace Velmara::JuceVelmaraLib::PlaylistLegacyImporter {

struct LegacyPreset {
    int index = 0;
    std::string path;  // relative to its playlist's folder, '/' separators; then the destination
    std::string name;
    std::string uuid;
};

struct LegacyPlaylist {
    int index = 0;
    std::string name;
    std::string notes;
    std::vector<LegacyPreset> presets;
};

struct PresetMove {
    std::string source;
    std::string folder;
    std::string file;
};

struct LegacyImportInfo {
    std::string name;
    std::vector<PresetMove> moves;
};

// "%%%%-%%%%-%%%%-%%%%", each '%' a random hexadecimal digit.
std::string MakeUuid();

// Whether the name may become one folder: CheckName accepts it and it holds no '/', '\', "..", or
// control character.
bool IsFolderName(const std::string& name);

// The playlists of the XML file ("rootnode" > "playlist" name [notes] > "preset" path [name]); a
// '\' in a path is a separator. True when at least one playlist was read; a missing required
// attribute or a damaged file fails the whole parse.
bool ParseFromFile(std::vector<LegacyPlaylist>& out, const std::filesystem::path& xmlPath);
// The name, or the name with " (n)" appended as often as some product's Playlists folder under
// presetsRoot already holds it.
std::string MakeUniquePlaylistName(const std::filesystem::path& presetsRoot, std::string name);
// Plans the copy of every readable preset from legacyRoot/<playlist>/<path> to
// destinationRoot/<playlist>/<uuid>/<name> and points it at its destination. Playlists whose name
// cannot be a folder leave the list; presets whose name cannot be a file name or whose source
// lies outside legacyRoot are skipped like unreadable ones. False when nothing is to be copied.
bool UpdatePathPresetToMove(const std::filesystem::path& legacyRoot,
                            const std::filesystem::path& destinationRoot,
                            std::vector<LegacyPlaylist>& playlists, LegacyImportInfo& info);
// Makes the folders and copies the files (overwriting); false at the first failure.
bool CopyPlaylists(const std::vector<PresetMove>& moves);
// Removes the folder with its content; true when it is gone or was never there.
bool ClearPath(const std::filesystem::path& folder);

}  // namespace Velmara::JuceVelmaraLib::PlaylistLegacyImporter
