/*
 * Converts the commands and replies exchanged over IPC between typed objects and JSON, with a
 * property tree as the middle step. Incoming text goes through ParseIpcJson, and the tree is then
 * given to the constructor of the expected message type; outgoing objects fill a tree in WriteTo,
 * which ToJson prints. Constructors that read a tree do not report failure themselves: callers
 * must check IsValid before they use the fields. Derived types let their base read or write first
 * and then handle their own fields.
 */
#include "ipc/messages/IpcCommands.h"

#include "basictools/stlutils/JsonBounds.h"

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include <charconv>
#include <chrono>
#include <limits>
#include <sstream>

namespace Velmara::Tessaro {

namespace {

// Joins the names with a dot, the property tree's path separator: "a" and "b" give "a.b", the
// member b inside the object a.
std::string Path(std::string_view object, std::string_view member)
{
    std::string path(object);
    path.push_back('.');
    path.append(member);
    return path;
}

// Nothing means the path does not exist. A node that holds an object does exist and yields an
// empty string, as its content is in its children.
std::optional<std::string> ReadText(const IpcTree& tree, const std::string& path)
{
    if (auto value = tree.get_optional<std::string>(path))
        return *value;
    return std::nullopt;
}

// A whole decimal integer within [low, high]; nothing for anything else.
std::optional<std::int64_t> ReadInteger(const IpcTree& tree, const std::string& path, std::int64_t low,
                                        std::int64_t high)
{
    const auto text = ReadText(tree, path);
    if (!text)
        return std::nullopt;
    std::int64_t value = 0;
    const char* end = text->data() + text->size();
    // from_chars takes no leading blanks or plus sign and reports overflow as an error. It stops
    // at the first character that does not fit, so "80x" parses as 80 with stop before the x;
    // comparing stop with end rejects it.
    const auto [stop, error] = std::from_chars(text->data(), end, value);
    if (error != std::errc() || stop != end || value < low || value > high)
        return std::nullopt;
    return value;
}

std::optional<std::int32_t> ReadPort(const IpcTree& tree, std::string_view object)
{
    // 0 and 65535 are accepted, 65536 and -1 are not. The range also makes the narrowing cast
    // below lossless.
    constexpr std::int64_t kHighestPort = 65535;
    const auto port = ReadInteger(tree, Path(object, IpcKeys::kPort), 0, kHighestPort);
    if (!port)
        return std::nullopt;
    return static_cast<std::int32_t>(*port);
}

}  // namespace

std::int64_t IpcTimeNow()
{
    // Whole seconds of the system clock, which can jump when the clock is set, so differences
    // between two values are not a reliable duration.
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::optional<IpcTree> ParseIpcJson(const std::string& text)
{
    // The JSON reader descends one stack frame per nesting level.
    if (FindJsonBoundExceeded(text, JsonBounds{kMaxIpcJsonDepth, kMaxIpcFieldLength}))
        return std::nullopt;
    std::istringstream stream(text);
    IpcTree tree;
    try {
        boost::property_tree::read_json(stream, tree);
    } catch (const boost::property_tree::ptree_error&) {
        // Malformed JSON becomes an empty result, so callers handle bad syntax and exceeded bounds
        // in the same way.
        return std::nullopt;
    }
    return tree;
}

// ---- IpcMessage ------------------------------------------------------------------------------

IpcMessage::IpcMessage(std::string_view name) : mName(name), mTimestamp(IpcTimeNow()), mValid(true) {}

IpcMessage::IpcMessage(const IpcTree& tree)
{
    const auto name = ReadText(tree, std::string(IpcKeys::kName));
    const auto timestamp = ReadInteger(tree, std::string(IpcKeys::kTimestamp),
                                       std::numeric_limits<std::int64_t>::min(),
                                       std::numeric_limits<std::int64_t>::max());
    // Both fields are needed. Leaving here skips the line that sets mValid, and derived
    // constructors test IsValid before reading their own fields.
    if (!name || !timestamp)
        return;
    mName = *name;
    mTimestamp = *timestamp;
    mValid = true;
}

void IpcMessage::WriteTo(IpcTree& tree) const
{
    tree.put(std::string(IpcKeys::kName), mName);
    // The number is stored as text, and write_json puts quotes round it. Reading works on text
    // too, so a timestamp is accepted with or without quotes.
    tree.put(std::string(IpcKeys::kTimestamp), std::to_string(mTimestamp));
}

std::string IpcMessage::ToJson() const
{
    IpcTree tree;
    WriteTo(tree);
    std::ostringstream stream;
    // The false argument turns off pretty printing, which gives one line. The writer ends it with
    // a newline, which is removed below.
    boost::property_tree::write_json(stream, tree, false);
    std::string json = stream.str();
    if (!json.empty() && json.back() == '\n')
        json.pop_back();
    return json;
}

// ---- Commands --------------------------------------------------------------------------------

SwitchDeviceCommand::SwitchDeviceCommand(const USB::UniqueDeviceIdentifier& device)
    : IpcMessage(IpcKeys::kSwitchDevice), mDevice(device)
{}

SwitchDeviceCommand::SwitchDeviceCommand(const IpcTree& tree) : IpcMessage(tree)
{
    if (!IsValid())
        return;
    std::string text;
    // Validity is tested again after this read, so the parser below runs only when the identifier
    // text was there.
    ReadMember(ReadText(tree, Path(IpcKeys::kParameters, IpcKeys::kIdentifier)), text);
    if (!IsValid())
        return;
    std::istringstream stream(text);
    USB::Parse(stream, mDevice);
}

void SwitchDeviceCommand::WriteTo(IpcTree& tree) const
{
    IpcMessage::WriteTo(tree);
    // Written to the same path that the reading constructor uses; ToString has to produce text
    // that USB::Parse understands.
    tree.put(Path(IpcKeys::kParameters, IpcKeys::kIdentifier), mDevice.ToString());
}

SwitchHttpPortCommand::SwitchHttpPortCommand(std::int32_t port)
    : IpcMessage(IpcKeys::kSwitchHttpPort), mPort(port)
{}

SwitchHttpPortCommand::SwitchHttpPortCommand(const IpcTree& tree) : IpcMessage(tree)
{
    // The port is looked up only when the base found a name and a timestamp.
    if (IsValid())
        ReadMember(ReadPort(tree, IpcKeys::kParameters), mPort);
}

void SwitchHttpPortCommand::WriteTo(IpcTree& tree) const
{
    IpcMessage::WriteTo(tree);
    tree.put(Path(IpcKeys::kParameters, IpcKeys::kPort), std::to_string(mPort));
}

// This command and the two after it have no parameters; the name alone tells the receiver what is
// asked.
StartHttpServerCommand::StartHttpServerCommand() : IpcMessage(IpcKeys::kStartHttpServer) {}

StopHttpServerCommand::StopHttpServerCommand() : IpcMessage(IpcKeys::kStopHttpServer) {}

HttpPortQuery::HttpPortQuery() : IpcMessage(IpcKeys::kHttpPortQuery) {}

// ---- Replies ---------------------------------------------------------------------------------

IpcReply::IpcReply(std::string_view name, std::string_view status, std::string_view error)
    : IpcMessage(name), mStatus(status), mError(error)
{}

IpcReply IpcReply::Success(std::string_view commandName)
{
    // A success reply carries the name of the command it answers and an empty error text.
    return IpcReply(commandName, IpcKeys::kStatusSuccess, {});
}

IpcReply IpcReply::Error(std::string_view errorName)
{
    // Unlike a success reply, this one does not name the command: the message name is the fixed
    // kErrorReply, and the specific error goes into the error field.
    return IpcReply(IpcKeys::kErrorReply, IpcKeys::kStatusError, errorName);
}

IpcReply::IpcReply(const IpcTree& tree) : IpcMessage(tree)
{
    if (IsValid())
        ReadMember(ReadText(tree, std::string(IpcKeys::kStatus)), mStatus);
    // The second check skips the error field once reading the status has made the message invalid.
    if (IsValid())
        ReadMember(ReadText(tree, std::string(IpcKeys::kError)), mError);
}

void IpcReply::WriteTo(IpcTree& tree) const
{
    IpcMessage::WriteTo(tree);
    tree.put(std::string(IpcKeys::kStatus), mStatus);
    tree.put(std::string(IpcKeys::kError), mError);
}

SwitchHttpPortReply::SwitchHttpPortReply(std::int32_t port, std::string_view commandName)
    : IpcReply(commandName, IpcKeys::kStatusSuccess, {}), mPort(port)
{}

SwitchHttpPortReply::SwitchHttpPortReply(const IpcTree& tree) : IpcReply(tree)
{
    // A reply holds its port under kResult, whereas the command holds it under kParameters, so the
    // two trees are not interchangeable.
    if (IsValid())
        ReadMember(ReadPort(tree, IpcKeys::kResult), mPort);
}

void SwitchHttpPortReply::WriteTo(IpcTree& tree) const
{
    IpcReply::WriteTo(tree);
    // Same path as the reading constructor above, so a written reply can be read back.
    tree.put(Path(IpcKeys::kResult, IpcKeys::kPort), std::to_string(mPort));
}

}  // namespace Velmara::Tessaro
