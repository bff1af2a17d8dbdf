#pragma once

#include "declarativecore/BasicShared.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// Most values one loop variable may run over; a larger loop is refused.
inline constexpr std::int64_t kMaxLoopValues = 100000;

// One variable of a <for> element: a numeric range, a letter range or a list of values. While
// the loop runs, the variable is a string constant (and, for numbers, a numeric constant).
struct ForVariable {
    std::string name;
    std::string from;
    std::string to;
    std::string current;  // empty until the first step
    bool descending = false;
    bool inclusive = true;
    std::int32_t step = 1;
    bool numeric = false;
    bool isList = false;
    std::vector<std::string> values;  // the list variable's values
    std::size_t position = 0;         // index of current in values

    // Moves to the next value and updates the constants; false once the variable is exhausted,
    // after its constants were removed.
    bool Advance(BasicShared& shared, bool alsoDoubles);
    // Removes the variable's constants when it still holds them (its loop stopped early).
    void Stop(BasicShared& shared, bool alsoDoubles);

private:
    bool Finish(BasicShared& shared, bool alsoDoubles);
    void Publish(BasicShared& shared, bool alsoDoubles, bool first);
    bool mStarted = false;
    bool mActive = false;  // its constants are defined
};

// The variables of a <for> element ("src", "src2", ... with "from"/"to" or "in", "inc",
// "inclusive" and "index"). Every variable runs over the same number of values.
std::vector<ForVariable> ParseForNode(const XmlNode& element, BasicShared& shared);

// Names of the constants that a scope defined, to remove them when it ends.
struct ScopedConstants {
    std::vector<std::string> strings;
    std::vector<std::string> numbers;  // defined both as numeric and as string constants
    std::vector<std::string> colours;

    void RemoveFrom(BasicShared& shared) const;
};

}  // namespace Velmara::JuceVelmaraLib
