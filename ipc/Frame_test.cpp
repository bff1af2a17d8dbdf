/*
 * Checks the frame format from both sides. A table of handwritten frames goes through
 * ParseFrameHeader and, when the header is good, through ReadPayload on the same stream. Frames
 * made by the builders are compared with their exact text and then parsed again. A last test pins
 * the default and success values of IPCErrorCode.
 */
#include "ipc/Frame.h"
#include "ipc/IPCErrorCode.h"

#include <gtest/gtest.h>

#include <sstream>

namespace Velmara::IPC {
namespace {

struct HeaderCase {
    // Becomes part of the test name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* label;
    std::string frame;
    bool good;
    std::string sender;
    bool replyWanted;
    bool isNotification;
    std::string payload;  // what ReadPayload yields after a good header
};

class FrameHeaderTest : public testing::TestWithParam<HeaderCase> {};

TEST_P(FrameHeaderTest, ParsesHeaderAndPayload)
{
    const HeaderCase& c = GetParam();
    std::istringstream stream(c.frame);
    // The outputs start with the opposite of a cleared state, so a parser that forgets to reset
    // one of them fails the cases that expect it empty or false.
    std::string sender = "stale";
    bool replyWanted = true;
    bool isNotification = true;
    ASSERT_EQ(ParseFrameHeader(stream, sender, replyWanted, isNotification), c.good);
    if (!c.good) {
        // The flags are not compared for a bad frame: with a second reply line, the first one has
        // already set replyWanted when the parse fails.
        EXPECT_EQ(sender, "");
        return;
    }
    EXPECT_EQ(sender, c.sender);
    EXPECT_EQ(replyWanted, c.replyWanted);
    EXPECT_EQ(isNotification, c.isNotification);
    // Reading on from the same stream also proves that the parser stopped right after the kind's
    // separator.
    EXPECT_EQ(ReadPayload(stream), c.payload);
}

// The bad frames fail at different steps. "source" alone has 6 characters where 7 are needed.
// "source:x" without a line break passes the first check, but no key follows it. A second reply
// line is read as the kind and is neither "message" nor "notif". "message" without ':' ends the
// text before a separator.
INSTANTIATE_TEST_SUITE_P(
    Frames, FrameHeaderTest,
    testing::Values(
        HeaderCase{"client_request", "source:TsccAgentClient\nreply:1\nmessage:{\"a\":1}", true,
                   "TsccAgentClient", true, false, "{\"a\":1}"},
        HeaderCase{"client_no_reply", "source:TsccClient\nreply:0\nmessage:x", true, "TsccClient", false,
                   false, "x"},
        HeaderCase{"server_reply", "source:TsccServer\nmessage:done", true, "TsccServer", false, false,
                   "done"},
        HeaderCase{"notification", "source:TsccServer\nnotif:hello", true, "TsccServer", false, true,
                   "hello"},
        HeaderCase{"empty_payload", "source:s\nmessage:", true, "s", false, false, ""},
        HeaderCase{"empty_sender", "source:\nmessage:p", true, "", false, false, "p"},
        HeaderCase{"seventh_char_not_examined", "source=abc\nmessage:p", true, "abc", false, false, "p"},
        HeaderCase{"payload_inner_empty_line_kept_final_break_dropped", "source:s\nmessage:one\n\ntwo\n",
                   true, "s", false, false, "one\n\ntwo"},
        HeaderCase{"payload_leading_empty_line_dropped", "source:s\nmessage:\nfirst", true, "s", false, false,
                   "first"},
        HeaderCase{"payload_colons_kept", "source:s\nmessage:a:b:c", true, "s", false, false, "a:b:c"},
        HeaderCase{"source_alone", "source\nmessage:p", false, "", false, false, ""},
        HeaderCase{"not_source", "sender:x\nmessage:p", false, "", false, false, ""},
        HeaderCase{"no_line_break_after_source", "source:x", false, "", false, false, ""},
        HeaderCase{"reply_value_other", "source:x\nreply:2\nmessage:p", false, "", false, false, ""},
        HeaderCase{"second_reply_line", "source:x\nreply:1\nreply:1\nmessage:p", false, "", false, false, ""},
        HeaderCase{"unknown_kind", "source:x\nnotice:p", false, "", false, false, ""},
        HeaderCase{"key_across_line_break", "source:x\nstray\nmessage:p", false, "", false, false, ""},
        HeaderCase{"kind_without_separator", "source:x\nmessage", false, "", false, false, ""},
        HeaderCase{"empty_frame", "", false, "", false, false, ""}),
    [](const testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.label); });

TEST(FrameBuildTest, BuiltFramesParseBackToTheirParts)
{
    struct BuiltCase {
        std::string frame;
        std::string expected;
        bool replyWanted;
        bool isNotification;
    };
    // The line break inside "p\nq" shows that a builder copies the payload as it is, with no
    // escaping.
    const BuiltCase cases[] = {
        {BuildClientFrame("TsccClient", true, "p\nq"), "source:TsccClient\nreply:1\nmessage:p\nq", true,
         false},
        {BuildClientFrame("TsccClient", false, "p"), "source:TsccClient\nreply:0\nmessage:p", false, false},
        {BuildReplyFrame("TsccServer", "r"), "source:TsccServer\nmessage:r", false, false},
        {BuildNotificationFrame("TsccServer", "n"), "source:TsccServer\nnotif:n", false, true},
    };
    for (const auto& c : cases) {
        // The exact text is compared as well as the parse, since a change made alike in builder
        // and parser would still pass a round trip.
        EXPECT_EQ(c.frame, c.expected);
        std::istringstream stream(c.frame);
        // A fresh header for each case keeps flags from carrying over, and this is the test that
        // goes through the FrameHeader overload.
        FrameHeader header;
        ASSERT_TRUE(ParseFrameHeader(stream, header)) << c.frame;
        EXPECT_EQ(header.replyWanted, c.replyWanted);
        EXPECT_EQ(header.isNotification, c.isNotification);
    }
}

// A default IPCErrorCode must not count as success, so a result that nobody set reads as a
// failure.
TEST(IPCErrorCodeTest, UnsetResultIsNoResultAndSuccessIsZeroWithEmptyText)
{
    EXPECT_EQ(IPCErrorCode().code, kIpcNoResult);
    EXPECT_EQ(IPCErrorCode::Success().code, kIpcSuccess);
    EXPECT_TRUE(IPCErrorCode::Success().text.empty());
}

}  // namespace
}  // namespace Velmara::IPC
