#include "jucevelmaralib/src/RealPointer/testing/RealKeyboard.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <stdexcept>

namespace Velmara::JuceVelmaraLib::Testing {

RealKeyboard::RealKeyboard() : mDisplay(XOpenDisplay(nullptr)) {}

RealKeyboard::~RealKeyboard()
{
    if (mDisplay != nullptr)
        XCloseDisplay(mDisplay);
}

void RealKeyboard::TypeChord(const std::vector<std::string>& keys)
{
    std::vector<unsigned int> codes;
    for (const std::string& key : keys) {
        const KeySym symbol = XStringToKeysym(key.c_str());
        const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(mDisplay, symbol);
        if (code == 0)
            throw std::invalid_argument("no key on the display's keyboard types " + key);
        codes.push_back(code);
    }
    for (const unsigned int code : codes)
        XTestFakeKeyEvent(mDisplay, code, True, CurrentTime);
    for (auto code = codes.rbegin(); code != codes.rend(); ++code)
        XTestFakeKeyEvent(mDisplay, *code, False, CurrentTime);
    XFlush(mDisplay);
}

}  // namespace Velmara::JuceVelmaraLib::Testing
