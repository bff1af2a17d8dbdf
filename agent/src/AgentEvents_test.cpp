// The agent program's event stream as a client meets it: subscribed changes made through the API and
// on the unit's front panel arrive on an open stream, the stream ends when the agent stops, and a
// client that reconnects after a restart gets the next change.

#include "basictools/testing/RunningProgram.h"
#include "server/src/testing/EventStreamClient.h"
#include "simulator/bus/SimBusClient.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>
#include <string>
#include <thread>

namespace Velmara::Agent {
namespace {

using nlohmann::json;

constexpr const char* kConfig = "config/Velmara/TessaroCenter/httpapi/config.json";
constexpr const char* kRack = "TSRSIM0001";

class AgentEvents : public testing::Test {
protected:
    // The rack alone, so that the events follow it.
    void SetUp() override
    {
        mUnitsFile = mTemp.WriteFile("share/simulator/units.json",
                                     R"({"units": [{"model": "TSRack16", "serial": "TSRSIM0001"}]})");
    }

    // Switches the rack's mono on on its front panel, through the bus the agent started.
    void PressMonoOnThePanel()
    {
        const auto bus = Simulator::Bus::SimBusClient::Connect({"/nonexistent/TessaroSimBus", mUnitsFile});
        Simulator::Bus::PanelChange mono{kRack, {}};
        mono.event.state = 1;
        mono.event.index = 26;
        mono.event.value = 1;
        ASSERT_TRUE(bus->MakePanelChange(mono));
    }

    // Starts the agent on any free port; the port, or 0.
    int StartAgent()
    {
        mTemp.WriteFile(kConfig, R"({"enabled": true, "port": 0})");
        mAgent.emplace(TESSARO_AGENT_PROGRAM, std::vector<std::string>{});
        if (!mAgent->ReadUntil("Agent Initialise done."))
            return 0;
        std::ifstream config(mTemp.Path() / kConfig);
        return json::parse(config, nullptr, false).value("port", 0);
    }

    // Sends the request once: the agent takes subscriptions from its start on, and the tests stay
    // within the request budget.
    static httplib::Result Send(int port, const std::string& method, const std::string& path,
                                const std::string& body)
    {
        httplib::Client client("127.0.0.1", port);
        client.set_read_timeout(10, 0);
        httplib::Request request;
        request.method = method;
        request.path = path;
        request.body = body;
        request.set_header("targeted-device", kRack);
        request.set_header("Content-Type", "application/json");
        return client.send(request);
    }
    static void Subscribe(int port)
    {
        const httplib::Result answer =
            Send(port, "POST", "/api/v1/update", R"({"endpoints": ["/monitoring/dim", "/monitoring/mono"]})");
        ASSERT_TRUE(answer);
        ASSERT_EQ(answer->status, 200) << answer->body;
    }
    static void PutDim(int port, bool on)
    {
        const httplib::Result answer = Send(port, "PUT", "/api/v1/monitoring", json({{"dim", on}}).dump());
        ASSERT_TRUE(answer);
        ASSERT_EQ(answer->status, 200) << answer->body;
    }

    Velmara::Testing::ProgramEnvironment mUser{"init exit agent"};
    const Velmara::Testing::TempFolder& mTemp = mUser.Temp();
    std::optional<Velmara::Testing::RunningProgram> mAgent;
    std::string mUnitsFile;
};

TEST_F(AgentEvents, ChangesThroughTheApiAndOnTheFrontPanelArriveOnTheOpenStream)
{
    const int port = StartAgent();
    ASSERT_GT(port, 0) << mAgent->Text();
    Velmara::Testing::EventStreamClient stream(port);
    Subscribe(port);
    // A new subscription reports the current values first.
    ASSERT_TRUE(stream.WaitForChange("/monitoring/mono", false)) << stream.Changes();
    PutDim(port, true);
    // The rack reports dim as 0 or 1 in its events.
    EXPECT_TRUE(stream.WaitForChange("/monitoring/dim", 1)) << stream.Changes();
    PressMonoOnThePanel();
    EXPECT_TRUE(stream.WaitForChange("/monitoring/mono", true)) << stream.Changes();
    EXPECT_EQ(mAgent->Terminate(), 0) << mAgent->Text();
}

TEST_F(AgentEvents, TheStreamEndsWhenTheAgentStopsAndAReconnectAfterARestartGetsTheNextChange)
{
    int port = StartAgent();
    ASSERT_GT(port, 0) << mAgent->Text();
    {
        Velmara::Testing::EventStreamClient stream(port);
        Subscribe(port);
        ASSERT_TRUE(stream.WaitForChange("/monitoring/dim", 0)) << stream.Changes();
        ASSERT_EQ(mAgent->Terminate(), 0) << mAgent->Text();
        EXPECT_EQ(stream.WaitForEnd(), "status 200");
    }
    port = StartAgent();
    ASSERT_GT(port, 0) << mAgent->Text();
    Velmara::Testing::EventStreamClient again(port);
    Subscribe(port);
    ASSERT_TRUE(again.WaitForChange("/monitoring/dim", 0)) << again.Changes();
    PutDim(port, true);
    EXPECT_TRUE(again.WaitForChange("/monitoring/dim", 1)) << again.Changes();
    EXPECT_EQ(mAgent->Terminate(), 0) << mAgent->Text();
}

}  // namespace
}  // namespace Velmara::Agent
