// Starts the TessaroCenter program under the virtual display of the test and follows its log.

#include "basictools/testing/RunningProgram.h"
#include "basictools/testing/TestEnvironment.h"
#include "ipc/IPCClient.h"
#include "ipc/IPCServer.h"
#include "ipc/messages/IpcCommands.h"
#include "ipc/platform/LocalSocket.h"
#include "jucevelmaralib/src/graphics/opengl/testing/MappedWindows.h"
#include "server/src/testing/HostileClients.h"
#include "simulator/bus/SimBusServer.h"
#include "tscc/src/Application/WaitNotice.h"
#include "tscc/src/Application/testing/BusConnections.h"
#include "tscc/src/Controller/core/AgentLauncher.h"
#include "tscc/src/Controller/core/CommandLine.h"
#include "tscc/src/platform/SingleInstanceLock.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <boost/property_tree/ptree.hpp>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

using Velmara::Testing::RunningProgram;
using Velmara::Testing::WaitReadable;
constexpr int kTimeoutMs = Velmara::Testing::kProgramTimeoutMs;

class TessaroCenterProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The program runs from a folder of its own, without the build's agent beside it; the
        // simulated units' bus it starts is there, as in an installation.
        std::filesystem::create_directories(mTemp / "bin");
        PlaceInBin(TESSARO_CENTER_PROGRAM);
        PlaceInBin(TESSARO_SIMBUS_PROGRAM);
    }

    void PlaceInBin(const std::filesystem::path& built) const
    {
        const std::filesystem::path placed = mTemp.Path() / "bin" / built.filename();
        std::error_code linkError;
        std::filesystem::create_hard_link(built, placed, linkError);
        if (linkError)
            std::filesystem::copy_file(built, placed);
    }

    // The program paints in software: with OpenGL, Mesa keeps allocations whose stacks
    // LeakSanitizer cannot unwind and the program's exit would fail under it.
    static std::vector<std::string> InSoftware(std::vector<std::string> arguments)
    {
        arguments.emplace_back(kNoOpenGLOption.name);
        return arguments;
    }

    // The program ended with status 0, and JUCE's leak detector found nothing left at its exit.
    static void EndCleanly(const RunningProgram& program, int status)
    {
        EXPECT_EQ(status, 0) << program.Text();
        EXPECT_EQ(program.Text().find("Leaked objects detected"), std::string::npos) << program.Text();
    }

    std::string PreferencesFile() const { return mTemp / "config/Velmara/TessaroCenter/tmp/ts.pref.xml"; }

    Velmara::Testing::ProgramEnvironment mUser{"init exit gui"};
    const Velmara::Testing::TempFolder& mTemp = mUser.Temp();
    Velmara::Testing::ScopedEnvironment& mEnvironment = mUser.Environment();
    const std::string mProgram = mTemp / "bin/TessaroCenter";
};

TEST_F(TessaroCenterProgram, StartsOnSimulatedUnitsOnceWritesItsPreferencesAndShutsDownCleanly)
{
    RunningProgram program(mProgram, InSoftware({"--disable-auto-update"}));
    ASSERT_TRUE(program.ReadUntil("App Initialise done.")) << program.Text();
    // A first start writes its file once its window is shown.
    ASSERT_TRUE(program.ReadUntil("Held preference saves done")) << program.Text();
    EXPECT_TRUE(std::filesystem::exists(PreferencesFile()));
    EXPECT_NE(program.Text().find("Agent program not found"), std::string::npos);

    RunningProgram second(mProgram, {});
    EXPECT_NE(second.WaitForExit(), 0);
    EXPECT_NE(second.Text().find("Another instance is running"), std::string::npos) << second.Text();

    EndCleanly(program, program.Terminate());
    const std::size_t shutdown = program.Text().find("Shutdown called");
    ASSERT_NE(shutdown, std::string::npos) << program.Text();
    // The controller's teardown (its threads stopped, the last preferences saved) still reaches
    // the configured log: the log goes last.
    EXPECT_NE(program.Text().find("Saving Preferences", shutdown), std::string::npos) << program.Text();
    const std::string stored = Velmara::Testing::ReadFile(PreferencesFile());
    EXPECT_NE(stored.find("LastConnectedDevice"), std::string::npos) << stored;
}

// The agent finds, raises and closes the window through the program's IPC server.
TEST_F(TessaroCenterProgram, AnswersTheAgentsWindowCommandsAndClosesOnRequest)
{
    RunningProgram program(mProgram, InSoftware({}));
    ASSERT_TRUE(program.ReadUntil("App Initialise done.")) << program.Text();
    const auto request = [](std::string_view command) {
        IPC::IPCClient client("TsccAgentClient", "TsccServer", 10000);
        std::string reply;
        EXPECT_TRUE(client.SendRequest(WindowCommand(command).ToJson(), true).IsSuccess());
        EXPECT_TRUE(client.WaitReply(reply).IsSuccess());
        return IpcReply(ParseIpcJson(reply).value_or(IpcTree()));
    };
    EXPECT_TRUE(request(IpcKeys::kWindowExists).IsSuccess());
    EXPECT_TRUE(request(IpcKeys::kRaiseWindow).IsSuccess());
    EXPECT_TRUE(request(IpcKeys::kCloseWindow).IsSuccess());
    EndCleanly(program, program.WaitForExit());
    EXPECT_NE(program.Text().find("Shutdown called"), std::string::npos) << program.Text();
}

TEST_F(TessaroCenterProgram, BuildsItsBaseInterfaceAndShowsTheOpenUnitsName)
{
    std::filesystem::copy_file(std::string(TESSARO_TEST_RESOURCES_DIR) + "/gui_base.xml",
                               mTemp / "share/gui_base.xml");
    // What the base interface uses, and the models' descriptions, so that the simulated units open.
    for (const char* folder : {"gui_xml", "images", "fonts", "localization", "devices"})
        std::filesystem::create_directory_symlink(std::string(TESSARO_TEST_RESOURCES_DIR) + "/" + folder,
                                                  mTemp / ("share/" + std::string(folder)));
    RunningProgram program(mProgram, InSoftware({"--disable-auto-update"}));
    ASSERT_TRUE(program.ReadUntil("[XML] Parse file OK. (")) << program.Text();
    EXPECT_TRUE(program.ReadUntil("Connection State shows Connected")) << program.Text();
    EXPECT_TRUE(program.ReadUntil("Device Name shows TS")) << program.Text();
    EXPECT_TRUE(program.ReadUntil("Load image from file")) << program.Text();
    // The images the interface showed are gone before the program's statics end.
    EndCleanly(program, program.Terminate());
}

// The tests' display (Xvfb) offers no direct rendering, so Mesa's OpenGL would run on the CPU: by
// default the window paints in software and says why; the preference "OpenGL" at "1" keeps OpenGL.
TEST_F(TessaroCenterProgram, DrawsItsWindowInSoftwareOverASoftwareRendererUnlessThePreferenceForcesOpenGL)
{
    mEnvironment.Set("ASAN_OPTIONS", "detect_leaks=0");
    {
        RunningProgram program(mProgram, {"--disable-auto-update"});
        ASSERT_TRUE(program.ReadUntil("App Initialise done.")) << program.Text();
        EndCleanly(program, program.Terminate());
        EXPECT_NE(program.Text().find("OpenGL off (software renderer: no DRI2 or DRI3 on display"),
                  std::string::npos)
            << program.Text();
        EXPECT_EQ(program.Text().find("Found OpenGl version"), std::string::npos) << program.Text();
    }
    {
        mTemp.WriteFile(
            "config/Velmara/TessaroCenter/tmp/ts.pref.xml",
            R"(<?xml version="1.0" encoding="utf-8"?><rootnode><param name="OpenGL" value="1"/></rootnode>)");
        RunningProgram program(mProgram, {"--disable-auto-update"});
        ASSERT_TRUE(program.ReadUntil("Found OpenGl version : ")) << program.Text();
        EndCleanly(program, program.Terminate());
        EXPECT_EQ(program.Text().find("OpenGL off"), std::string::npos) << program.Text();
    }
    RunningProgram program(mProgram, InSoftware({"--disable-auto-update"}));
    ASSERT_TRUE(program.ReadUntil("App Initialise done.")) << program.Text();
    EndCleanly(program, program.Terminate());
    const std::string& text = program.Text();
    EXPECT_NE(text.find("OpenGL off (--no-opengl): the view paints in software"), std::string::npos) << text;
    EXPECT_EQ(text.find("Found OpenGl version"), std::string::npos) << text;
}

TEST_F(TessaroCenterProgram, EndsWithAFailureWhenAnotherInstanceHoldsTheLock)
{
    const Platform::SingleInstanceLock running("TessaroCenter");
    ASSERT_TRUE(running.IsOnlyInstance());
    RunningProgram second(mProgram, {});
    EXPECT_NE(second.WaitForExit(), 0);
    EXPECT_NE(second.Text().find("Another instance is running"), std::string::npos) << second.Text();
}

TEST_F(TessaroCenterProgram, EndsWithAFailureWhenTheStartUpFails)
{
    mTemp.WriteFile("share/param_base.xml", "<params");
    RunningProgram program(mProgram, InSoftware({}));
    EXPECT_NE(program.WaitForExit(), 0) << program.Text();
    EXPECT_NE(program.Text().find("Start-up failed"), std::string::npos) << program.Text();
}

// Other programs hold every connection the simulated units' bus takes: the program says that it
// waits for room, in its log and in a notice on the screen before its window, and once they go it
// connects.
TEST_F(TessaroCenterProgram, WaitsForRoomOnAFullBusOfSimulatedUnitsAndConnectsOnceThereIs)
{
    mTemp.WriteFile("share/log.conf", Velmara::Testing::ReadFile(mTemp / "share/log.conf") + "usb info\n");
    const std::string units = mTemp / "share/simulator/units.json";
    RunningProgram busStart(mTemp / "bin/TessaroSimBus", {"--units", units});
    ASSERT_EQ(busStart.WaitForExit(), 0) << busStart.Text();
    const std::size_t cap = Simulator::Bus::SimBusLimits{}.connections;
    std::vector<IPC::Platform::UniqueFd> others =
        Testing::EveryBusConnection(units, std::chrono::milliseconds(kTimeoutMs));

    JuceVelmaraLib::Testing::MappedWindows windows;
    RunningProgram program(mProgram, InSoftware({"--disable-auto-update"}));
    // Named also when the program gives up: a modal dialog's output then never ends.
    const std::string bus = "the simulated units' bus on " + (mTemp / "runtime/Velmara.TessaroSimBus") + " ";
    ASSERT_TRUE(program.ReadUntil(bus)) << program.Text();
    ASSERT_NE(program.Text().find("Waiting for room: " + bus), std::string::npos) << program.Text();
    EXPECT_TRUE(program.ReadUntil(bus + "is full: it holds " + std::to_string(cap) + " connections"))
        << program.Text();
    // The bus stays full until the display has mapped the notice (while the notice is there, it can
    // be told the program's).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kTimeoutMs);
    while (windows.MapsOf(program.Pid()).empty() && std::chrono::steady_clock::now() < deadline) {
    }
    ASSERT_EQ(windows.MapsOf(program.Pid()).size(), 1u);
    ASSERT_EQ(windows.MapsOf(program.Pid())[0].name, WaitNotice::kTitle) << "the notice while it waits";
    // One stays, so that the bus goes on.
    others.resize(1);
    EXPECT_TRUE(program.ReadUntil("Simulated units: ")) << program.Text();
    EXPECT_TRUE(program.ReadUntil("App Initialise done.")) << program.Text();
    const auto maps = windows.MapsOf(program.Pid());
    ASSERT_EQ(maps.size(), 2u) << "the notice, then the window";
    EXPECT_EQ(maps[1].name, "TessaroCenter");
    EndCleanly(program, program.Terminate());
}

TEST_F(TessaroCenterProgram, WithoutItsDataSaysWhereItLookedAndFails)
{
    std::filesystem::remove(mTemp / "share/param_base.xml");
    RunningProgram program(mProgram, {});
    EXPECT_EQ(program.WaitForExit(), 1);
    EXPECT_NE(program.Text().find("TessaroCenter: its program data (param_base.xml) is in none of:\n  " +
                                  (mTemp / "share")),
              std::string::npos)
        << program.Text();
}

TEST_F(TessaroCenterProgram, PrintsItsCommandLineForHelp)
{
    RunningProgram program(mProgram, {"--help"});
    EXPECT_EQ(program.WaitForExit(), 0) << program.Text();
    EXPECT_NE(program.Text().find("--serial <serial>"), std::string::npos) << program.Text();
    for (const CommandLineOption& option : kCommandLineOptions)
        EXPECT_NE(program.Text().find(option.name), std::string::npos) << option.name;
}

// Without an X display the program says how to start it, in one line, and fails.
class TessaroCenterWithoutDisplay : public TessaroCenterProgram,
                                    public ::testing::WithParamInterface<std::optional<std::string>> {};

TEST_P(TessaroCenterWithoutDisplay, SaysHowToRunItAndFails)
{
    mEnvironment.Set("DISPLAY", std::nullopt);
    mEnvironment.Set("WAYLAND_DISPLAY", GetParam());
    RunningProgram program(mProgram, {});
    EXPECT_NE(program.WaitForExit(), 0) << program.Text();
    // Debug builds of JUCE print their version first; the message is the line that starts with the name.
    const std::string& text = program.Text();
    const std::size_t start = text.find("TessaroCenter: ");
    ASSERT_NE(start, std::string::npos) << text;
    const std::string line = text.substr(start, text.find('\n', start) - start);
    EXPECT_NE(line.find("DISPLAY is not set"), std::string::npos) << text;
    EXPECT_NE(line.find("scripts/run.sh"), std::string::npos) << text;
    EXPECT_NE(line.find("set DISPLAY"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Sessions, TessaroCenterWithoutDisplay,
                         ::testing::Values(std::nullopt, std::optional<std::string>("wayland-0")),
                         [](const auto& info) { return info.param ? "WaylandOnly" : "NoDisplayAtAll"; });

// Another session's agent: a program of the agent's name, and the agent's IPC server in a runtime
// folder of its own.
class ForeignAgent {
public:
    ForeignAgent()
    {
        std::filesystem::copy_file("/bin/sleep", mFolder / "TessaroAgent");
        mProgram.emplace(mFolder / "TessaroAgent", std::vector<std::string>{"600"});
        Velmara::Testing::ScopedEnvironment environment;
        environment.Set("XDG_RUNTIME_DIR", mFolder.Path().string());
        EXPECT_TRUE(mServer.Start([](auto&&...) {}));
    }

private:
    Velmara::Testing::TempFolder mFolder;
    std::optional<RunningProgram> mProgram;
    IPC::IPCServer mServer{"TsccAgentServer"};
};

TEST_F(TessaroCenterProgram, LaunchesTheAgentItFindsBesideAnotherSessionsAgent)
{
    const ForeignAgent foreign;
    const std::string fifo = mTemp / "share/agent.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string agent =
        mTemp.WriteFile("share/TessaroAgent", "#!/bin/sh\necho started > \"$(dirname \"$0\")/agent.fifo\"\n");
    ::chmod(agent.c_str(), 0700);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);

    RunningProgram program(mProgram, InSoftware({}));
    ASSERT_TRUE(program.ReadUntil("App Initialise done.")) << program.Text();
    EXPECT_TRUE(WaitReadable(reader, kTimeoutMs)) << "the agent did not start";
    ::close(reader);
    EndCleanly(program, program.Terminate());
}

// The test reaps its programs' orphans (PR_SET_CHILD_SUBREAPER) while it lives: the agent that the
// program starts becomes the test's child when the program ends, so that the test can wait for it.
// Orphans still running at the end (the simulated units' bus ends soon after its last program)
// are ended and reaped.
class OrphanReaper {
public:
    OrphanReaper() { EXPECT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0); }
    ~OrphanReaper()
    {
        ::prctl(PR_SET_CHILD_SUBREAPER, 0);
        for (const pid_t child : Children()) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
    }

private:
    static std::vector<pid_t> Children()
    {
        std::vector<pid_t> children;
        for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
            std::ifstream list(task.path() / "children");
            for (pid_t child = 0; list >> child;)
                children.push_back(child);
        }
        return children;
    }
};

// As an installed control center does, the program starts the agent found beside it, which goes
// on after the window ends (it watches the units' buttons and serves the HTTP API) until it is
// asked to end.
TEST_F(TessaroCenterProgram, TheAgentItStartsGoesOnAfterTheWindowEndsAndEndsCleanlyOnSigterm)
{
    for (const char* built : {TESSARO_AGENT_PROGRAM, TESSARO_SERVER_LIBRARY, TESSARO_HTTPWELD_LIBRARY})
        PlaceInBin(built);
    const std::string config = mTemp.WriteFile("config/Velmara/TessaroCenter/httpapi/config.json",
                                               R"({"enabled": true, "port": 0})");
    mTemp.WriteFile("share/log.conf",
                    Velmara::Testing::ReadFile(mTemp / "share/log.conf") +
                        "OutputFile ${USER_DATA_DIR}/logs/TessaroCenter.log\nLogRotate 5\n");
    const OrphanReaper reaper;
    pid_t agent = 0;
    {
        RunningProgram program(mProgram, InSoftware({"--disable-auto-update"}));
        ASSERT_TRUE(program.ReadUntil("App Initialise done.")) << program.Text();
        ASSERT_TRUE(Companion::Testing::PollUntil([&] { return (agent = IsAgentRunning()) != 0; },
                                                  std::chrono::milliseconds(kTimeoutMs)))
            << program.Text();
        EXPECT_EQ(::getsid(agent), agent) << "the agent leads a session of its own";
        EndCleanly(program, program.Terminate());
        // The agent holds none of the program's output: a terminal or pipe that shows it ends with it.
        EXPECT_TRUE(program.OutputEnded());
    }

    EXPECT_EQ(IsAgentRunning(), agent);
    const int port = nlohmann::json::parse(Velmara::Testing::ReadFile(config)).at("port").get<int>();
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(10, 0);
    const httplib::Result devices = client.Get("/api/v1/devices");
    ASSERT_TRUE(devices);
    EXPECT_EQ(devices->status, 200);
    EXPECT_NE(devices->body.find("TS2SIM0001"), std::string::npos) << devices->body;

    ASSERT_EQ(::kill(agent, SIGTERM), 0);
    int status = -1;
    ASSERT_EQ(::waitpid(agent, &status, 0), agent);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
    EXPECT_EQ(IsAgentRunning(), 0);
    const std::string log =
        Velmara::Testing::ReadFile(mTemp / "data/Velmara/TessaroCenter/logs/TessaroAgent_0.log");
    EXPECT_NE(log.find("Agent shutdown."), std::string::npos) << log;
}

}  // namespace
}  // namespace Velmara::Tessaro
