/*
 * Filters candidates by a case-insensitive substring search over lowered copies, returning the
 * original spelling.
 */
#include "jucevelmaralib/src/sounddesign/TypeaheadProposals.h"

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

namespace {
// Works byte by byte and independently of the locale, so the bytes of UTF-8 multibyte characters
// pass through unchanged.
std::string LowerAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}
}  // namespace

std::vector<std::string> MatchProposals(const std::string& text, const std::vector<std::string>& candidates)
{
    const std::string lowered = LowerAscii(text);
    std::vector<std::string> proposals;
    for (const std::string& candidate : candidates)
        if (LowerAscii(candidate).find(lowered) != std::string::npos)
            proposals.push_back(candidate);
    return proposals;
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
