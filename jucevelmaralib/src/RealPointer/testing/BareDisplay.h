#pragma once

struct _XDisplay;

namespace Velmara::JuceVelmaraLib::Testing {

// A connection to the tests' X display ($DISPLAY) on which the window manager's atoms exist. JUCE
// only looks them up, and on a bare server without a window manager nobody has made them yet, so
// a window's properties would name atom 0. Keep it while windows are shown: the server forgets its
// atoms when its last client leaves. It also makes X errors harmless to the program, as a JUCE
// application's handler does.
class BareDisplay {
public:
    // Null when no display can be opened.
    BareDisplay();
    ~BareDisplay();
    BareDisplay(const BareDisplay&) = delete;
    BareDisplay& operator=(const BareDisplay&) = delete;

    _XDisplay* Get() const { return mDisplay; }

private:
    _XDisplay* mDisplay = nullptr;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
