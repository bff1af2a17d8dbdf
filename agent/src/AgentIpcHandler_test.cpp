#include "agent/src/AgentIpcHandler.h"

#include "agent/src/AgentHttpHost.h"
#include "agent/src/HttpConfig.h"
#include "agent/src/testing/AgentFakes.h"
#include "basictools/testing/TestEnvironment.h"
#include "ipc/messages/IpcCommands.h"

#include <boost/property_tree/ptree.hpp>

#include <gtest/gtest.h>

namespace Velmara::Agent {
namespace {

using Testing::FakeServer;
using namespace Tessaro;

class AgentIpcHandlerTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mConfig.CreateWithDefaults());
        mHost.Attach(&mServer, &mService);
    }

    // The replies the handler gave the control center's client to the message.
    std::vector<std::string> Send(const std::string& text,
                                  const std::string& client = kControlCenterClientName)
    {
        auto session = std::make_shared<Testing::RecordingSession>(client);
        mHandler.OnIpcMessage(session, text, true);
        return session->replies;
    }
    std::int32_t SwitchTo(std::int32_t port)
    {
        const std::vector<std::string> replies = Send(SwitchHttpPortCommand(port).ToJson());
        EXPECT_EQ(replies.size(), 1u);
        const SwitchHttpPortReply reply(ParseIpcJson(replies.at(0)).value());
        EXPECT_TRUE(reply.IsSuccess());
        return reply.GetPort();
    }
    static std::string ErrorOf(const std::vector<std::string>& replies)
    {
        if (replies.size() != 1)
            return "replies: " + std::to_string(replies.size());
        return IpcReply(ParseIpcJson(replies[0]).value_or(IpcTree())).GetError();
    }

    Velmara::Testing::TempFolder mFolder;
    HttpConfig mConfig{mFolder.Path() / "config.json"};
    FakeServer mServer;
    Testing::FakeUpdateService mService;
    AgentHttpHost mHost{mConfig};
    Testing::RecordingAdvertiser mAdvertiser;
    AgentIpcHandler mHandler{mHost, mAdvertiser};
};

TEST_F(AgentIpcHandlerTest, SwitchToTheServedPortChangesNothing)
{
    ASSERT_EQ(mHandler.StartServing(), kDefaultHttpPort);
    EXPECT_EQ(SwitchTo(kDefaultHttpPort), kDefaultHttpPort);
    EXPECT_EQ(mServer.stops, 0);
    EXPECT_EQ(mAdvertiser.Calls(), std::vector<std::string>{"register tessarohttp 8765"});
}

TEST_F(AgentIpcHandlerTest, SwitchToAFreePortRebindsAndAdvertisesIt)
{
    ASSERT_NE(mHandler.StartServing(), 0);
    EXPECT_EQ(SwitchTo(9100), 9100);
    EXPECT_EQ(mConfig.ReadInt("port"), 9100);
    EXPECT_EQ(mAdvertiser.Calls(), (std::vector<std::string>{"register tessarohttp 8765", "unregister",
                                                             "register tessarohttp 9100"}));
}

TEST_F(AgentIpcHandlerTest, SwitchToAPortInUseAnswersZeroAndLeavesTheApiOffAndUnadvertised)
{
    ASSERT_NE(mHandler.StartServing(), 0);
    mServer.takenPort = 9100;
    EXPECT_EQ(SwitchTo(9100), 0);
    EXPECT_FALSE(mHost.IsRunning());
    EXPECT_EQ(mConfig.ReadInt("enabled"), 0);
    // The port served before stays the setting.
    EXPECT_EQ(mConfig.ReadInt("port"), kDefaultHttpPort);
    EXPECT_EQ(mAdvertiser.Calls().back(), "unregister");
}

// The port query answers the port served for this run (another one when the configured port is
// taken, none while stopped) and changes nothing.
TEST_F(AgentIpcHandlerTest, ThePortQueryAnswersTheServedPortAndChangesNothing)
{
    const auto query = [this] {
        const std::vector<std::string> replies = Send(HttpPortQuery().ToJson());
        EXPECT_EQ(replies.size(), 1u);
        const SwitchHttpPortReply reply(ParseIpcJson(replies.at(0)).value());
        EXPECT_TRUE(reply.IsSuccess());
        EXPECT_EQ(reply.GetName(), IpcKeys::kHttpPortQuery);
        return reply.GetPort();
    };
    mServer.takenPort = kDefaultHttpPort;
    const std::int32_t served = mHandler.StartServing();
    ASSERT_NE(served, 0);
    ASSERT_NE(served, kDefaultHttpPort);
    EXPECT_EQ(query(), served);
    EXPECT_EQ(mConfig.ReadInt("port"), kDefaultHttpPort);
    EXPECT_EQ(mServer.starts.size(), 1u);
    EXPECT_EQ(mServer.stops, 0);

    Send(StopHttpServerCommand().ToJson());
    EXPECT_EQ(query(), 0);
    EXPECT_EQ(mServer.starts.size(), 1u);
}

TEST_F(AgentIpcHandlerTest, StopThenStartServeTheConfiguredPortAgain)
{
    ASSERT_NE(mHandler.StartServing(), 0);
    EXPECT_TRUE(Send(StopHttpServerCommand().ToJson()).empty());
    EXPECT_FALSE(mHost.IsRunning());
    EXPECT_EQ(mConfig.ReadInt("enabled"), 0);

    EXPECT_TRUE(Send(StartHttpServerCommand().ToJson()).empty());
    EXPECT_EQ(mHost.GetPort(), kDefaultHttpPort);
    EXPECT_EQ(mConfig.ReadInt("enabled"), 1);
    // A start while serving changes nothing.
    Send(StartHttpServerCommand().ToJson());
    EXPECT_EQ(mServer.starts.size(), 2u);
    EXPECT_EQ(mAdvertiser.Calls(), (std::vector<std::string>{"register tessarohttp 8765", "unregister",
                                                             "register tessarohttp 8765"}));
}

TEST_F(AgentIpcHandlerTest, RefusedMessagesAreAnsweredWithTheirErrorAndChangeNothing)
{
    struct Case {
        std::string text;
        std::string client;
        std::string_view error;
    };
    const std::vector<Case> cases = {
        {StartHttpServerCommand().ToJson(), "TsccAgentClient", IpcReplyError::kUnknownClient},
        {"{", kControlCenterClientName, IpcReplyError::kUnparseableMessage},
        {R"({"name": "start_http_server"})", kControlCenterClientName, IpcReplyError::kInvalidMessage},
        {SwitchDeviceCommand(USB::UniqueDeviceIdentifier()).ToJson(), kControlCenterClientName,
         IpcReplyError::kUnknownCommand},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorOf(Send(c.text, c.client)), c.error) << c.text;
    }
    EXPECT_TRUE(mServer.starts.empty());
    EXPECT_TRUE(mAdvertiser.Calls().empty());
}

TEST_F(AgentIpcHandlerTest, WithoutAReplyWantedNothingIsSent)
{
    // The session writes a reply only when the frame asked for one.
    auto session = std::make_shared<IPC::IMessageServer::DummySession>("Other");
    mHandler.OnIpcMessage(session, StartHttpServerCommand().ToJson(), false);
    mHandler.OnIpcMessage(nullptr, StartHttpServerCommand().ToJson(), true);
    EXPECT_TRUE(mServer.starts.empty());
}

}  // namespace
}  // namespace Velmara::Agent
