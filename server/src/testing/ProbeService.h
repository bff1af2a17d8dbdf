#pragma once

#include "server/api/CompanionTypes.h"
#include "server/api/IResponse.h"
#include "server/api/IService.h"

#include <functional>
#include <string>

namespace Velmara::Companion::Testing {

// A service of one GET route whose requests run the test's function; onListing runs when the
// server lists the service's routes (plugging and unplugging).
class ProbeService final : public IService, private IServant {
public:
    ProbeService(std::string name, std::string path) : mName(std::move(name)), mPath(std::move(path)) {}

    const char* GetName() override { return mName.c_str(); }
    IServant* GetServant(std::uint32_t index) override
    {
        if (onListing)
            onListing();
        return index == 0 ? this : nullptr;
    }
    std::int32_t GetServantCount() override { return 1; }

    std::function<void()> onRequest;
    std::function<void()> onListing;

private:
    std::int32_t GetMethod() override { return static_cast<std::int32_t>(HttpMethod::Get); }
    const char* GetPath() override { return mPath.c_str(); }
    RouteHandler GetHandler() override { return &Handle; }

    static void Handle(IService* service, IRequest*, IResponse* response)
    {
        static_cast<ProbeService*>(service)->onRequest();
        response->SetStatus(200, nullptr);
    }

    std::string mName;
    std::string mPath;
};

}  // namespace Velmara::Companion::Testing
