#pragma once

// The JSON messages the control center and the agent exchange over IPC. Every message is a JSON
// object with its name and its creation time in seconds since 1970; commands carry their
// parameters in an object of their own, replies a status, an error name and, for replies that
// return data, a result object. Every leaf value is written as a JSON string.
//
// One reply form serves both programs: a command is acknowledged by a reply that carries the
// command's name and the status "ok"; a refusal by a reply named "error" with the status "error"
// and the error name.

#include "velmarausblib/src/DeviceIdentifier.h"

#include <boost/property_tree/ptree_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Velmara::Tessaro {

using IpcTree = boost::property_tree::ptree;

// Names and keys shared by both programs.
namespace IpcKeys {
inline constexpr std::string_view kName = "name";
inline constexpr std::string_view kTimestamp = "timestamp";
inline constexpr std::string_view kStatus = "status";
inline constexpr std::string_view kError = "error";
inline constexpr std::string_view kParameters = "args";
inline constexpr std::string_view kResult = "value";
inline constexpr std::string_view kIdentifier = "dev";
inline constexpr std::string_view kPort = "http_port";

inline constexpr std::string_view kSwitchDevice = "switch_device";
inline constexpr std::string_view kSwitchHttpPort = "switch_http_port";
inline constexpr std::string_view kStartHttpServer = "start_http_server";
inline constexpr std::string_view kStopHttpServer = "stop_http_server";
inline constexpr std::string_view kHttpPortQuery = "http_port_in_use";
// The agent's commands on the control center's window.
inline constexpr std::string_view kWindowExists = "window_exists";
inline constexpr std::string_view kRaiseWindow = "raise_window";
inline constexpr std::string_view kCloseWindow = "close_window";
inline constexpr std::string_view kErrorReply = "error";

inline constexpr std::string_view kStatusSuccess = "ok";
inline constexpr std::string_view kStatusError = "error";
}  // namespace IpcKeys

// Error names of refused messages.
namespace IpcReplyError {
inline constexpr std::string_view kUnknownClient = "unknown_client";
inline constexpr std::string_view kUnparseableMessage = "unparseable_message";
inline constexpr std::string_view kInvalidMessage = "invalid_message";
inline constexpr std::string_view kUnknownCommand = "unknown_command";
inline constexpr std::string_view kSwitchFailed = "switch_failed";
inline constexpr std::string_view kNoWindow = "no_window";
}  // namespace IpcReplyError

// Seconds since 1970-01-01 00:00 UTC.
std::int64_t IpcTimeNow();

// Bounds of a JSON payload, checked before it is parsed: objects and arrays nest at most
// kMaxIpcJsonDepth deep, and no string, key or number is longer than kMaxIpcFieldLength bytes.
inline constexpr std::size_t kMaxIpcJsonDepth = 16;
inline constexpr std::size_t kMaxIpcFieldLength = 4096;

// Parses a JSON payload; nothing when it is not JSON or exceeds the bounds above.
std::optional<IpcTree> ParseIpcJson(const std::string& text);

// The members every message has: its name and time stamp, and whether they could be read.
class IpcMessage {
public:
    virtual ~IpcMessage() = default;

    // Puts the message's members into tree.
    virtual void WriteTo(IpcTree& tree) const;
    // The message as JSON text, ready to send.
    std::string ToJson() const;

    const std::string& GetName() const { return mName; }
    std::int64_t GetTimestamp() const { return mTimestamp; }
    bool IsValid() const { return mValid; }

protected:
    // A new message created now.
    explicit IpcMessage(std::string_view name);
    // A message read from tree; invalid when the name or time stamp is missing.
    explicit IpcMessage(const IpcTree& tree);
    IpcMessage(const IpcMessage&) = default;
    IpcMessage& operator=(const IpcMessage&) = default;

    // Stores a member read from a tree; a member that could not be read invalidates the message.
    template <typename T>
    void ReadMember(std::optional<T> value, T& member)
    {
        if (value)
            member = std::move(*value);
        else
            mValid = false;
    }

private:
    std::string mName;
    std::int64_t mTimestamp = 0;
    bool mValid = false;
};

// A message read only for its name and time stamp, to find out which command it is.
class IpcCommandHeader final : public IpcMessage {
public:
    explicit IpcCommandHeader(const IpcTree& tree) : IpcMessage(tree) {}
};

// Asks the control center to show a device; the identifier travels in its text form.
class SwitchDeviceCommand final : public IpcMessage {
public:
    explicit SwitchDeviceCommand(const USB::UniqueDeviceIdentifier& device);
    // A missing identifier invalidates the command and leaves the default identifier; a
    // malformed number in it throws (std::invalid_argument or std::out_of_range).
    explicit SwitchDeviceCommand(const IpcTree& tree);

    void WriteTo(IpcTree& tree) const override;
    const USB::UniqueDeviceIdentifier& GetDeviceIdentifier() const { return mDevice; }

private:
    USB::UniqueDeviceIdentifier mDevice;
};

// Asks the agent to serve its HTTP API on a port (0: any free port).
class SwitchHttpPortCommand final : public IpcMessage {
public:
    explicit SwitchHttpPortCommand(std::int32_t port);
    explicit SwitchHttpPortCommand(const IpcTree& tree);

    void WriteTo(IpcTree& tree) const override;
    std::int32_t GetPort() const { return mPort; }

private:
    std::int32_t mPort = 0;
};

class StartHttpServerCommand final : public IpcMessage {
public:
    StartHttpServerCommand();
    explicit StartHttpServerCommand(const IpcTree& tree) : IpcMessage(tree) {}
};

class StopHttpServerCommand final : public IpcMessage {
public:
    StopHttpServerCommand();
    explicit StopHttpServerCommand(const IpcTree& tree) : IpcMessage(tree) {}
};

// Asks the agent which port its HTTP API serves on, changing nothing; answered by a
// SwitchHttpPortReply named after it.
class HttpPortQuery final : public IpcMessage {
public:
    HttpPortQuery();
    explicit HttpPortQuery(const IpcTree& tree) : IpcMessage(tree) {}
};

// A command on the control center's window (IpcKeys::kWindowExists, kRaiseWindow, kCloseWindow):
// only its name and time stamp. Acknowledged when the window is shown (and the action posted),
// else refused with "no_window".
class WindowCommand final : public IpcMessage {
public:
    explicit WindowCommand(std::string_view name) : IpcMessage(name) {}
};

// A reply: the name, the status and the error name (empty on success).
class IpcReply : public IpcMessage {
public:
    // The acknowledgement of the command with that name.
    static IpcReply Success(std::string_view commandName);
    // A refusal with one of the IpcReplyError names.
    static IpcReply Error(std::string_view errorName);

    explicit IpcReply(const IpcTree& tree);

    void WriteTo(IpcTree& tree) const override;
    const std::string& GetStatus() const { return mStatus; }
    const std::string& GetError() const { return mError; }
    bool IsSuccess() const { return IsValid() && mStatus == IpcKeys::kStatusSuccess; }

protected:
    IpcReply(std::string_view name, std::string_view status, std::string_view error);

private:
    std::string mStatus;
    std::string mError;
};

// The agent's answer to a SwitchHttpPortCommand (or to the command named, an HttpPortQuery): the
// port now in use (0 when none).
class SwitchHttpPortReply final : public IpcReply {
public:
    explicit SwitchHttpPortReply(std::int32_t port, std::string_view commandName = IpcKeys::kSwitchHttpPort);
    explicit SwitchHttpPortReply(const IpcTree& tree);

    void WriteTo(IpcTree& tree) const override;
    std::int32_t GetPort() const { return mPort; }

private:
    std::int32_t mPort = 0;
};

}  // namespace Velmara::Tessaro
