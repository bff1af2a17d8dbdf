/*
 * Both conversions are stateless scalings by 256, and the level is limited before the narrowing so
 * that an out-of-range value never reaches the integer cast.
 */
#include "basictools/math/Fixed8_8.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velmara {

std::int16_t DbToFixed8_8(float levelDb, bool minusInfinityIsMinimum)
{
    constexpr double kMinimum = std::numeric_limits<std::int16_t>::min();
    constexpr double kMaximum = std::numeric_limits<std::int16_t>::max();
    if (std::isinf(levelDb)) {
        if (levelDb > 0)
            return std::numeric_limits<std::int16_t>::max();
        return minusInfinityIsMinimum ? std::numeric_limits<std::int16_t>::min() : std::int16_t{0};
    }
    // fmax before fmin: a NaN level takes the lower bound.
    const double limited = std::fmin(std::fmax(static_cast<double>(levelDb) * 256.0, kMinimum), kMaximum);
    return static_cast<std::int16_t>(std::trunc(limited));
}

float Fixed8_8ToDb(std::int16_t word, float minimum, float maximum)
{
    // std::clamp needs minimum <= maximum. Dividing a 16-bit word by 256 is exact in float: -2560
    // gives -10.0 before limiting.
    return std::clamp(static_cast<float>(word) / 256.0f, minimum, maximum);
}

}  // namespace Velmara
