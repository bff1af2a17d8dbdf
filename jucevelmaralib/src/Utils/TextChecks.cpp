/*
 * Validates typed text: a name against length and character rules, and a string as a whole decimal
 * integer.
 */
#include "jucevelmaralib/src/Utils/TextChecks.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

namespace Velmara::JuceVelmaraLib {

bool ValidateName(const std::string& name, int maximumLength, std::string& error)
{
    static constexpr std::string_view allowed =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789._- (){}[]&'";
    // Clamping at 0 keeps a negative maximum from converting to a huge unsigned length.
    if (name.size() > static_cast<std::size_t>(std::max(maximumLength, 0))) {
        error = "The name's length cannot exceed " + std::to_string(maximumLength) + " characters";
        return false;
    }
    if (name.empty()) {
        error = "Please enter a name for this config";
        return false;
    }
    if (name.find_first_not_of(allowed) != std::string::npos) {
        error = "Please use alphanumeric characters or any of ' _-.&(){}[]'";
        return false;
    }
    return true;
}

bool IsInteger(const std::string& text)
{
    if (text.empty())
        return false;
    // strtol skips leading white space, so the first character is checked here to reject " 12".
    const unsigned char first = static_cast<unsigned char>(text.front());
    if (!std::isdigit(first) && first != '-' && first != '+')
        return false;
    char* end = nullptr;
    std::strtol(text.c_str(), &end, 10);
    // The parse must end at the last character. A lone "-" converts nothing and leaves end at the
    // start, while overlong digits are still consumed.
    return end == text.c_str() + text.size();
}

}  // namespace Velmara::JuceVelmaraLib
