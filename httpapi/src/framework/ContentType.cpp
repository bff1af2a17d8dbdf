#include "httpapi/src/framework/ContentType.h"

#include "server/api/IRequest.h"

#include <cctype>
#include <string_view>

namespace Velmara::httpweld {

bool HasJsonContentType(IRequest& request)
{
    constexpr std::string_view kJson = "application/json";
    const char* header = request.GetHeader("content-type");
    if (header == nullptr)
        return true;
    const std::string_view value = header;
    if (value.size() != kJson.size())
        return false;
    for (std::size_t i = 0; i < value.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(value[i])) != kJson[i])
            return false;
    return true;
}

}  // namespace Velmara::httpweld
