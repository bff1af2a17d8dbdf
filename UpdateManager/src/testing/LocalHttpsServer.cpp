#include "UpdateManager/src/testing/LocalHttpsServer.h"

#include <Poco/Net/Context.h>
#include <Poco/Net/HTTPRequestHandler.h>
#include <Poco/Net/HTTPRequestHandlerFactory.h>
#include <Poco/Net/HTTPServer.h>
#include <Poco/Net/HTTPServerRequest.h>
#include <Poco/Net/HTTPServerResponse.h>
#include <Poco/Net/NetException.h>
#include <Poco/Net/SecureServerSocket.h>
#include <Poco/ThreadPool.h>
#include <Poco/URI.h>

#include "basictools/testing/Inbox.h"

#include <chrono>

namespace Velmara::UpdateManager::Testing {

struct Resource {
    std::string body;
    Fault fault = Fault::None;
    int status = 200;
    std::string location;
};

struct LocalHttpsServer::State {
    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, Resource> resources;
    std::vector<RecordedRequest> requests;
    bool partSent = false;
    bool released = false;
};

namespace {

using Poco::Net::HTTPResponse;
using Poco::Net::HTTPServerRequest;
using Poco::Net::HTTPServerResponse;

std::size_t RangeStart(const std::string& range)
{
    if (range.rfind("bytes=", 0) != 0)
        return 0;
    return static_cast<std::size_t>(std::stoull(range.substr(6)));
}

class FaultyHandler : public Poco::Net::HTTPRequestHandler {
public:
    explicit FaultyHandler(std::shared_ptr<LocalHttpsServer::State> state) : mState(std::move(state)) {}

    void handleRequest(HTTPServerRequest& request, HTTPServerResponse& response) override
    {
        const std::string range = request.get("Range", "");
        Resource resource;
        bool found = false;
        {
            std::lock_guard lock(mState->mutex);
            std::map<std::string, std::string> headers;
            for (const auto& [name, value] : request)
                headers[name] = value;
            // Matched as a server reads it: percent-escapes decoded.
            std::string uri;
            Poco::URI::decode(request.getURI(), uri);
            mState->requests.push_back({uri, range, std::move(headers)});
            const auto it = mState->resources.find(uri);
            found = it != mState->resources.end();
            if (found)
                resource = it->second;
        }
        if (!found || resource.fault == Fault::NotFound) {
            response.setStatusAndReason(HTTPResponse::HTTP_NOT_FOUND);
            response.sendBuffer("no such file here", 17);
            return;
        }
        if (!resource.location.empty()) {
            response.setStatus(static_cast<HTTPResponse::HTTPStatus>(resource.status));
            response.set("Location", resource.location);
            response.setContentLength(0);
            response.send();
            return;
        }
        const std::string& body = resource.body;
        if (resource.fault == Fault::RangeNotSatisfiable) {
            response.setStatusAndReason(HTTPResponse::HTTP_REQUESTED_RANGE_NOT_SATISFIABLE);
            response.set("Content-Range", "bytes */" + std::to_string(body.size()));
            response.setContentLength(0);
            response.send();
            return;
        }
        std::size_t start = 0;
        if (!range.empty() && resource.fault != Fault::IgnoreRange) {
            start = std::min(RangeStart(range), body.size());
            const std::size_t claimed = resource.fault == Fault::WrongRangeStart ? start + 1 : start;
            response.setStatusAndReason(HTTPResponse::HTTP_PARTIAL_CONTENT);
            response.set("Content-Range", "bytes " + std::to_string(claimed) + "-" +
                                              std::to_string(body.size() - 1) + "/" +
                                              std::to_string(body.size()));
        }
        std::string slice = body.substr(start);
        if (resource.fault == Fault::CorruptBody && !slice.empty())
            slice[0] = static_cast<char>(slice[0] ^ 0xFF);
        if (resource.fault == Fault::NoContentLength) {
            response.setKeepAlive(false);
            response.send() << slice;
            return;
        }
        response.setContentLength64(static_cast<Poco::Int64>(slice.size()));
        std::ostream& out = response.send();
        if (resource.fault != Fault::CutMidBody && resource.fault != Fault::SlowBody) {
            out << slice;
            return;
        }
        out << slice.substr(0, slice.size() / 2);
        out.flush();
        if (resource.fault == Fault::CutMidBody)
            throw Poco::Net::ConnectionAbortedException("cut by the test server");
        std::unique_lock lock(mState->mutex);
        mState->partSent = true;
        mState->changed.notify_all();
        mState->changed.wait(lock, [&] { return mState->released; });
        lock.unlock();
        out << slice.substr(slice.size() / 2);
    }

private:
    std::shared_ptr<LocalHttpsServer::State> mState;
};

class HandlerFactory : public Poco::Net::HTTPRequestHandlerFactory {
public:
    explicit HandlerFactory(std::shared_ptr<LocalHttpsServer::State> state) : mState(std::move(state)) {}
    Poco::Net::HTTPRequestHandler* createRequestHandler(const HTTPServerRequest&) override
    {
        return new FaultyHandler(mState);
    }

private:
    std::shared_ptr<LocalHttpsServer::State> mState;
};

}  // namespace

LocalHttpsServer::LocalHttpsServer(const TestCertificate& certificate) : mState(std::make_shared<State>())
{
    const std::string key = mFolder.WriteFile("server.key", certificate.keyPem);
    const std::string chain = mFolder.WriteFile("server.pem", certificate.certificatePem);
    Poco::Net::Context::Ptr context = new Poco::Net::Context(Poco::Net::Context::TLS_SERVER_USE, key, chain,
                                                             "", Poco::Net::Context::VERIFY_NONE);
    Poco::Net::SecureServerSocket socket(Poco::Net::SocketAddress("127.0.0.1", 0), 64, context);
    mPort = socket.address().port();
    auto parameters = new Poco::Net::HTTPServerParams;
    parameters->setMaxThreads(4);
    mThreads = std::make_unique<Poco::ThreadPool>(1, 4);
    mServer =
        std::make_unique<Poco::Net::HTTPServer>(new HandlerFactory(mState), *mThreads, socket, parameters);
    mServer->start();
}

LocalHttpsServer::~LocalHttpsServer()
{
    ReleaseBody();
    mServer->stopAll(true);
    mServer.reset();
    mThreads->stopAll();
}

std::string LocalHttpsServer::Url(const std::string& path) const
{
    return "https://localhost:" + std::to_string(mPort) + path;
}

void LocalHttpsServer::Serve(const std::string& path, std::string body, Fault fault)
{
    std::lock_guard lock(mState->mutex);
    mState->resources[path] = {std::move(body), fault, 200, {}};
}

void LocalHttpsServer::Redirect(const std::string& path, const std::string& location, int status)
{
    std::lock_guard lock(mState->mutex);
    mState->resources[path] = {{}, Fault::None, status, location};
}

void LocalHttpsServer::WaitUntilPartSent()
{
    std::unique_lock lock(mState->mutex);
    mState->changed.wait_for(lock, Velmara::Testing::kPatience, [&] { return mState->partSent; });
}

void LocalHttpsServer::ReleaseBody()
{
    std::lock_guard lock(mState->mutex);
    mState->released = true;
    mState->changed.notify_all();
}

std::vector<RecordedRequest> LocalHttpsServer::Requests() const
{
    std::lock_guard lock(mState->mutex);
    return mState->requests;
}

}  // namespace Velmara::UpdateManager::Testing
