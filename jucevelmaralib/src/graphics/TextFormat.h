#pragma once

#include <string>

// The text formats of text drawables: justification flags written as words and case conversion.
namespace Velmara::JuceVelmaraLib {

// Case modes of a text layer.
enum TextCase : int { CaseAsWritten = 0, CaseUpper = 1, CaseLower = 2, CaseTitle = 3 };

// A leading number (any base prefix) is the flags themselves; otherwise one or two of l, r, j, c,
// t and b (any case), at most one horizontal and one vertical, centred on each axis without one:
// "c" 36, "l" 33, "tl" 9, "br" 18. Throws CException naming the drawable.
int GetJustificationFromAttribute(const std::string& text, const std::string& drawableName);

// Byte by byte in the C locale; title case upper-cases the first character after white space
// and lower-cases the others.
std::string ConvertCase(std::string text, int caseMode);

}  // namespace Velmara::JuceVelmaraLib
