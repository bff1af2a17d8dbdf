/*
 * Turns parameter values and widget events into plain results that a caller applies, with no
 * drawing or parameter writes of its own. Cell ids convert both ways between a flat range and
 * source/destination pairs, and selector values convert both ways to indices. Parsed group lists
 * feed the assignment check, which also consults the lock flags. The assigned flags say which
 * sources a destination uses; listed as indices, those sources drive the removal menu, whose ids
 * are decoded afterwards against the same list. The hover state is separate: each enter or exit
 * updates it and returns the timers to start.
 */
#include "jucevelmaralib/src/actions/ModulationManager/ModulationMatrix.h"

#include "basictools/log/CLog.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Velmara::JuceVelmaraLib {

int ModulationMatrix::CellId(int base, int source, int destination) const
{
    if (base == -1)
        return -1;
    // The unsigned cast turns a negative index into a huge one, so a single comparison rejects
    // both ends.
    if (static_cast<unsigned>(source) >= static_cast<unsigned>(sourceCount)) {
        LOG_ERROR("param", "ModulationManager: out of range src index.");
        return -1;
    }
    if (static_cast<unsigned>(destination) >= static_cast<unsigned>(destinationCount)) {
        LOG_ERROR("param", "ModulationManager: out of range dest index.");
        return -1;
    }
    // Cells of one destination are contiguous: with base 100 and 4 sources, source 2 on
    // destination 3 is 100 + 12 + 2 = 114.
    return base + destination * sourceCount + source;
}

std::optional<std::pair<int, int>> ModulationMatrix::CellOf(int base, int cellId) const
{
    // Rejecting a source count of 0 here also protects the modulo and division below. In the
    // example of CellId, 114 gives offset 14, hence source 14 % 4 = 2 and destination 14 / 4 = 3.
    if (base == -1 || sourceCount <= 0 || cellId < base || cellId - base >= sourceCount * destinationCount)
        return std::nullopt;
    return std::pair{(cellId - base) % sourceCount, (cellId - base) / sourceCount};
}

int SelectedIndex(float value, int itemCount)
{
    if (itemCount <= 0)
        return -1;
    const double scaled = std::trunc(static_cast<double>(itemCount) * static_cast<double>(value));
    // A value of 1 scales to itemCount itself, so the clamp brings it back to the last item.
    return static_cast<int>(std::clamp(scaled, 0.0, static_cast<double>(itemCount - 1))) - 1;
}

float SelectingValue(int index, int itemCount)
{
    if (itemCount - 1 <= 0)
        return 0.0f;
    // Inverse of SelectedIndex: for 5 items, index 1 gives 2 / 4 = 0.5, and trunc(5 * 0.5) - 1 is
    // 1 again.
    return static_cast<float>(index + 1) / static_cast<float>(itemCount - 1);
}

std::vector<int> ParseIntegerList(const std::string& text)
{
    std::vector<int> values;
    // The bound is inclusive and a missing comma counts as one at the end, so the last element is
    // read and start then passes the size, ending the loop.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string element = text.substr(start, comma - start);
        // Blank elements must be dropped before atoi, which would turn them into 0.
        if (element.find_first_not_of(" \t") != std::string::npos)
            values.push_back(std::atoi(element.c_str()));
        start = comma + 1;
    }
    return values;
}

std::optional<DestinationGroups> ParseDestinationGroups(const std::string& text)
{
    const std::vector<int> values = ParseIntegerList(text);
    // Checked before the copy, because the array has room for three values only.
    if (values.size() > kMaxDestinationGroups)
        return std::nullopt;
    DestinationGroups groups{0, 0, 0};
    std::copy(values.begin(), values.end(), groups.begin());
    return groups;
}

AssignmentRules::AssignmentRules(int sourceCount)
    : locked(static_cast<std::size_t>(std::max(sourceCount, 0)), 0),
      allowedGroups(static_cast<std::size_t>(std::max(sourceCount, 0)))
{}

bool AssignmentRules::Lock(int source, bool isLocked)
{
    // Set ahead of the range check, so even a call for an unknown source makes CanAssign start
    // applying the group lists.
    restrictionsActive = true;
    if (static_cast<std::size_t>(source) >= locked.size())
        return false;
    const std::uint8_t flag = isLocked ? 1 : 0;
    const bool changed = locked[static_cast<std::size_t>(source)] != flag;
    locked[static_cast<std::size_t>(source)] = flag;
    return changed;
}

bool AssignmentRules::CanAssign(int source, bool alreadyAssigned, const DestinationGroups& groups) const
{
    // Comes first so that an existing assignment stays permitted after its source is locked.
    if (!restrictionsActive || alreadyAssigned)
        return true;
    const auto index = static_cast<std::size_t>(source);
    if (index < locked.size() && locked[index] != 0)
        return false;
    if (index >= allowedGroups.size() || allowedGroups[index].empty())
        return true;
    return std::ranges::any_of(allowedGroups[index],
                               [&](int group) { return std::ranges::count(groups, group) > 0; });
}

std::vector<bool> AssignedSources(const std::vector<SourceCell>& cells)
{
    std::vector<bool> assigned(cells.size(), false);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].modulates)
            assigned[i] = true;
        // The selector is one-based: index 2 with a non-zero amount marks source 1, whichever cell
        // holds it. Flags are only raised, so the order of cells doesn't matter.
        const int sidechain = cells[i].sidechain - 1;
        if (sidechain >= 0 && static_cast<std::size_t>(sidechain) < cells.size() &&
            cells[i].sidechainAmount != 0.0f)
            assigned[static_cast<std::size_t>(sidechain)] = true;
    }
    return assigned;
}

namespace {

RemovalMenuItem Item(int id, std::string text)
{
    return {RemovalMenuItem::Kind::Item, id, std::move(text), true};
}

std::string SourceName(const std::vector<std::string>& names, int source)
{
    // Item 0 is not a source name, hence the shift; without a name, source 2 is shown as "3".
    const auto item = static_cast<std::size_t>(source + 1);
    return item < names.size() ? names[item] : std::to_string(source + 1);
}

}  // namespace

std::vector<RemovalMenuItem> BuildRemovalMenu(const std::vector<int>& assigned,
                                              const std::vector<std::string>& sourceNames)
{
    if (assigned.empty())
        return {{RemovalMenuItem::Kind::Item, 1, "No modulation assigned", false}};
    std::vector<RemovalMenuItem> menu{{RemovalMenuItem::Kind::Header, 0, "Modulators", true}};
    // Ids are positions in the list, not source numbers: for sources {2, 5}, ids 1 and 2 remove
    // one source, 3 mutes, 4 unmutes and 5 removes both. ChooseRemoval relies on this numbering.
    for (std::size_t k = 0; k < assigned.size(); ++k)
        menu.push_back(Item(static_cast<int>(k) + 1, "Remove " + SourceName(sourceNames, assigned[k])));
    const int count = static_cast<int>(assigned.size());
    menu.push_back({RemovalMenuItem::Kind::Separator, 0, {}, true});
    menu.push_back(Item(count + 1, "Mute All"));
    menu.push_back(Item(count + 2, "Unmute All"));
    if (count > 1)
        menu.push_back(Item(count + 3, "Remove All"));
    return menu;
}

RemovalChoice ChooseRemoval(const std::vector<int>& assigned, int chosenId)
{
    using Kind = RemovalChoice::Kind;
    const int count = static_cast<int>(assigned.size());
    // The placeholder entry of an empty menu carries id 1, so the count has to be tested as well
    // as the id.
    if (count == 0 || chosenId <= 0)
        return {};
    if (chosenId <= count)
        return {Kind::Remove, {assigned[static_cast<std::size_t>(chosenId - 1)]}};
    if (chosenId == count + 1)
        return {Kind::Mute, assigned};
    if (chosenId == count + 2)
        return {Kind::Unmute, assigned};
    if (chosenId == count + 3 && count > 1)
        return {Kind::Remove, assigned};
    return {};
}

ModulationHover::Timers ModulationHover::Enter(Widget widget, int index)
{
    Timers timers{};
    if (widget == Widget::Source) {
        hoveredSource = index;
        timers[kSourceTimer] = true;
    } else if (widget == Widget::Amount) {
        // Amounts belong to the current destination; without one, the state stays as it was and no
        // timer starts.
        if (currentDestination == -1)
            return timers;
        hoveredDestination = currentDestination;
        hoveredSource = index;
        timers[kAmountTimer] = true;
    } else if (currentDestination == -1) {
        hoveredDestination = index;
        timers[kDestinationTimer] = true;
    }
    return timers;
}

ModulationHover::Timers ModulationHover::Exit(Widget widget)
{
    Timers timers{};
    if (widget == Widget::Source) {
        // Leaving a source that is no longer hovered starts no timer.
        if (hoveredSource != -1) {
            hoveredSource = -1;
            timers[kSourceTimer] = true;
        }
    } else if (widget == Widget::Amount) {
        hoveredSource = -1;
        hoveredDestination = -1;
        // Leaving an amount clears both hovers, so it starts the source and destination timers,
        // not the amount timer used on entry.
        timers[kSourceTimer] = timers[kDestinationTimer] = true;
    } else if (currentDestination == -1 && hoveredDestination != -1) {
        hoveredDestination = -1;
        timers[kDestinationTimer] = true;
    }
    return timers;
}

}  // namespace Velmara::JuceVelmaraLib
