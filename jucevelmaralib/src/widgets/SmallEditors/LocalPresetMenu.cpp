/*
 * Computes the preset browser's menu as plain data, together with the index arithmetic and the
 * colour of the current item, with no JUCE types involved. Factory and user presets share one
 * combined index, factory first, and a preset's menu id is that index plus 1, so that 0 stays free
 * for lines that cannot be chosen. BuildPresetMenu appends both lists through AddPresets and then
 * the commands, whose ids MenuIdsAfter places behind the last preset.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/LocalPresetMenu.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {
namespace {

using MenuKind = PresetMenuEntry::Kind;

// Ids follow the position in `names`, so headers use none up. `folder` is local, which makes the
// user list repeat a header the factory list already showed.
void AddPresets(std::vector<PresetMenuEntry>& menu, const std::vector<std::string>& names, int firstId,
                bool user, const PresetMenuOptions& options)
{
    std::string folder;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        const int id = firstId + static_cast<int>(i);
        PresetMenuEntry entry{MenuKind::kPreset, id, name, user, id == options.currentIndex + 1, true};
        // Splits at the first slash: "a/b/c" shows "b/c" under the header "a".
        if (const auto slash = name.find('/'); slash != std::string::npos) {
            if (name.substr(0, slash) != folder) {
                folder = name.substr(0, slash);
                menu.push_back({MenuKind::kHeader, 0, folder});
            }
            entry.text = name.substr(slash + 1);
        } else if (user && options.useGlobal && name == "Global") {
            entry.deletable = false;
        }
        menu.push_back(entry);
    }
}

}  // namespace

// Five presets give 6, 7, 8 with the save commands, and 0, 0, 6 without them.
PresetMenuIds MenuIdsAfter(int presetCount, bool showSave)
{
    const int next = presetCount + 1;
    return showSave ? PresetMenuIds{next, next + 1, next + 2} : PresetMenuIds{0, 0, next};
}

std::vector<PresetMenuEntry> BuildPresetMenu(const std::vector<std::string>& factory,
                                             const std::vector<std::string>& user,
                                             const PresetMenuOptions& options)
{
    std::vector<PresetMenuEntry> menu;
    if (!options.header.empty())
        menu.push_back({MenuKind::kHeader, 0, options.header});
    AddPresets(menu, factory, 1, false, options);
    menu.push_back({MenuKind::kSeparator});
    const int factoryCount = static_cast<int>(factory.size());
    AddPresets(menu, user, factoryCount + 1, true, options);
    const PresetMenuIds ids = MenuIdsAfter(factoryCount + static_cast<int>(user.size()), options.showSave);
    if (options.showSave) {
        menu.push_back({MenuKind::kSeparator});
        // With no current preset the index is -1, below any factory count, so "Save" is disabled
        // even when there are no factory presets.
        menu.push_back(
            {MenuKind::kCommand, ids.save, "Save", false, false, options.currentIndex >= factoryCount});
        menu.push_back({MenuKind::kCommand, ids.saveAs, "Save As"});
    }
    if (!options.customItem.empty()) {
        menu.push_back({MenuKind::kSeparator});
        menu.push_back({MenuKind::kCommand, ids.custom, options.customItem});
    }
    return menu;
}

int NextPresetIndex(int current, int count)
{
    return static_cast<int>(static_cast<unsigned>(current + 1) % static_cast<unsigned>(count));
}

// Adding `count` first keeps the sum from going negative at index 0: (0 + 5 - 1) % 5 = 4. From
// none with a single preset the sum is -1, and its unsigned remainder by 1 is still 0.
int PreviousPresetIndex(int current, int count)
{
    return static_cast<int>(static_cast<unsigned>(current + count - 1) % static_cast<unsigned>(count));
}

int PresetIndexOf(const std::string& name, const std::vector<std::string>& factory,
                  const std::vector<std::string>& user)
{
    if (const auto found = std::find(factory.begin(), factory.end(), name); found != factory.end())
        return static_cast<int>(found - factory.begin());
    if (const auto found = std::find(user.begin(), user.end(), name); found != user.end())
        return static_cast<int>(factory.size()) + static_cast<int>(found - user.begin());
    return -1;
}

// Keeps the alpha byte and shrinks each channel's distance to 255 by a sixth, truncating: 0
// becomes 42.5 and so 42 (0x2a), while 255 stays.
std::uint32_t CurrentItemColour(std::uint32_t hover)
{
    std::uint32_t colour = hover & 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const auto c = static_cast<float>((hover >> shift) & 0xFF);
        colour |= static_cast<std::uint32_t>(255.0f - (255.0f - c) * 0.8333333f) << shift;
    }
    return colour;
}

}  // namespace Velmara::JuceVelmaraLib
