#pragma once

#include <cstdint>
#include <string>

namespace Velmara::IPC {

// Result codes of the IPC operations.
enum IPCResult : std::int32_t {
    kIpcSuccess = 0,
    kIpcNoResult = 1,          // nothing has set the result yet
    kIpcConnectionFailed = 2,  // no connection, a write or read failed, or a frame over the cap was refused
    kIpcTimedOut = 3,          // the wait limit ran out; the connection was closed
    kIpcBusy = 4,              // a request is in flight, or the client stopped before writing
    kIpcNothingToWaitFor = 5,  // a reply was asked for while no request was pending
    kIpcBadReplyHeader = 6,    // the reply's frame header does not parse
};

// The result of every IPC operation; operations never throw to their callers.
class IPCErrorCode {
public:
    IPCErrorCode() = default;
    explicit IPCErrorCode(std::int32_t resultCode, std::string description = {})
        : code(resultCode), text(std::move(description))
    {}
    virtual ~IPCErrorCode() = default;
    IPCErrorCode(const IPCErrorCode&) = default;
    IPCErrorCode& operator=(const IPCErrorCode&) = default;

    // The shared success value: code 0, empty text.
    static const IPCErrorCode& Success();

    bool IsSuccess() const { return code == kIpcSuccess; }

    std::int32_t code = kIpcNoResult;
    std::string text;
};

}  // namespace Velmara::IPC
