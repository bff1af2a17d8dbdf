#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

// The records of the tag and playlist files and their explicit JSON converters. Reading requires
// every key: a 32-bit field takes a boolean (0, 1) or a finite number truncated toward zero, refused
// as out of range unless it fits in a signed 32-bit integer; "date_added" a non-negative integer or
// finite number (truncated), not a boolean; a text only a string; "show_in_menu" only a boolean; a
// list only an array. Other keys are ignored. A failed conversion throws std::runtime_error or
// nlohmann's exceptions. Writing gives every key, objects with their keys in byte order.
namespace Velmara::JuceVelmaraLib::JsonData {

struct TaggedPreset {
    std::string name;
    std::string path;  // relative to the presets root, starting with '/'
    std::uint64_t dateAdded = 0;
    bool operator==(const TaggedPreset&) const = default;
};

struct Tag {
    std::int32_t version = 0;
    std::int32_t idx = 0;
    std::string name;
    std::string displayName;
    std::string color;  // RRGGBB
    bool showInMenu = false;
    std::vector<TaggedPreset> presets;
    bool operator==(const Tag&) const = default;
};

struct PlaylistPreset {
    std::string name;
    std::string uuid;
    std::string path;
    std::int32_t idx = 0;
    bool operator==(const PlaylistPreset&) const = default;
};

struct Song {
    std::string name;
    std::int32_t idx = 0;
    std::vector<PlaylistPreset> presets;
    bool operator==(const Song&) const = default;
};

struct Playlist {
    std::int32_t version = 2;
    std::string name;
    std::string instrument;  // the product's folder name
    std::int32_t idx = 0;    // read from version 2 on
    std::vector<Song> songs;
    bool operator==(const Playlist&) const = default;
};

// The description file of a downloaded store pack: "version" required, "is_preview" optional.
struct PresetPack {
    std::string version;
    bool preview = false;
    bool operator==(const PresetPack&) const = default;
};

// Fill a record from its defaults; a failed conversion throws (the record is then partly filled).
void FromJson(const nlohmann::json& value, Tag& record);
void FromJson(const nlohmann::json& value, Playlist& record);
void FromJson(const nlohmann::json& value, PresetPack& record);
// A tag's "version" is written as 1 whatever the record holds.
nlohmann::json ToJson(const Tag& tag);
nlohmann::json ToJson(const Playlist& playlist);

}  // namespace Velmara::JuceVelmaraLib::JsonData
