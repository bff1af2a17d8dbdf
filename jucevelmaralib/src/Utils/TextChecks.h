#pragma once

#include <string>

namespace Velmara::JuceVelmaraLib {

// A name the user typed: at most `maximumLength` bytes, not empty, only letters, digits and
// "._- (){}[]&'". On failure sets `error` to the message to show and returns false; on success
// leaves `error` as it was.
bool ValidateName(const std::string& name, int maximumLength, std::string& error);

// True when the whole text is a base-10 integer with an optional sign (any number of digits).
bool IsInteger(const std::string& text);

}  // namespace Velmara::JuceVelmaraLib
