#include "jucevelmaralib/src/widgets/EnvelopeEditors/CopyBlockMenu.h"

#include <algorithm>
#include <numeric>

namespace Velmara::JuceVelmaraLib {

std::string BlockLabel(const CopyBlockNames& names, int n)
{
    if (n >= 1 && static_cast<std::size_t>(n) <= names.indexNames.size())
        return names.indexNames.at(static_cast<std::size_t>(n - 1));
    if (!names.useLetters)
        return std::to_string(n);
    if (n < 1 || n > 26)
        return "0";
    return std::string(1, static_cast<char>('A' + n - 1));
}

std::vector<CopyMenuItem> CopyMenuItems(const CopyBlockNames& names, int current)
{
    std::vector<CopyMenuItem> items;
    for (int n = 1; n <= names.count; ++n) {
        if (n == current)
            continue;
        if (!names.itemNames.empty())
            items.push_back({n, names.itemNames.at(static_cast<std::size_t>(n - 1))});
        else
            items.push_back({n, "Copy to " + names.displayName + " " + BlockLabel(names, n)});
    }
    return items;
}

BlockOrder ReadBlockOrder(const std::uint8_t* data, std::size_t size, int count)
{
    BlockOrder result;
    result.order.resize(static_cast<std::size_t>(std::max(count, 0)));
    std::iota(result.order.begin(), result.order.end(), std::uint8_t{0});
    if (size == result.order.size() && std::is_permutation(data, data + size, result.order.begin())) {
        result.order.assign(data, data + size);
        return result;
    }
    result.valid = false;
    return result;
}

std::optional<int> PositionInOrder(const std::vector<std::uint8_t>& order, int index)
{
    if (index - 1 < 0 || index - 1 > 255)
        return std::nullopt;
    const auto found = std::find(order.begin(), order.end(), static_cast<std::uint8_t>(index - 1));
    if (found == order.end())
        return std::nullopt;
    return static_cast<int>(found - order.begin()) + 1;
}

std::optional<CopyRequest> CopyRequestFor(const CopyBlockNames& names, int index,
                                          const std::vector<std::uint8_t>* order, int result)
{
    if (result < 1 || result > names.count)
        return std::nullopt;
    int target = result - 1;
    if (order) {
        if (static_cast<std::size_t>(result) > order->size())
            return std::nullopt;
        target = (*order)[static_cast<std::size_t>(result - 1)];
    }
    CopyRequest request{index - 1, target, {}};
    request.transaction = "Copy " + names.blockName + " " + BlockLabel(names, index) + " into " +
                          names.blockName + " " + BlockLabel(names, target + 1);
    return request;
}

}  // namespace Velmara::JuceVelmaraLib
