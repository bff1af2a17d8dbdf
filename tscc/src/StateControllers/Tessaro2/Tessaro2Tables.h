#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

// The tables that bind the 0xE502 unit's parameters to its state block and its write addresses.
namespace Velmara::Tessaro::TS2 {

// A parameter (or, with id -1, a special update) bound to a field of the state block.
struct StateBinding {
    std::int32_t id = -1;
    std::int32_t field = 0;
    std::int32_t sub = -1;
};

// A write address: entity (unit), control selector (index) and channel (sub-index, -1 sent as 0xFF).
struct StateWrite {
    std::int32_t sub = -1;
    std::int32_t index = 0;
    std::int32_t unit = 0;
};

struct MeterBinding {
    std::int32_t id = -1;
    std::size_t word = 0;
};

struct BindingTables {
    std::vector<StateBinding> fast;     // evaluated whenever the block changes
    std::vector<StateBinding> refresh;  // evaluated by a refresh only
    std::vector<MeterBinding> meters;
    std::map<std::int32_t, StateWrite> direct;
    std::map<std::int32_t, std::vector<StateWrite>> grouped;
};

// The id of the parameter of a name; throws the parameter set's std::out_of_range when missing.
using ParamIdOf = std::function<std::int32_t(std::string_view name)>;

BindingTables BuildBindingTables(const ParamIdOf& idOf);

// The numbers of the parameter enumeration whose switches a device value carries bit by bit.
inline constexpr std::pair<int, int> kSolos{0, 12};  // first number, count
inline constexpr std::pair<int, int> kMutes{12, 12};
inline constexpr std::pair<int, int> kPans{24, 12};
inline constexpr std::pair<int, int> kVolumes{36, 12};
inline constexpr std::pair<int, int> kTalkbacks{56, 3};
inline constexpr std::pair<int, int> kLinks{60, 6};

}  // namespace Velmara::Tessaro::TS2
