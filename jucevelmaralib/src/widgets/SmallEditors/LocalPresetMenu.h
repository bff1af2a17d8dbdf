#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// One line of the local preset browser's menu.
struct PresetMenuEntry {
    enum class Kind { kHeader, kPreset, kSeparator, kCommand };
    Kind kind = Kind::kPreset;
    int id = 0;  // presets: combined index + 1; commands: the ids after the presets
    std::string text{};
    bool deletable = false;
    bool current = false;
    bool enabled = true;

    bool operator==(const PresetMenuEntry&) const = default;
};

struct PresetMenuOptions {
    std::string header;      // empty: none
    bool showSave = false;   // "Save" (for a current user preset) and "Save As"
    std::string customItem;  // empty: none
    bool useGlobal = false;  // the user preset "Global" cannot be deleted
    int currentIndex = -1;   // combined index of the current preset, -1 for none
};

// The ids of the commands after `presetCount` presets.
struct PresetMenuIds {
    int save = 0;
    int saveAs = 0;
    int custom = 0;
};
PresetMenuIds MenuIdsAfter(int presetCount, bool showSave);

// The menu: the header, the factory presets, a separator, the user presets, then "Save" and "Save
// As" and the custom item, each after a separator. A name "folder/name" shows the name under a
// header of the folder whenever the folder changes (again from the start for the user list).
// User presets are deletable except "Global" with `useGlobal`; factory presets never are.
std::vector<PresetMenuEntry> BuildPresetMenu(const std::vector<std::string>& factory,
                                             const std::vector<std::string>& user,
                                             const PresetMenuOptions& options);

// The preset after and before the current one, wrapping; from none (-1) the next is 0 and the
// previous count - 2, as the index arithmetic runs. `count` > 0.
int NextPresetIndex(int current, int count);
int PreviousPresetIndex(int current, int count);
// The combined index of a name: its position among the factory presets, else the count of those
// plus its position among the user presets, else -1.
int PresetIndexOf(const std::string& name, const std::vector<std::string>& factory,
                  const std::vector<std::string>& user);
// The current item's background: each colour channel moved a sixth of the way to white.
std::uint32_t CurrentItemColour(std::uint32_t hover);

}  // namespace Velmara::JuceVelmaraLib
