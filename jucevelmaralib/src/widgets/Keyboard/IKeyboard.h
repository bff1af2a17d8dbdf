#pragma once

namespace Velmara::JuceVelmaraLib {

// What every on-screen keyboard answers: the velocity of a press from its height on the key.
class IKeyboard {
public:
    virtual ~IKeyboard() = default;
    // 1 to 127 for a press at y (pixels from the key's top) on a key `height` high; each keyboard
    // says how black keys scale it.
    virtual unsigned VelocityFromPosition(bool isBlackKey, bool ignoreBlackKeyScaling, int y, int height) = 0;
};

}  // namespace Velmara::JuceVelmaraLib
