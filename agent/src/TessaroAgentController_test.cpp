#include "agent/src/TessaroAgentController.h"

#include "agent/src/testing/AgentFakes.h"
#include "basictools/system/Resources.h"
#include "basictools/testing/TestEnvironment.h"
#include "ipc/IPCClient.h"
#include "ipc/messages/IpcCommands.h"
#include "server/src/testing/ListeningSocket.h"
#include "simulator/models/Tessaro2Panel.h"
#include "simulator/src/SimBackend.h"
#include "simulator/src/Simulator.h"
#include "tscc/src/Controller/core/testing/ControllerTestDoubles.h"
#include "velmarausblib/src/driverapi/DriverBackends.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <sys/stat.h>
#include <boost/property_tree/ptree.hpp>

#include <future>

namespace Velmara::Agent {
namespace {

using namespace std::chrono_literals;

using OccupiedPort = Companion::Testing::ListeningSocket;

// The agent's controller over simulated units, with the real plug-ins from the build folder.
class AgentControllerTest : public testing::Test {
protected:
    AgentControllerTest()
    {
        Resources::GetInstance()->SetResourcesFolder(TESSARO_TEST_RESOURCES_DIR);
        const std::string runtime = mHome.root.MakeFolder("run");
        ::chmod(runtime.c_str(), 0700);
        mEnvironment.Set("XDG_RUNTIME_DIR", runtime);
        mEnvironment.Set("TESSARO_DRIVER", "sim");
        Simulator::RegisterSimulatorBackend(mSim);
    }
    ~AgentControllerTest() override
    {
        mController.reset();
        USB::DriverBackends::Unregister("sim");
    }

    void AddUnit(const std::string& model, const std::string& serial)
    {
        Simulator::SimUnit unit;
        unit.model = model;
        unit.serial = serial;
        ASSERT_TRUE(mSim->AddUnit(unit));
        ASSERT_TRUE(mSim->Plug(serial));
    }

    void WriteConfig(const std::string& text) { mConfigFolder.WriteFile("httpapi/config.json", text); }

    // With the advertiser given, else one that records.
    void Start(std::unique_ptr<IServiceAdvertiser> advertiser = nullptr)
    {
        TessaroAgentController::Services services;
        services.configPath = mConfigPath;
        services.serverLibrary = TESSARO_SERVER_LIBRARY;
        services.serviceLibrary = TESSARO_HTTPWELD_LIBRARY;
        if (!advertiser) {
            auto recording = std::make_unique<Testing::RecordingAdvertiser>();
            mAdvertiser = recording.get();
            advertiser = std::move(recording);
        }
        services.advertiser = std::move(advertiser);
        auto window = std::make_unique<Testing::FakeWindowControl>();
        mWindow = window.get();
        services.window = std::move(window);
        auto launcher = std::make_unique<Launcher>();
        mLauncher = launcher.get();
        services.launcher = std::move(launcher);
        services.preferences = [](const std::string&) { return std::nullopt; };
        mController = std::make_unique<TessaroAgentController>(mProcesses, std::move(services));
        mController->Initialise({}, true, false);
    }

    // A launcher that tells the test about each launch.
    class Launcher final : public IGuiLauncher {
    public:
        bool Launch(const std::string& serial) override
        {
            launched.set_value(serial);
            return true;
        }
        std::promise<std::string> launched;
    };

    httplib::Result Get(int port, const std::string& path)
    {
        httplib::Client client("127.0.0.1", port);
        client.set_read_timeout(10, 0);
        return client.Get(path.c_str());
    }

    Velmara::Testing::IsolatedHome mHome;
    Velmara::Testing::ScopedEnvironment mEnvironment;
    Velmara::Testing::TempFolder mConfigFolder;
    const std::filesystem::path mConfigPath = mConfigFolder.Path() / "httpapi" / "config.json";
    HttpConfig mConfig{mConfigPath};
    std::shared_ptr<Simulator::Simulator> mSim = std::make_shared<Simulator::Simulator>();
    Tessaro::TestDoubles::NoProcesses mProcesses;
    Testing::RecordingAdvertiser* mAdvertiser = nullptr;
    Testing::FakeWindowControl* mWindow = nullptr;
    Launcher* mLauncher = nullptr;
    std::unique_ptr<TessaroAgentController> mController;
};

TEST_F(AgentControllerTest, TheApiListsTheSimulatedUnitsOnTheConfiguredPort)
{
    AddUnit("TS2", "TS2SIM0001");
    AddUnit("TSLoft", "TSLSIM0001");
    std::int32_t port = 0;
    {
        // A port free now: the agent binds it.
        OccupiedPort probe;
        port = probe.Port();
    }
    WriteConfig(R"({"enabled": true, "port": )" + std::to_string(port) + "}");
    Start();

    EXPECT_EQ(mController->HttpHost().GetPort(), port);
    const httplib::Result devices = Get(port, "/api/v1/devices");
    ASSERT_TRUE(devices);
    EXPECT_EQ(devices->status, 200);
    EXPECT_NE(devices->body.find("TS2SIM0001"), std::string::npos) << devices->body;
    EXPECT_NE(devices->body.find("TSLSIM0001"), std::string::npos) << devices->body;
    EXPECT_EQ(mAdvertiser->Calls(), std::vector<std::string>{"register tessarohttp " + std::to_string(port)});
    EXPECT_EQ(mController->ButtonWatcherCount(), 2u);
}

TEST_F(AgentControllerTest, APortInUseFallsBackToAFreeOneWrittenBack)
{
    AddUnit("TS2", "TS2SIM0001");
    OccupiedPort taken;
    WriteConfig(R"({"enabled": true, "port": )" + std::to_string(taken.Port()) + "}");
    Start();

    const std::int32_t port = mController->HttpHost().GetPort();
    ASSERT_NE(port, 0);
    EXPECT_NE(port, taken.Port());
    EXPECT_EQ(mConfig.ReadInt("port"), port);
    EXPECT_EQ(mConfig.ReadInt("enabled"), 1);
    ASSERT_TRUE(Get(port, "/api/v1/devices"));
}

TEST_F(AgentControllerTest, FirstStartCreatesTheSettingsWithTheDefaultPort)
{
    Start();
    EXPECT_EQ(mConfig.ReadInt("enabled"), 1);
    // The default port, unless something else holds it.
    const std::int32_t port = mController->HttpHost().GetPort();
    EXPECT_NE(port, 0);
    EXPECT_EQ(mConfig.ReadInt("port"), port);
}

TEST_F(AgentControllerTest, DisabledBindsNothingAndAdvertisesNothingButServesIpc)
{
    AddUnit("TS2", "TS2SIM0001");
    WriteConfig(R"({"enabled": false, "port": 0})");
    Start();

    EXPECT_FALSE(mController->HttpHost().IsRunning());
    EXPECT_TRUE(mAdvertiser->Calls().empty());
    EXPECT_EQ(mController->ButtonWatcherCount(), 1u);

    // The control center can still start it.
    IPC::IPCClient client(kControlCenterClientName, kAgentServerName, 5000);
    std::string reply;
    ASSERT_TRUE(client.SendRequest(Tessaro::SwitchHttpPortCommand(0).ToJson(), true).IsSuccess());
    ASSERT_TRUE(client.WaitReply(reply).IsSuccess());
    const Tessaro::SwitchHttpPortReply answer(Tessaro::ParseIpcJson(reply).value());
    EXPECT_NE(answer.GetPort(), 0);
    EXPECT_EQ(answer.GetPort(), mController->HttpHost().GetPort());
    EXPECT_EQ(mConfig.ReadInt("enabled"), 1);
}

TEST_F(AgentControllerTest, TheUnitsButtonStartsTheControlCenterOnIt)
{
    AddUnit("TS2", "TS2SIM0001");
    WriteConfig(R"({"enabled": false})");
    Start();
    std::future<std::string> launched = mLauncher->launched.get_future();

    ASSERT_TRUE(Simulator::Tessaro2::PressControlCenterButton(*mSim, "TS2SIM0001"));
    ASSERT_EQ(launched.wait_for(10s), std::future_status::ready);
    EXPECT_EQ(launched.get(), "TS2SIM0001");
}

// Without an avahi daemon (the usual case here) the registration fails: logged, and the API is served.
TEST_F(AgentControllerTest, ADnsSdFailureLeavesTheApiServed)
{
    AddUnit("TS2", "TS2SIM0001");
    WriteConfig(R"({"enabled": true, "port": 0})");
    Start(CreateDnsSdAdvertiser());
    const std::int32_t port = mController->HttpHost().GetPort();
    ASSERT_NE(port, 0);
    const httplib::Result devices = Get(port, "/api/v1/devices");
    ASSERT_TRUE(devices);
    EXPECT_EQ(devices->status, 200);
}

TEST(AgentEventStream, FollowsTheModelsWhoseChangesTheApiPublishes)
{
    const auto unit = [](std::uint16_t pid, const std::string& serial) {
        return USB::UniqueDeviceIdentifier(0x2B5A, pid, serial, serial);
    };
    struct Case {
        std::set<USB::UniqueDeviceIdentifier> units;
        bool supported;
    };
    const std::vector<Case> cases = {
        {{}, false},
        {{unit(0xE504, "a")}, true},
        {{unit(0xE504, "a"), unit(0xE502, "b")}, false},
        {{unit(0xE502, "a")}, false},
        {{unit(0xE520, "a")}, true},
        {{unit(0xE520, "a"), unit(0xE520, "b")}, true},
        {{unit(0xE520, "a"), unit(0xE520, "b"), unit(0xE520, "c")}, false},
        {{unit(0xE521, "a")}, true},
        // The first in identifier order counts: 0xE502 comes before the rack.
        {{unit(0xE520, "a"), unit(0xE502, "b")}, false},
    };
    for (std::size_t index = 0; index < cases.size(); ++index)
        EXPECT_EQ(TessaroAgentController::IsEventStreamSupported(cases[index].units), cases[index].supported)
            << index;
}

}  // namespace
}  // namespace Velmara::Agent
