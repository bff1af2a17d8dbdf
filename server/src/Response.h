#pragma once

#include "server/api/IResponse.h"

namespace httplib {
struct Response;
}

namespace Velmara::Companion {

// The IResponse a handler fills in: writes into the HTTP library's response.
class Response final : public IResponse {
public:
    explicit Response(httplib::Response& response) : mResponse(response) {}

    std::int32_t SetStatus(std::int32_t status, const char* reason) override;
    std::int32_t SetContent(const char* data, const char* contentType, std::uint32_t length) override;
    std::int32_t AddHeader(const char* name, const char* value) override;

private:
    httplib::Response& mResponse;
};

// True when the text may stand in a header line or status line: no control characters.
bool IsValidHeaderText(const char* text);

}  // namespace Velmara::Companion
