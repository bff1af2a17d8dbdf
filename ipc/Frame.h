#pragma once

// The frame that wraps every IPC message: a source line, an optional reply line (clients only),
// then the kind key ("message" or "notif"), ":" and the payload up to the end of the frame.
// One frame is one socket message; the socket keeps the boundaries.

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

namespace Velmara::IPC {

inline constexpr std::string_view kSocketPrefix = "Velmara.";  // socket file = prefix + server name
inline constexpr std::string_view kSourceKey = "source";
inline constexpr std::string_view kReplyKey = "reply";
inline constexpr std::string_view kMessageKey = "message";
inline constexpr std::string_view kNotificationKey = "notif";
inline constexpr char kSeparator = ':';

// The largest frame. A larger one is not sent, and one received closes the connection that
// carried it. A socket message must fit its sender's send buffer, and a kernel with default
// settings grants an unprivileged process about 416 KiB of it (twice net.core.wmem_max), so the
// cap stays well below that on every kernel.
inline constexpr std::size_t kMaxFrameSize = 256 * 1024;

// Endpoint names of the two programs.
inline constexpr std::string_view kControlCenterServer = "TsccServer";
inline constexpr std::string_view kAgentServer = "TsccAgentServer";
inline constexpr std::string_view kAgentClient = "TsccAgentClient";
inline constexpr std::string_view kControlCenterClient = "TsccClient";

struct FrameHeader {
    std::string sender;
    bool replyWanted = false;
    bool isNotification = false;
};

// Reads the header of a complete frame. True when it is good; the stream then stands at the
// first byte of the payload.
bool ParseFrameHeader(std::istream& frame, std::string& sender, bool& replyWanted, bool& isNotification);
bool ParseFrameHeader(std::istream& frame, FrameHeader& header);

// The rest of the stream as the receiver hands it on: inner line breaks and empty lines kept,
// leading empty lines and one final line break dropped.
std::string ReadPayload(std::istream& payload);

// "source:<client>\nreply:<0|1>\nmessage:<payload>"
std::string BuildClientFrame(std::string_view client, bool replyWanted, std::string_view payload);
// "source:<server>\nmessage:<payload>"
std::string BuildReplyFrame(std::string_view server, std::string_view payload);
// "source:<server>\nnotif:<payload>"
std::string BuildNotificationFrame(std::string_view server, std::string_view payload);

}  // namespace Velmara::IPC
