#include "server/src/ServerSettings.h"
#include "server/src/testing/ServerFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Velmara::Companion::Testing;
using Velmara::Companion::kMaxEventChannels;
using Velmara::Companion::ServerSettings;

constexpr const char* kEvents = "/api/v1/events";

class EventStreamTest : public ServerFixture {
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        StartOnFreePort();
    }
};

TEST_F(EventStreamTest, ChannelExistsFromItsFirstPublish)
{
    EXPECT_EQ(Client().Get(kEvents)->status, 404);
    ASSERT_EQ(mServer->PublishComment(kEvents, "update", "heartbeat"), 0);

    const auto options = Client().Options(kEvents);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->status, 200);
    EXPECT_EQ(options->get_header_value("Access-Control-Allow-Methods"), "GET, OPTIONS");
    EXPECT_EQ(options->get_header_value("Access-Control-Allow-Origin"), "*");
}

TEST_F(EventStreamTest, SubscriberReceivesBlocksPublishedAfterItConnected)
{
    ASSERT_EQ(mServer->PublishEvent(kEvents, "update", "[\"before\"]"), 0);
    std::string head;
    const auto stream = OpenStream(kEvents, head);
    EXPECT_TRUE(head.starts_with("HTTP/1.1 200 OK\r\n")) << head;
    EXPECT_NE(head.find("Content-Type: text/event-stream"), std::string::npos) << head;
    EXPECT_NE(head.find("Access-Control-Allow-Origin: *"), std::string::npos) << head;

    const struct {
        const char* payload;
        const char* comment;
        std::string block;
    } cases[] = {
        {"[]", nullptr, "event: update\ndata: {\"id\": 1, \"payload\": []}\n\n"},
        {nullptr, nullptr, "event: update\ndata: {\"id\": 2}\n\n"},
        {nullptr, "heartbeat", "event: update\n: heartbeat\n\n"},
        {"{\"a\":1}", nullptr, "event: update\ndata: {\"id\": 3, \"payload\": {\"a\":1}}\n\n"},
    };
    for (const auto& entry : cases) {
        const int result = entry.comment != nullptr
                               ? mServer->PublishComment(kEvents, "update", entry.comment)
                               : mServer->PublishEvent(kEvents, "update", entry.payload);
        ASSERT_EQ(result, 0);
        EXPECT_EQ(stream->ReadChunk().value_or("(ended)"), entry.block);
    }
}

TEST_F(EventStreamTest, EventNumbersAreSharedAcrossChannelsAndTrailingSlashIsTheSameChannel)
{
    ASSERT_EQ(mServer->PublishComment("/b", "ping", "open"), 0);
    std::string head;
    const auto stream = OpenStream("/b", head);
    ASSERT_TRUE(head.starts_with("HTTP/1.1 200")) << head;

    ASSERT_EQ(mServer->PublishEvent("/a", "update", nullptr), 0);
    ASSERT_EQ(mServer->PublishEvent("/b/", "update", nullptr), 0);
    EXPECT_EQ(stream->ReadChunk().value_or("(ended)"), "event: update\ndata: {\"id\": 1}\n\n");
}

TEST_F(EventStreamTest, ChannelPathsAreCheckedAndLimited)
{
    EXPECT_EQ(mServer->PublishEvent("/api/:device", "update", nullptr), 101);
    EXPECT_EQ(mServer->PublishEvent("/a b", "update", nullptr), 101);
    EXPECT_EQ(mServer->PublishEvent(nullptr, "update", nullptr), 101);

    for (std::size_t i = 0; i < kMaxEventChannels; ++i)
        ASSERT_EQ(mServer->PublishEvent(("/c" + std::to_string(i)).c_str(), "e", nullptr), 0);
    EXPECT_EQ(mServer->PublishEvent("/extra", "e", nullptr), 1);
    EXPECT_EQ(Client().Get("/extra")->status, 404);
    EXPECT_EQ(mServer->PublishEvent("/c0", "e", nullptr), 0);
}

TEST_F(EventStreamTest, StreamsAreCappedBelowTheWorkerPool)
{
    ASSERT_EQ(mServer->PublishComment(kEvents, "update", "open"), 0);
    std::vector<std::unique_ptr<RawHttpClient>> streams;
    // The library's servers have the default settings.
    for (std::size_t i = 0; i < ServerSettings().MaxEventStreams(); ++i) {
        std::string head;
        streams.push_back(OpenStream(kEvents, head));
        ASSERT_TRUE(head.starts_with("HTTP/1.1 200")) << i << ": " << head;
    }
    std::string refused;
    OpenStream(kEvents, refused);
    EXPECT_TRUE(refused.starts_with("HTTP/1.1 503")) << refused;

    const auto ordinary = Client().Options(kEvents);
    ASSERT_TRUE(ordinary);
    EXPECT_EQ(ordinary->status, 200);

    ASSERT_EQ(mServer->PublishEvent(kEvents, "update", "[]"), 0);
    for (auto& stream : streams)
        EXPECT_NE(stream->ReadChunk().value_or("(ended)").find("\"payload\": []"), std::string::npos);
}

// A client that closes its stream frees the stream's place at once: a dashboard reopened at once
// finds every place again, and only a really full set is refused.
TEST_F(EventStreamTest, StreamsClosedByTheirClientsFreeTheirPlacesAtOnce)
{
    ASSERT_EQ(mServer->PublishComment(kEvents, "update", "open"), 0);
    std::vector<std::unique_ptr<RawHttpClient>> streams;
    for (int round = 0; round < 3; ++round) {
        streams.clear();  // each client closes its connection
        for (std::size_t i = 0; i < ServerSettings().MaxEventStreams(); ++i) {
            std::string head;
            streams.push_back(OpenStream(kEvents, head));
            ASSERT_TRUE(head.starts_with("HTTP/1.1 200 OK\r\n")) << round << ", " << i << ": " << head;
        }
    }
    std::string refused;
    OpenStream(kEvents, refused);
    EXPECT_TRUE(refused.starts_with("HTTP/1.1 503 Too Many Event Streams\r\n")) << refused;

    ASSERT_EQ(mServer->PublishEvent(kEvents, "update", "[]"), 0);
    for (auto& stream : streams)
        EXPECT_EQ(stream->ReadChunk().value_or("(ended)"),
                  "event: update\ndata: {\"id\": 0, \"payload\": []}\n\n");
}

TEST_F(EventStreamTest, StopEndsOpenStreams)
{
    ASSERT_EQ(mServer->PublishComment(kEvents, "update", "open"), 0);
    std::string firstHead;
    std::string secondHead;
    const auto first = OpenStream(kEvents, firstHead);
    const auto second = OpenStream(kEvents, secondHead);
    ASSERT_TRUE(firstHead.starts_with("HTTP/1.1 200"));
    ASSERT_TRUE(secondHead.starts_with("HTTP/1.1 200"));

    EXPECT_EQ(mServer->Stop(), 0);
    EXPECT_FALSE(mServer->IsRunning());
    // Each stream ends with the last chunk, so that its client sees an end and not a broken connection.
    EXPECT_EQ(first->ReadAll(), "0\r\n\r\n");
    EXPECT_EQ(second->ReadAll(), "0\r\n\r\n");

    const int port = mServer->Start(-1, true);
    ASSERT_GT(port, 0);
    std::string head;
    const auto again = OpenStream(kEvents, head);
    ASSERT_TRUE(head.starts_with("HTTP/1.1 200")) << head;
    ASSERT_EQ(mServer->PublishComment(kEvents, "update", "back"), 0);
    EXPECT_EQ(again->ReadChunk().value_or("(ended)"), "event: update\n: back\n\n");
}

TEST_F(EventStreamTest, ForeignOriginCannotSubscribe)
{
    ASSERT_EQ(mServer->PublishComment(kEvents, "update", "open"), 0);
    const auto response = Client().Get(kEvents, {{"Origin", "http://evil.example"}});
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 403);
}

}  // namespace
