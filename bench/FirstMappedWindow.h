// What the window watches of bench/ share: the program started and ended, and the first top-level
// window it maps, followed through the window manager's reparenting.
#pragma once

#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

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

// Starts the program (argv: its name, its arguments, a null pointer) with its top-level windows
// watched from before it runs.
inline pid_t StartWatched(Display* display, char* const argv[])
{
    WatchTopLevelWindows(display);
    const pid_t program = fork();
    if (program == 0) {
        execvp(argv[0], argv);
        _exit(127);
    }
    return program;
}

// Ends the program once the watch's report is out, and closes the watch's connection.
inline void EndWatched(Display* display, pid_t program)
{
    std::fflush(stdout);
    kill(program, SIGTERM);
    waitpid(program, nullptr, 0);
    XCloseDisplay(display);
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
