// The settings' HTTP API row in the window, against the built agent program: a port typed there
// while the API is switched on reaches the agent, which serves on it and records it; a port out of
// range or in use is refused (the text turns crimson and the API stops) until a valid one is typed;
// while another program holds the configured port, the row shows the one the agent serves on.
// Without the API's plug-ins the row is hidden on every model.

#include "basictools/system/Sleep.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"
#include "localization/src/RuntimeTextTranslation.h"
#include "server/src/testing/ListeningSocket.h"
#include "tscc/src/Application/testing/AgentBeside.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/gui/WidgetLibraries.h"
#include "tscc/src/gui/httpapi/HttpApiPortTextBox.h"
#include "tscc/src/platform/HttpApiFiles.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <juce_core/juce_core.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace Velmara::Tessaro {
namespace {

using Testing::SyntheticMouse;

// While it lives, the port boxes the builders make find the plug-ins of the build (the test
// program does not sit beside them as the control center does).
class PortBoxesOverBuildPlugins {
public:
    PortBoxesOverBuildPlugins()
    {
        RegisterWidgetLibraries();
        RegisterHttpApiPortComponents(Factory(), [] {
            return HttpApiPortEnvironment{{TESSARO_SERVER_LIBRARY, TESSARO_HTTPWELD_LIBRARY,
                                           Platform::FindHttpConfigPath().value_or(std::filesystem::path())},
                                          RealSleep()};
        });
    }
    ~PortBoxesOverBuildPlugins() { RegisterHttpApiPortComponents(Factory()); }

private:
    static JuceVelmaraLib::DeclarativeUI::ComponentFactory& Factory()
    {
        return JuceVelmaraLib::DeclarativeUI::ComponentFactory::Standard();
    }
};

// A loopback port nothing listens on (the system's choice, given back at once).
int FreePort()
{
    juce::StreamingSocket socket;
    return socket.createListener(0, "127.0.0.1") ? socket.getBoundPort() : 0;
}

class HttpApiSettingsOverTheAgent : public ::testing::Test {
public:
    static constexpr const char* kConfig = Testing::AgentBeside::kConfig;

protected:
    static constexpr std::uint32_t kCrimson = HttpApiPortTextBox::kErrorColour;
    static constexpr std::uint32_t kWhite = HttpApiPortTextBox::kNormalColour;

    // The agent serves on the configured port (0: a free port of its choice), then the window shows
    // the unit's settings.
    void SetUp() override
    {
        ASSERT_TRUE(mAgent.Start(ConfiguredPort())) << AgentLog();
        ASSERT_TRUE(mHarness.Start()) << mHarness.LogText();
        ASSERT_TRUE(mHarness.WaitForDeviceView()) << mHarness.LogText();
        auto& preferences = mHarness.Get("Preferences Button");
        mHarness.Mouse().Click(preferences, SyntheticMouse::Centre(preferences));
        ASSERT_TRUE(mHarness.PumpUntil([this] { return mHarness.Get("Settings Window").isShowing(); }));
    }
    void TearDown() override
    {
        mHarness.Stop();
        EXPECT_EQ(mAgent.Terminate(), 0) << AgentLog();
    }

    virtual int ConfiguredPort() const { return 0; }
    std::string AgentLog() const { return mAgent.Log(); }
    std::optional<int> Config(const char* key) const { return mAgent.Config(key); }
    bool ConfigHolds(int port, bool enabled) const
    {
        return Config("port") == port && Config("enabled") == (enabled ? 1 : 0);
    }

    static bool Serves(int port)
    {
        httplib::Client client("127.0.0.1", port);
        client.set_connection_timeout(2, 0);
        client.set_read_timeout(10, 0);
        const httplib::Result devices = client.Get("/api/v1/devices");
        return devices && devices->status == 200 && devices->body.find("TS2SIM0001") != std::string::npos;
    }

    // Types the text into the port box as the keyboard would.
    void Enter(const std::string& text) { ASSERT_TRUE(mHarness.TypeInto(kBox, text)); }
    std::uint32_t BoxColour() const { return mHarness.Get(kBox).Text().GetTextColour().getARGB(); }

    bool EnableShowsOn() const
    {
        auto* enable = dynamic_cast<JuceVelmaraLib::ButtonBase*>(&mHarness.Get("HTTP API Enable Button"));
        return enable != nullptr && enable->GetToggleState();
    }

    static constexpr const char* kBox = "HTTP API Port Box";
    PortBoxesOverBuildPlugins mPortBoxes;
    Testing::ApplicationHarness mHarness{"TS2", "TS2SIM0001"};
    Testing::AgentBeside mAgent{mHarness};
};

TEST_F(HttpApiSettingsOverTheAgent, ATypedPortMovesTheApiAndARefusedOneStopsIt)
{
    const std::optional<int> first = Config("port");
    ASSERT_TRUE(first.has_value() && *first > 0) << AgentLog();
    ASSERT_TRUE(Serves(*first));
    ASSERT_TRUE(mHarness.Get("HTTP API Settings").isShowing());

    // The row shows what the agent serves: its port, switched on; typed ports reach the agent.
    EXPECT_EQ(mHarness.TextOf(kBox), std::to_string(*first));
    EXPECT_TRUE(EnableShowsOn());

    const int second = FreePort();
    Enter(std::to_string(second));
    ASSERT_TRUE(mHarness.PumpUntil([&] { return ConfigHolds(second, true); })) << AgentLog();
    EXPECT_TRUE(Serves(second));
    EXPECT_FALSE(Serves(*first));
    EXPECT_EQ(mHarness.TextOf(kBox), std::to_string(second));
    EXPECT_EQ(BoxColour(), kWhite);

    // Out of range: refused in the box, and the API stops.
    Enter("70000");
    EXPECT_EQ(mHarness.TextOf(kBox), "70000");
    EXPECT_EQ(BoxColour(), kCrimson);
    ASSERT_TRUE(mHarness.PumpUntil([&] { return ConfigHolds(second, false); })) << AgentLog();
    EXPECT_FALSE(Serves(second));

    // In use: the agent cannot bind it; the file keeps the last port and says the API is off.
    juce::StreamingSocket occupied;
    ASSERT_TRUE(occupied.createListener(0, "127.0.0.1"));
    Enter(std::to_string(occupied.getBoundPort()));
    EXPECT_EQ(BoxColour(), kCrimson);
    ASSERT_TRUE(mHarness.PumpUntil([&] { return ConfigHolds(second, false); })) << AgentLog();

    // A valid port brings the API back.
    Enter(std::to_string(second));
    ASSERT_TRUE(mHarness.PumpUntil([&] { return ConfigHolds(second, true); })) << AgentLog();
    EXPECT_TRUE(Serves(second));
    EXPECT_EQ(BoxColour(), kWhite);
}

// A language change builds the window again: the row still shows the port the agent serves on,
// switched on, and the API serves on.
TEST_F(HttpApiSettingsOverTheAgent, TheRowShowsTheServedPortAgainAfterALanguageChange)
{
    const std::optional<int> port = Config("port");
    ASSERT_TRUE(port.has_value() && *port > 0) << AgentLog();
    ASSERT_TRUE(mHarness.ChooseLanguage("fr"));
    ASSERT_TRUE(mHarness.PumpUntil([&] { return mHarness.TextOf("Connection State") == "Connecté"; }));
    auto& preferences = mHarness.Get("Preferences Button");
    mHarness.Mouse().Click(preferences, SyntheticMouse::Centre(preferences));
    ASSERT_TRUE(mHarness.PumpUntil([this] { return mHarness.Get("Settings Window").isShowing(); }));
    EXPECT_EQ(mHarness.TextOf(kBox), std::to_string(*port));
    EXPECT_TRUE(EnableShowsOn());
    EXPECT_TRUE(Serves(*port));
    RuntimeTextTranslation::GetInstance()->LoadLanguage("en");
}

// Another program holds the configured port (a port the kernel gave the test's socket).
class HttpApiSettingsOnATakenPort : public HttpApiSettingsOverTheAgent {
protected:
    int ConfiguredPort() const override { return mTaken.Port(); }

    const Companion::Testing::ListeningSocket mTaken;
};

// The agent serves on a free port for this run and the file keeps the user's port; the row shows,
// switched on, the port the API answers on.
TEST_F(HttpApiSettingsOnATakenPort, TheRowShowsThePortTheAgentServesOn)
{
    ASSERT_GT(mTaken.Port(), 0);
    const std::optional<int> served = mAgent.ServedPort();
    ASSERT_TRUE(served.has_value() && *served > 0 && *served != mTaken.Port()) << AgentLog();
    EXPECT_EQ(Config("port"), mTaken.Port());
    EXPECT_TRUE(Serves(*served));

    EXPECT_EQ(mHarness.TextOf(kBox), std::to_string(*served));
    EXPECT_TRUE(EnableShowsOn());
}

// Without the plug-ins beside the program, every model's settings leave the row out.
class HttpApiSettingsWithoutPlugins : public ::testing::TestWithParam<Testing::HarnessUnit> {};

TEST_P(HttpApiSettingsWithoutPlugins, TheRowIsHidden)
{
    Testing::ApplicationHarness harness({GetParam()});
    harness.Temp().WriteFile(HttpApiSettingsOverTheAgent::kConfig, R"({"enabled": true, "port": 8765})");
    ASSERT_TRUE(harness.Start()) << harness.LogText();
    ASSERT_TRUE(harness.WaitForDeviceView()) << harness.LogText();
    EXPECT_TRUE(harness.Get("HTTP API Port Box").isVisible());
    EXPECT_FALSE(harness.Get("HTTP API Settings").isVisible());
}

INSTANTIATE_TEST_SUITE_P(Models, HttpApiSettingsWithoutPlugins,
                         ::testing::ValuesIn(Testing::kUnitOfEachModel), Testing::ModelOf);

}  // namespace
}  // namespace Velmara::Tessaro
