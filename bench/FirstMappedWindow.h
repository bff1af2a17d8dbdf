// What the window watches of bench/ share: the first top-level window a program maps, followed
// through the window manager's reparenting.
#pragma once

#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>

namespace WindowWatch {

using Clock = std::chrono::steady_clock;

inline double Seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// A window may go before the watch asks about it (JUCE makes its window again when its style
// changes): such errors are no fault of the watch.
inline int IgnoreError(Display*, XErrorEvent*)
{
    return 0;
}

// Watches the root window's children being made; call before the program starts.
inline void WatchTopLevelWindows(Display* display)
{
    XSetErrorHandler(IgnoreError);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
}

// The first top-level window mapped; 0 when none was mapped within the time.
inline Window FirstMapped(Display* display, double limit)
{
    const Clock::time_point start = Clock::now();
    while (Seconds(start) < limit) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify && !event.xcreatewindow.override_redirect &&
                event.xcreatewindow.parent == DefaultRootWindow(display))
                XSelectInput(display, event.xcreatewindow.window, StructureNotifyMask);
            else if (event.type == MapNotify && event.xmap.event == event.xmap.window &&
                     !event.xmap.override_redirect)
                return event.xmap.window;
        }
        pollfd wait{ConnectionNumber(display), POLLIN, 0};
        poll(&wait, 1, 10);
    }
    return 0;
}

}  // namespace WindowWatch
