/*
 * Checks that IPC messages survive the way to JSON text and back, and which input is turned down.
 * Messages are built, written with ToJson, parsed by Parse and handed to the constructor that
 * reads a tree, so writing and reading are tested against each other. Handwritten JSON covers
 * input such as missing members and numbers out of range. The last two tests work on ParseIpcJson
 * alone and pin its bounds from both sides.
 */
#include "ipc/messages/IpcCommands.h"

#include "basictools/testing/ChildProcess.h"

#include <gtest/gtest.h>
#include <boost/property_tree/ptree.hpp>

namespace Velmara::Tessaro {
namespace {

// Text that does not parse fails the check without ending the test; the empty tree returned then
// reads as an invalid message instead of an empty optional being dereferenced.
IpcTree Parse(const std::string& json)
{
    auto tree = ParseIpcJson(json);
    EXPECT_TRUE(tree) << json;
    return tree.value_or(IpcTree());
}

// Every message read back from the JSON it writes.
TEST(IpcCommandsTest, MessagesRoundTripThroughJson)
{
    const USB::UniqueDeviceIdentifier identifier(0x1a2b, 0xe504, "uid-7", "", "3");
    const SwitchDeviceCommand device(Parse(SwitchDeviceCommand(identifier).ToJson()));
    EXPECT_TRUE(device.IsValid());
    EXPECT_EQ(device.GetName(), IpcKeys::kSwitchDevice);
    EXPECT_EQ(device.GetDeviceIdentifier().ToString(), identifier.ToString());
    EXPECT_TRUE(device.GetDeviceIdentifier() == identifier);
    EXPECT_NEAR(static_cast<double>(device.GetTimestamp()), static_cast<double>(IpcTimeNow()), 5);

    const SwitchHttpPortCommand port(Parse(SwitchHttpPortCommand(8080).ToJson()));
    EXPECT_TRUE(port.IsValid());
    EXPECT_EQ(port.GetName(), IpcKeys::kSwitchHttpPort);
    EXPECT_EQ(port.GetPort(), 8080);

    const SwitchHttpPortReply answer(Parse(SwitchHttpPortReply(49152).ToJson()));
    EXPECT_TRUE(answer.IsSuccess());
    EXPECT_EQ(answer.GetPort(), 49152);

    EXPECT_EQ(IpcCommandHeader(Parse(StartHttpServerCommand().ToJson())).GetName(),
              IpcKeys::kStartHttpServer);
    EXPECT_EQ(IpcCommandHeader(Parse(StopHttpServerCommand().ToJson())).GetName(), IpcKeys::kStopHttpServer);

    const IpcReply ack(Parse(IpcReply::Success(IpcKeys::kSwitchDevice).ToJson()));
    EXPECT_TRUE(ack.IsSuccess());
    EXPECT_EQ(ack.GetName(), IpcKeys::kSwitchDevice);
    EXPECT_EQ(ack.GetError(), "");

    // A refusal is a well-formed message, so IsValid holds while IsSuccess does not.
    const IpcReply refusal(Parse(IpcReply::Error(IpcReplyError::kUnknownClient).ToJson()));
    EXPECT_TRUE(refusal.IsValid());
    EXPECT_FALSE(refusal.IsSuccess());
    EXPECT_EQ(refusal.GetStatus(), IpcKeys::kStatusError);
    EXPECT_EQ(refusal.GetError(), IpcReplyError::kUnknownClient);
}

TEST(IpcCommandsTest, EveryLeafIsWrittenAsAString)
{
    const std::string json = SwitchHttpPortCommand(80).ToJson();
    // The quotes around 80 matter, as a bare number would not match. The second search stops at
    // the opening quote because the time itself varies.
    EXPECT_NE(json.find(R"("http_port":"80")"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("timestamp":")"), std::string::npos) << json;
}

// Expectations shared by the command and the reply tests. The port is compared for invalid
// messages too, where it has to stay at its default of 0.
struct ReadCase {
    const char* label;
    std::string json;
    bool valid;
    std::int32_t port;  // for the port messages
};

class PortCommandReadTest : public testing::TestWithParam<ReadCase> {};

TEST_P(PortCommandReadTest, ReadsOrInvalidates)
{
    const SwitchHttpPortCommand command(Parse(GetParam().json));
    EXPECT_EQ(command.IsValid(), GetParam().valid);
    EXPECT_EQ(command.GetPort(), GetParam().port);
}

// Port 0 is valid in number_port and also what each invalid case leaves behind, so only IsValid
// tells the two apart. The range 0 to 65535 is probed one step outside, with 65536 and -1, and 80x
// shows that trailing text spoils a number instead of being cut off. number_port also shows that
// bare JSON numbers are read, although messages are written with strings.
INSTANTIATE_TEST_SUITE_P(
    Commands, PortCommandReadTest,
    testing::Values(
        ReadCase{"string_port", R"({"name":"switch_http_port","timestamp":"1","args":{"http_port":"8080"}})",
                 true, 8080},
        ReadCase{"number_port", R"({"name":"switch_http_port","timestamp":1,"args":{"http_port":0}})", true,
                 0},
        ReadCase{"missing_name", R"({"timestamp":"1","args":{"http_port":"80"}})", false, 0},
        ReadCase{"missing_timestamp", R"({"name":"switch_http_port","args":{"http_port":"80"}})", false, 0},
        ReadCase{"timestamp_not_a_number", R"({"name":"n","timestamp":"soon","args":{"http_port":"80"}})",
                 false, 0},
        ReadCase{"missing_args", R"({"name":"switch_http_port","timestamp":"1"})", false, 0},
        ReadCase{"port_not_a_number", R"({"name":"n","timestamp":"1","args":{"http_port":"80x"}})", false, 0},
        ReadCase{"port_out_of_range", R"({"name":"n","timestamp":"1","args":{"http_port":"65536"}})", false,
                 0},
        ReadCase{"port_negative", R"({"name":"n","timestamp":"1","args":{"http_port":"-1"}})", false, 0}),
    [](const auto& info) { return std::string(info.param.label); });

class PortReplyReadTest : public testing::TestWithParam<ReadCase> {};

TEST_P(PortReplyReadTest, ReadsOrInvalidates)
{
    const SwitchHttpPortReply reply(Parse(GetParam().json));
    EXPECT_EQ(reply.IsValid(), GetParam().valid);
    EXPECT_EQ(reply.GetPort(), GetParam().port);
}

// An empty error member is a value, while a missing one invalidates the reply even though its
// status is ok. The port 1 in the invalid cases must not be taken over.
INSTANTIATE_TEST_SUITE_P(
    Replies, PortReplyReadTest,
    testing::Values(
        ReadCase{
            "decimal_port",
            R"({"name":"switch_http_port","timestamp":"1","status":"ok","error":"","value":{"http_port":"8123"}})",
            true, 8123},
        ReadCase{"no_result_object",
                 R"({"name":"switch_http_port","timestamp":"1","status":"ok","error":""})", false, 0},
        ReadCase{"no_status",
                 R"({"name":"switch_http_port","timestamp":"1","error":"","value":{"http_port":"1"}})", false,
                 0},
        ReadCase{"no_error_member",
                 R"({"name":"switch_http_port","timestamp":"1","status":"ok","value":{"http_port":"1"}})",
                 false, 0}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(IpcCommandsTest, SwitchDeviceWithoutIdentifierIsInvalidWithAnEmptyIdentifier)
{
    const SwitchDeviceCommand command(Parse(R"({"name":"switch_device","timestamp":"5"})"));
    EXPECT_FALSE(command.IsValid());
    EXPECT_TRUE(command.GetDeviceIdentifier() == USB::UniqueDeviceIdentifier());
    EXPECT_EQ(command.GetDeviceIdentifier().vid, -1);
}

TEST(IpcCommandsTest, SwitchDeviceWithAMalformedNumberThrowsToTheHandler)
{
    // The vid has the prefix 0x and no digit after it, so the conversion throws out of the
    // constructor. Code that builds this command from received text has to catch, since it never
    // gets an object to ask IsValid.
    const std::string json =
        R"({"name":"switch_device","timestamp":"5","args":{"dev":"{ vid: 0x, pid: 0x1, uid: u, locationId: l }"}})";
    EXPECT_ANY_THROW(SwitchDeviceCommand{Parse(json)});
}

TEST(IpcCommandsTest, TextThatIsNotJsonDoesNotParse)
{
    for (const char* text : {"{", "", "not json", "{\"name\":}"})
        EXPECT_FALSE(ParseIpcJson(text)) << text;
}

// Wraps inner in depth objects: Nested(2) gives {"a":{"a":"x"}}. Each level adds 6 bytes, 5 in
// front and 1 behind, which is why the 100 KB case divides by 6 and nests 17066 deep.
std::string Nested(std::size_t depth, std::string_view inner = R"("x")")
{
    std::string json;
    for (std::size_t i = 0; i < depth; ++i)
        json += R"({"a":)";
    json += inner;
    json.append(depth, '}');
    return json;
}

std::string SwitchDeviceWithIdentifier(const std::string& identifier)
{
    return R"({"name":"switch_device","timestamp":"5","args":{"dev":")" + identifier + R"("}})";
}

TEST(IpcCommandsTest, DeepOrLongJsonIsRefusedBeforeParsing)
{
    struct Case {
        const char* what;
        std::string json;
    };
    const Case cases[] = {
        {"100 KB of nested arrays", std::string(50 * 1024, '[') + std::string(50 * 1024, ']')},
        {"100 KB of nested objects", Nested(100 * 1024 / 6)},
        {"30 KB identifier", SwitchDeviceWithIdentifier(std::string(30 * 1024, '7'))},
        {"30 KB key", "{\"" + std::string(30 * 1024, 'k') + R"(":"1"})"},
        {"30 KB number", R"({"timestamp":)" + std::string(30 * 1024, '1') + "}"},
        {"nesting one past the bound", Nested(kMaxIpcJsonDepth + 1)},
        {"field one past the bound", SwitchDeviceWithIdentifier(std::string(kMaxIpcFieldLength + 1, 'u'))},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Recursion on deep input could exhaust the stack, so the text is first tried in a child
        // process; a fatal failure there ends the test before this process parses the same text.
        ASSERT_NO_FATAL_FAILURE(Testing::CheckInChildProcess([&] { ParseIpcJson(test.json); }));
        EXPECT_FALSE(ParseIpcJson(test.json));
    }
}

TEST(IpcCommandsTest, JsonAtTheBoundsParses)
{
    // Sixteen levels are still accepted. In the second text the escaped quote must not end the
    // string, otherwise the two brackets after it would count as levels 17 and 18.
    EXPECT_TRUE(ParseIpcJson(Nested(kMaxIpcJsonDepth)));
    // Brackets and braces inside strings do not nest.
    EXPECT_TRUE(ParseIpcJson(Nested(kMaxIpcJsonDepth, R"("[[[{{{\"[[")")));
    const std::string identifier(kMaxIpcFieldLength, 'u');
    const auto tree = ParseIpcJson(SwitchDeviceWithIdentifier(identifier));
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->get<std::string>("args.dev"), identifier);
}

}  // namespace
}  // namespace Velmara::Tessaro
