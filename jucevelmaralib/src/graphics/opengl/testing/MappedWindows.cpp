#include "jucevelmaralib/src/graphics/opengl/testing/MappedWindows.h"

// Last: Xlib's macros (None, Bool, Status, ...) reach nothing but this file, which the unity build
// leaves alone.
#include <X11/Xlib.h>

namespace Velmara::JuceVelmaraLib::Testing {

MappedWindows::MappedWindows() : mDisplay(XOpenDisplay(nullptr))
{
    if (mDisplay == nullptr)
        return;
    XSelectInput(mDisplay, DefaultRootWindow(mDisplay), SubstructureNotifyMask);
    XSync(mDisplay, False);
}

MappedWindows::~MappedWindows()
{
    if (mDisplay != nullptr)
        XCloseDisplay(mDisplay);
}

const std::vector<MappedWindows::Map>& MappedWindows::Maps()
{
    ReadEvents();
    return mMaps;
}

MappedWindows::Map MappedWindows::SizeOf(unsigned long window)
{
    ReadEvents();
    const auto found = mSizes.find(window);
    return found == mSizes.end() ? Map{window, 0, 0} : found->second;
}

void MappedWindows::ReadEvents()
{
    if (mDisplay == nullptr)
        return;
    XSync(mDisplay, False);
    while (XPending(mDisplay) > 0) {
        XEvent event;
        XNextEvent(mDisplay, &event);
        if (event.type == CreateNotify && !event.xcreatewindow.override_redirect) {
            const XCreateWindowEvent& created = event.xcreatewindow;
            mSizes[created.window] = {created.window, created.width, created.height};
        } else if (event.type == ConfigureNotify && mSizes.count(event.xconfigure.window) != 0) {
            mSizes[event.xconfigure.window] = {event.xconfigure.window, event.xconfigure.width,
                                               event.xconfigure.height};
        } else if (event.type == MapNotify && mSizes.count(event.xmap.window) != 0) {
            mMaps.push_back(mSizes[event.xmap.window]);
        } else if (event.type == DestroyNotify) {
            mSizes.erase(event.xdestroywindow.window);
        }
    }
}

}  // namespace Velmara::JuceVelmaraLib::Testing
