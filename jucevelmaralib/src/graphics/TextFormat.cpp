/*
 * Turns the justification attribute into JUCE flags and converts the case of a text. Both
 * functions depend on their arguments alone and keep no state between calls; only the
 * justification parser throws.
 */
#include "jucevelmaralib/src/graphics/TextFormat.h"

#include "basictools/core/CException.h"

#include <juce_graphics/juce_graphics.h>

#include <cctype>
#include <cstdlib>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr const char* kJustificationOrigin =
    "Velmara::JuceVelmaraLib::TextDrawable::GetJustificationFromAttribute";

}  // namespace

int GetJustificationFromAttribute(const std::string& text, const std::string& drawableName)
{
    char* end = nullptr;
    // Base 0 accepts decimal, 0x and octal forms. What follows the digits is ignored, so "12ab"
    // gives 12; text without leading digits leaves end at the start and is read as letters.
    const long number = std::strtol(text.c_str(), &end, 0);
    if (end != text.c_str())
        return static_cast<int>(number);
    const std::string quoted = drawableName + ": \"" + text + "\".";
    if (text.empty() || text.size() > 2)
        throw CException("Bad justification type for drawable " + quoted, kJustificationOrigin, 931);
    int flags = 0;
    int horizontal = 0;
    int vertical = 0;
    for (const char c : text) {
        switch (std::tolower(static_cast<unsigned char>(c))) {
            case 'l':
                flags |= juce::Justification::left;
                ++horizontal;
                break;
            case 'r':
                flags |= juce::Justification::right;
                ++horizontal;
                break;
            case 'j':
                flags |= juce::Justification::horizontallyJustified;
                ++horizontal;
                break;
            // Sets and counts nothing, since centring is filled in after the loop; "tc" gives 8 |
            // 4 = 12 and "cc" the same as "c".
            case 'c':
                break;
            case 't':
                flags |= juce::Justification::top;
                ++vertical;
                break;
            case 'b':
                flags |= juce::Justification::bottom;
                ++vertical;
                break;
            default:
                throw CException(
                    "Unknown justification flag '" + std::string(1, c) + "' for drawable " + quoted,
                    kJustificationOrigin, 962);
        }
    }
    // Letters are counted rather than flags compared, so a repeated "ll" is refused too.
    if (horizontal > 1)
        throw CException("2 horizontal flags in justification type for drawable " + quoted,
                         kJustificationOrigin, 967);
    if (vertical > 1)
        throw CException("2 vertical flags in justification type for drawable " + quoted,
                         kJustificationOrigin, 972);
    if (horizontal == 0)
        flags |= juce::Justification::horizontallyCentred;
    if (vertical == 0)
        flags |= juce::Justification::verticallyCentred;
    return flags;
}

std::string ConvertCase(std::string text, int caseMode)
{
    // Used by title case only; true at first so that a text without leading white space starts
    // with a capital.
    bool wordStart = true;
    for (char& c : text) {
        // The C case functions are undefined for negative values, which bytes above 127 can be as
        // plain char.
        const auto byte = static_cast<unsigned char>(c);
        if (caseMode == CaseUpper) {
            c = static_cast<char>(std::toupper(byte));
        } else if (caseMode == CaseLower) {
            c = static_cast<char>(std::tolower(byte));
        } else if (caseMode == CaseTitle) {
            if (std::isspace(byte)) {
                wordStart = true;
                continue;
            }
            c = static_cast<char>(wordStart ? std::toupper(byte) : std::tolower(byte));
            // A digit or punctuation mark also ends the word start, so "3D" becomes "3d".
            wordStart = false;
        }
    }
    return text;
}

}  // namespace Velmara::JuceVelmaraLib
