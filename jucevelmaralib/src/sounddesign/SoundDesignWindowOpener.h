#pragma once

#include <functional>
#include <memory>

namespace Velmara::JuceVelmaraLib {
class IPresetManager;
}

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

class SoundDesignerWindow;

// Owns the sound-design window of one menu while it is open. Open builds a new window (replacing
// the one open) 3/8 of the main display's user area wide and 7/8 high, centred, and shows it; its
// close button deletes it. Message thread only.
class SoundDesignWindowOpener {
public:
    SoundDesignWindowOpener();
    ~SoundDesignWindowOpener();

    // Makes the window for the main display's user area (width, height).
    using WindowMaker = std::function<std::unique_ptr<SoundDesignerWindow>(float width, float height)>;

    // False without a main display. The window stays on top unless notOnTop.
    bool Open(IPresetManager* presetManager, bool notOnTop);
    // As Open, with the window the maker makes.
    bool Open(const WindowMaker& make);
    void Close();
    SoundDesignerWindow* GetWindow() const { return mWindow.get(); }

private:
    std::unique_ptr<SoundDesignerWindow> mWindow;
};

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
