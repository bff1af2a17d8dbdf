/*
 * Looks up X key names on the display's keyboard and sends the keys as XTest events over a
 * connection of its own, which must be open by then.
 */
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

unsigned int RealKeyboard::KeyCodeOf(const std::string& key) const
{
    const KeySym symbol = XStringToKeysym(key.c_str());
    // Both failures end as 0, which is no key's code. The code leaves out Shift: on a US layout
    // "plus" and "equal" give the same one.
    const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(mDisplay, symbol);
    if (code == 0)
        throw std::invalid_argument("no key on the display's keyboard types " + key);
    return code;
}

void RealKeyboard::TypeChord(const std::vector<std::string>& keys)
{
    // Every name is looked up before the first press, so an unknown one throws with no key left
    // down.
    std::vector<unsigned int> codes;
    for (const std::string& key : keys)
        codes.push_back(KeyCodeOf(key));
    for (const unsigned int code : codes)
        XTestFakeKeyEvent(mDisplay, code, True, CurrentTime);
    for (auto code = codes.rbegin(); code != codes.rend(); ++code)
        XTestFakeKeyEvent(mDisplay, *code, False, CurrentTime);
    XFlush(mDisplay);
}

void RealKeyboard::Hold(const std::string& key)
{
    XTestFakeKeyEvent(mDisplay, KeyCodeOf(key), True, CurrentTime);
    // Xlib buffers requests, so an unflushed press could wait for a later call.
    XFlush(mDisplay);
}

void RealKeyboard::LetGo(const std::string& key)
{
    XTestFakeKeyEvent(mDisplay, KeyCodeOf(key), False, CurrentTime);
    XFlush(mDisplay);
}

}  // namespace Velmara::JuceVelmaraLib::Testing
