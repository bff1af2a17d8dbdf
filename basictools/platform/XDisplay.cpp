#include "basictools/platform/XDisplay.h"

#include <cstdlib>

namespace Velmara::Platform {

bool HasXDisplay()
{
    const char* display = std::getenv("DISPLAY");
    return display != nullptr && *display != '\0';
}

}  // namespace Velmara::Platform
