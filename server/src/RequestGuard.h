#pragma once

#include <optional>
#include <string>

namespace httplib {
struct Request;
}

namespace Velmara::Companion {

class CorsPolicy;
class Url;

// Refuses requests that did not come through the bound loopback address, that come from a web
// origin which is not allowed, that name their host or origin twice, or that carry a body which
// is not JSON.
class RequestGuard {
public:
    // reason: the status line's text (null: the standard one); message: what to send instead.
    struct Refusal {
        int status;
        const char* reason;
        const char* message;
    };

    // The host of the server's URL is accepted in the Host header beside the loopback names.
    RequestGuard(const CorsPolicy& cors, const Url& url) : mCors(cors), mUrl(url) {}

    // Host and Origin, checked before the body is read.
    std::optional<Refusal> CheckHeaders(const httplib::Request& request, int boundPort) const;
    // The media type of a request whose body has been read.
    std::optional<Refusal> CheckContentType(const httplib::Request& request) const;

private:
    bool IsAllowedHost(const std::string& hostHeader, int boundPort) const;

    const CorsPolicy& mCors;
    const Url& mUrl;
};

}  // namespace Velmara::Companion
