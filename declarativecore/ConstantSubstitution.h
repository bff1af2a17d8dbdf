#pragma once

#include "declarativecore/BasicShared.h"

#include <string>
#include <string_view>

namespace Velmara::JuceVelmaraLib {

// What a "${name}" reference to an unknown name does.
enum class UnknownConstant {
    Fail,  // throws "In string \"<text>\", constant not found: <name>"
    Keep,  // the reference stays in the text as written
};

// Replaces the string constant references of a text, without translation:
// - dollar syntax: every "${name}" (nestable: an inner reference is replaced first, so it can
//   build the outer name); inserted values are not scanned again; a reference without its "}"
//   throws "Brackets mismatch in string: " + text.
// - bare names: a text that is a constant's name gives its value; otherwise every constant, in
//   name order, replaces every occurrence of its name; when something was replaced and the
//   result is a constant's name, that constant's value.
std::string SubstituteStringConstants(const StringConstants& constants, bool dollarSyntax,
                                      std::string_view text, UnknownConstant unknown = UnknownConstant::Fail);

// The text after constant substitution with the context's string constants and, when the result
// is a translation key, its translation.
std::string ResolveConstantsInString(const BasicShared& shared, std::string_view text);

// The same with another table standing for the string constants (an alias map).
std::string ResolveConstantsInString(const BasicShared& shared, const StringConstants& table,
                                     std::string_view text);

}  // namespace Velmara::JuceVelmaraLib
