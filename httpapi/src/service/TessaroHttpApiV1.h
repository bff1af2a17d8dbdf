#pragma once

#include "httpapi/src/framework/BaseService.h"
#include "httpapi/src/framework/Converter.h"
#include "httpapi/src/service/StateObserverRegistry.h"
#include "server/api/IUpdateProvider.h"

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

class IRequest;
class IResponse;

namespace Velmara::httpweld {

// The version-1 REST API over the host's devices: the routes under "/api/v1", their handlers, the
// response converters and the registry of device resources.
class TessaroHttpApiV1 final : public BaseService, public IUpdateProvider {
public:
    static constexpr int kVersion = 1;

    TessaroHttpApiV1(const IDeviceDirectory& devices, StateObserverRegistry::ModelTables models);

    // Hands out the pending changes as a JSON array of {"key", "value"} objects, as many whole
    // changes as fit; the rest stay pending for the next call. When not even the first fits, length
    // is minus the size it needs and nothing is consumed.
    void GetUpdates(char* buffer, std::int32_t* length) override;
    void SetUpdateSignal(UpdateSignal signal, void* context) override;

    // The converter of the resource path; runs of digits match the "i" of the registered keys.
    const Converter* FindConverter(const std::string& path) const;
    StateObserverRegistry& Registry() { return mRegistry; }

private:
    void AddRoute(Companion::HttpMethod method, const std::string& path, RouteHandler handler);
    void AddRoutes();

    static void GetResource(IService* service, IRequest* request, IResponse* response);
    static void GetCollection(IService* service, IRequest* request, IResponse* response);
    static void PutResource(IService* service, IRequest* request, IResponse* response);
    static void PostResources(IService* service, IRequest* request, IResponse* response);
    static void PostAction(IService* service, IRequest* request, IResponse* response);
    static void PostPreset(IService* service, IRequest* request, IResponse* response);
    static void OptionsGetPost(IService* service, IRequest* request, IResponse* response);
    static void OptionsGetPutPost(IService* service, IRequest* request, IResponse* response);

    // Before the registry, whose pollers' threads signal until it is destroyed.
    std::mutex mSignalMutex;  // held across a signal call, so that clearing it waits for one
    UpdateSignal mSignal = nullptr;
    void* mSignalContext = nullptr;
    StateObserverRegistry mRegistry;
    std::unordered_map<std::string, std::unique_ptr<Converter>> mConverters;
    std::mutex mUpdatesMutex;
    std::deque<std::string> mPendingUpdates;  // JSON texts of the changes not handed out yet
};

}  // namespace Velmara::httpweld
