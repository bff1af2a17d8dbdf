#include "httpapi/src/framework/Status.h"

#include "server/api/IResponse.h"

namespace Velmara::httpweld {

HttpAnswer ToHttpAnswer(Status status)
{
    switch (status) {
        case Status::Ok:
            return {200, nullptr};
        case Status::Ignored:
            return {200, "Request ignored"};
        case Status::DeviceNotFound:
            return {403, "Device Not Found"};
        case Status::InvalidDevice:
            return {403, "Invalid Device"};
        case Status::NotAvailable:
            return {404, "Not Available"};
        case Status::ReadOnlyResource:
            return {405, "Read-Only Resource"};
        case Status::InvalidValueType:
            return {400, "Invalid Value Type"};
        case Status::InvalidValue:
            return {400, "Invalid Value"};
        case Status::InvalidRequest:
            return {403, "Invalid Request"};
        case Status::EmptyRequestBody:
            return {400, "Empty Request Body"};
        case Status::InvalidContentType:
            return {400, "Invalid Content Type"};
        case Status::RequestBodyParsingFailed:
            return {400, "Request Body Parsing Failed"};
        case Status::TooManyRequests:
            return {429, "Too Many Requests"};
        case Status::UnexpectedError:
        case Status::NoValue:
            break;
    }
    return {500, "Unexpected Error"};
}

void ReplyStatus(Status status, IResponse& response)
{
    const HttpAnswer answer = ToHttpAnswer(status);
    response.SetStatus(answer.code, answer.reason);
}

}  // namespace Velmara::httpweld
