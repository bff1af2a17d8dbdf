#pragma once

#include <map>
#include <vector>

struct _XDisplay;

namespace Velmara::JuceVelmaraLib::Testing {

// Watches the top-level windows of the display of $DISPLAY from its making on (a connection of its
// own, without a window manager between): the size each window had when it was mapped, and its
// size now. Pop-ups that bypass the window manager (menus, tooltips) are left out.
class MappedWindows {
public:
    struct Map {
        unsigned long window = 0;
        int width = 0;
        int height = 0;
    };

    MappedWindows();
    ~MappedWindows();
    MappedWindows(const MappedWindows&) = delete;
    MappedWindows& operator=(const MappedWindows&) = delete;

    // Every map seen so far, the first first, after reading the events that have arrived.
    const std::vector<Map>& Maps();
    // The window's size as its last event gave it; 0 x 0 for a window not seen.
    Map SizeOf(unsigned long window);

private:
    void ReadEvents();

    _XDisplay* mDisplay;
    std::map<unsigned long, Map> mSizes;
    std::vector<Map> mMaps;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
