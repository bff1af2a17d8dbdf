// Fuzz target of the HTTP server's request handling: the input goes to a running server over a
// loopback connection as it is (request line, headers, body, pipelined requests), through the
// request guard (Host, Origin), routing with path parameters, the body limits and the request
// and response adapters, to a handler that reads the JSON body as the API's handlers do. The
// input is also parsed as a server URL, a route path and a CORS origin list. Every answer must
// be HTTP and the server must close the connection once the client has sent everything.
// "$P" in the input stands for the server's port, which the Host header must name.

#include "httpapi/src/framework/BaseService.h"
#include "httpapi/src/framework/CsvToJsonArray.h"
#include "httpapi/src/framework/JsonValues.h"
#include "server/api/IRequest.h"
#include "server/api/IResponse.h"
#include "server/common/Exception.h"
#include "server/common/Url.h"
#include "server/common/UrlPath.h"
#include "server/src/CorsPolicy.h"
#include "server/src/Server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace Velmara::Companion;

// Deeper JSON is refused: the JSON library's copy and dump recurse.
constexpr int kMaxJsonDepth = 64;

struct TooDeep {};

// Reads the body as a JSON document and writes it back under the route's path parameters,
// through the API's value conversions.
void JsonHandler(IService*, IRequest* request, IResponse* response)
{
    const char* body = request->GetBody();
    if (body == nullptr) {
        response->SetStatus(204, nullptr);
        return;
    }
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(
            body,
            [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
                if (depth > kMaxJsonDepth)
                    throw TooDeep();
                return true;
            },
            false);
    } catch (const TooDeep&) {
        response->SetStatus(400, "Too deep");
        return;
    }
    if (document.is_discarded()) {
        response->SetStatus(400, "Invalid JSON");
        return;
    }
    const Velmara::httpweld::CsvToJsonArray converter;
    nlohmann::json answer = nlohmann::json::object();
    try {
        const std::string path =
            std::string(request->GetPathParam("kind") ? request->GetPathParam("kind") : "") + "/" +
            (request->GetPathParam("index") ? request->GetPathParam("index") : "");
        nlohmann::json& node = Velmara::httpweld::JsonAtUri(answer, path);
        Velmara::httpweld::ValueToJson(node, Velmara::httpweld::JsonToValue(document, nullptr), nullptr);
        Velmara::httpweld::ValueToJson(node, Velmara::httpweld::JsonToValue(document, &converter),
                                       &converter);
    } catch (const std::exception&) {
        // Values the converter or the path do not take are the handler's 400.
        response->SetStatus(400, nullptr);
        return;
    }
    const std::string text = answer.dump();
    response->SetContent(text.c_str(), "application/json", static_cast<std::uint32_t>(text.size()));
    response->AddHeader("X-Query", request->GetParam("x") ? request->GetParam("x") : "");
    response->AddHeader("X-Header", request->GetHeader("x-test") ? request->GetHeader("x-test") : "");
}

// The API's own service class, with routes of every method kind on one parameterised path.
class FuzzService final : public Velmara::httpweld::BaseService {
public:
    FuzzService() : BaseService("fuzz")
    {
        for (const HttpMethod method : {HttpMethod::Get, HttpMethod::Put, HttpMethod::Post, HttpMethod::Patch,
                                        HttpMethod::Delete, HttpMethod::Options})
            AddServant(method, "/api/v1/:kind/:index", &JsonHandler);
        AddServant(HttpMethod::Get, "/api/v1/plain/abc", &JsonHandler);
    }
};

ServerSettings FuzzSettings()
{
    ServerSettings settings;
    settings.workerThreads = 4;
    settings.maxBodyBytes = 4096;
    settings.maxHeadBytes = 3000;
    settings.requestTimeout = std::chrono::seconds(2);
    settings.idleTimeout = std::chrono::seconds(2);
    return settings;
}

// One server for the whole run, with the fuzz service plugged.
struct RunningServer {
    RunningServer() : server(nullptr, FuzzSettings())
    {
        if (server.Configure("http://127.0.0.1:0", "http://allowed.example:3000") != Result::Ok ||
            server.Plug(&service) != 0)
            std::abort();
        port = server.Start(-1, true);
        if (port <= 0)
            std::abort();
    }

    FuzzService service;
    Server server;
    int port = 0;
};

// Connects to the server. libFuzzer's timer signal may interrupt connect, which then goes on
// in the background.
bool Connect(int connection, int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0)
        return true;
    if (errno != EINTR)
        return false;
    pollfd entry{connection, POLLOUT, 0};
    while (::poll(&entry, 1, 8000) < 0 && errno == EINTR) {
    }
    int error = 0;
    socklen_t length = sizeof(error);
    return (entry.revents & POLLOUT) != 0 &&
           ::getsockopt(connection, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
}

// Sends what it can: the server may close before everything is sent (a refused request), and
// that is an answer too.
void SendAll(int connection, const std::string& request)
{
    for (std::size_t sent = 0; sent < request.size();) {
        const ssize_t written =
            ::send(connection, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        sent += static_cast<std::size_t>(written);
    }
}

// Sends the request bytes, ends the sending side and reads the answers until the server
// closes. Aborts when the server neither answers nor closes in time, or answers with something
// that is not HTTP.
void Exchange(int port, const std::string& request)
{
    const int connection = ::socket(AF_INET, SOCK_STREAM, 0);
    if (!Connect(connection, port))
        std::abort();
    timeval timeout{8, 0};
    ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
    SendAll(connection, request);
    ::shutdown(connection, SHUT_WR);
    std::string answer;
    char chunk[4096];
    while (true) {
        const ssize_t received = ::recv(connection, chunk, sizeof(chunk), 0);
        if (received > 0) {
            answer.append(chunk, static_cast<std::size_t>(received));
            continue;
        }
        if (received < 0 && errno == EINTR)
            continue;
        if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            std::abort();  // neither answered nor closed
        break;
    }
    ::close(connection);
    if (!answer.empty() && !answer.starts_with("HTTP/1.1 "))
        std::abort();
}

void ParseAsConfiguration(const std::string& text)
{
    try {
        const Url url(text);
        (void)url.Port();
    } catch (const InvalidArgument&) {
    }
    try {
        const UrlPath path(text);
        (void)path.Path();
    } catch (const InvalidArgument&) {
    }
    CorsPolicy cors;
    if (cors.SetOrigins(text.c_str()) == Result::Ok)
        for (const std::string& origin : cors.Origins())
            if (!cors.Allows(origin))
                std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static RunningServer running;
    const std::string input(reinterpret_cast<const char*>(data), size);
    ParseAsConfiguration(input);
    std::string request = input;
    const std::string port = std::to_string(running.port);
    for (std::size_t at = request.find("$P"); at != std::string::npos;
         at = request.find("$P", at + port.size()))
        request.replace(at, 2, port);
    Exchange(running.port, request);
    return 0;
}
