#pragma once

// Test support: the X server's keyboard driven through XTest under the display CTest gives the
// test, so that keys reach the focused window as a hand types them. The X headers stay in the
// source: their macros (KeyPress, None, Status) clash with JUCE's and the project's names.

#include <string>
#include <vector>

struct _XDisplay;

namespace Velmara::JuceVelmaraLib::Testing {

class RealKeyboard {
public:
    // Opens $DISPLAY; IsOpen is false without one.
    RealKeyboard();
    ~RealKeyboard();
    RealKeyboard(const RealKeyboard&) = delete;
    RealKeyboard& operator=(const RealKeyboard&) = delete;

    bool IsOpen() const { return mDisplay != nullptr; }
    // Presses the keys, named as X names their symbols ("Control_L", "Shift_L", "equal", "KP_Add"),
    // in order, then releases them in the reverse order. An unknown name throws
    // std::invalid_argument.
    void TypeChord(const std::vector<std::string>& keys);
    // Holds the key down (a modifier for the pointer's next clicks), or lets it go.
    void Hold(const std::string& key);
    void LetGo(const std::string& key);

private:
    unsigned int KeyCodeOf(const std::string& key) const;

    _XDisplay* mDisplay = nullptr;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
