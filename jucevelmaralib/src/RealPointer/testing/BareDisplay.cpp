#include "jucevelmaralib/src/RealPointer/testing/BareDisplay.h"

#include <X11/Xlib.h>

#include <initializer_list>

namespace Velmara::JuceVelmaraLib::Testing {

BareDisplay::BareDisplay() : mDisplay(XOpenDisplay(nullptr))
{
    if (mDisplay == nullptr)
        return;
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
