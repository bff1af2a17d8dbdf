/*
 * Builds the rack's routing tables and answers lookups over them. Each table is a local static
 * filled on the first call and returned by reference, so later calls share one copy.
 * RoutingChoices and SourceName walk Sources(), so a new source reaches both; the immersive lists
 * spell out their own id ranges and must be changed separately.
 */
#include "tscc/src/StateControllers/TsRack16/Ts16Tables.h"

#include <algorithm>

namespace Velmara::Tessaro::TsRack16 {

namespace {

// Names count from 1 and ids from firstId: "Analog", 16, 64 gives Analog1 = 64 up to Analog16 =
// 79.
void AddNumbered(std::vector<NamedId>& table, const std::string& prefix, int count, int firstId)
{
    for (int n = 1; n <= count; ++n)
        table.push_back({prefix + std::to_string(n), static_cast<std::uint16_t>(firstId + n - 1)});
}

// Both ends are included: 0 to 9 adds ten ids.
void AddRange(std::vector<std::uint16_t>& list, int first, int last)
{
    for (int id = first; id <= last; ++id)
        list.push_back(static_cast<std::uint16_t>(id));
}

}  // namespace

const std::vector<NamedId>& Sources()
{
    static const std::vector<NamedId> table = [] {
        std::vector<NamedId> sources{{"MainMixL", 192}, {"MainMixR", 193}};
        AddNumbered(sources, "AuxSend", 4, 194);
        AddNumbered(sources, "Analog", 16, 64);
        AddNumbered(sources, "ADAT", 16, 80);
        AddNumbered(sources, "USB", 32, 128);
        return sources;
    }();
    return table;
}

const std::vector<NamedId>& Destinations()
{
    static const std::vector<NamedId> table = [] {
        // The ids run from 0 to 59 without a gap in table order, so a destination's position
        // equals its id; each start id continues the group before it.
        std::vector<NamedId> destinations{{"SpeakersL", 0}, {"SpeakersR", 1}};
        AddNumbered(destinations, "Analog", 8, 2);
        destinations.push_back({"PhonesL", 10});
        destinations.push_back({"PhonesR", 11});
        AddNumbered(destinations, "ADAT", 16, 12);
        AddNumbered(destinations, "USB", 32, 28);
        return destinations;
    }();
    return table;
}

const std::vector<std::uint16_t>& ImmersiveDestinationList()
{
    static const std::vector<std::uint16_t> list = [] {
        // Ids 10 and 11, the phones, are left out, so position and id differ: id 12 sits at
        // position 11.
        std::vector<std::uint16_t> ids{kNoSource};
        AddRange(ids, 0, 9);
        AddRange(ids, 12, 27);
        return ids;
    }();
    return list;
}

const std::vector<std::uint16_t>& ImmersiveSourceList()
{
    static const std::vector<std::uint16_t> list = [] {
        // USB comes before the analog and ADAT inputs, unlike in Sources(): id 128 is at position
        // 1, 64 at 33 and 192 at 65.
        std::vector<std::uint16_t> ids{kNoSource};
        AddRange(ids, 128, 159);
        AddRange(ids, 64, 95);
        AddRange(ids, 192, 197);
        return ids;
    }();
    return list;
}

std::optional<std::vector<std::uint16_t>> RoutingChoices(const std::string& parameterName)
{
    // The prefix alone decides, and each match gets the same 71 words with kNoSource first.
    if (!parameterName.starts_with("OutputSourceSelection_"))
        return std::nullopt;
    std::vector<std::uint16_t> choices{kNoSource};
    for (const NamedId& source : Sources())
        choices.push_back(source.id);
    return choices;
}

// kNoSource is not in Sources(), so it yields no name.
std::optional<std::string> SourceName(std::uint16_t id)
{
    for (const NamedId& source : Sources())
        if (source.id == id)
            return source.name;
    return std::nullopt;
}

// An empty result means absent; position 0 is a real hit, kNoSource in the immersive lists.
std::optional<std::size_t> PositionIn(const std::vector<std::uint16_t>& list, std::uint16_t id)
{
    const auto found = std::find(list.begin(), list.end(), id);
    if (found == list.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - list.begin());
}

}  // namespace Velmara::Tessaro::TsRack16
