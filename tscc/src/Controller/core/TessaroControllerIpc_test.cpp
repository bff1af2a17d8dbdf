/*
 * Sends requests through a real IPC client to a controller running with simulated units, and
 * checks the reply together with its side effects. The GUI queue runs only when a test drains it,
 * so a posted switch stays pending until then. The confirmation sleep is replaced by a recorder
 * that normally returns at once but can be held, which lets a test decide whether the switch comes
 * before or after the checks.
 */
#include "tscc/src/Controller/core/testing/SimulatedControllerTest.h"

#include "basictools/testing/ChildProcess.h"
#include "ipc/IPCClient.h"
#include "ipc/messages/IpcCommands.h"

#include <gtest/gtest.h>

#include <boost/property_tree/ptree.hpp>

#include <sys/stat.h>
#include <condition_variable>
#include <future>

namespace Velmara::Tessaro {
namespace {

using namespace std::chrono_literals;

constexpr int kClientWaitLimitMs = 5000;

// The pauses between the checks of a switch: recorded, and held until the test lets them pass.
class HeldPauses {
public:
    // The pause is recorded before the wait, so it is visible even while it is held. When nothing
    // is held the predicate is already true and the call returns at once. The 10 s limit frees the
    // server's thread if a test never releases.
    void operator()(std::chrono::milliseconds pause)
    {
        std::unique_lock<std::mutex> lock(mMutex);
        mPauses.push_back(pause);
        mChanged.wait_for(lock, 10s, [&] { return !mHolding; });
    }
    void Hold()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mHolding = true;
    }
    void Release()
    {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mHolding = false;
        }
        // Notified after the lock is dropped, so a woken waiter can take the mutex straight away.
        mChanged.notify_all();
    }
    std::vector<std::chrono::milliseconds> Pauses()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mPauses;
    }

private:
    std::mutex mMutex;
    std::condition_variable mChanged;
    std::vector<std::chrono::milliseconds> mPauses;
    bool mHolding = false;
};

class SwitchCommandTest : public Testing::SimulatedControllerTest {
protected:
    void SetUp() override
    {
        // The runtime directory must be accessible to its owner only, hence mode 0700. It is set
        // before Start, so that everything the controller starts already sees it.
        const std::string runtime = mHome.root.MakeFolder("run");
        ::chmod(runtime.c_str(), 0700);
        mEnvironment.Set("XDG_RUNTIME_DIR", runtime);
        AddUnit("TSLoft", "loft");
        AddUnit("TSOctavo", "octavo");
        Start({}, true);
        // Installed before any request is sent, so the checks of a switch cost no real time.
        mController->SetSwitchConfirmationSleep([this](std::chrono::milliseconds pause) { mPauses(pause); });
        mOpen = mController->GetCurrentIdentifier();
        // The tests count on this unit being the open one and on the other being free to switch
        // to, so a different start ends the test here.
        ASSERT_EQ(mOpen.serial, "loft");
    }

    // Sends the payload as the client and returns the reply read as a reply message.
    IpcReply Request(const std::string& payload, const std::string& clientName = "TsccAgentClient")
    {
        IPC::IPCClient client(clientName, "TsccServer", kClientWaitLimitMs);
        std::string reply;
        // EXPECT is used because the ASSERT macros need a function returning void. After a failure
        // the code below still runs, and a reply that cannot be parsed is read as an empty tree.
        EXPECT_TRUE(client.SendRequest(payload, false).IsSuccess());
        const IPC::IPCErrorCode waited = client.WaitReply(reply);
        EXPECT_TRUE(waited.IsSuccess()) << waited.code << " " << waited.text;
        return IpcReply(ParseIpcJson(reply).value_or(IpcTree()));
    }

    std::string SwitchTo(const USB::UniqueDeviceIdentifier& device)
    {
        return SwitchDeviceCommand(device).ToJson();
    }

    HeldPauses mPauses;
    USB::UniqueDeviceIdentifier mOpen;
};

TEST_F(SwitchCommandTest, TheUnitAlreadyShownIsConfirmedAtOnce)
{
    const IpcReply reply = Request(SwitchTo(mOpen));
    EXPECT_TRUE(reply.IsSuccess());
    EXPECT_EQ(reply.GetName(), IpcKeys::kSwitchDevice);
    // No pause and nothing pending show that the handler answered before posting a switch.
    EXPECT_TRUE(mPauses.Pauses().empty());
    EXPECT_EQ(mGui->Pending(), 0u);
}

TEST_F(SwitchCommandTest, RefusedMessagesAreAnsweredWithTheirErrorAndChangeNothing)
{
    struct Case {
        const char* what;
        std::string client;
        std::string payload;
        std::string_view error;
        std::string logged;
    };
    // Has a name and a time stamp, so it passes the header check and is refused only by the switch
    // command's own check for a target.
    const std::string withoutTarget = R"({"name":"switch_device","timestamp":"1700000000"})";
    // The cases follow the order of the handler's checks. The first payload is a valid switch, so
    // the client name alone can be the reason for its refusal.
    for (const Case& test : {
             Case{"program's own client", "TsccClient", SwitchTo(mOpen), IpcReplyError::kUnknownClient,
                  "Client is unknown: TsccClient"},
             Case{"not JSON", "TsccAgentClient", "{", IpcReplyError::kUnparseableMessage,
                  "Received message is unparseable."},
             Case{"no time stamp", "TsccAgentClient", R"({"name":"switch_device"})",
                  IpcReplyError::kInvalidMessage, "Received message is invalid."},
             Case{"no target", "TsccAgentClient", withoutTarget, IpcReplyError::kInvalidMessage,
                  "Received message is invalid."},
             Case{"another command", "TsccAgentClient", StartHttpServerCommand().ToJson(),
                  IpcReplyError::kUnknownCommand, "Command is unknown: start_http_server"},
         }) {
        SCOPED_TRACE(test.what);
        // Counted before and after, because two cases log the same line and the log is kept across
        // the loop.
        const std::size_t logged = mLog.LinesWith(test.logged).size();
        const IpcReply reply = Request(test.payload, test.client);
        EXPECT_FALSE(reply.IsSuccess());
        EXPECT_EQ(reply.GetError(), test.error);
        EXPECT_EQ(mLog.LinesWith(test.logged).size(), logged + 1);
        // Nothing was switched or torn down.
        EXPECT_EQ(mGui->Pending(), 0u);
        EXPECT_EQ(mController->GetCurrentIdentifier(), mOpen);
        EXPECT_EQ(mCensus.alive, 1);
    }
}

TEST_F(SwitchCommandTest, DeepOrLongMessagesAreRefusedAndTheServerServesOn)
{
    // Opens 51200 nested arrays and closes them again, which is well-formed JSON that only a limit
    // on depth or length can refuse.
    const std::string deep = std::string(50 * 1024, '[') + std::string(50 * 1024, ']');
    const std::string longIdentifier =
        R"({"name":"switch_device","timestamp":"1700000000","args":{"dev":"{ vid: 0x7e55, pid: 0xe504, uid: )" +
        std::string(30 * 1024, 'u') + R"(, locationId:  }"}})";
    // Tried in a child process first, so that a crash while handling these messages does not end
    // the whole test run. A fatal failure there stops the test before the same messages are sent
    // from this process.
    ASSERT_NO_FATAL_FAILURE(Velmara::Testing::CheckInChildProcess([&] {
        Request(deep);
        Request(longIdentifier);
    }));

    for (const std::string& payload : {deep, longIdentifier}) {
        const std::size_t logged = mLog.LinesWith("Received message is unparseable.").size();
        EXPECT_EQ(Request(payload).GetError(), IpcReplyError::kUnparseableMessage);
        EXPECT_EQ(mLog.LinesWith("Received message is unparseable.").size(), logged + 1);
    }
    // An ordinary request must still succeed afterwards, which shows that the server survived the
    // refused ones.
    EXPECT_TRUE(Request(SwitchTo(mOpen)).IsSuccess());
    EXPECT_EQ(mGui->Pending(), 0u);
    EXPECT_EQ(mCensus.alive, 1);
}

TEST_F(SwitchCommandTest, AnUnknownUnitFailsAfterFiveChecksAndLeavesTheOpenOneRunning)
{
    // Shares the model of the open unit and differs in location and serial, so comparing models
    // alone would wrongly confirm it.
    const USB::UniqueDeviceIdentifier unknown(USB::FamilyVendorId, kTS4, "USB\\VID_7E55&PID_E504\\GONE",
                                              "gone");
    const IpcReply reply = Request(SwitchTo(unknown));
    EXPECT_EQ(reply.GetError(), IpcReplyError::kSwitchFailed);
    // Nothing drains the GUI queue during the request, so all five checks still see the old unit.
    EXPECT_EQ(mPauses.Pauses(), std::vector<std::chrono::milliseconds>(5, 100ms));

    mGui->Drain();  // the switch the command posted
    EXPECT_EQ(mLog.LinesWith("Could not open the device " + unknown.ToString() + ": not ready yet").size(),
              1u);
    EXPECT_EQ(mController->GetCurrentIdentifier(), mOpen);
    EXPECT_EQ(mCensus.alive, 1);
}

TEST_F(SwitchCommandTest, AnotherUnitIsConfirmedOnceTheGuiThreadHasSwitchedToIt)
{
    const USB::UniqueDeviceIdentifier octavo = IdentifierOf("octavo");
    // Held before the request starts: otherwise the five pauses would pass at once and the switch
    // could be reported as failed before the queue is drained.
    mPauses.Hold();
    // The request blocks until its reply arrives, so it runs on another thread while this one
    // drains the GUI queue.
    auto reply = std::async(std::launch::async, [&] { return Request(SwitchTo(octavo)); });
    ASSERT_TRUE(mGui->DrainUntil([&] { return mController->GetCurrentIdentifier() == octavo; }));
    mPauses.Release();

    EXPECT_TRUE(reply.get().IsSuccess());
    // The switch was complete before the first pause ended, so the first check confirms it and no
    // second pause follows.
    EXPECT_EQ(mPauses.Pauses(), std::vector<std::chrono::milliseconds>{100ms});
    EXPECT_EQ(mCensus.created, (std::vector<std::uint16_t>{kTS4, kTSEX}));
}

// The main window as the program gives it; records the actions asked of it.
class RecordingMainWindow final : public IMainWindow {
public:
    bool IsShown() const override { return shown; }
    void Raise() override { actions.push_back("raise"); }
    void Close() override { actions.push_back("close"); }

    bool shown = true;
    std::vector<std::string> actions;
};

TEST_F(SwitchCommandTest, WindowCommandsActOnTheShownWindowOnly)
{
    struct Case {
        std::string_view command;
        bool shown;
        std::string_view error;  // empty: acknowledged
        std::vector<std::string> actions;
    };
    const std::vector<Case> cases = {
        {IpcKeys::kWindowExists, true, "", {}},
        {IpcKeys::kRaiseWindow, true, "", {"raise"}},
        {IpcKeys::kCloseWindow, true, "", {"close"}},
        {IpcKeys::kWindowExists, false, IpcReplyError::kNoWindow, {}},
        {IpcKeys::kRaiseWindow, false, IpcReplyError::kNoWindow, {}},
    };
    for (const Case& c : cases) {
        RecordingMainWindow window;
        window.shown = c.shown;
        mController->SetMainWindow(&window);
        const IpcReply reply = Request(WindowCommand(c.command).ToJson());
        // Withdrawn before the window leaves its scope, and before the recorded actions are read,
        // so the handler can no longer touch either.
        mController->SetMainWindow(nullptr);
        EXPECT_EQ(reply.IsSuccess(), c.error.empty()) << c.command;
        EXPECT_EQ(reply.GetError(), c.error) << c.command;
        EXPECT_EQ(window.actions, c.actions) << c.command;
    }
    // Without a window (before it is shown, after shutdown began) every command is refused.
    EXPECT_EQ(Request(WindowCommand(IpcKeys::kWindowExists).ToJson()).GetError(), IpcReplyError::kNoWindow);
    // Only the agent's client may use them.
    RecordingMainWindow window;
    // A shown window is registered here, so the refusal can come only from the client name and the
    // empty action list proves that Close was not reached.
    mController->SetMainWindow(&window);
    EXPECT_EQ(Request(WindowCommand(IpcKeys::kCloseWindow).ToJson(), "TsccClient").GetError(),
              IpcReplyError::kUnknownClient);
    mController->SetMainWindow(nullptr);
    EXPECT_TRUE(window.actions.empty());
}

}  // namespace
}  // namespace Velmara::Tessaro
