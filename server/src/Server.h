#pragma once

#include "server/api/CompanionTypes.h"
#include "server/api/IServer.h"
#include "server/api/IService.h"
#include "server/common/Url.h"
#include "server/src/CorsPolicy.h"
#include "server/src/EventBroker.h"
#include "server/src/HttpEngine.h"
#include "server/src/LogSink.h"
#include "server/src/PeerAccess.h"
#include "server/src/PluggedServices.h"
#include "server/src/RequestGuard.h"
#include "server/src/RouteTable.h"
#include "server/src/ServerSettings.h"

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

class ILogger;

namespace Velmara::Companion {

// The HTTP server behind IServer: binds the URL's host, accepts on one listener thread, serves on
// the connection hub's workers, and routes requests to the plugged services and the event channels.
// Plug, Unplug and UnplugAll run one at a time (see IServer for what they promise).
// A server is never destroyed on one of its own threads (IsServingThread): DestroyServer refuses.
class Server final : public IServer {
public:
    explicit Server(ILogger* logger, const ServerSettings& settings = {});
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Parses the URL and applies the CORS origin list (may be null).
    Result Configure(const char* url, const char* origins);

    std::int32_t Start(std::int32_t port, bool fallbackToAnyPort) override;
    std::int32_t Stop() override;
    bool IsRunning() override;
    std::int32_t Plug(IService* service) override;
    std::int32_t Unplug(IService* service) override;
    std::int32_t UnplugAll() override;
    std::int32_t GetPort() override;
    std::int32_t PublishEvent(const char* path, const char* event, const char* payload) override;
    std::int32_t PublishComment(const char* path, const char* event, const char* comment) override;

    // True on the threads that serve requests (handlers run there), where the server cannot be
    // stopped with a join nor destroyed.
    bool IsServingThread() const;
    // Writes why the server was not destroyed.
    void LogRefusedDestruction();

private:
    void Bind(std::int32_t port, bool fallbackToAnyPort);
    void Listen();
    bool WaitUntilListening();
    void JoinFinishedListener();
    void InstallDispatch();
    // reader is null for methods whose body the HTTP library does not read.
    void Dispatch(const httplib::Request& request, httplib::Response& response,
                  const httplib::ContentReader* reader);
    void Route(const httplib::Request& request, httplib::Response& response,
               const httplib::ContentReader* reader, bool& bodyRead);
    int AnswerExpectContinue(const httplib::Request& request, httplib::Response& response) const;
    Result ForEachServant(IService* service, const std::function<void(IServant&, HttpMethod)>& action);
    // Unplugs under the plug lock; unplugged names the service to wait for.
    std::int32_t UnplugLocked(IService* service, IService*& unplugged);
    void ServeServant(IService* service, RouteHandler handler, const httplib::Request& request,
                      httplib::Response& response, const PathParams& params);
    void AnswerUnplugged(httplib::Response& response) const;

    Url mUrl;
    HttpEngine mHttp;
    CorsPolicy mCors;
    RouteTable mRoutes;
    EventBroker mEvents;
    RequestGuard mGuard;
    std::thread mListener;
    std::atomic<bool> mListenerDone{false};
    std::mutex mPlugMutex;  // Plug, Unplug and UnplugAll, whole
    PluggedServices mServices;
    LogSink mLog;
    PeerAccess mPeers;
    std::atomic<std::int32_t> mPort{0};
};

}  // namespace Velmara::Companion
