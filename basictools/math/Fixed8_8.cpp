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
    if (std::isnan(levelDb))
        return 0;
    const double scaled = std::trunc(static_cast<double>(levelDb) * 256.0);
    return static_cast<std::int16_t>(std::clamp(scaled, kMinimum, kMaximum));
}

float Fixed8_8ToDb(std::int16_t word, float minimum, float maximum)
{
    return std::clamp(static_cast<float>(word) / 256.0f, minimum, maximum);
}

}  // namespace Velmara
