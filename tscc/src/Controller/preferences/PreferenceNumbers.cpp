/*
 * Converts floats to preference text and back.
 */
#include "tscc/src/Controller/preferences/PreferenceNumbers.h"

#include <cstdio>
#include <cstdlib>

namespace Velmara::Tessaro {

std::string FormatPreferenceFloat(float value)
{
    // The longest finite float needs 48 bytes: sign, 39 digits, point, six decimals and the
    // terminator.
    char text[64];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
    return text;
}

float ReadPreferenceFloat(const std::string& text)
{
    return static_cast<float>(std::atof(text.c_str()));
}

}  // namespace Velmara::Tessaro
