#pragma once

#include <algorithm>

namespace Velmara::Tessaro {

// (value - minimum) / (maximum - minimum), limited to 0..1.
inline float NormaliseInRange(float value, float minimum, float maximum)
{
    return std::clamp((value - minimum) / (maximum - minimum), 0.0f, 1.0f);
}

}  // namespace Velmara::Tessaro
