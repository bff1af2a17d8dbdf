#pragma once

#include "server/api/CompanionTypes.h"
#include "server/api/IService.h"

#include <deque>
#include <string>

namespace Velmara::httpweld {

// A service with a name and a list of routes, read-only once built. The servants keep their
// addresses for the service's life.
class BaseService : public IService {
public:
    class Servant final : public IServant {
    public:
        Servant(Companion::HttpMethod method, std::string path, RouteHandler handler);

        std::int32_t GetMethod() override;
        const char* GetPath() override;
        RouteHandler GetHandler() override;

    private:
        std::int32_t mMethod;
        std::string mPath;
        RouteHandler mHandler;
    };

    explicit BaseService(std::string name) : mName(std::move(name)) {}
    virtual ~BaseService() = default;
    BaseService(const BaseService&) = delete;
    BaseService& operator=(const BaseService&) = delete;

    const char* GetName() override;
    IServant* GetServant(std::uint32_t index) override;
    std::int32_t GetServantCount() override;

    // Appends a route; throws InvalidArgument "Invalid url path." for a malformed pattern.
    void AddServant(Companion::HttpMethod method, const std::string& path, RouteHandler handler);

private:
    std::string mName;
    std::deque<Servant> mServants;
};

}  // namespace Velmara::httpweld
