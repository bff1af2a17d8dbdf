#include "server/src/Server.h"

#include "server/api/IService.h"
#include "server/common/Exception.h"
#include "server/src/ConnectionStream.h"
#include "server/src/RequestBody.h"
#include "server/src/Response.h"

#include <unistd.h>

#include <chrono>
#include <new>
#include <optional>
#include <vector>

namespace Velmara::Companion {
namespace {

constexpr const char* kServerCategory = "Server";
constexpr const char* kAnyPath = R"([\s\S]*)";
// Upper bound for the listener to report that it accepts connections.
constexpr std::chrono::seconds kListenStartTimeout{5};

std::optional<HttpMethod> MethodKind(const std::string& method)
{
    if (method == "GET" || method == "HEAD")
        return HttpMethod::Get;
    if (method == "PUT")
        return HttpMethod::Put;
    if (method == "POST")
        return HttpMethod::Post;
    if (method == "DELETE")
        return HttpMethod::Delete;
    if (method == "OPTIONS")
        return HttpMethod::Options;
    if (method == "PATCH")
        return HttpMethod::Patch;
    return std::nullopt;
}

std::optional<HttpMethod> RouteKind(std::int32_t value)
{
    switch (static_cast<HttpMethod>(value)) {
        case HttpMethod::Get:
        case HttpMethod::Put:
        case HttpMethod::Post:
        case HttpMethod::Delete:
        case HttpMethod::Options:
        case HttpMethod::Patch:
            return static_cast<HttpMethod>(value);
    }
    return std::nullopt;
}

bool IsUsablePort(std::int32_t port)
{
    return port > 0 && port <= 65535;
}

void Answer(httplib::Response& response, int status, const char* reason)
{
    response.status = status;
    response.reason = reason != nullptr ? reason : "";
}

std::string JsonText(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

// The standard phrases of the statuses the server refuses with on its own.
std::string_view StandardReason(int status)
{
    switch (status) {
        case 400:
            return "Bad Request";
        case 404:
            return "Not Found";
        case 413:
            return "Payload Too Large";
        default:
            return "Error";
    }
}

// The status with the body {"error": <reason>, "message": <message>}, as the API's own errors.
void Answer(httplib::Response& response, const RequestGuard::Refusal& refusal)
{
    Answer(response, refusal.status, refusal.reason);
    const std::string_view reason = refusal.reason != nullptr ? refusal.reason
                                                              : StandardReason(refusal.status);
    response.set_content("{\"error\":" + JsonText(reason) + ",\"message\":" + JsonText(refusal.message) + "}",
                         "application/json");
}

constexpr RequestGuard::Refusal kNoRoute{
    404, nullptr, "No resource has this path and method; GET /api/v1/devices lists the units."};
constexpr RequestGuard::Refusal kUnknownMethod{400, nullptr, "Use GET, PUT, POST or OPTIONS."};

}  // namespace

Server::Server(ILogger* logger, const ServerSettings& settings)
    : mHttp(settings),
      mCors(LogSink(logger)),
      mEvents(mRoutes, settings.MaxEventStreams()),
      mGuard(mCors, mUrl),
      mLog(logger),
      mPeers(mLog, ::geteuid())
{
    InstallDispatch();
}

Server::~Server()
{
    try {
        if (mHttp.is_running()) {
            mEvents.Close();
            mHttp.stop();
        }
    } catch (...) {
        // Stopping is best effort here; the listener is joined below in any case.
    }
    if (mListener.joinable())
        mListener.join();
}

bool Server::IsServingThread() const
{
    return mHttp.IsServingThread();
}

void Server::LogRefusedDestruction()
{
    mLog.Write(LogSink::Severity::Critical, kServerCategory,
               "Cannot destroy the server on one of its own threads: destroy it on another thread.");
}

Result Server::Configure(const char* url, const char* origins)
{
    try {
        mUrl = Url(url != nullptr ? url : "");
    } catch (const InvalidArgument& error) {
        mLog.Write(LogSink::Severity::Error, kServerCategory, "Invalid origin. ", error.Message());
        return Result::InvalidArgument;
    }
    return mCors.SetOrigins(origins);
}

void Server::InstallDispatch()
{
    const httplib::Server::Handler dispatch = [this](const httplib::Request& request,
                                                     httplib::Response& response) {
        Dispatch(request, response, nullptr);
    };
    // Methods with a body get the content reader, so that the body is checked before it is read.
    const httplib::Server::HandlerWithContentReader dispatchWithBody =
        [this](const httplib::Request& request, httplib::Response& response,
               const httplib::ContentReader& reader) { Dispatch(request, response, &reader); };
    mHttp.Get(kAnyPath, dispatch);
    mHttp.Put(kAnyPath, dispatchWithBody);
    mHttp.Post(kAnyPath, dispatchWithBody);
    mHttp.Delete(kAnyPath, dispatchWithBody);
    mHttp.Options(kAnyPath, dispatch);
    mHttp.Patch(kAnyPath, dispatchWithBody);
    mHttp.set_expect_100_continue_handler(
        [this](const httplib::Request& request, httplib::Response& response) {
            return AnswerExpectContinue(request, response);
        });
}

// A client that waits for "100 Continue" before sending its body learns at once that the body
// is too large.
int Server::AnswerExpectContinue(const httplib::Request& request, httplib::Response& response) const
{
    const auto length = DeclaredLength(request);
    const std::size_t* given = std::get_if<std::size_t>(&length);
    if (given == nullptr || *given <= mHttp.Settings().maxBodyBytes)
        return 100;
    if (ConnectionStream* stream = ConnectionStream::Current())
        stream->CloseAfterResponse();
    response.set_header("Connection", "close");
    Answer(response, kBodyTooLarge);
    return response.status;
}

std::int32_t Server::Start(std::int32_t port, bool fallbackToAnyPort)
{
    try {
        if (mHttp.IsAccepting()) {
            mLog.Write(LogSink::Severity::Error, kServerCategory,
                       "Cannot start server: it is already running.");
            return mPort;
        }
        if (mListener.joinable() && IsServingThread()) {
            // Stopped by a handler: the listener ends once the handler returns.
            mLog.Write(LogSink::Severity::Error, kServerCategory,
                       "Cannot start server on one of its own threads before it has stopped.");
            return 0;
        }
        if (mListener.joinable())
            mListener.join();
        if (mPort == 0)
            Bind(port, fallbackToAnyPort);
        if (mPort == 0)
            return 0;
        mEvents.Open();
        mListenerDone = false;
        mListener = std::thread([this] { Listen(); });
        if (!WaitUntilListening()) {
            mPort = 0;
            mLog.Write(LogSink::Severity::Critical, kServerCategory,
                       "Exception thrown from server implementation (start).");
            return 0;
        }
        mLog.Write(LogSink::Severity::Info, kServerCategory, "Server is starting.");
        return mPort;
    } catch (...) {
        mPort = 0;
        mLog.Write(LogSink::Severity::Critical, kServerCategory,
                   "Exception thrown from server implementation (start).");
        return 0;
    }
}

void Server::Listen()
{
    try {
        mHttp.Serve();
    } catch (...) {
        mPort = 0;
        mLog.Write(LogSink::Severity::Critical, kServerCategory,
                   "Exception thrown from server implementation (start listening).");
    }
    mListenerDone = true;
}

// The HTTP library offers no notification that its accept loop runs: poll its flag, bounded.
bool Server::WaitUntilListening()
{
    const auto deadline = std::chrono::steady_clock::now() + kListenStartTimeout;
    while (!mHttp.is_running()) {
        if (mListenerDone || std::chrono::steady_clock::now() >= deadline) {
            mHttp.stop();
            JoinFinishedListener();
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void Server::JoinFinishedListener()
{
    if (mListener.joinable() && mListenerDone)
        mListener.join();
}

void Server::Bind(std::int32_t port, bool fallbackToAnyPort)
{
    if (mHttp.IsAccepting()) {
        mLog.Write(LogSink::Severity::Error, kServerCategory, "Cannot bind to port: server is running.");
        return;
    }
    try {
        if (port == -1)
            port = mUrl.Port();
        const std::string host = mUrl.Host();
        std::int32_t bound = 0;
        if (port != 0 && IsUsablePort(port) && mHttp.bind_to_port(host, port))
            bound = port;
        else if (port == 0 || fallbackToAnyPort)
            bound = std::max(mHttp.bind_to_any_port(host), 0);
        mLog.Write(LogSink::Severity::Info, kServerCategory, "Server bound to port ", bound, ".");
        mPort = bound;
    } catch (...) {
        mPort = 0;
        mLog.Write(LogSink::Severity::Critical, kServerCategory,
                   "Exception thrown from server implementation (bind to port).");
    }
}

std::int32_t Server::Stop()
{
    try {
        mPort = 0;
        if (!mHttp.IsAccepting()) {
            if (mListener.joinable() && !IsServingThread())
                mListener.join();  // stopped by a handler, which could not join it
            mLog.Write(LogSink::Severity::Info, kServerCategory, "Nothing to stop: server is not running.");
            return ToCode(Result::NoEffect);
        }
        mEvents.Close();
        mHttp.stop();
        if (mListener.joinable()) {
            if (IsServingThread()) {
                // The listener waits for this thread's handler: the owner joins it later (Start,
                // DestroyServer).
                mLog.Write(LogSink::Severity::Critical, kServerCategory,
                           "Exception thrown from server implementation (stop).");
                return ToCode(Result::Failed);
            }
            mListener.join();
        }
        mLog.Write(LogSink::Severity::Info, kServerCategory, "Server stopped.");
        return ToCode(Result::Ok);
    } catch (...) {
        mLog.Write(LogSink::Severity::Critical, kServerCategory,
                   "Exception thrown from server implementation (stop).");
        return ToCode(Result::Failed);
    }
}

bool Server::IsRunning()
{
    return mHttp.IsAccepting();
}

std::int32_t Server::GetPort()
{
    return mPort;
}

Result Server::ForEachServant(IService* service, const std::function<void(IServant&, HttpMethod)>& action)
{
    try {
        const std::int32_t count = service->GetServantCount();
        for (std::uint32_t index = 0; count > 0 && index < static_cast<std::uint32_t>(count); ++index) {
            IServant* servant = service->GetServant(index);
            if (servant == nullptr || servant->GetPath() == nullptr || servant->GetHandler() == nullptr)
                return Result::UnexpectedException;
            const std::optional<HttpMethod> method = RouteKind(servant->GetMethod());
            if (!method)
                return Result::Unsupported;
            action(*servant, *method);
        }
        return Result::Ok;
    } catch (...) {
        return Result::UnexpectedException;
    }
}

std::int32_t Server::Plug(IService* service)
{
    const std::lock_guard<std::mutex> plugging(mPlugMutex);
    try {
        const char* name = service != nullptr ? service->GetName() : nullptr;
        if (name == nullptr)
            return ToCode(Result::UnexpectedException);
        if (!mServices.Add(name, service))
            return ToCode(Result::NoEffect);
    } catch (...) {
        return ToCode(Result::UnexpectedException);
    }
    return ToCode(ForEachServant(service, [&](IServant& servant, HttpMethod method) {
        const RouteHandler handler = servant.GetHandler();
        mRoutes.Add(
            method, RoutePattern::FromServant(servant.GetPath()),
            [this, service, handler](const httplib::Request& request, httplib::Response& response,
                                     const PathParams& params) {
                ServeServant(service, handler, request, response, params);
            },
            service);
    }));
}

std::int32_t Server::Unplug(IService* service)
{
    IService* unplugged = nullptr;
    std::int32_t result = ToCode(Result::Ok);
    {
        const std::lock_guard<std::mutex> plugging(mPlugMutex);
        result = UnplugLocked(service, unplugged);
    }
    if (unplugged != nullptr)
        mServices.WaitUntilIdle(unplugged);
    return result;
}

std::int32_t Server::UnplugAll()
{
    std::vector<IService*> unplugged;
    std::int32_t result = ToCode(Result::Ok);
    {
        const std::lock_guard<std::mutex> plugging(mPlugMutex);
        while (IService* next = mServices.Any()) {
            IService* done = nullptr;
            result = UnplugLocked(next, done);
            if (done != nullptr)
                unplugged.push_back(done);
            if (result != ToCode(Result::Ok))
                break;
        }
    }
    for (IService* service : unplugged)
        mServices.WaitUntilIdle(service);
    return result;
}

std::int32_t Server::UnplugLocked(IService* service, IService*& unplugged)
{
    try {
        const char* name = service != nullptr ? service->GetName() : nullptr;
        unplugged = name != nullptr ? mServices.Remove(name) : nullptr;
        if (unplugged == nullptr)
            return ToCode(Result::NoEffect);
    } catch (...) {
        return ToCode(Result::UnexpectedException);
    }
    IService* const plugged = unplugged;
    return ToCode(ForEachServant(plugged, [&](IServant& servant, HttpMethod method) {
        mRoutes.Retire(method, servant.GetPath(), plugged,
                       [this](const httplib::Request&, httplib::Response& response, const PathParams&) {
                           AnswerUnplugged(response);
                       });
    }));
}

std::int32_t Server::PublishEvent(const char* path, const char* event, const char* payload)
{
    return ToCode(mEvents.PublishEvent(path, event, payload));
}

std::int32_t Server::PublishComment(const char* path, const char* event, const char* comment)
{
    return ToCode(mEvents.PublishComment(path, event, comment));
}

void Server::Dispatch(const httplib::Request& request, httplib::Response& response,
                      const httplib::ContentReader* reader)
{
    bool bodyRead = false;
    try {
        Route(request, response, reader, bodyRead);
    } catch (...) {
        response.headers.clear();
        response.body.clear();
        Answer(response, 500, nullptr);
    }
    ConnectionStream* stream = ConnectionStream::Current();
    if (stream == nullptr)
        return;
    stream->SetReason(response.reason);
    // An unread body would be taken for the next request.
    if (!bodyRead && DeclaresBody(request)) {
        stream->CloseAfterResponse();
        if (!response.has_header("Connection"))
            response.set_header("Connection", "close");
    }
}

void Server::Route(const httplib::Request& request, httplib::Response& response,
                   const httplib::ContentReader* reader, bool& bodyRead)
{
    // The user of a connection is checked at its first request; the others share its socket.
    ConnectionStream* stream = ConnectionStream::Current();
    if (stream == nullptr || stream->IsFirstOfConnection()) {
        if (const auto refusal = mPeers.Check(request)) {
            if (stream != nullptr)
                stream->CloseAfterResponse();
            response.set_header("Connection", "close");
            return Answer(response, *refusal);
        }
    }
    if (const auto refusal = mGuard.CheckHeaders(request, mPort))
        return Answer(response, *refusal);
    const std::optional<HttpMethod> method = MethodKind(request.method);
    if (!method)
        return Answer(response, kUnknownMethod);
    const httplib::Request* served = &request;
    httplib::Request withBody;
    if (reader != nullptr) {
        auto body = ReadRequestBody(request, *reader, mHttp.Settings().maxBodyBytes);
        if (const auto* refusal = std::get_if<RequestGuard::Refusal>(&body))
            return Answer(response, *refusal);
        bodyRead = true;
        withBody = request;
        withBody.body = std::move(std::get<std::string>(body));
        served = &withBody;
    }
    if (const auto refusal = mGuard.CheckContentType(*served))
        return Answer(response, *refusal);
    if (const auto found = mRoutes.Find(*method, served->path))
        found->action(*served, response, found->params);
    else
        Answer(response, kNoRoute);
}

void Server::ServeServant(IService* service, RouteHandler handler, const httplib::Request& request,
                          httplib::Response& response, const PathParams& params)
{
    const PluggedServices::Call call(mServices, service);
    if (!call.Entered()) {
        AnswerUnplugged(response);
        return;
    }
    Response responseAdapter(response);
    Request requestAdapter(request, params);
    mCors.Apply(responseAdapter);
    handler(service, &requestAdapter, &responseAdapter);
}

void Server::AnswerUnplugged(httplib::Response& response) const
{
    Response adapter(response);
    mCors.Apply(adapter);
    adapter.SetStatus(404, nullptr);
}

}  // namespace Velmara::Companion
