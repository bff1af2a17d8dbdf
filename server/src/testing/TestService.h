#pragma once

#include "server/api/IService.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Velmara::Companion::Testing {

// A service with a fixed list of routes.
class TestService final : public IService {
public:
    struct Route {
        std::int32_t method;
        std::string path;
        RouteHandler handler;
    };

    TestService(std::string name, const std::vector<Route>& routes) : mName(std::move(name))
    {
        for (const Route& route : routes)
            mServants.emplace_back(route);
    }

    const char* GetName() override { return mName.c_str(); }
    IServant* GetServant(std::uint32_t index) override
    {
        return index < mServants.size() ? &mServants[index] : nullptr;
    }
    std::int32_t GetServantCount() override { return static_cast<std::int32_t>(mServants.size()); }

private:
    class Servant final : public IServant {
    public:
        explicit Servant(Route route) : mRoute(std::move(route)) {}
        std::int32_t GetMethod() override { return mRoute.method; }
        const char* GetPath() override { return mRoute.path.c_str(); }
        RouteHandler GetHandler() override { return mRoute.handler; }

    private:
        Route mRoute;
    };

    std::string mName;
    std::vector<Servant> mServants;
};

}  // namespace Velmara::Companion::Testing
