#pragma once

#include <set>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class MidiConfigManager;

// What an entry of the MIDI configuration menu does when chosen.
enum class MidiMenuCommand {
    None,
    SaveAs,
    Save,
    Delete,
    SetDefault,
    ResetDefault,
    Import,
    Export,
    Select,  // the entry's configuration
};

// One entry of the menu "MIDI Controller Configs": a section header, a separator or an item.
struct MidiMenuEntry {
    enum class Kind { Header, Separator, Item };
    Kind kind = Kind::Item;
    std::string text;
    bool enabled = true;
    bool ticked = false;
    MidiMenuCommand command = MidiMenuCommand::None;
    std::string configName;  // Select only
    bool factory = false;    // Select only
};

// The state of the current configuration the menu depends on.
struct MidiConfigMenuState {
    bool unsavedChanges = false;  // the current user configuration is modified
    bool blocked = false;         // a factory configuration, or a name the user list lacks
    std::string controllerDefault;
};

MidiConfigMenuState GetMidiConfigMenuState(const MidiConfigManager& manager);

// The menu of the configuration toolbar: the commands with their enabled states, then the factory
// configurations of the current controller's layout ("Generic" and "Empty" always) and the user
// ones, the current one ticked and the controller's default marked " (default)".
std::vector<MidiMenuEntry> BuildMidiConfigMenu(const MidiConfigManager& manager);

// The display order of a controller selector over those item texts: first the items of the rows
// of kMidiControllerNames in `first`, in table order, then every other item in its place. A row
// whose name is not an item throws.
std::vector<int> ControllerSelectorOrder(const std::vector<std::string>& items, const std::set<int>& first);

// The layout the current controller's name holds, "Generic" when none.
std::string CurrentControllerLayout(const MidiConfigManager& manager);

}  // namespace Velmara::JuceVelmaraLib
