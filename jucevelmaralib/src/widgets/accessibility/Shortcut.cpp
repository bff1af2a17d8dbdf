/*
 * Converts keyboard shortcuts between text such as "Ctrl+Shift+S" and modifier bits with a key
 * character. Parsing and printing share the bit values 1, 2 and 4, and one lower-casing helper
 * keeps the key character in the same case in both directions. The functions keep no state between
 * calls, and bad input is logged rather than thrown.
 */
#include "jucevelmaralib/src/widgets/accessibility/Shortcut.h"

#include "basictools/log/CLog.h"

#include <cctype>

namespace Velmara::JuceVelmaraLib {

namespace {

char Lower(char c)
{
    // std::tolower is undefined for negative values other than EOF, so a signed char must pass
    // through unsigned char first.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

}  // namespace

void ParseShortcut(Shortcut& shortcut, const std::string& text)
{
    shortcut.text = text;
    // Sums go to a local copy, so an invalid token leaves shortcut.modifiers as it was, though
    // text and perhaps key are already set.
    int modifiers = shortcut.modifiers;
    std::size_t start = 0;
    // The <= lets a trailing "+" produce one last empty token, which is then reported as invalid.
    while (start <= text.size()) {
        const std::size_t plus = text.find('+', start);
        const std::string token =
            text.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
        if (token == "Ctrl" || token == "Cmd" || token == "Command")
            modifiers += 2;
        else if (token == "Shift")
            modifiers += 1;
        else if (token == "Alt")
            modifiers += 4;
        else if (token.size() == 1)
            shortcut.key = Lower(token[0]);
        else {
            LOG_ERROR("common", token, " : invalid token while parsing ", text, " as a shorcut string");
            return;
        }
        if (plus == std::string::npos)
            break;
        start = plus + 1;
    }
    shortcut.modifiers = modifiers;
}

std::string PrintShortcut(int keyCode, int modifiers)
{
    if (keyCode <= 0) {
        LOG_ERROR("common", keyCode, " : Invalid key code, cannot create a shortcut string");
        return {};
    }
    std::string text;
    if ((modifiers & 2) != 0)
        text += "Ctrl+";
    if ((modifiers & 1) != 0)
        text += "Shift+";
    if ((modifiers & 4) != 0)
        text += "Alt+";
    return text + Lower(static_cast<char>(keyCode));
}

std::string ShortcutKey(const std::string& text)
{
    std::string key = text;
    if (!key.empty())
        key.back() = Lower(key.back());
    return key;
}

}  // namespace Velmara::JuceVelmaraLib
