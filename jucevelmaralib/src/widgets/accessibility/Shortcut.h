#pragma once

#include <string>

namespace Velmara::JuceVelmaraLib {

// A keyboard shortcut: modifier flags (shift 1, control or command 2, alt 4) and a lower-case key.
struct Shortcut {
    std::string text;
    int modifiers = 0;
    char key = 0;
};

// Reads "Ctrl+Shift+S": "Ctrl", "Cmd", "Command" add 2, "Shift" 1, "Alt" 4; a one-character token is
// the key (lower case). An invalid token is logged on "common" and stops the reading.
void ParseShortcut(Shortcut& shortcut, const std::string& text);
// "Ctrl+", "Shift+", "Alt+" (in that order, as flagged) and the lower-case key; a key code of 0 or
// less is logged and gives an empty text.
std::string PrintShortcut(int keyCode, int modifiers);
// The table key of a shortcut text: the text with its last character in lower case.
std::string ShortcutKey(const std::string& text);

}  // namespace Velmara::JuceVelmaraLib
