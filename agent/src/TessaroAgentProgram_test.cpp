// Starts the TessaroAgent program on the simulated units and asks its HTTP API for them.

#include "agent/src/HttpConfig.h"
#include "basictools/testing/RunningProgram.h"
#include "basictools/testing/TestEnvironment.h"
#include "server/src/testing/HostileClients.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::Agent {
namespace {

constexpr const char* kConfigFile = "config/Velmara/TessaroCenter/httpapi/config.json";

class TessaroAgentProgram : public testing::Test {
protected:
    // Starts the agent on any free port; the port it bound, 0 when none.
    int StartOnAnyPort(std::optional<Velmara::Testing::RunningProgram>& agent)
    {
        mTemp.WriteFile(kConfigFile, R"({"enabled": true, "port": 0})");
        agent.emplace(TESSARO_AGENT_PROGRAM, std::vector<std::string>{});
        return agent->ReadUntil("Agent Initialise done.") ? mConfig.ReadInt("port") : 0;
    }

    // The status of GET /api/v1/devices on the port, -1 without an answer.
    static int DevicesStatus(int port)
    {
        httplib::Client client("127.0.0.1", port);
        client.set_read_timeout(10, 0);
        const httplib::Result devices = client.Get("/api/v1/devices");
        return devices ? devices->status : -1;
    }

    Velmara::Testing::ProgramEnvironment mUser{"init exit agent"};
    const Velmara::Testing::TempFolder& mTemp = mUser.Temp();
    HttpConfig mConfig{mTemp.Path() / kConfigFile};
};

TEST_F(TessaroAgentProgram, ServesTheSimulatedUnitsAndEndsOnSigterm)
{
    // Any free port, so that the test never meets a port in use.
    mTemp.WriteFile(kConfigFile, R"({"enabled": true, "port": 0})");
    // The log file the control center is configured with.
    mTemp.WriteFile("share/log.conf",
                    Velmara::Testing::ReadFile(mTemp / "share/log.conf") +
                        "OutputFile ${USER_DATA_DIR}/logs/TessaroCenter.log\nLogRotate 5\n");
    Velmara::Testing::RunningProgram agent(TESSARO_AGENT_PROGRAM, {});
    ASSERT_TRUE(agent.ReadUntil("Agent Initialise done.")) << agent.Text();
    const int port = mConfig.ReadInt("port");
    ASSERT_GT(port, 0) << agent.Text();
    EXPECT_NE(agent.Text().find("HTTP API listening on http://127.0.0.1:" + std::to_string(port)),
              std::string::npos)
        << agent.Text();

    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(10, 0);
    const httplib::Result devices = client.Get("/api/v1/devices");
    ASSERT_TRUE(devices);
    EXPECT_EQ(devices->status, 200);
    for (const char* serial : {"TS2SIM0001", "TSLSIM0001", "TSOSIM0001", "TSRSIM0001"})
        EXPECT_NE(devices->body.find(serial), std::string::npos) << devices->body;

    Velmara::Testing::RunningProgram second(TESSARO_AGENT_PROGRAM, {});
    EXPECT_NE(second.WaitForExit(), 0);

    EXPECT_EQ(agent.Terminate(), 0) << agent.Text();
    EXPECT_NE(agent.Text().find("Agent shutdown."), std::string::npos) << agent.Text();
    // The user's choice stays: the next start serves again.
    EXPECT_EQ(mConfig.ReadInt("enabled"), 1);
    // The agent keeps its own log series beside the control center's.
    const std::filesystem::path logs = mTemp.Path() / "data/Velmara/TessaroCenter/logs";
    EXPECT_NE(Velmara::Testing::ReadFile(logs / "TessaroAgent_0.log").find("Agent Initialise done."),
              std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(logs / "TessaroCenter_0.log"));
}

// Another session of the same user (folders of its own) runs an agent on the port this one is
// configured with: this one says the port is taken and serves elsewhere for this run, and each
// agent answers on its own port.
TEST_F(TessaroAgentProgram, AnAgentWhosePortAnotherAgentHoldsSaysSoAndServesElsewhere)
{
    std::optional<Velmara::Testing::RunningProgram> first;
    const int port = StartOnAnyPort(first);
    ASSERT_GT(port, 0) << first->Text();

    Velmara::Testing::ProgramEnvironment otherSession{"init exit agent"};
    otherSession.Temp().WriteFile(kConfigFile, R"({"enabled": true, "port": )" + std::to_string(port) + "}");
    Velmara::Testing::RunningProgram second(TESSARO_AGENT_PROGRAM, {});
    ASSERT_TRUE(second.ReadUntil("Agent Initialise done.")) << second.Text();
    const std::string taken = "Port " + std::to_string(port) + " is taken: the HTTP API serves on port ";
    const std::size_t said = second.Text().find(taken);
    ASSERT_NE(said, std::string::npos) << second.Text();
    const int elsewhere = std::atoi(second.Text().c_str() + said + taken.size());
    EXPECT_NE(elsewhere, port);
    EXPECT_EQ(DevicesStatus(port), 200);
    EXPECT_EQ(DevicesStatus(elsewhere), 200);
    EXPECT_EQ(second.Terminate(), 0) << second.Text();
    EXPECT_EQ(first->Terminate(), 0) << first->Text();
}

// A configured number beyond the ports is said to be no port, not a taken one; the agent serves on
// any free port for this run and the file keeps the user's number.
TEST_F(TessaroAgentProgram, AConfiguredNumberBeyondThePortsIsSaidToBeNoPort)
{
    mTemp.WriteFile(kConfigFile, R"({"enabled": true, "port": 65536})");
    Velmara::Testing::RunningProgram agent(TESSARO_AGENT_PROGRAM, {});
    ASSERT_TRUE(agent.ReadUntil("Agent Initialise done.")) << agent.Text();
    const std::string said = "Port 65536 is not a port (ports are 1 to 65535): the HTTP API serves on port ";
    const std::size_t at = agent.Text().find(said);
    ASSERT_NE(at, std::string::npos) << agent.Text();
    const int port = std::atoi(agent.Text().c_str() + at + said.size());
    EXPECT_NE(agent.Text().find(said + std::to_string(port) + " for this run; " + mConfig.GetPath().string() +
                                " keeps port 65536."),
              std::string::npos)
        << agent.Text();
    EXPECT_EQ(agent.Text().find("is taken"), std::string::npos) << agent.Text();
    EXPECT_EQ(DevicesStatus(port), 200);
    EXPECT_EQ(mConfig.ReadInt("port"), 65536);
    EXPECT_EQ(agent.Terminate(), 0) << agent.Text();
}

// With the shipped log configuration the log names the port the API serves on, as the HTTP API's
// documentation tells its reader to look it up there.
TEST_F(TessaroAgentProgram, TheShippedLogConfigurationLogsThePortTheApiServesOn)
{
    mTemp.WriteFile("share/log.conf", Velmara::Testing::ReadFile(
                                          std::filesystem::path(TESSARO_TEST_RESOURCES_DIR) / "log.conf") +
                                          "LogInRelease 1\n");
    std::optional<Velmara::Testing::RunningProgram> agent;
    const int port = StartOnAnyPort(agent);
    ASSERT_GT(port, 0) << agent->Text();
    EXPECT_NE(
        agent->Text().find("HTTP API listening on http://127.0.0.1:" + std::to_string(port) + "/api/v1/"),
        std::string::npos)
        << agent->Text();
    EXPECT_EQ(agent->Terminate(), 0) << agent->Text();
}

// Idle connections, request heads and bodies that never end, requests that never send the body
// they announce and held event streams, all at once, leave an ordinary request answered; when they
// go, so do the agent's descriptors for them. Where the load goes past the agent's connection cap,
// each newcomer takes the place of an idle connection.
TEST_F(TessaroAgentProgram, AnOrdinaryRequestIsAnsweredUnderAHostileLoadAndNoDescriptorIsLeft)
{
    std::optional<Velmara::Testing::RunningProgram> agent;
    const int port = StartOnAnyPort(agent);
    ASSERT_GT(port, 0) << agent->Text();
    ASSERT_EQ(DevicesStatus(port), 200);
    using Companion::Testing::OpenDescriptors;
    using Companion::Testing::PollUntil;
    const std::size_t before = OpenDescriptors(agent->Pid());
    ASSERT_GT(before, 0u);

    Companion::Testing::HostileLoad load;
    const std::size_t room = Companion::Testing::RaiseOpenFileLimit();
    const std::size_t others = load.Others() + 64;
    if (room < load.idle + others) {
        ASSERT_GT(room, others + 100) << "too few descriptors for the load";
        load.idle = room - others;
        std::cout << "open-file limit " << room << ": " << load.idle << " idle connections\n";
    }
    {
        Companion::Testing::HostileClients hostile(port, load);
        EXPECT_EQ(hostile.streamsAnswered, load.eventStreams);
        EXPECT_EQ(DevicesStatus(port), 200) << agent->Text();
        // The agent holds its connections' worth, so that their release below is seen.
        EXPECT_GE(OpenDescriptors(agent->Pid()), before + 32);
    }
    std::size_t after = 0;
    EXPECT_TRUE(PollUntil([&] { return (after = OpenDescriptors(agent->Pid())) <= before; },
                          std::chrono::seconds(30)))
        << after << " descriptors open, " << before << " before the load";
    EXPECT_EQ(DevicesStatus(port), 200);
    EXPECT_EQ(agent->Terminate(), 0) << agent->Text();
}

TEST_F(TessaroAgentProgram, WithoutADriverBackEndSaysHowToSetOneAndFails)
{
    mUser.Environment().Set("TESSARO_DRIVER", std::nullopt);
    Velmara::Testing::RunningProgram agent(TESSARO_AGENT_PROGRAM, {});
    EXPECT_EQ(agent.WaitForExit(), 1);
    const std::string missing =
        "No driver back end is set. Write sim (simulated units) or libusb (real units) into " +
        (mTemp / "config/Velmara/TessaroCenter/driver.conf") + ", or set TESSARO_DRIVER.";
    EXPECT_NE(agent.Text().find("Agent start-up failed: Driver not found on the system: " + missing),
              std::string::npos)
        << agent.Text();
}

TEST_F(TessaroAgentProgram, WithoutItsDataSaysWhereItLookedAndFails)
{
    const std::string empty = mTemp.MakeFolder("no-data");
    mUser.Environment().Set("TESSARO_DATA_DIR", empty);
    Velmara::Testing::RunningProgram agent(TESSARO_AGENT_PROGRAM, {});
    EXPECT_EQ(agent.WaitForExit(), 1);
    EXPECT_NE(agent.Text().find("TessaroAgent: its program data (param_base.xml) is in none of:\n  " + empty),
              std::string::npos)
        << agent.Text();
}

}  // namespace
}  // namespace Velmara::Agent
