#include "jucevelmaralib/src/widgets/Pads/CableMenus.h"

#include "basictools/core/CException.h"

#include <algorithm>
#include <charconv>

namespace Velmara::JuceVelmaraLib {

namespace {

std::string OrderMessage(const std::string& order, const std::string& managerName, const std::string& problem)
{
    return "display-order " + order + " attribute on component " + managerName + " " + problem;
}

const std::string kNotWellFormed = "not well formed (idxVstX_idxVstY_...)";

// The "_"-separated decimal indices of the order; a part that is not a whole number throws.
std::vector<int> ParseOrder(const std::string& order, const std::string& managerName, const char* origin)
{
    std::vector<int> indices;
    std::size_t start = 0;
    while (start <= order.size()) {
        const std::size_t end = std::min(order.find('_', start), order.size());
        int value = 0;
        const auto [last, error] = std::from_chars(order.data() + start, order.data() + end, value);
        if (error != std::errc() || last != order.data() + end)
            throw CException(OrderMessage(order, managerName, kNotWellFormed), origin, __LINE__);
        indices.push_back(value);
        start = end + 1;
    }
    return indices;
}

CableSubMenu Group(const std::string& title, const std::vector<int>& indices)
{
    CableSubMenu group{title, {}, true};
    for (int index : indices)
        group.items.push_back({index, true});
    return group;
}

int ConnectionOf(const CablePatchState& state, int input)
{
    return state.connections.at(static_cast<std::size_t>(input));
}

std::string ItemText(const CablePatchState& state, int input, int index)
{
    const std::vector<std::string>& texts = state.itemTexts.at(static_cast<std::size_t>(input));
    return index >= 0 && index < static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(index)] : "";
}

bool AnyConnectedTo(const CablePatchState& state, int output)
{
    return std::find(state.connections.begin(), state.connections.end(), output) != state.connections.end();
}

}  // namespace

CableSubMenu MakeInputSubMenu(const std::string& title, const std::string& order,
                              const std::string& managerName, int itemCount, int inputCount)
{
    const char* origin = "Velmara::JuceVelmaraLib::CableManager::AddInputSubMenu";
    const std::vector<int> indices = ParseOrder(order, managerName, origin);
    if (static_cast<int>(indices.size()) > itemCount)
        throw CException(OrderMessage(order, managerName, kNotWellFormed), origin, __LINE__);
    for (int index : indices)
        if (index < 0 || index >= inputCount)
            throw CException(
                OrderMessage(order, managerName, "out of order for indexParam " + std::to_string(index)),
                origin, __LINE__);
    return Group(title, indices);
}

CableSubMenu MakeOutputSubMenu(const std::string& title, const std::string& order,
                               const std::string& managerName, int itemCount, int inputCount)
{
    const char* origin = "Velmara::JuceVelmaraLib::CableManager::AddOutputSubMenu";
    const std::vector<int> indices = ParseOrder(order, managerName, origin);
    if (static_cast<int>(indices.size()) > inputCount)
        throw CException(OrderMessage(order, managerName, kNotWellFormed), origin, __LINE__);
    for (std::size_t position = 0; position < indices.size(); ++position) {
        if (indices[position] < 0 || indices[position] >= itemCount)
            throw CException(OrderMessage(order, managerName,
                                          "out of order for indexParam " + std::to_string(indices[position])),
                             origin, __LINE__);
        if (static_cast<int>(position) >= itemCount)
            throw CException(
                OrderMessage(order, managerName, "out of order for indexDisplay " + std::to_string(position)),
                origin, __LINE__);
    }
    return Group(title, indices);
}

void SetCableMenuItemEnabled(std::vector<CableSubMenu>& groups, int index, bool enabled)
{
    if (index < 0)
        return;
    auto remaining = static_cast<std::size_t>(index);
    for (CableSubMenu& group : groups) {
        if (remaining < group.items.size()) {
            group.items[remaining].enabled = enabled;
            return;
        }
        remaining -= group.items.size();
    }
}

void SetCableSubMenuEnabled(std::vector<CableSubMenu>& groups, int index, bool enabled)
{
    if (index >= 0 && index < static_cast<int>(groups.size()))
        groups[static_cast<std::size_t>(index)].enabled = enabled;
}

CableMenu OutputCableMenu(const CablePatchState& state, const std::vector<CableSubMenu>& inputGroups,
                          int output)
{
    CableMenu menu;
    menu.header = state.itemTexts.empty() ? "" : ItemText(state, 0, output);
    for (const CableSubMenu& group : inputGroups) {
        CableMenu::Group shown{group.title, group.enabled, false, {}};
        for (const CableSubMenu::Item& item : group.items)
            shown.entries.push_back({kFirstChoiceId + item.index,
                                     state.inputNames.at(static_cast<std::size_t>(item.index)), item.enabled,
                                     false});
        menu.groups.push_back(std::move(shown));
    }
    if (AnyConnectedTo(state, output))
        menu.actions.push_back({kRemoveConnectionId, "Remove Connections", true, false});
    return menu;
}

std::vector<std::pair<int, int>> OutputCableMenuChoice(const CablePatchState& state, int output, int chosen)
{
    std::vector<std::pair<int, int>> writes;
    if (chosen == kRemoveConnectionId) {
        for (std::size_t input = 0; input < state.connections.size(); ++input)
            if (state.connections[input] == output)
                writes.emplace_back(static_cast<int>(input), state.noneIndex);
    } else if (chosen >= kFirstChoiceId &&
               chosen - kFirstChoiceId < static_cast<int>(state.connections.size())) {
        writes.emplace_back(chosen - kFirstChoiceId, output);
    }
    return writes;
}

CableMenu InputCableMenu(const CablePatchState& state, const std::vector<CableSubMenu>& outputGroups,
                         int input, CableInputIndices indices)
{
    const int current = ConnectionOf(state, input);
    CableMenu menu;
    menu.header = state.inputNames.at(static_cast<std::size_t>(input));
    for (const CableSubMenu& group : outputGroups) {
        CableMenu::Group shown{group.title, group.enabled, false, {}};
        for (const CableSubMenu::Item& item : group.items) {
            shown.entries.push_back({kFirstChoiceId + item.index, ItemText(state, input, item.index),
                                     item.enabled, item.index == current});
            shown.ticked = shown.ticked || item.index == current;
        }
        menu.groups.push_back(std::move(shown));
    }
    if (current != indices.none)
        menu.actions.push_back({kRemoveConnectionId, "Remove Connection", true, false});
    if (indices.bypass != -1 && current == state.noneIndex)
        menu.actions.push_back({kBypassConnectionId, "Bypass Default Connection", true, false});
    return menu;
}

std::optional<int> InputCableMenuChoice(int chosen, CableInputIndices indices)
{
    if (chosen == kRemoveConnectionId)
        return indices.none;
    if (chosen == kBypassConnectionId)
        return indices.bypass;
    if (chosen >= kFirstChoiceId)
        return chosen - kFirstChoiceId;
    return std::nullopt;
}

}  // namespace Velmara::JuceVelmaraLib
