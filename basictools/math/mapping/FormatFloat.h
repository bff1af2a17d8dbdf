#pragma once

#include <string>

namespace Velmara::MappingTools {
class MappedRange;
}

namespace Velmara::JuceVelmaraLib {

// The number text of a displayed value: rounded (halves away from zero) and printed with
// `precision` decimals; a negative precision is chosen from the value's magnitude.
std::string FormatFloat(float value, int precision);

// Which precision of a range FormatRangeValue uses.
enum RangeFormatMode : int {
    kRangePrecision = 0,
    kRangeFinePrecision = 1,
    kRangeAdaptivePrecision = 2,  // fine precision, trailing zeros beyond the precision dropped
};

std::string FormatRangeValue(const MappingTools::MappedRange& range, float value, int mode);

}  // namespace Velmara::JuceVelmaraLib
