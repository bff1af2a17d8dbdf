#include "updater/src/testing/XErrors.h"

#include <X11/Xlib.h>

namespace Velmara::Updater::Testing {

void IgnoreXErrors()
{
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

}  // namespace Velmara::Updater::Testing
