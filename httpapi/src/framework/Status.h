#pragma once

class IResponse;

namespace Velmara::httpweld {

// Result of every resource read, write and action of the API.
enum class Status {
    Ok = 1,
    Ignored = 2,
    UnexpectedError = 3,
    DeviceNotFound = 4,
    InvalidDevice = 5,
    NotAvailable = 6,
    ReadOnlyResource = 7,
    NoValue = 8,
    InvalidValueType = 9,
    InvalidValue = 10,
    InvalidRequest = 11,
    EmptyRequestBody = 12,
    InvalidContentType = 13,
    RequestBodyParsingFailed = 14,
    TooManyRequests = 15,
};

// The HTTP answer of a status: its code and reason phrase (null: the standard phrase).
struct HttpAnswer {
    int code;
    const char* reason;
};

HttpAnswer ToHttpAnswer(Status status);

// Sets the response's status line from the status.
void ReplyStatus(Status status, IResponse& response);

}  // namespace Velmara::httpweld
