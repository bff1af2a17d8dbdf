#include "basictools/system/WallClock.h"

namespace Velmara {

WallClock RealWallClock()
{
    return [] { return std::chrono::system_clock::now(); };
}

}  // namespace Velmara
