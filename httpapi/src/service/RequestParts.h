#pragma once

#include "httpapi/src/framework/Status.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <variant>

class IRequest;
class IResponse;

namespace Velmara::httpweld {

// The request path after the "/api/v1" prefix; empty when there is nothing after it.
std::string ResourcePathOf(IRequest& request);
// The "targeted-device" header, empty when absent.
std::string TargetOf(IRequest& request);
// The text after the last "/" of the path.
std::string LastSegment(const std::string& path);

// The parsed body, or the status that answers a missing, oversized or malformed one.
std::variant<nlohmann::json, Status> ParseBody(IRequest& request);

// Compact JSON text; invalid UTF-8 from a unit is replaced, never thrown.
std::string ToJsonText(const nlohmann::json& json);
// Sets the body to the JSON text with the content type "application/json".
void ReplyJson(IResponse& response, const nlohmann::json& json);

}  // namespace Velmara::httpweld
