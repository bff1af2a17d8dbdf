#pragma once

#include "server/api/IRequest.h"

#include <map>
#include <string>

namespace httplib {
struct Request;
}

namespace Velmara::Companion {

// Named path parameters of the matched route, by name without the colon.
using PathParams = std::map<std::string, std::string, std::less<>>;

// The IRequest a handler sees: a view of the HTTP library's request. Texts point into it.
class Request final : public IRequest {
public:
    Request(const httplib::Request& request, const PathParams& pathParams)
        : mRequest(request), mPathParams(pathParams)
    {}

    const char* GetBody() override;
    const char* GetPath() override;
    const char* GetPathParam(const char* name) override;
    const char* GetParam(const char* name) override;
    const char* GetHeader(const char* name) override;

private:
    const httplib::Request& mRequest;
    const PathParams& mPathParams;
};

}  // namespace Velmara::Companion
