/*
 * Rounds a float itself before printing, so that halves go away from zero whatever snprintf would
 * do with them. FormatRangeValue picks the number of decimals from a range and a mode, then passes
 * the work to FormatFloat.
 */
#include "basictools/math/mapping/FormatFloat.h"

#include "basictools/math/mapping/MappedRange.h"

#include <cmath>
#include <cstdio>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr float kZeroThreshold = 1.1920929e-7f;

int AutomaticPrecision(float value)
{
    const float magnitude = std::fabs(value);
    if (magnitude < 0.0005f)
        return 2;
    if (magnitude < 1.0f)
        return 3;
    if (magnitude < 10.0f)
        return 2;
    if (magnitude < 100.0f)
        return 1;
    // Infinity lands here, and so does NaN, since its comparisons above are all false.
    return 0;
}

}  // namespace

std::string FormatFloat(float value, int precision)
{
    if (precision < 0)
        precision = AutomaticPrecision(value);
    const float scale = std::pow(10.0f, static_cast<float>(precision));
    float rounded = std::round(value * scale) / scale;
    // A tiny negative value would otherwise print as "-0.00": -0.0001 at two decimals rounds to
    // negative zero.
    if (std::fabs(rounded) < kZeroThreshold)
        rounded = 0.0f;
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", precision, static_cast<double>(rounded));
    return text;
}

std::string FormatRangeValue(const MappingTools::MappedRange& range, float value, int mode)
{
    if (mode == kRangePrecision)
        return FormatFloat(value, range.mPrecision);
    if (mode == kRangeFinePrecision)
        return FormatFloat(value, range.mFinePrecision);

    const int lo = range.mPrecision < 0 ? AutomaticPrecision(value) : range.mPrecision;
    const int hi = range.mFinePrecision < 0 ? AutomaticPrecision(value) : range.mFinePrecision;
    if (lo >= hi)
        return FormatFloat(value, lo);
    std::string text = FormatFloat(value, hi);
    const auto extra = static_cast<std::size_t>(hi - lo);
    // With precisions 1 and 3, 1.2 gives "1.200", whose last two characters are zeros and are cut;
    // 1.25 gives "1.250" and stays whole.
    if (text.size() > extra && text.find_first_not_of('0', text.size() - extra) == std::string::npos) {
        text.erase(text.size() - extra);
        // With no decimals left the point goes too: "3.00" becomes "3." and then "3".
        if (!text.empty() && text.back() == '.')
            text.pop_back();
    }
    return text;
}

}  // namespace Velmara::JuceVelmaraLib
