/*
 * Turns a signature kind number into the text used in messages, with a fallback for numbers
 * outside the table.
 */
#include "jucevelmaralib/src/DeclarativeUI/SignatureKind.h"

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

const char* SignatureKindName(int kind)
{
    // Position is the lookup key, so the order must match the enum values: kind 4 yields
    // "e_void_int_float".
    static constexpr const char* kNames[kSignatureKindCount] = {
        "e_void_void",
        "e_void_int",
        "e_void_int_int",
        "e_void_int_int_int",
        "e_void_int_float",
        "e_void_string",
        "e_void_string_string",
        "e_void_string_int",
        "e_void_string_int_int",
        "e_void_double",
        "e_void_double_double",
        "e_void_double_int",
        "e_void_string_double",
        "e_void_bytes",
        "e_void_string_string_string",
        "e_void_string_string_int",
        "e_void_string_string_double",
    };
    return kind >= 0 && kind < kSignatureKindCount ? kNames[kind] : "unknown";
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
