#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A group of the patch menus: input positions (in an output's menu) or connection indices (in an
// input's menu), in display order, each enabled or not.
struct CableSubMenu {
    struct Item {
        int index = 0;
        bool enabled = true;
    };
    std::string title;
    std::vector<Item> items;
    bool enabled = true;
};

// What the patch menus are built from: the item texts of each input's parameter, each input's
// parameter name and connection index, and the index meaning not connected.
struct CablePatchState {
    std::vector<std::vector<std::string>> itemTexts;
    std::vector<std::string> inputNames;
    std::vector<int> connections;
    int noneIndex = 0;
};

// A patch menu as data. Ids: 1 bypass the default connection, 2 remove the connection(s),
// 10 + index for a choice.
struct CableMenu {
    struct Entry {
        int id = 0;
        std::string text;
        bool enabled = true;
        bool ticked = false;
    };
    struct Group {
        std::string title;
        bool enabled = true;
        bool ticked = false;
        std::vector<Entry> entries;
    };
    std::string header;
    std::vector<Group> groups;
    std::vector<Entry> actions;  // after a separator
};

inline constexpr int kBypassConnectionId = 1;
inline constexpr int kRemoveConnectionId = 2;
inline constexpr int kFirstChoiceId = 10;

// The "display-order" text ("0_3_1") of a group listing input positions, checked against the
// itemCount connection indices and the inputCount inputs; throws CException naming the order and
// the manager when it lists more than itemCount indices, a bad number or a position past the inputs.
CableSubMenu MakeInputSubMenu(const std::string& title, const std::string& order,
                              const std::string& managerName, int itemCount, int inputCount);
// The same for a group listing connection indices: at most inputCount of them, each below itemCount.
CableSubMenu MakeOutputSubMenu(const std::string& title, const std::string& order,
                               const std::string& managerName, int itemCount, int inputCount);

// Sets the item at `index` counted across the groups in order; a negative index or one past the
// last item is ignored.
void SetCableMenuItemEnabled(std::vector<CableSubMenu>& groups, int index, bool enabled);
// Sets the group at `index`; an index outside the groups is ignored.
void SetCableSubMenuEnabled(std::vector<CableSubMenu>& groups, int index, bool enabled);

// The menu of the output at connection index `output`: the inputs to patch to it, and "Remove
// Connections" when some are.
CableMenu OutputCableMenu(const CablePatchState& state, const std::vector<CableSubMenu>& inputGroups,
                          int output);
// The (input, connection index) writes an output menu's answer asks for.
std::vector<std::pair<int, int>> OutputCableMenuChoice(const CablePatchState& state, int output, int chosen);

// How an input removes and bypasses its connection: its own none-index when it names a valid
// connection, else the manager's; its bypass index, -1 for none.
struct CableInputIndices {
    int none = 0;
    int bypass = -1;
};
// The menu of input `input`: the outputs it can take, its current one ticked, then "Remove
// Connection" while connected and "Bypass Default Connection" while on the manager's none-index.
CableMenu InputCableMenu(const CablePatchState& state, const std::vector<CableSubMenu>& outputGroups,
                         int input, CableInputIndices indices);
// The connection index an input menu's answer asks for; none when dismissed.
std::optional<int> InputCableMenuChoice(int chosen, CableInputIndices indices);

}  // namespace Velmara::JuceVelmaraLib
