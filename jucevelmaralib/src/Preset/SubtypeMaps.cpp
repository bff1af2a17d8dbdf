/*
 * Turns a preset type and an older characteristic word into a subtype name, using constant tables
 * built at compile time. An outer array pairs each type with a view of that type's table; the
 * lookup scans the outer array, then binary-searches the one table it selects. That search relies
 * on sorted tables, and a compile-time check stops the build when one is out of order. The
 * returned views refer to string literals, so they stay valid for the whole run.
 */
#include "jucevelmaralib/src/Preset/SubtypeMaps.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace Velmara::JuceVelmaraLib::SubtypeMaps {

namespace {

using Entry = std::pair<std::string_view, std::string_view>;

// Each table is sorted by characteristic name.
constexpr std::array kBass = {
    Entry{"Aggressive", "Hard Bass"}, Entry{"Dark", "Sub Bass"},  Entry{"Digital", "Digital Bass"},
    Entry{"Hard", "Hard Bass"},       Entry{"Quiet", "Sub Bass"}, Entry{"Short", "Plucked Bass"},
};
constexpr std::array kLead = {
    Entry{"Aggressive", "Hard Lead"}, Entry{"Ambient", "Soft Lead"},  Entry{"Dark", "Soft Lead"},
    Entry{"Ensemble", "Poly Lead"},   Entry{"Funky", "Solo Lead"},    Entry{"Hard", "Hard Lead"},
    Entry{"Quiet", "Soft Lead"},      Entry{"Short", "Plucked Lead"}, Entry{"Simple", "Solo Lead"},
    Entry{"Soft", "Soft Lead"},
};
constexpr std::array kPad = {
    Entry{"Acid", "Bright Pad"},      Entry{"Aggressive", "Bright Pad"},   Entry{"Ambient", "Ambient Pad"},
    Entry{"Bizarre", "Evolving Pad"}, Entry{"Bright", "Bright Pad"},       Entry{"Complex", "Evolving Pad"},
    Entry{"Dark", "Ambient Pad"},     Entry{"Digital", "Bright Pad"},      Entry{"Hard", "Bright Pad"},
    Entry{"Long", "Ambient Pad"},     Entry{"Quiet", "Ambient Pad"},       Entry{"Simple", "Ambient Pad"},
    Entry{"Soft", "Ambient Pad"},     Entry{"Soundtrack", "Evolving Pad"},
};
constexpr std::array kSoundEffects = {
    Entry{"Ambient", "Ambient SFX"},
    Entry{"Noise", "Noise"},
    Entry{"Soundtrack", "Soundtrack"},
};
constexpr std::array kStrings = {
    Entry{"Ensemble", "String Ensemble"},
    Entry{"Long", "Bowed Strings"},
    Entry{"Short", "Plucked Strings"},
};

// The tables differ in length and therefore in array type; wrapping each in a span gives them one
// common type, so they can sit in one array.
constexpr std::array kMaps = {
    std::pair{std::string_view("Bass"), std::span<const Entry>(kBass)},
    std::pair{std::string_view("Lead"), std::span<const Entry>(kLead)},
    std::pair{std::string_view("Pad"), std::span<const Entry>(kPad)},
    std::pair{std::string_view("Sound Effects"), std::span<const Entry>(kSoundEffects)},
    std::pair{std::string_view("Strings"), std::span<const Entry>(kStrings)},
};

// Equal neighbours pass this check, so a name entered twice would still build, and the lookup
// would return the first of the two.
constexpr bool Sorted()
{
    return std::all_of(kMaps.begin(), kMaps.end(), [](const auto& map) {
        return std::is_sorted(map.second.begin(), map.second.end(),
                              [](const Entry& a, const Entry& b) { return a.first < b.first; });
    });
}
static_assert(Sorted(), "the lookup needs each table sorted by name");

}  // namespace

std::optional<std::string_view> Find(std::string_view type, std::string_view characteristic)
{
    for (const auto& [mapType, entries] : kMaps) {
        if (mapType != type)
            continue;
        const auto found =
            std::lower_bound(entries.begin(), entries.end(), characteristic,
                             [](const Entry& entry, std::string_view name) { return entry.first < name; });
        // lower_bound gives the first name not less than the one sought, so a hit must still be
        // confirmed: "Amb" in the pad table lands on "Ambient" and is rejected here. Lowercase
        // "dark" sorts after every capitalised name and gives the end, which must be tested before
        // it is dereferenced.
        if (found != entries.end() && found->first == characteristic)
            return found->second;
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace Velmara::JuceVelmaraLib::SubtypeMaps
