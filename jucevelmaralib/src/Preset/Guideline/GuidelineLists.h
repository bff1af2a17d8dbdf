#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The constant word and name lists of the authoring rules.
namespace Velmara::JuceVelmaraLib {

// The words of a preset or bank name: the pieces between blanks, empty ones left out.
std::vector<std::string> SplitNameWords(const std::string& text);
// Words that may start in lower case inside preset and bank names (exact, case-sensitive).
bool IsLowercaseNameWord(const std::string& word);
// The characters that may start a comment or a name word in any case: digits, "'" and '"'.
bool IsAllowedFirstCharacter(char c);
// The sound designers and studios whose presets the library accepts (exact match).
bool IsKnownSoundDesigner(const std::string& name);
// The tribute artists, each "<artist> Tribute" (exact match).
bool IsKnownTributeArtist(const std::string& text);
// Bank names accepted for products 26, 22 and 66 although they are no pack name.
bool IsAcceptedLegacyBank(std::int32_t product, const std::string& bank);
// The one preset name that holds the forbidden word and is accepted all the same.
bool IsForbiddenWordExempt(const std::string& presetName);

}  // namespace Velmara::JuceVelmaraLib
