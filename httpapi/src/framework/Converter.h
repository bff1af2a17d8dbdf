#pragma once

#include "httpapi/src/framework/ResourceValue.h"

#include <nlohmann/json_fwd.hpp>

namespace Velmara::httpweld {

// Converts a resource's value to and from its JSON form in answers and request bodies.
class Converter {
public:
    // value may be null (no value).
    virtual nlohmann::json ToJson(const ResourceValue* value) const = 0;
    virtual ResourceValue FromJson(const nlohmann::json& json) const = 0;
    virtual ~Converter() = default;
};

}  // namespace Velmara::httpweld
