// Fuzz target of the IPC messages: any bytes read as a frame, and its payload read the way the
// servers and clients read messages (the command header, every command and reply). Reading must
// end without fault; a message that reads as valid must read back the same from the JSON it writes.

#include "basictools/stlutils/JsonBounds.h"
#include "ipc/Frame.h"
#include "ipc/messages/IpcCommands.h"

#include <boost/property_tree/ptree.hpp>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>

using namespace Velmara::Tessaro;

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// The message read back from the JSON it writes; itself when that JSON exceeds the bounds of a
// payload (the writer escapes more than a sender must).
template <typename Message>
Message ReadBack(const Message& message)
{
    const std::string json = message.ToJson();
    if (Velmara::FindJsonBoundExceeded(json, {kMaxIpcJsonDepth, kMaxIpcFieldLength}))
        return message;
    const auto tree = ParseIpcJson(json);
    Check(tree.has_value());
    return Message(*tree);
}

void ReadEveryMessage(const IpcTree& tree)
{
    const IpcCommandHeader header(tree);
    if (header.IsValid())
        Check(ReadBack(header).GetName() == header.GetName());
    try {
        // The identifier's own fuzz target checks what it reads.
        SwitchDeviceCommand{tree};
    } catch (const std::invalid_argument&) {
        // A malformed number in the identifier: the handler reports it.
    } catch (const std::out_of_range&) {
    }
    const SwitchHttpPortCommand port(tree);
    if (port.IsValid())
        Check(ReadBack(port).GetPort() == port.GetPort());
    const SwitchHttpPortReply portReply(tree);
    if (portReply.IsValid())
        Check(ReadBack(portReply).GetPort() == portReply.GetPort());
    const IpcReply reply(tree);
    if (reply.IsValid())
        Check(ReadBack(reply).GetError() == reply.GetError());
    StartHttpServerCommand{tree};
    StopHttpServerCommand{tree};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream frame(std::string(reinterpret_cast<const char*>(data), size));
    Velmara::IPC::FrameHeader header;
    if (!Velmara::IPC::ParseFrameHeader(frame, header))
        return 0;
    if (const auto tree = ParseIpcJson(Velmara::IPC::ReadPayload(frame)))
        ReadEveryMessage(*tree);
    return 0;
}
