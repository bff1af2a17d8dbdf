#include "httpapi/src/service/RequestParts.h"

#include "basictools/stlutils/JsonBounds.h"
#include "server/api/IRequest.h"
#include "server/api/IResponse.h"

#include <string_view>

namespace Velmara::httpweld {
namespace {

constexpr std::size_t kPrefixLength = std::string_view("/api/v1").size();
// Resource trees are at most six levels deep; texts are short names, values and path lists.
constexpr JsonBounds kBodyBounds{16, 64 * 1024};

}  // namespace

std::string ResourcePathOf(IRequest& request)
{
    const char* path = request.GetPath();
    if (path == nullptr)
        return {};
    const std::string_view text = path;
    return text.size() > kPrefixLength ? std::string(text.substr(kPrefixLength)) : std::string();
}

std::string TargetOf(IRequest& request)
{
    const char* target = request.GetHeader("targeted-device");
    return target != nullptr ? target : "";
}

std::string LastSegment(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash != std::string::npos ? path.substr(slash + 1) : std::string();
}

std::variant<nlohmann::json, Status> ParseBody(IRequest& request)
{
    const char* body = request.GetBody();
    if (body == nullptr || *body == '\0')
        return Status::EmptyRequestBody;
    const std::string_view text = body;
    if (FindJsonBoundExceeded(text, kBodyBounds))
        return Status::RequestBodyParsingFailed;
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded())
        return Status::RequestBodyParsingFailed;
    return parsed;
}

std::string ToJsonText(const nlohmann::json& json)
{
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void ReplyJson(IResponse& response, const nlohmann::json& json)
{
    const std::string text = ToJsonText(json);
    response.SetContent(text.c_str(), "application/json", static_cast<std::uint32_t>(text.size()));
}

}  // namespace Velmara::httpweld
