/*
 * Composes statements from fragments, adding text and values in the same step so that each '?'
 * keeps its place in the value list.
 */
#include "jucevelmaralib/src/PresetDatabase/Sql.h"

namespace Velmara::JuceVelmaraLib {

Sql& Sql::operator+=(const Sql& other)
{
    text += other.text;
    values.insert(values.end(), other.values.begin(), other.values.end());
    return *this;
}

Sql operator+(Sql left, const Sql& right)
{
    left += right;
    return left;
}

Sql Bound(SqlValue value)
{
    return Sql("?", {std::move(value)});
}

Sql BoundList(const std::vector<std::int64_t>& values)
{
    Sql list;
    for (std::int64_t value : values) {
        // The keys 3 and 7 give "?,?"; the first gets no comma.
        if (!list.values.empty())
            list.text += ",";
        list += Bound(value);
    }
    return list;
}

}  // namespace Velmara::JuceVelmaraLib
