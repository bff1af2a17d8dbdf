#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class PresetBrowserModel;

// One row of the preset result list, in display order: row i shows result i of the browser model.
struct SBrowserRow {
    std::string name;       // column 0
    std::string typeText;   // column 1
    std::string extraText;  // column 2: designer, bank or instrument, as the header's third column shows
    bool isMulti = false;
    bool isLiked = false;
    bool isFeatured = false;
    bool isAvailable = true;  // false: the row is dimmed, marked and cannot be loaded
};

// What the header's third column shows, by the index of its title ("DESIGNER", "BANK", "INSTRUMENT").
enum class ExtraColumn { designer = 0, bank = 1, instrument = 2 };

// One row per result of the model, index for index; every preset is available. A bank shows
// "Soundbay Factory" for a factory preset of the preset host while the current product is the host
// (60); a row is multi when its preset is a multi preset of a multi-part instrument (or instrument
// key 1) with both parts set.
std::vector<SBrowserRow> MakeBrowserRows(const PresetBrowserModel& model, ExtraColumn extra,
                                         std::int32_t currentProduct = 0);

// "<n> preset", with "s" from 2 on (0 and 1 stay singular).
std::string PresetCountText(int count);
// The count, then " ( <s> selected )" when more than one is selected.
std::string SelectionCountText(int selected, int count);
// "Show results (<n>)".
std::string ShowResultsText(int count);
// "Delete Preset(s)" and "Are you sure you want to delete <n> preset(s)?".
std::string DeletePresetsTitle(int count);
std::string DeletePresetsQuestion(int count);

// The rows a heart click changes: the whole selection when the clicked row is in it, else the row.
std::vector<int> HeartTargets(const std::vector<int>& selection, int clicked);

// A tag toggled on presets: removed from all when any of them carries it, else added to all.
enum class TagChange { none, add, remove };
TagChange DecideTagChange(const std::set<std::string>& tagsOfPresets, const std::string& tag,
                          std::size_t presetCount);

// The list's context menu as data; ids are what the presenter answers.
struct PresetMenuItem {
    enum class Kind { action, title, tag, separator, submenu };
    Kind kind = Kind::action;
    int id = 0;
    std::string text;
    bool ticked = false;
    std::string colour;  // a tag's colour text
    std::vector<PresetMenuItem> submenu;
};

struct PresetMenuInputs {
    bool deletable = false;
    struct Tag {
        std::string displayName, colour;
        bool carried = false;  // some menu preset carries it: ticked
    };
    std::vector<Tag> tags;  // in menu order
    bool playlistsEnabled = true;
    std::vector<std::string> playlists;
};

struct PresetMenuIds {
    static constexpr int kTagsTitle = 1;
    static constexpr int kFirstTag = 2;  // the tag at menu position i: 2 + i
    static constexpr int kDelete = 10000;
    static constexpr int kNewPlaylist = 10001;
    static constexpr int kFirstPlaylist = 20000;  // the playlist at position i: 20000 + i
};

// "Delete Preset" and a separator when deletable; the disabled "Tags..." and the tags; then, with
// playlists enabled, the submenu "Add To Playlist" of the playlists, a separator when there is one,
// and "+ New Playlist".
std::vector<PresetMenuItem> BuildPresetMenu(const PresetMenuInputs& inputs);

}  // namespace Velmara::JuceVelmaraLib
