#include "agent/src/TessaroAgentController.h"

#include "agent/src/testing/AgentFakes.h"
#include "basictools/system/Resources.h"
#include "basictools/testing/TestEnvironment.h"
#include "ipc/IPCClient.h"
#include "ipc/messages/IpcCommands.h"
#include "server/src/testing/ListeningSocket.h"
#include "server/src/testing/RawHttpClient.h"
#include "simulator/models/Tessaro2Panel.h"
#include "simulator/src/SimBackend.h"
#include "simulator/src/Simulator.h"
#include "tscc/src/Controller/core/testing/ControllerTestDoubles.h"
#include "velmarausblib/src/devices/LegacyDevice.h"
#include "velmarausblib/src/driverapi/DriverBackends.h"
#include "velmarausblib/src/driverapi/IDriverApi.h"
#include "velmarausblib/src/testing/QuietAudioListener.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <sys/stat.h>
#include <boost/property_tree/ptree.hpp>

#include <future>
#include <map>
#include <thread>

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
        // The XDG rules want the runtime folder open to its owner alone, hence mode 0700 before
        // the environment points to it.
        const std::string runtime = mHome.root.MakeFolder("run");
        ::chmod(runtime.c_str(), 0700);
        mEnvironment.Set("XDG_RUNTIME_DIR", runtime);
        // This value must match the name the destructor unregisters: it selects the simulator as
        // the driver back end, so no real unit is touched.
        mEnvironment.Set("TESSARO_DRIVER", "sim");
        Simulator::RegisterSimulatorBackend(mSim);
    }
    ~AgentControllerTest() override
    {
        // The controller goes first, while its back end is still registered. Members are destroyed
        // only after this body, so without the reset the controller would outlive the
        // registration.
        mController.reset();
        USB::DriverBackends::Unregister("sim");
    }

    // flags and release 0: the model's.
    void AddUnit(const std::string& model, const std::string& serial, std::uint32_t flags = 0,
                 std::uint32_t release = 0x0100)
    {
        Simulator::SimUnit unit;
        unit.model = model;
        unit.serial = serial;
        unit.flags = flags;
        unit.release = release;
        // A unit has to be known to the simulator before it can be plugged, and the serial is the
        // key for both. Units added before Start are already connected when the controller
        // initialises.
        ASSERT_TRUE(mSim->AddUnit(unit));
        ASSERT_TRUE(mSim->Plug(serial));
    }

    // Writes the same file that mConfigPath names, so the controller and mConfig both see it. Call
    // it before Start for the settings to count at start-up; without it the controller finds no
    // file.
    void WriteConfig(const std::string& text) { mConfigFolder.WriteFile("httpapi/config.json", text); }

    // With the advertiser given, else one that records.
    void Start(std::unique_ptr<IServiceAdvertiser> advertiser = nullptr)
    {
        TessaroAgentController::Services services;
        services.configPath = mConfigPath;
        services.serverLibrary = TESSARO_SERVER_LIBRARY;
        services.serviceLibrary = TESSARO_HTTPWELD_LIBRARY;
        if (!advertiser) {
            // The raw pointer is taken before the move, since the unique_ptr is empty afterwards.
            // When a test passes its own advertiser, mAdvertiser stays null and must not be used.
            // The window and launcher below are handled the same way.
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
        // Answers every preference as not set, so nothing stored on the machine can steer a test.
        services.preferences = [](const std::string&) { return std::nullopt; };
        mController = std::make_unique<TessaroAgentController>(mProcesses, std::move(services));
        mController->Initialise({}, true, false);
    }

    // A launcher that tells the test about each launch and the thread it came on.
    class Launcher final : public IGuiLauncher {
    public:
        bool Launch(const std::string& serial) override
        {
            // The thread is stored before the promise is set: whoever waits on the future may then
            // read it without a lock. The promise takes one value only, so a second launch in the
            // same test would throw std::future_error.
            thread = std::this_thread::get_id();
            launched.set_value(serial);
            return true;
        }
        std::promise<std::string> launched;
        std::thread::id thread;
    };

    // Runs the action and waits until the controller has handled the plug or unplug it makes: the
    // device manager tells its listeners in order, the controller first.
    void Settle(const std::function<bool()>& action)
    {
        // The promise lives on this stack frame and takes one value, so the action must cause
        // exactly one connection change, and the listener is removed before the frame ends.
        // Because the counter is added after Start, it stands behind the controller in the
        // listener order, and its call means the controller is done.
        std::promise<void> handled;
        mConnections.SetOnChange([&handled] { handled.set_value(); });
        mController->DeviceManager()->AddListener(&mConnections);
        ASSERT_TRUE(action());
        ASSERT_EQ(handled.get_future().wait_for(10s), std::future_status::ready);
        mController->DeviceManager()->RemoveListener(&mConnections);
    }

    httplib::Result Get(int port, const std::string& path)
    {
        // The result is false when no answer came, so callers assert it before they read status or
        // body. The timeout turns a hanging server into a failed test.
        httplib::Client client("127.0.0.1", port);
        client.set_read_timeout(10, 0);
        return client.Get(path.c_str());
    }

    Velmara::Testing::IsolatedHome mHome;
    Velmara::Testing::ScopedEnvironment mEnvironment;
    Velmara::Testing::TempFolder mConfigFolder;
    // Members are initialised in the order of declaration: the folder must come before this path,
    // and the path before mConfig.
    const std::filesystem::path mConfigPath = mConfigFolder.Path() / "httpapi" / "config.json";
    HttpConfig mConfig{mConfigPath};
    std::shared_ptr<Simulator::Simulator> mSim = std::make_shared<Simulator::Simulator>();
    Tessaro::TestDoubles::NoProcesses mProcesses;
    // These three point into objects the controller owns: null before Start, and dangling once
    // mController is reset.
    Testing::RecordingAdvertiser* mAdvertiser = nullptr;
    Testing::FakeWindowControl* mWindow = nullptr;
    Launcher* mLauncher = nullptr;
    Tessaro::TestDoubles::ConnectionCounter mConnections;
    // Declared last, after the processes, simulator and connection counter it is given, so these
    // are built before it and outlive it.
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
        // The number outlives the probe, whose socket closes at the end of this block. With port
        // 40123, say, the file below reads {"enabled": true, "port": 40123}.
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
    // Comparing the whole list also proves that there was one registration and no unregister.
    EXPECT_EQ(mAdvertiser->Calls(), std::vector<std::string>{"register tessarohttp " + std::to_string(port)});
    EXPECT_EQ(mController->ButtonWatcherCount(), 2u);
}

TEST_F(AgentControllerTest, APortInUseFallsBackToAFreeOneForThisRunAndTheFileKeepsTheUsersPort)
{
    AddUnit("TS2", "TS2SIM0001");
    // Stays in scope to the end of the test, so the port is held throughout the controller's run.
    OccupiedPort taken;
    WriteConfig(R"({"enabled": true, "port": )" + std::to_string(taken.Port()) + "}");
    Start();

    const std::int32_t port = mController->HttpHost().GetPort();
    ASSERT_NE(port, 0);
    EXPECT_NE(port, taken.Port());
    EXPECT_EQ(mConfig.ReadInt("port"), taken.Port());
    // The JSON value true reads as 1 through ReadInt.
    EXPECT_EQ(mConfig.ReadInt("enabled"), 1);
    ASSERT_TRUE(Get(port, "/api/v1/devices"));
}

TEST_F(AgentControllerTest, FirstStartCreatesTheSettingsWithTheDefaultPort)
{
    // No WriteConfig before this: the missing file is the case under test.
    Start();
    EXPECT_EQ(mConfig.ReadInt("enabled"), 1);
    // The default port stays the setting even when something else holds it for this run.
    EXPECT_NE(mController->HttpHost().GetPort(), 0);
    EXPECT_EQ(mConfig.ReadInt("port"), kDefaultHttpPort);
}

TEST_F(AgentControllerTest, DisabledBindsNothingAndAdvertisesNothingButServesIpc)
{
    AddUnit("TS2", "TS2SIM0001");
    WriteConfig(R"({"enabled": false, "port": 0})");
    Start();

    EXPECT_FALSE(mController->HttpHost().IsRunning());
    EXPECT_TRUE(mAdvertiser->Calls().empty());
    // The button watch does not depend on the HTTP API being enabled.
    EXPECT_EQ(mController->ButtonWatcherCount(), 1u);

    // The control center can still start it.
    IPC::IPCClient client(kControlCenterClientName, kAgentServerName, 5000);
    std::string reply;
    // Port 0 asks for any free port, so the reply has to carry the number really bound; it is
    // compared with the host's own below.
    ASSERT_TRUE(client.SendRequest(Tessaro::SwitchHttpPortCommand(0).ToJson(), true).IsSuccess());
    ASSERT_TRUE(client.WaitReply(reply).IsSuccess());
    const Tessaro::SwitchHttpPortReply answer(Tessaro::ParseIpcJson(reply).value());
    EXPECT_NE(answer.GetPort(), 0);
    EXPECT_EQ(answer.GetPort(), mController->HttpHost().GetPort());
    // The file said false at the start, so the switch over IPC also stored the API as enabled.
    EXPECT_EQ(mConfig.ReadInt("enabled"), 1);
}

TEST_F(AgentControllerTest, TheUnitsButtonStartsTheControlCenterOnIt)
{
    AddUnit("TS2", "TS2SIM0001");
    WriteConfig(R"({"enabled": false})");
    Start();
    std::future<std::string> launched = mLauncher->launched.get_future();

    ASSERT_TRUE(Simulator::Tessaro2::PressControlCenterButton(*mSim, "TS2SIM0001"));
    // Waiting with a limit comes first, as get() alone would block forever if no launch came.
    ASSERT_EQ(launched.wait_for(10s), std::future_status::ready);
    EXPECT_EQ(launched.get(), "TS2SIM0001");
}

// An unplugged unit's button watch goes with it; plugged in again, its button is watched once.
TEST_F(AgentControllerTest, AUnitPluggedInAgainHasOneButtonWatchThatStartsTheControlCenter)
{
    AddUnit("TS2", "TS2SIM0001");
    WriteConfig(R"({"enabled": false})");
    Start();
    ASSERT_EQ(mController->ButtonWatcherCount(), 1u);

    Settle([&] { return mSim->Unplug("TS2SIM0001"); });
    // Settle has returned, so the controller has handled the unplug and the count can be read
    // without a race.
    EXPECT_EQ(mController->ButtonWatcherCount(), 0u);
    Settle([&] { return mSim->Plug("TS2SIM0001"); });
    EXPECT_EQ(mController->ButtonWatcherCount(), 1u);

    std::future<std::string> launched = mLauncher->launched.get_future();
    ASSERT_TRUE(Simulator::Tessaro2::PressControlCenterButton(*mSim, "TS2SIM0001"));
    ASSERT_EQ(launched.wait_for(10s), std::future_status::ready);
    EXPECT_EQ(launched.get(), "TS2SIM0001");
}

// The poll thread that found the press goes on polling: the rule runs on the agent's own thread.
TEST_F(AgentControllerTest, TheButtonRuleNeverRunsOnTheDevicesPollThread)
{
    AddUnit("TS2", "TS2SIM0001");
    WriteConfig(R"({"enabled": false})");
    Start();
    const auto identifiers = mController->DeviceManager()->GetConnectedIdentifiers();
    ASSERT_EQ(identifiers.size(), 1u);
    auto device = std::dynamic_pointer_cast<TessaroLib::LegacyDevice>(
        mController->DeviceManager()->GetDevice(*identifiers.begin()));
    ASSERT_TRUE(device);
    struct PollThread final : USB::Testing::QuietAudioListener {
        void OnVendorNotification(const USB::UniqueDeviceIdentifier&, std::uint8_t, std::uint8_t,
                                  std::uint16_t, const std::vector<std::uint8_t>&) override
        {
            // Polling may bring more than one notification, but a promise can be set once:
            // exchange lets only the first one through.
            if (!seen.exchange(true))
                thread.set_value(std::this_thread::get_id());
        }
        std::atomic<bool> seen{false};
        std::promise<std::thread::id> thread;
    } pollThread;
    // The future is taken before the listener is attached, so the test never touches the promise
    // while the poll thread may be setting it.
    std::future<std::thread::id> polled = pollThread.thread.get_future();
    device->WithAudioInterface(
        [&](const std::shared_ptr<USB::AudioInterface>& audio) { audio->AddListener(&pollThread); });
    std::future<std::string> launched = mLauncher->launched.get_future();

    ASSERT_TRUE(Simulator::Tessaro2::PressControlCenterButton(*mSim, "TS2SIM0001"));
    ASSERT_EQ(launched.wait_for(10s), std::future_status::ready);
    // Both futures must be ready before the comparison: one press reaches the listener and the
    // launcher on different threads, in no fixed order.
    ASSERT_EQ(polled.wait_for(10s), std::future_status::ready);
    EXPECT_NE(mLauncher->thread, polled.get());
    // The interface holds a plain pointer to a local object, so it has to be removed before the
    // test returns.
    device->WithAudioInterface(
        [&](const std::shared_ptr<USB::AudioInterface>& audio) { audio->RemoveListener(&pollThread); });
}

// The models' rules before the button is watched: what the agent writes and whether it reads the
// button again.
TEST_F(AgentControllerTest, ModelRulesComeBeforeTheButtonWatch)
{
    using namespace USB::DriverDeviceFlag;
    // The serials name the cases. The first unit overrides the model's flags, the second keeps
    // them, and the last two differ only in release, on either side of the first watched one,
    // 0x0002.
    AddUnit("TS2", "fullspeed", Dfu | AudioClass2);
    AddUnit("TS2", "highspeed");
    AddUnit("TSLoft", "early", 0, 0x0001);
    AddUnit("TSLoft", "later", 0, 0x0002);
    WriteConfig(R"({"enabled": false})");
    Start();
    std::map<std::string, int> fullSpeedWrites;
    std::map<std::string, int> buttonReads;
    for (const Simulator::SimRequest& request : mSim->Requests()) {
        if (request.operation == "AudioControlRequestSet" && request.Entity() == 75 &&
            request.wValue == 0x0500 && request.data == std::vector<std::uint8_t>{0})
            ++fullSpeedWrites[request.serial];
        // Either pair of entity and value counts as a button read, so one tally serves both
        // models.
        if ((request.Entity() == 78 && request.wValue == 0x0000) ||
            (request.Entity() == 79 && request.wValue == 0x006B))
            ++buttonReads[request.serial];
    }
    // Equality of the whole map proves one such write to this unit and none to the other three.
    EXPECT_EQ(fullSpeedWrites, (std::map<std::string, int>{{"fullspeed", 1}}));
    // count() looks without inserting. The operator[] below inserts 0 for a missing serial, which
    // then fails the comparison as it should.
    EXPECT_EQ(buttonReads.count("early"), 0u);
    EXPECT_GT(buttonReads["later"], 0);
    EXPECT_GT(buttonReads["highspeed"], 0);
}

TEST(ButtonRelease, OnlyTheFirstTwoReleasesHaveNoButtonToWatch)
{
    EXPECT_FALSE(ButtonWatchedFromRelease(0x0000));
    EXPECT_FALSE(ButtonWatchedFromRelease(0x0001));
    EXPECT_TRUE(ButtonWatchedFromRelease(0x0002));
    EXPECT_TRUE(ButtonWatchedFromRelease(0x0010));
    EXPECT_TRUE(ButtonWatchedFromRelease(0x0100));
    // A release that is not known counts as one with a button.
    EXPECT_TRUE(ButtonWatchedFromRelease(std::nullopt));
}

// The event stream answers from the start, whatever the units, and stays with a second unit.
TEST_F(AgentControllerTest, TheEventStreamAnswersFromTheStartForAnyUnits)
{
    AddUnit("TS2", "TS2SIM0001");
    AddUnit("TSLoft", "TSLSIM0001");
    WriteConfig(R"({"enabled": true, "port": 0})");
    Start();
    EXPECT_TRUE(mController->IsEventThreadRunning());
    const std::int32_t port = mController->HttpHost().GetPort();
    ASSERT_NE(port, 0);

    // An event stream's response has no end, so a client that collects the whole body would not
    // return; this one can stop after the head.
    Companion::Testing::RawHttpClient stream(port);
    ASSERT_TRUE(
        stream.Send("GET /api/v1/events HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n\r\n"));
    // A missing head becomes an empty string, which fails the checks below instead of throwing.
    const std::string head = stream.ReadHead().value_or("");
    EXPECT_TRUE(head.starts_with("HTTP/1.1 200")) << head;
    EXPECT_NE(head.find("Content-Type: text/event-stream"), std::string::npos) << head;

    Settle([&] { return mSim->Unplug("TSLSIM0001"); });
    EXPECT_TRUE(mController->IsEventThreadRunning());
}

// The start polls the unit the events follow, so a client subscribes at once, without a retry.
TEST_F(AgentControllerTest, ASubscriptionRightAfterTheStartIsTaken)
{
    AddUnit("TSLoft", "TSLSIM0001");
    WriteConfig(R"({"enabled": true, "port": 0})");
    Start();
    const std::int32_t port = mController->HttpHost().GetPort();
    ASSERT_NE(port, 0);
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(10, 0);
    // The header picks the unit by serial. The request is sent once, straight after Start, so a
    // unit not yet polled would show up as a status other than 200.
    const httplib::Result answer = client.Post("/api/v1/update", {{"targeted-device", "TSLSIM0001"}},
                                               R"({"endpoints": ["/monitoring/mute"]})", "application/json");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200) << answer->body;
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

}  // namespace
}  // namespace Velmara::Agent
