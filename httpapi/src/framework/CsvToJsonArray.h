#pragma once

#include "httpapi/src/framework/Converter.h"

namespace Velmara::httpweld {

// Comma-separated texts as JSON arrays of strings; maps of them as objects of arrays.
class CsvToJsonArray final : public Converter {
public:
    nlohmann::json ToJson(const ResourceValue* value) const override;
    // Throws the JSON library's type error for an array element that is not a string.
    ResourceValue FromJson(const nlohmann::json& json) const override;
};

}  // namespace Velmara::httpweld
