#pragma once

#include "jucevelmaralib/src/actions/ModulationManager/ModulationMatrix.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class ButtonControlled;
class ModulationManagerDest;
namespace DeclarativeUI {
class IViewControlled;
class SmartComponent;
}  // namespace DeclarativeUI

inline constexpr int kNoModulationGroup = std::numeric_limits<int>::max();
// Transparent white: the colour attributes' "not given".
inline constexpr std::uint32_t kColourNotGiven = 0x00FFFFFFu;

// A widget that displays the modulation of one destination (a "dest" "title").
struct ModulationDestinationEntry {
    int destination = 0;
    DeclarativeUI::SmartComponent* widget = nullptr;
    DeclarativeUI::IViewControlled* view = nullptr;
    ModulationManagerDest* target = nullptr;
    bool onlyOneSource = false;
    DestinationGroups groups{0, 0, 0};
};

// A widget that makes its destination the current one (a "dest" "select").
struct ModulationSelectEntry {
    int destination = 0;
    DeclarativeUI::SmartComponent* widget = nullptr;
};

// A button that selects its source (a "src" "title").
struct ModulationSourceButton {
    int source = 0;
    ButtonControlled* button = nullptr;
    int group = kNoModulationGroup;
};

// A widget bound to one source's cell of the shown destination ("amount", "sc-amount",
// "sidechain", "activated"); entry is the list entry bound to the cell.
struct ModulationSourceWidget {
    int source = 0;
    DeclarativeUI::SmartComponent* widget = nullptr;
    DeclarativeUI::IViewControlled* view = nullptr;
    int entry = 0;
};

// A widget that only takes part in the "slot" and "signal" children.
struct ModulationMiscEntry {
    int group = kNoModulationGroup;
    DeclarativeUI::SmartComponent* widget = nullptr;
};

// What a "modulationmanager" element describes, read by its creator.
struct ModulationManagerAttributes {
    bool hoverOnSource = false;
    bool signalAssignedToDestination = false;
    bool allowRemovalMenu = false;
    std::vector<std::unique_ptr<ModulationDestinationEntry>> destinations;
    std::vector<ModulationSelectEntry> selects;
    std::vector<ModulationSourceButton> sourceButtons;
    std::vector<ModulationSourceWidget> amounts;
    std::vector<ModulationSourceWidget> sidechains;
    std::vector<ModulationSourceWidget> sidechainAmounts;
    std::vector<ModulationSourceWidget> activations;
    std::vector<std::vector<int>> allowedGroups;  // per source
    std::vector<ModulationMiscEntry> misc;
    int destinationCount = 0;
    int sourceCount = 0;
    std::uint32_t assignedColour = kColourNotGiven;  // ARGB
    std::uint32_t defaultColour = kColourNotGiven;

    bool HasColours() const { return assignedColour != kColourNotGiven || defaultColour != kColourNotGiven; }
    bool HasGroupRestrictions() const;
    // The members of the groups, in the order source buttons, destination widgets, misc widgets.
    std::vector<DeclarativeUI::SmartComponent*> GroupMembers(const std::vector<int>& groups) const;
};

}  // namespace Velmara::JuceVelmaraLib
