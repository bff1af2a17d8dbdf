#include "jucevelmaralib/src/RealPointer/testing/BareDisplay.h"

#include <X11/Xlib.h>

#include <initializer_list>

namespace Velmara::JuceVelmaraLib::Testing {

BareDisplay::BareDisplay() : mDisplay(XOpenDisplay(nullptr))
{
    if (mDisplay == nullptr)
        return;
    // A test program is no standalone JUCE application, so JUCE leaves Xlib's error handler, which
    // ends the program at the first error. Like the one JUCE installs in an application, this one
    // ignores them: a request on a window that went meanwhile (a closed menu's) is no failure.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    for (const char* atom : {"WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "_NET_WM_PING",
                             "WM_CHANGE_STATE", "WM_STATE", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN"})
        XInternAtom(mDisplay, atom, False);
    XSync(mDisplay, False);
}

BareDisplay::~BareDisplay()
{
    if (mDisplay != nullptr)
        XCloseDisplay(mDisplay);
}

}  // namespace Velmara::JuceVelmaraLib::Testing
