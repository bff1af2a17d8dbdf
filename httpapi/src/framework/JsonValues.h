#pragma once

#include "httpapi/src/framework/ResourceValue.h"

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace Velmara::httpweld {

class Converter;

// The node of the document at a "/"-separated resource path, created with any missing
// objects on the way. Throws std::invalid_argument beyond six segments, and the JSON library's
// type error when a segment meets a value that is not an object.
nlohmann::json& JsonAtUri(nlohmann::json& document, std::string_view path);

// Writes the value into the node, through the converter when there is one. Without one, an
// empty value and a map leave the node as it was.
void ValueToJson(nlohmann::json& node, const ResourceValue& value, const Converter* converter);

// The resource value of a JSON value, through the converter when there is one (its exceptions
// pass). Without one, null, objects and arrays give the empty value.
ResourceValue JsonToValue(const nlohmann::json& json, const Converter* converter);

}  // namespace Velmara::httpweld
