/*
 * Splits names into words and answers whether a word, person or bank belongs to one of the
 * constant lists. Apart from the first-character test, the lookups compare whole strings exactly,
 * so a different case or an extra blank means "not found". The sets are filled during static
 * initialisation; code that itself runs in that phase must not rely on them.
 */
#include "jucevelmaralib/src/Preset/Guideline/GuidelineLists.h"

#include <map>
#include <set>
#include <sstream>
#include <string_view>

namespace Velmara::JuceVelmaraLib {

namespace {

using Names = std::set<std::string, std::less<>>;

// "it)" is an entry of its own because words are cut at blanks only: "(Do it)" yields "(Do" and
// "it)".
const Names kLowercaseNameWords{"and", "to",  "in", "of", "is",  "as",   "at", "a",    "an", "it", "or",
                                "on",  "the", "&",  "n",  "for", "into", "w",  "with", "m7", "m9", "bpm",
                                "la",  "du",  "le", "un", "les", "des",  "ne", "de",   "it)"};

// Our designers and studios; a pack by anyone else is refused until the name is added here.
const Names kSoundDesigners{"Velmara Sound Team", "Anouk Ferrand",   "Bastien Roux",  "Carla Mendes",
                            "Dario Vell",         "Elin Sorensen",   "Fabrice Ombel", "Greta Lind",
                            "Hugo Marais",        "Ines Dalca",      "Jonas Arvid",   "Kaito Morin",
                            "Lena Okafor",        "Milo Varga",      "Nadia Quell",   "Oskar Thiel",
                            "Pia Rendall",        "Quentin Abry",    "Rosa Ilves",    "Soundforge Nine",
                            "Studio Halcyon",     "Tilde Audio Lab", "Umbra Patches", "Wavecraft Collective"};

// Artists of our own tribute packs.
const Names kTributeArtists{"Aria Blackwood Tribute", "Bram Kessler Tribute",   "Celeste Navarro Tribute",
                            "Dex Holloway Tribute",   "Elodie Marchal Tribute", "Finn Ostrander Tribute",
                            "Greer Valance Tribute",  "Hollis Crane Tribute",   "Isolde Frey Tribute",
                            "Juno Castell Tribute",   "Kip Marlowe Tribute",    "Lior Ambrose Tribute"};

// Keyed by product number, so a name accepted for one product is still refused for another.
const std::map<std::int32_t, Names> kAcceptedLegacyBanks{
    {26, {"ANALOG",   "BELLS",     "CYMBALS1", "DRUMS2",   "EFFECTS3",  "GUITARS2", "HUMANS2",  "LOSTRING",
          "MODE1",    "PIANO",     "STRINGS3", "ANIMALS",  "BRASS1",    "CYMBALS2", "EFFECTS1", "EFFECTS4",
          "HISTRING", "KEYBOARD1", "MACHINES", "PERCUSN1", "REEDS1",    "WIND",     "BASS",     "BRASS2",
          "DRUMS1",   "EFFECTS2",  "GUITARS1", "HUMANS1",  "KEYBOARD2", "MALLETS",  "PERCUSN2", "REEDS2"}},
    {22, {"Lumora 2.0", "Lumora 3.0", "Lumora 3.5", "Lumora 4.0", "Lumora 5.0"}},
    {66, {"Sarno 2.0"}}};

constexpr std::string_view kForbiddenWordExempt = "Smoogy Keys";

}  // namespace

// Two blanks in a row, or a leading one, produce an empty piece, which is dropped: "Warm  Pad"
// gives "Warm" and "Pad". Tabs do not separate words.
std::vector<std::string> SplitNameWords(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; std::getline(in, word, ' ');)
        if (!word.empty())
            words.push_back(word);
    return words;
}

bool IsLowercaseNameWord(const std::string& word)
{
    return kLowercaseNameWords.count(word) != 0;
}

// Compares character values directly, so the locale plays no part and bytes outside ASCII give
// false.
bool IsAllowedFirstCharacter(char c)
{
    return (c >= '0' && c <= '9') || c == '\'' || c == '"';
}

bool IsKnownSoundDesigner(const std::string& name)
{
    return kSoundDesigners.count(name) != 0;
}

// The suffix is part of the match: "Kip Marlowe" alone is not found.
bool IsKnownTributeArtist(const std::string& text)
{
    return kTributeArtists.count(text) != 0;
}

// A product without an entry gives false. For 26, "PIANO" is accepted and "Piano" is not.
bool IsAcceptedLegacyBank(std::int32_t product, const std::string& bank)
{
    const auto found = kAcceptedLegacyBanks.find(product);
    return found != kAcceptedLegacyBanks.end() && found->second.count(bank) != 0;
}

// Compares the whole name, so "Smoogy Keys 2" is not exempt.
bool IsForbiddenWordExempt(const std::string& presetName)
{
    return presetName == kForbiddenWordExempt;
}

}  // namespace Velmara::JuceVelmaraLib
