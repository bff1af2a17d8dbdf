#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The rules of a modulation matrix kept in parameters, without widgets: cell addressing, the
// discrete selectors of the current source and destination, who may be assigned where, who counts
// as assigned, and the removal menu of a destination. Sources are 0 .. sourceCount - 1,
// destinations 0 .. destinationCount - 1; -1 means none.
namespace Velmara::JuceVelmaraLib {

struct ModulationMatrix {
    int sourceCount = 0;
    int destinationCount = 0;

    // base + destination * sourceCount + source; -1 for a base of -1, and -1 (logged on "param")
    // for a source or destination outside the matrix, negative ones included.
    int CellId(int base, int source, int destination) const;
    // The (source, destination) of a cell of the matrix at base; none outside it or for base -1.
    std::optional<std::pair<int, int>> CellOf(int base, int cellId) const;
};

// The index a selector's normalised value picks, k = trunc(itemCount * value) clamped to
// 0 .. itemCount - 1, minus one: -1 for k = 0 or no items.
int SelectedIndex(float value, int itemCount);
// The value that makes a selector of itemCount values pick index: (index + 1) / (itemCount - 1),
// 0 for fewer than two values.
float SelectingValue(int index, int itemCount);

using DestinationGroups = std::array<int, 3>;
inline constexpr std::size_t kMaxDestinationGroups = 3;
// A destination's "group" list ("1,2"): up to three integers, the missing ones 0; none for more
// than three. An empty text is no group at all.
std::optional<DestinationGroups> ParseDestinationGroups(const std::string& text);
// A comma list of integers ("2,3"); empty elements are skipped.
std::vector<int> ParseIntegerList(const std::string& text);

// Which sources may be assigned to a destination, once a lock or a group restriction is active.
struct AssignmentRules {
    bool restrictionsActive = false;
    std::vector<std::uint8_t> locked;             // one flag per source
    std::vector<std::vector<int>> allowedGroups;  // per source; empty: any destination

    explicit AssignmentRules(int sourceCount = 0);
    // Stores the flag; false (nothing changed) for a source outside, or when it held already.
    // Any call activates the restrictions.
    bool Lock(int source, bool isLocked);
    // True without restrictions or when already assigned there; else false for a locked source,
    // true for one without groups, and true when one of its groups is one of the destination's.
    bool CanAssign(int source, bool alreadyAssigned, const DestinationGroups& groups) const;
};

// One source's cell on a destination, as the assignment flags read it.
struct SourceCell {
    bool modulates = false;  // its amount is not the neutral one
    int sidechain = 0;       // the side-chain selector's index: 0 none, k makes source k - 1 the side-chain
    float sidechainAmount = 0.0f;
};
// Per source: it modulates the destination itself, or it is the side-chain, with a non-zero
// side-chain amount, of another source's modulation there. A side-chain index beyond the sources
// names none.
std::vector<bool> AssignedSources(const std::vector<SourceCell>& cells);

// The removal menu of a destination as data: what shows, and what a chosen id does.
struct RemovalMenuItem {
    enum class Kind { Header, Item, Separator };
    Kind kind = Kind::Item;
    int id = 0;
    std::string text;
    bool enabled = true;
};
// assigned: the assigned sources in increasing order; sourceNames: the source selector's item
// texts (item i + 1 names source i). No source: one disabled "No modulation assigned".
std::vector<RemovalMenuItem> BuildRemovalMenu(const std::vector<int>& assigned,
                                              const std::vector<std::string>& sourceNames);

struct RemovalChoice {
    enum class Kind { Nothing, Remove, Mute, Unmute };
    Kind kind = Kind::Nothing;
    std::vector<int> sources;  // those the choice acts on
};
// What the chosen id of BuildRemovalMenu's menu does; 0 or an unknown id does nothing.
RemovalChoice ChooseRemoval(const std::vector<int>& assigned, int chosenId);

// What hovering a widget of the manager changes: the hovered source and destination, and the
// 50 ms timers to (re)start. The manager shows the change when a timer fires.
struct ModulationHover {
    enum class Widget { Source, Amount, Destination };
    enum Timer { kSourceTimer = 0, kDestinationTimer = 1, kAmountTimer = 2, kTimerCount = 3 };
    using Timers = std::array<bool, kTimerCount>;

    int hoveredSource = -1;
    int externalSource = -1;
    int hoveredDestination = -1;
    int currentSource = -1;
    int currentDestination = -1;

    // index: the widget's source or destination.
    Timers Enter(Widget widget, int index);
    Timers Exit(Widget widget);
    // The hovered source, else the current one; -1 for none.
    int FocusedSource() const { return hoveredSource != -1 ? hoveredSource : currentSource; }
    // The destination the source side shows: the current one, else the hovered one.
    int ShownDestination() const
    {
        return currentDestination != -1 ? currentDestination : hoveredDestination;
    }
};

}  // namespace Velmara::JuceVelmaraLib
