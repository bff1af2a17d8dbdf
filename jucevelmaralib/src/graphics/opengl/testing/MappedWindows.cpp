/*
 * Follows other programs' windows through X events on a connection of its own. The constructor
 * subscribes to the root window, and the queries first drain the queue through ReadEvents, which
 * keeps one table of current sizes and one list of maps. Nothing is read between queries, so a
 * window's title and process are asked for only then. Without a display the queries find nothing.
 */
#include "jucevelmaralib/src/graphics/opengl/testing/MappedWindows.h"

// Last: Xlib's macros (None, Bool, Status, ...) reach nothing but this file, which the unity build
// leaves alone.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace Velmara::JuceVelmaraLib::Testing {

MappedWindows::MappedWindows() : mDisplay(XOpenDisplay(nullptr))
{
    if (mDisplay == nullptr)
        return;
    // Reports the creation, resizing, mapping and destruction of the root's direct children.
    // Windows that already exist send no creation event, so they never enter mSizes.
    XSelectInput(mDisplay, DefaultRootWindow(mDisplay), SubstructureNotifyMask);
    // Waits until the server has handled the subscription, so a window created after the
    // constructor returns is not missed.
    XSync(mDisplay, False);
}

MappedWindows::~MappedWindows()
{
    if (mDisplay != nullptr)
        XCloseDisplay(mDisplay);
}

std::vector<MappedWindows::Map> MappedWindows::MapsOf(long process)
{
    ReadEvents();
    std::vector<Map> maps;
    for (const Map& map : mMaps)
        if (map.process == process)
            maps.push_back(map);
    return maps;
}

MappedWindows::Map MappedWindows::SizeOf(unsigned long window)
{
    ReadEvents();
    const auto found = mSizes.find(window);
    // A destroyed window has left mSizes, so it gives 0 x 0 as well.
    return found == mSizes.end() ? Map{window, 0, 0} : found->second;
}

void MappedWindows::ReadEvents()
{
    if (mDisplay == nullptr)
        return;
    // The round trip brings in the events the server has already sent; False keeps them in the
    // queue instead of discarding them.
    XSync(mDisplay, False);
    while (XPending(mDisplay) > 0) {
        XEvent event;
        XNextEvent(mDisplay, &event);
        // Pop-ups are turned away here only. The branches for resizing and mapping skip a window
        // that is not in mSizes.
        if (event.type == CreateNotify && !event.xcreatewindow.override_redirect) {
            const XCreateWindowEvent& created = event.xcreatewindow;
            mSizes[created.window] = {created.window, created.width, created.height};
        } else if (event.type == ConfigureNotify && mSizes.count(event.xconfigure.window) != 0) {
            mSizes[event.xconfigure.window] = {event.xconfigure.window, event.xconfigure.width,
                                               event.xconfigure.height};
        } else if (event.type == MapNotify && mSizes.count(event.xmap.window) != 0) {
            // A copy, so later resizing leaves it alone: a window mapped at 200 x 100 and then
            // made 300 x 150 keeps 200 x 100 in MapsOf, while SizeOf gives 300 x 150.
            Map map = mSizes[event.xmap.window];
            map.process = ProcessOf(map.window);
            map.name = NameOf(map.window);
            mMaps.push_back(map);
        } else if (event.type == DestroyNotify) {
            mSizes.erase(event.xdestroywindow.window);
        }
    }
}

AnotherClientsWindow::AnotherClientsWindow() : mDisplay(XOpenDisplay(nullptr))
{
    if (mDisplay == nullptr)
        return;
    const Window window = XCreateSimpleWindow(mDisplay, DefaultRootWindow(mDisplay), 0, 0, 64, 48, 0, 0, 0);
    XMapWindow(mDisplay, window);
    // Returns once the server has handled the map, so a watcher that reads afterwards finds it.
    // The window sets no _NET_WM_PID, so its process reads as 0.
    XSync(mDisplay, False);
}

AnotherClientsWindow::~AnotherClientsWindow()
{
    // Closing the connection also destroys the window it made.
    if (mDisplay != nullptr)
        XCloseDisplay(mDisplay);
}

std::string MappedWindows::NameOf(unsigned long window) const
{
    // JUCE writes the title in UTF-8 (which XFetchName, reading STRING only, leaves out).
    XTextProperty name{};
    // Xlib's default handler ends the program on an error, such as for a window already gone. The
    // handler applies to the whole process, so the previous one is put back right after the call.
    const XErrorHandler previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    const bool named = XGetWMName(mDisplay, window, &name) != 0 && name.value != nullptr && name.format == 8;
    XSetErrorHandler(previous);
    const std::string text = named ? std::string(reinterpret_cast<const char*>(name.value), name.nitems) : "";
    if (name.value != nullptr)
        XFree(name.value);
    return text;
}

long MappedWindows::ProcessOf(unsigned long window) const
{
    const Atom pidAtom = XInternAtom(mDisplay, "_NET_WM_PID", False);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, left = 0;
    unsigned char* data = nullptr;
    long process = 0;
    // A window gone before its map is read belongs to no process: its error must not end the test.
    const XErrorHandler previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    // Xlib hands out format 32 items as longs even where a long has 64 bits, hence the cast to
    // long. The checks on format and count come before the read.
    if (XGetWindowProperty(mDisplay, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &left,
                           &data) == Success &&
        data != nullptr && format == 32 && items == 1)
        process = *reinterpret_cast<const long*>(data);
    XSetErrorHandler(previous);
    if (data != nullptr)
        XFree(data);
    return process;
}

}  // namespace Velmara::JuceVelmaraLib::Testing
