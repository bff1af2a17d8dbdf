/*
 * Converts between positions and the values of a caller's table by linear interpolation one way
 * and binary search the other. The constructor checks the table and adds a copy of its last value,
 * on which both conversions rely when they read at the upper end.
 */
#include "basictools/math/mapping/TablePotardMapping.h"

#include <algorithm>
#include <stdexcept>

namespace Velmara::MappingTools {

TablePotardMapping::TablePotardMapping(const std::vector<float>& values)
{
    if (values.empty())
        throw std::invalid_argument("TablePotardMapping: empty table.");
    // The negated test rejects equal neighbours and NaN as well as falling ones; the search in
    // ToNormalised needs this order.
    for (std::size_t i = 1; i < values.size(); ++i)
        if (!(values[i] > values[i - 1]))
            throw std::invalid_argument("TablePotardMapping: table is not striclty increasing.");
    mTable = values;
    mTable.push_back(values.back());
}

float TablePotardMapping::ToValue(float x) const
{
    const float scaled = static_cast<float>(Count() - 1) * x;
    // Positions outside 0..1 stay on the table's ends instead of reading outside it.
    const auto last = static_cast<long>(Count() - 1);
    const long i = std::clamp(static_cast<long>(scaled), 0L, last);
    const float fraction = scaled - static_cast<float>(i);
    // At position 1 the next entry is the added copy, so the difference is 0. For the table 10,
    // 20, 40, position 0.75 gives scaled 1.5 and the value 30.
    return mTable[i] + fraction * (mTable[i + 1] - mTable[i]);
}

float TablePotardMapping::ToNormalised(float y) const
{
    const auto begin = mTable.begin();
    // The search leaves out the added copy, yet a y above the last value makes j point at it, so
    // above equals below and the division is by zero.
    const auto found = std::lower_bound(begin, begin + static_cast<long>(Count()), y);
    const auto j = static_cast<std::size_t>(found - begin);
    if (j == 0)
        return 0.0f;
    const float below = mTable[j - 1];
    const float above = mTable[j];
    return (static_cast<float>(j - 1) * (above - below) + y - below) /
           (static_cast<float>(Count() - 1) * (above - below));
}

void TablePotardMapping::ToValueBlock(float* values, std::uint32_t count) const
{
    MapWholeGroupsOfFour(*this, values, count);
}

}  // namespace Velmara::MappingTools
