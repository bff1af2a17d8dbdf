#include "basictools/math/Fixed8_8.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velmara {

std::int16_t DbToFixed8_8(float levelDb, bool minusInfinityIsMinimum)
{
    constexpr float kMinimum = std::numeric_limits<std::int16_t>::min();
    constexpr float kMaximum = std::numeric_limits<std::int16_t>::max();
    if (std::isinf(levelDb))
        return levelDb < 0 && minusInfinityIsMinimum ? std::numeric_limits<std::int16_t>::min()
                                                     : std::numeric_limits<std::int16_t>::max();
    if (std::isnan(levelDb))
        return 0;
    const float scaled = std::trunc(levelDb * 256.0f);
    return static_cast<std::int16_t>(std::clamp(scaled, kMinimum, kMaximum));
}

float Fixed8_8ToDb(std::int16_t word, float minimum, float maximum)
{
    return std::clamp(static_cast<float>(word) / 256.0f, minimum, maximum);
}

}  // namespace Velmara
