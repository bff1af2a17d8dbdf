#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The rack's routing tables: the sources an output can take (by their source ids), its outputs (by
// their destination ids) and the choices the immersive channels offer.
namespace Velmara::Tessaro::TsRack16 {

constexpr std::uint16_t kNoSource = 240;
// Destination ids above this are USB outputs, which the immersive channels do not feed.
constexpr std::uint16_t kLastImmersiveDestination = 27;

struct NamedId {
    std::string name;
    std::uint16_t id;
};

// The 70 sources and 60 destinations, in table order.
const std::vector<NamedId>& Sources();
const std::vector<NamedId>& Destinations();
// The choices of the immersive destination (27) and source (71) parameters, by position.
const std::vector<std::uint16_t>& ImmersiveDestinationList();
const std::vector<std::uint16_t>& ImmersiveSourceList();

// The words the parameter, an output's routing ("OutputSourceSelection_<destination>"), takes: the
// sources' ids and kNoSource; nothing for another parameter.
std::optional<std::vector<std::uint16_t>> RoutingChoices(const std::string& parameterName);

// The name of the source with that id.
std::optional<std::string> SourceName(std::uint16_t id);
// The position of the id in the list.
std::optional<std::size_t> PositionIn(const std::vector<std::uint16_t>& list, std::uint16_t id);

}  // namespace Velmara::Tessaro::TsRack16
