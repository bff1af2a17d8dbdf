#include "httpapi/src/framework/BaseService.h"

#include "server/common/UrlPath.h"

namespace Velmara::httpweld {

BaseService::Servant::Servant(Companion::HttpMethod method, std::string path, RouteHandler handler)
    : mMethod(static_cast<std::int32_t>(method)), mPath(std::move(path)), mHandler(handler)
{}

std::int32_t BaseService::Servant::GetMethod()
{
    return mMethod;
}

const char* BaseService::Servant::GetPath()
{
    return mPath.c_str();
}

RouteHandler BaseService::Servant::GetHandler()
{
    return mHandler;
}

const char* BaseService::GetName()
{
    return mName.c_str();
}

IServant* BaseService::GetServant(std::uint32_t index)
{
    return index < mServants.size() ? &mServants[index] : nullptr;
}

std::int32_t BaseService::GetServantCount()
{
    return static_cast<std::int32_t>(mServants.size());
}

void BaseService::AddServant(Companion::HttpMethod method, const std::string& path, RouteHandler handler)
{
    (void)Companion::UrlPath(path);
    mServants.emplace_back(method, path, handler);
}

}  // namespace Velmara::httpweld
