/*
 * Checks the window commands against a scripted client and the launcher against a recording
 * process interface, so no control center has to run. The fixture hands the client to the window
 * object and keeps a plain pointer to it, through which a test queues replies before a call and
 * reads the sent commands after it.
 */
#include "agent/src/IpcGuiControl.h"

#include "basictools/testing/TestEnvironment.h"
#include "ipc/IMessageClient.h"
#include "ipc/messages/IpcCommands.h"

#include <gtest/gtest.h>

#include <boost/property_tree/ptree.hpp>

#include <deque>

namespace Velmara::Agent {
namespace {

using namespace Tessaro;

// A client of the control center's server whose answers the test gives; records what was sent.
class ScriptedClient final : public IPC::IMessageClient {
public:
    ScriptedClient() : IMessageClient(kAgentClientName, kControlCenterServerName) {}
    // Recorded with the prefix "send", which tells a one-way message from a request in the
    // expected lists. The text must be valid JSON, as the parse result is dereferenced unchecked.
    IPC::IPCErrorCode Send(const std::string& text, bool) override
    {
        sent.push_back("send " + IpcCommandHeader(*ParseIpcJson(text)).GetName());
        return IPC::IPCErrorCode::Success();
    }
    IPC::IPCErrorCode SendRequest(const std::string& text, bool) override
    {
        sent.push_back("request " + IpcCommandHeader(*ParseIpcJson(text)).GetName());
        return IPC::IPCErrorCode::Success();
    }
    // Takes replies in the order queued. An empty queue stands for a control center that does not
    // answer, so a timeout is tested without real waiting.
    IPC::IPCErrorCode WaitReply(std::string& reply) override
    {
        if (replies.empty())
            return IPC::IPCErrorCode(3, "timed out");
        reply = replies.front();
        replies.pop_front();
        return IPC::IPCErrorCode::Success();
    }
    IPC::ConnectionCheck CheckConnection() override { return {IPC::IPCErrorCode::Success()}; }
    IPC::IPCErrorCode Connect() override { return IPC::IPCErrorCode::Success(); }

    std::deque<std::string> replies;
    std::vector<std::string> sent;
};

class IpcGuiWindowControlTest : public testing::Test {
protected:
    IpcGuiWindowControlTest()
    {
        auto client = std::make_unique<ScriptedClient>();
        // Taken before the move below, which leaves the local pointer empty. The window object
        // owns the client, so mClient is valid only as long as mWindow lives.
        mClient = client.get();
        mWindow = std::make_unique<IpcGuiWindowControl>(std::move(client));
    }

    ScriptedClient* mClient = nullptr;
    std::unique_ptr<IpcGuiWindowControl> mWindow;
};

TEST_F(IpcGuiWindowControlTest, TheWindowExistsOnlyWhenTheControlCenterAcknowledges)
{
    // One reply for each of the first three calls: success, a readable error and text that does
    // not parse. The fourth call finds the queue empty.
    mClient->replies = {IpcReply::Success(IpcKeys::kWindowExists).ToJson(),
                        IpcReply::Error(IpcReplyError::kNoWindow).ToJson(), "{"};
    EXPECT_TRUE(mWindow->WindowExists());
    EXPECT_FALSE(mWindow->WindowExists());
    EXPECT_FALSE(mWindow->WindowExists());
    // No control center: the wait ends without a reply.
    EXPECT_FALSE(mWindow->WindowExists());
}

TEST_F(IpcGuiWindowControlTest, AnUnconfirmedSwitchIsSentOnceMoreWithoutWaiting)
{
    const USB::UniqueDeviceIdentifier unit(0x2B5A, 0xE502, "uid", "TS2SIM0001");
    mClient->replies = {IpcReply::Success(IpcKeys::kSwitchDevice).ToJson()};
    EXPECT_TRUE(mWindow->SwitchDevice(unit));
    mClient->replies = {IpcReply::Error(IpcReplyError::kSwitchFailed).ToJson()};
    EXPECT_FALSE(mWindow->SwitchDevice(unit));
    EXPECT_EQ(mClient->sent, (std::vector<std::string>{"request switch_device", "request switch_device",
                                                       "send switch_device"}));
}

TEST(ProgramGuiLauncher, StartsTheControlCenterFoundBesideTheAgentOnTheUnit)
{
    Velmara::Testing::TempFolder folder;
    // An empty file is enough, since the program is looked up but never run.
    folder.WriteFile("bin/TessaroCenter", "");
    // Joins program and arguments with spaces, so that one string shows the whole call.
    struct Recorded final : Tessaro::Platform::IProcesses {
        pid_t Launch(const std::string& program, const std::vector<std::string>& arguments) override
        {
            std::string call = program;
            for (const std::string& argument : arguments)
                call += " " + argument;
            calls.push_back(call);
            // Any nonzero process id makes the launcher report success.
            return 42;
        }
        // Fails the test if the launcher picks this way of starting.
        pid_t LaunchInBackground(const std::string& program, const std::vector<std::string>&) override
        {
            ADD_FAILURE() << "the control center is started with the agent's own streams: " << program;
            return 0;
        }
        std::vector<std::string> calls;
    } processes;
    // Ends with a slash because the launcher appends the program name directly.
    const std::string bin = folder.Path().string() + "/bin/";
    ProgramGuiLauncher launcher(processes, bin, {});
    EXPECT_TRUE(launcher.Launch("TS2SIM0001"));
    // Without a serial the recorded call is the bare program path, with no "--serial".
    EXPECT_TRUE(launcher.Launch(""));
    EXPECT_EQ(processes.calls,
              (std::vector<std::string>{bin + "TessaroCenter --serial TS2SIM0001", bin + "TessaroCenter"}));

    ProgramGuiLauncher nowhere(processes, folder.Path().string() + "/empty/", {});
    EXPECT_FALSE(nowhere.Launch("TS2SIM0001"));
    // Still the two calls from before: a program that is not found must not reach the process
    // interface.
    EXPECT_EQ(processes.calls.size(), 2u);
}

}  // namespace
}  // namespace Velmara::Agent
