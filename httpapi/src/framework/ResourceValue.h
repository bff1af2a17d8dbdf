#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace Velmara::httpweld {

// The value of an API resource. The alternative index is part of the contract:
// 0 empty, 1 bool, 2 text, 3 float, 4 integer, 5 map of texts ordered by key.
using ResourceValue =
    std::variant<std::monostate, bool, std::string, float, std::int32_t, std::map<std::string, std::string>>;

}  // namespace Velmara::httpweld
