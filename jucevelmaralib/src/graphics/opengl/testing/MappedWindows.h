#pragma once

#include <map>
#include <string>
#include <vector>

struct _XDisplay;

namespace Velmara::JuceVelmaraLib::Testing {

// Watches the top-level windows of the display of $DISPLAY from its making on (a connection of its
// own, without a window manager between): the size each window had when it was mapped, the process
// that made it, and its size now. Pop-ups that bypass the window manager (menus, tooltips) are left
// out.
class MappedWindows {
public:
    struct Map {
        unsigned long window = 0;
        int width = 0;
        int height = 0;
        // The process that made the window (its _NET_WM_PID), 0 when it says none.
        long process = 0;
        // Its title when it was mapped (WM_NAME), empty without one.
        std::string name = {};
    };

    MappedWindows();
    ~MappedWindows();
    MappedWindows(const MappedWindows&) = delete;
    MappedWindows& operator=(const MappedWindows&) = delete;

    // The maps of the process's windows seen so far, the first first, after reading the events that
    // have arrived. Other clients of the display (a program an earlier test left ending) are left out,
    // and so is a window gone before its map was read (its process can no longer be asked).
    std::vector<Map> MapsOf(long process);
    // The window's size as its last event gave it; 0 x 0 for a window not seen.
    Map SizeOf(unsigned long window);

private:
    void ReadEvents();
    long ProcessOf(unsigned long window) const;
    std::string NameOf(unsigned long window) const;

    _XDisplay* mDisplay;
    std::map<unsigned long, Map> mSizes;
    std::vector<Map> mMaps;
};

// A top-level window of another client of the display of $DISPLAY, mapped while it lives (as a program
// that an earlier test left ending may still show one).
class AnotherClientsWindow {
public:
    AnotherClientsWindow();
    ~AnotherClientsWindow();
    AnotherClientsWindow(const AnotherClientsWindow&) = delete;
    AnotherClientsWindow& operator=(const AnotherClientsWindow&) = delete;

private:
    _XDisplay* mDisplay;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
