/*
 * Decides whether a preset may be saved under the identity the user entered, and words the
 * refusal. ValidateSaveRequest goes through its rules in order and stops at the first broken one;
 * for bank and preset names it gets a code from IsReservedSystemName and turns it into text with
 * ValidateName.
 */
#include "jucevelmaralib/src/Preset/SaveValidation.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Velmara::JuceVelmaraLib {
namespace {

std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Compares the whole name: "com3" is reserved, while "COM10" with its five characters and "COM0"
// are not.
bool IsReservedDeviceName(const std::string& name)
{
    static const std::array<const char*, 4> kNames = {"CON", "PRN", "AUX", "NUL"};
    const std::string upper = Upper(name);
    if (std::find(kNames.begin(), kNames.end(), upper) != kNames.end())
        return true;
    return upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) && upper[3] >= '1' &&
           upper[3] <= '9';
}

bool MakesAPath(char c)
{
    // Without the cast, bytes of UTF-8 text could be negative and would count as control
    // characters.
    return c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}

SaveValidation Refused(std::string title, std::string message)
{
    return {false, std::move(title), std::move(message)};
}

}  // namespace

int IsReservedSystemName(const std::string& name)
{
    // Has to come first, since front() and back() need a character.
    if (name.empty())
        return 1;
    if (name.front() == ' ' || name.back() == ' ')
        return 2;
    if (name.front() == '.' || name.back() == '.')
        return 3;
    if (IsReservedDeviceName(name))
        return 4;
    if (std::any_of(name.begin(), name.end(), MakesAPath))
        return 6;
    return 0;
}

std::string ValidateName(const std::string& kind, int code)
{
    switch (code) {
        case 0:
            return {};
        case 1:
            return "This " + kind + " name cannot be empty.";
        case 2:
            return "This " + kind + " name cannot start or end with a space.";
        case 3:
            return "This " + kind + " name cannot start or end with a dot.";
        case 4:
            return "This " + kind + " name cannot be used because it's reserved by the system.";
        case 5:
            // IsReservedSystemName does not return 5; it is for callers that find the name taken.
            return "This " + kind + " already exists.";
        default:
            return "This " + kind + " name is not allowed.";
    }
}

SaveValidation ValidateSaveRequest(const PresetDataId& id, bool soundDesignMode)
{
    constexpr const char* kMissing = "Missing information";
    if (id.name.empty())
        return Refused(kMissing, "Preset's name is mandatory");
    if (id.soundDesigner.empty())
        return Refused(kMissing, "Author's name is mandatory");
    if (id.bank.empty())
        return Refused(kMissing, "Bank's name is mandatory");
    if (id.type.empty())
        return Refused(kMissing, "Type's name is mandatory");
    // Compared in lower case, but the message repeats the user's own spelling.
    if (!soundDesignMode && Lower(id.bank) == "factory")
        return Refused("Reserved bank name", id.bank + " is a reserved bank name");
    if (const int code = IsReservedSystemName(id.bank))
        return Refused("Action canceled", ValidateName("bank", code));
    if (const int code = IsReservedSystemName(id.name))
        return Refused("Action canceled", ValidateName("preset", code));
    return {};
}

}  // namespace Velmara::JuceVelmaraLib
