/*
 * Holds the decisions behind preset menus and voice groups as functions of plain strings, indices
 * and group numbers, with no state kept between calls. The text functions split menu descriptions,
 * paths and suffixed names. The group functions share one convention: a group is a number from 0
 * upwards, and a negative one stands for no group, so the result of GroupVoices can be passed to
 * GroupLeaders or FirstFreeGroup as it is.
 */
#include "jucevelmaralib/src/PresetWidgets/PresetLoaderRules.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib::PresetLoaderRules {

std::vector<std::string> SplitNonEmpty(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        // When no separator is left, find gives npos and min turns it into the end of the text,
        // which yields the last piece. In "a;;b" the pieces run from 0 to 1, 2 to 2 (dropped) and
        // 3 to 4; start then becomes 5 and the loop ends.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start)
            pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::vector<CharacteristicMenu> ParseCharacteristicMenus(const std::string& text)
{
    const std::vector<std::string> halves = SplitNonEmpty(text, '|');
    if (halves.empty())
        return {};
    const std::vector<std::string> defaults = halves.size() >= 2 ? SplitNonEmpty(halves[1], ';')
                                                                 : std::vector<std::string>{};
    std::vector<CharacteristicMenu> menus;
    for (const std::string& entry : SplitNonEmpty(halves[0], ';')) {
        std::vector<std::string> pieces = SplitNonEmpty(entry, '[');
        // An entry made only of "[" has no pieces, and front() below needs at least one.
        if (pieces.empty())
            continue;
        CharacteristicMenu menu{pieces.front(), {pieces.begin() + 1, pieces.end()}};
        // The bracket decides, not the number of sub-entries: "Bass[" has a bracket with nothing
        // after it and so gets no sub-entries, not even the defaults.
        if (entry.find('[') == std::string::npos)
            menu.subEntries = defaults;
        menus.push_back(std::move(menu));
    }
    return menus;
}

std::string MenuLabel(std::string text)
{
    std::replace(text.begin(), text.end(), '+', ' ');
    return text;
}

std::optional<std::size_t> StepFrom(std::size_t from, std::size_t count, bool forward, bool circular)
{
    // This has to come first, as count - 1 at the end would wrap for an empty list. The
    // comparisons below avoid subtracting for the same reason.
    if (count == 0)
        return std::nullopt;
    if (forward && from + 1 < count)
        return from + 1;
    if (!forward && from > 0)
        return from - 1;
    if (!circular)
        return std::nullopt;
    return forward ? 0 : count - 1;
}

std::vector<int> GroupVoices(const std::vector<std::string>& names, const std::vector<bool>& hasLabel,
                             bool editedIsMulti)
{
    std::vector<int> groups(names.size(), 0);
    if (!editedIsMulti)
        return groups;
    int next = 0;
    for (std::size_t voice = 0; voice < names.size(); ++voice) {
        // Here -1 means undecided, and the search stops as soon as a group is found. Earlier
        // voices are already decided, so a copied group is never negative. Only this voice's label
        // is asked for: two voices "A" of which just the second has a label both get group 0.
        groups[voice] = -1;
        for (std::size_t earlier = 0; hasLabel[voice] && earlier < voice && groups[voice] < 0; ++earlier)
            if (names[earlier] == names[voice])
                groups[voice] = groups[earlier];
        if (groups[voice] < 0)
            groups[voice] = next++;
    }
    return groups;
}

std::vector<std::size_t> GroupLeaders(const std::vector<int>& groups)
{
    std::vector<std::size_t> leaders;
    for (std::size_t voice = 0; voice < groups.size(); ++voice) {
        const auto sameGroup = [&](std::size_t leader) { return groups[leader] == groups[voice]; };
        if (groups[voice] >= 0 && std::none_of(leaders.begin(), leaders.end(), sameGroup))
            leaders.push_back(voice);
    }
    // Leaders were collected in voice order; they belong to different groups, so sorting by group
    // number leaves no ties.
    std::stable_sort(leaders.begin(), leaders.end(),
                     [&](std::size_t a, std::size_t b) { return groups[a] < groups[b]; });
    return leaders;
}

int FirstFreeGroup(const std::vector<int>& groups)
{
    int group = 0;
    // The loop ends because n voices can hold at most n different numbers, so the result is at
    // most n.
    while (std::find(groups.begin(), groups.end(), group) != groups.end())
        ++group;
    return group;
}

std::optional<int> OtherFreeGroup(const std::vector<int>& groupsInOrder, const std::vector<bool>& free,
                                  int current, bool forward)
{
    const auto count = static_cast<std::ptrdiff_t>(groupsInOrder.size());
    const auto found = std::find(groupsInOrder.begin(), groupsInOrder.end(), current);
    // For an unknown current group the start lies one step before the first candidate: going
    // forward from count - 1 the first step lands on 0, going backward from 0 it lands on count -
    // 1.
    const std::ptrdiff_t start = found != groupsInOrder.end() ? found - groupsInOrder.begin()
                                 : forward                    ? count - 1
                                                              : 0;
    const std::ptrdiff_t direction = forward ? 1 : -1;
    // The last step returns to the start itself, which is a real candidate when the current group
    // is unknown. The flags in free are read at the same index as the groups, so both lists need
    // the same length.
    for (std::ptrdiff_t step = 1; step <= count; ++step) {
        // The remainder of a negative number is negative in C++, hence the added count. With 3
        // groups, one step back from 0 gives -1, then 2.
        const auto index = static_cast<std::size_t>(((start + step * direction) % count + count) % count);
        if (groupsInOrder[index] != current && free[index])
            return groupsInOrder[index];
    }
    return std::nullopt;
}

std::string GroupSuffix(int group)
{
    return " (" + std::to_string(group) + ")";
}

std::string WithGroupSuffix(const std::string& name, const std::string& previousSuffix, int group)
{
    std::string base = name;
    // Only the exact previous suffix is cut. "Pad (2)" with an empty previous suffix keeps its own
    // ending and becomes "Pad (2) (5)" for group 5.
    if (!previousSuffix.empty() && base.size() >= previousSuffix.size() &&
        base.compare(base.size() - previousSuffix.size(), previousSuffix.size(), previousSuffix) == 0)
        base.resize(base.size() - previousSuffix.size());
    return base + GroupSuffix(group);
}

std::pair<std::string, std::string> SplitPackAndName(const std::string& path)
{
    // The last separator of either kind counts, so "A/B\C" gives "A/B" and "C", and a path ending
    // in a separator gives an empty name.
    const std::size_t separator = path.find_last_of("/\\");
    if (separator == std::string::npos)
        return {"", path};
    return {path.substr(0, separator), path.substr(separator + 1)};
}

}  // namespace Velmara::JuceVelmaraLib::PresetLoaderRules
