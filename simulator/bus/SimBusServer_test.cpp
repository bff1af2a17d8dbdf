/*
 * Runs a bus server on a thread of the test, talks to it over its local socket through full
 * clients or raw connections, and checks both what they are told and what is left in the simulator
 * behind the server. Two fixtures hold the server in the test's own process, one with the default
 * limits and one with tight ones; a third has the clients start the bus as a separate program. The
 * in-process fixtures listen before they run the server, and stop it and wait for its thread
 * before their members go. As the server ends with its last client, tests that need it to go on
 * hold one connection open while others come and go.
 */
#include "simulator/bus/SimBusServer.h"
#include "simulator/bus/SimBusClient.h"

#include "basictools/testing/Inbox.h"
#include "ipc/testing/IpcTestSupport.h"
#include "simulator/src/SimUnitsFile.h"
#include "simulator/src/Simulator.h"
#include "velmarausblib/src/HotplugHandler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <future>
#include <memory>
#include <optional>
#include <vector>

namespace Velmara::Simulator::Bus {
namespace {

namespace Code = USB::DriverCode;
using IPC::Testing::RawClient;
using Velmara::Testing::kPatience;

// Checks with EXPECT because an ASSERT cannot return from a function that has a result; after a
// failure the handle may still be 0 and the test goes on. The handle is not closed here: it stays
// open until the bus closes it for the client that leaves.
USB::DriverHandle Open(USB::IDriverApi& api, std::uint32_t index = 0)
{
    USB::DriverHandle handle = 0;
    EXPECT_EQ(api.EnumerateDevices(), Code::Success);
    EXPECT_EQ(api.OpenDeviceByIndex(index, handle), Code::Success);
    return handle;
}

// Asks through the client it is given, so a rate set by one client and read here through another
// has travelled through the bus.
std::uint32_t CurrentRate(USB::IDriverApi& api, USB::DriverHandle handle)
{
    USB::DriverClockSource source;
    EXPECT_EQ(api.GetCurrentClockSource(handle, source), Code::Success);
    return source.sampleRate;
}

// Listens to the hot-plug events of the whole process for as long as it lives. The destructor
// takes the listener off before the inbox is destroyed, so no later event is pushed into a dead
// inbox.
class Events : public USB::HotplugHandler::HotplugListener {
public:
    Events() { USB::HotplugHandler::AddListener(this); }
    ~Events() override { USB::HotplugHandler::RemoveListener(this); }
    void OnHotplugEvent(const USB::UniqueDeviceIdentifier& identifier, bool arrived) override
    {
        inbox.Push({identifier.uid, arrived});
    }
    Velmara::Testing::Inbox<std::pair<std::string, bool>> inbox;
};

// A bus served by a thread of the test, over a simulator with one unit of a model without a
// behaviour of its own (its memory is the generic one).
class SimBusTest : public IPC::Testing::RuntimeFolderTest {
protected:
    void SetUp() override
    {
        RuntimeFolderTest::SetUp();
        SimUnit unit;
        unit.model = "TSZeta8";
        unit.serial = "Z1";
        unit.sampleRates = {44100, 48000, 96000};
        ASSERT_TRUE(mSim->AddUnit(unit));
        mSim->Plug("Z1");
        // Joins the simulator to the server: plugging or unplugging a unit calls the sink, which
        // hands the event to Publish for the event connections. The lambda holds a bare pointer to
        // the fixture, so TearDown has to take it out again.
        mSim->HotplugSource()->SetSink([this](const USB::UniqueDeviceIdentifier& identifier, bool arrived) {
            mServer.Publish(identifier, arrived);
        });
        std::string error;
        // The socket listens before the serving thread starts, so a client that connects as soon
        // as SetUp returns finds it and waits in the queue until Run accepts it.
        ASSERT_EQ(mServer.Listen(SocketPath(std::string(kServerName)), error),
                  IPC::Platform::ListenStatus::Listening)
            << error;
        mServer.SetWelcome(mWelcome);
        // Runs on the serving thread, so the change is passed to the test through an inbox. Only
        // serial "Z1" is granted, which lets a test get either answer by its choice of serial. It
        // has to be set before Run starts.
        mServer.SetPanelHook([this](const PanelChange& change) {
            mPanelChanges.Push(change);
            return change.serial == "Z1";
        });
        // The async policy forces a thread of its own; a deferred call would not serve until
        // someone waited for it. If no client comes within kPatience, Run returns by itself.
        mRun = std::async(std::launch::async, [this] { mServer.Run(kPatience); });
    }
    void TearDown() override
    {
        // Stop comes first because Run goes on while a client is connected, and the wait would
        // then hang. The future is not valid when SetUp failed before the thread was started. The
        // sink is cleared last, as it points to this fixture.
        mServer.Stop();
        if (mRun.valid())
            mRun.wait();
        mSim->HotplugSource()->SetSink(nullptr);
    }

    // A client that never starts a bus of its own.
    static std::shared_ptr<SimBusClient> Client()
    {
        return SimBusClient::Connect({"/nonexistent/TessaroSimBus", "units.json"});
    }
    // Waits up to kPatience for Run to return; false means that the bus was still serving then.
    bool Ended() { return mRun.wait_for(kPatience) == std::future_status::ready; }

    Welcome mWelcome{true, "", 1, "units.json"};
    Velmara::Testing::Inbox<PanelChange> mPanelChanges;
    std::shared_ptr<Simulator> mSim = std::make_shared<Simulator>();
    SimBusServer mServer{mSim};
    // Declared last and so destroyed first: the future of an async call waits for its thread,
    // which uses the server and the simulator above.
    std::future<void> mRun;
};

TEST_F(SimBusTest, TwoClientsSeeOneUnitsWritesAndItsHotplugEvents)
{
    auto first = Client();
    auto second = Client();
    // Both clients open index 0, so these are two handles to the same unit.
    const USB::DriverHandle one = Open(*first);
    const USB::DriverHandle other = Open(*second);

    USB::DriverDeviceProperties properties;
    ASSERT_EQ(second->GetDeviceProperties(other, properties), Code::Success);
    EXPECT_EQ(properties.serialNumber, u"Z1");

    // A setting and a memory write of one client are what the other reads.
    ASSERT_EQ(first->SetSampleRate(one, 96000), Code::Success);
    EXPECT_EQ(CurrentRate(*second, other), 96000u);
    const std::uint8_t written[3] = {7, 8, 9};
    std::uint32_t transferred = 0;
    ASSERT_EQ(first->AudioControlRequestSet(one, 12, 3, 0, 1, written, 3, transferred, 100), Code::Success);
    std::uint8_t read[3] = {};
    ASSERT_EQ(second->AudioControlRequestGet(other, 12, 3, 0, 1, read, 3, transferred, 100), Code::Success);
    EXPECT_THAT(read, ::testing::ElementsAre(7, 8, 9));
    // 32000 is not among the unit's rates (44100, 48000, 96000). The expected code is taken from
    // the simulator itself, so the check holds whichever code it refuses with.
    EXPECT_EQ(transferred, 3u);
    // A refusal travels as it is.
    EXPECT_EQ(second->SetSampleRate(other, 32000), mSim->SetSampleRate(one, 32000));

    // Unplugged on the bus: the client's hot-plug source tells its process.
    Events events;
    // The listener is registered and the source attached before the unit is unplugged, so that the
    // event has somewhere to arrive.
    auto hotplug = second->HotplugSource();
    hotplug->Attach();
    const std::string uid = mSim->DeviceInstanceId("Z1", properties.productId).value();
    mSim->Unplug("Z1");
    // The event comes by way of the sink, Publish, the serving thread and the client's hot-plug
    // source, so it has to be waited for. The false says that the unit left.
    EXPECT_THAT(events.inbox.WaitFor(1), ::testing::ElementsAre(std::pair(uid, false)));
    hotplug->Detach();
}

// A client's front-panel change reaches the bus's hook whole, at once, and the hook's answer comes
// back.
TEST_F(SimBusTest, APanelChangeReachesTheHookAndItsAnswerComesBack)
{
    auto client = Client();
    PanelChange change{"Z1", {}};
    change.event.kind = SimPanelEvent::Kind::Text;
    // The fields carry different values, so two that were swapped on the way would show; 0xBEEF
    // has two different bytes, so a cut or reversed value would show as well.
    change.event.state = 2;
    change.event.index = 4;
    change.event.sub = 5;
    change.event.value = 0xBEEF;
    change.event.text = "Snare";
    EXPECT_TRUE(client->MakePanelChange(change));
    const std::vector<PanelChange> received = mPanelChanges.WaitFor(1);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].serial, "Z1");
    EXPECT_EQ(received[0].event.kind, SimPanelEvent::Kind::Text);
    EXPECT_EQ(
        std::tuple(received[0].event.state, received[0].event.index, received[0].event.sub,
                   received[0].event.value, received[0].event.text),
        std::tuple(std::uint8_t{2}, std::uint16_t{4}, std::uint16_t{5}, std::uint16_t{0xBEEF}, "Snare"));
    // The hook answers false for this serial. That is an ordinary answer and not a malformed
    // message, so the connection has to stay open.
    change.serial = "nobody";
    EXPECT_FALSE(client->MakePanelChange(change));
    // The connection serves calls on.
    EXPECT_EQ(client->EnumerateDevices(), Code::Success);
}

TEST_F(SimBusTest, TheBusEndsWhenItsLastClientLeavesAndClosesWhatEachLeftOpen)
{
    auto first = Client();
    auto second = Client();
    Open(*first);
    Open(*first, 0);
    Open(*second);
    // Two handles of the first client and one of the second, counted in the simulator itself. When
    // the first client goes, the count must fall from 3 to 1.
    ASSERT_EQ(mSim->OpenHandleCount(), 3u);

    first.reset();
    // The bus takes the hang-up soon, though not always before the other client's next call (up
    // to a dozen of them in a loaded run): each call is a round trip through the bus.
    for (int call = 0; call < 1000 && mSim->OpenHandleCount() != 1u; ++call)
        ASSERT_EQ(second->GetDeviceCount(), 1u);
    // The loop above also ends after 1000 calls, so the count is checked again here.
    EXPECT_EQ(mSim->OpenHandleCount(), 1u);
    // A wait of zero seconds only looks: Run must not have returned while the second client is
    // connected.
    EXPECT_FALSE(mRun.wait_for(std::chrono::seconds(0)) == std::future_status::ready);

    second.reset();
    // Once Run has returned, the handles are closed and the socket file is removed, so the checks
    // that follow need no polling.
    ASSERT_TRUE(Ended());
    EXPECT_EQ(mSim->OpenHandleCount(), 0u);
    EXPECT_FALSE(std::filesystem::exists(SocketPath(std::string(kServerName))));
}

TEST_F(SimBusTest, AnUploadItsClientLeftInTheMiddleIsEndedSoTheNextClientsFirstTryWorks)
{
    auto killed = Client();
    auto next = Client();
    Open(*killed);
    ASSERT_EQ(killed->StartDfuUpload(0, 0, 0), Code::Success);
    USB::DriverDfuStatus status;
    ASSERT_EQ(killed->GetDfuStatus(status), Code::Success);
    // Without an upload under way there would be nothing for the bus to end, and the check at the
    // end would prove nothing.
    ASSERT_NE(status.state, USB::DriverDfuState::Idle) << "the upload is under way";

    killed.reset();
    // The bus takes the hang-up soon (its handle is closed then), though not before every call of
    // the other client.
    for (int call = 0; call < 1000 && mSim->OpenHandleCount() != 0u; ++call)
        ASSERT_EQ(next->GetDeviceCount(), 1u);
    // The other client opened no handle, so zero means that the bus has taken the hang-up. The
    // next call runs on the same serving thread, hence after the closing of the lost connection is
    // done.
    ASSERT_EQ(mSim->OpenHandleCount(), 0u);

    // Made once and not repeated: an upload left over from the lost client must not be in the way
    // of this first try.
    EXPECT_EQ(next->StartDfuUpload(0, 0, 0), Code::Success);
    EXPECT_EQ(next->EndDfuProc(), Code::Success);
}

// One case of the table: the frame is sent as raw bytes, after a welcomed hello in the given role
// or, without a role, as the very first message of the connection.
struct Refusal {
    const char* name;
    std::optional<Role> hello;  // the role the connection is welcomed in first
    std::string frame;
};

// Puts the call's number in the first byte and the argument bytes behind it unchecked, so a test
// can send too few or too many: three argument bytes give a frame of four.
std::string CallFrame(std::uint8_t number, const std::string& arguments = {})
{
    return std::string(1, static_cast<char>(number)) + arguments;
}

// Uses the real encoder, so apart from the text under test the change is well formed.
std::string PanelText(const std::string& text)
{
    PanelChange change{"Z1", {}};
    change.event.kind = SimPanelEvent::Kind::Text;
    change.event.text = text;
    return EncodePanelChange(change);
}

// The kind byte follows the frame's kind and the counted serial "Z1".
std::string UnknownPanelKind()
{
    std::string frame = PanelText("x");
    // 1 byte of frame kind, 4 of the serial's count and 2 of "Z1" put the event's kind at index 7.
    // The rest of the frame stays valid, so the kind alone is at fault.
    frame[1 + 4 + 2] = 9;
    return frame;
}

TEST_F(SimBusTest, MessagesThatDoNotDecodeCloseTheirConnectionAndTheBusServesOn)
{
    const std::uint8_t kCount = NumberOf<&Api::GetDeviceCount>();
    const std::uint8_t kOpenDevice = NumberOf<&Api::OpenDeviceByIndex>();
    const std::uint8_t kSetDspProperty = NumberOf<&Api::SetDspProperty>();
    // Several cases miss by the least amount: the device index takes 4 bytes and is sent with 3
    // and with 5, the big frame is one byte over the cap, the long text one character over its
    // bound, and kCallCount is the first number past the calls.
    const Refusal refusals[] = {
        {"a call before the hello", std::nullopt, CallFrame(kCount)},
        {"a hello of another version", std::nullopt, EncodeHello({kProtocolVersion + 1, Role::Calls, ""})},
        {"a hello of an unknown role", std::nullopt, EncodeHello({kProtocolVersion, Role{7}, ""})},
        {"an unknown call", Role::Calls, CallFrame(kCallCount)},
        {"arguments cut short", Role::Calls, CallFrame(kOpenDevice, std::string(3, '\0'))},
        {"bytes after the arguments", Role::Calls, CallFrame(kOpenDevice, std::string(5, '\0'))},
        // A handle, then a block of 2^32 - 1 bytes in a frame of a few.
        {"a count beyond the frame", Role::Calls,
         CallFrame(kSetDspProperty, std::string(8, '\0') + "\xFF\xFF\xFF\xFF")},
        {"a frame over the cap", Role::Calls, std::string(kMaxFrameSize + 1, '\x01')},
        {"a call on an event connection", Role::Events, CallFrame(kCount)},
        {"a panel change of an unknown kind", Role::Calls, UnknownPanelKind()},
        {"a panel change with a text over the bound", Role::Calls,
         PanelText(std::string(kMaxPanelText + 1, 'x'))},
        {"a panel change on an event connection", Role::Events, PanelText("x")},
    };
    // Holds the bus open, since it would end when the first refused connection left it without
    // clients, and shows after each case that others are still served.
    auto keeper = Client();
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        RawClient raw{std::string(kServerName)};
        ASSERT_TRUE(raw.Connected()) << raw.Error();
        if (refusal.hello) {
            // The welcome is read here, so that whatever is received later can only be an answer
            // to the frame under test.
            ASSERT_TRUE(raw.Send(EncodeHello({kProtocolVersion, *refusal.hello, ""})));
            ASSERT_TRUE(raw.Receive());
        }
        ASSERT_TRUE(raw.Send(refusal.frame));
        // Nothing is answered but a refused hello's refusal.
        if (const std::optional<std::string> answer = raw.Receive()) {
            Welcome welcome;
            // An answer is allowed only if it decodes as a welcome that is not accepted; the
            // result of a call would fail here.
            EXPECT_TRUE(DecodeWelcome(*answer, welcome) && !welcome.accepted) << answer->size() << " bytes";
        }
        EXPECT_TRUE(raw.WasClosed());
        EXPECT_EQ(keeper->EnumerateDevices(), Code::Success);
    }
}

// A bus of tight limits served by a thread of the test: a hello is due within 100 ms, and three
// connections are held at most.
class SimBusLimitsTest : public IPC::Testing::RuntimeFolderTest {
protected:
    void SetUp() override
    {
        RuntimeFolderTest::SetUp();
        std::string error;
        ASSERT_EQ(mServer.Listen(SocketPath(std::string(kServerName)), error),
                  IPC::Platform::ListenStatus::Listening)
            << error;
        // The simulator of this fixture has no units, so the welcome gives 0. The tests here look
        // at connections and not at devices.
        mServer.SetWelcome({true, "", 0, "units.json"});
        mRun = std::async(std::launch::async, [this] { mServer.Run(kPatience); });
    }
    void TearDown() override
    {
        mServer.Stop();
        if (mRun.valid())
            mRun.wait();
    }

    // A connection welcomed on calls.
    static std::unique_ptr<RawClient> Greeted()
    {
        auto raw = std::make_unique<RawClient>(std::string(kServerName));
        EXPECT_TRUE(raw->Send(EncodeHello({kProtocolVersion, Role::Calls, ""})));
        Welcome welcome;
        // Waiting for the welcome makes sure that the bus has accepted and counted the connection
        // before the test goes on, so three calls in a row fill a bus of three.
        const std::optional<std::string> answer = raw->Receive();
        EXPECT_TRUE(answer && DecodeWelcome(*answer, welcome) && welcome.accepted);
        return raw;
    }
    // Whether a call on the connection is answered.
    static bool Answers(RawClient& raw)
    {
        // What the answer says does not matter, only that one comes. The round trip also serves to
        // wait until the bus has got round to a hang-up that came before it.
        return raw.Send(CallFrame(NumberOf<&Api::GetDeviceCount>())) && raw.Receive().has_value();
    }

    std::shared_ptr<Simulator> mSim = std::make_shared<Simulator>();
    SimBusServer mServer{mSim, {std::chrono::milliseconds(100), 3}};
    std::future<void> mRun;
};

TEST_F(SimBusLimitsTest, AConnectionWithoutItsHelloIsClosedAndAWelcomedOneIsServedOn)
{
    const auto welcomed = Greeted();
    RawClient silent{std::string(kServerName)};
    ASSERT_TRUE(silent.Connected()) << silent.Error();
    // By the time this connection is closed, the welcomed one has been idle for longer than the
    // 100 ms too, so the next check shows that the bound ends with the hello.
    EXPECT_TRUE(silent.WasClosed()) << "no frame within the bound";
    EXPECT_TRUE(Answers(*welcomed)) << "a welcomed connection may stay idle";
    EXPECT_FALSE(mRun.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
}

TEST_F(SimBusLimitsTest, AConnectionBeyondTheCapIsToldTheBusIsFullUntilOneLeaves)
{
    std::vector<std::unique_ptr<RawClient>> held;
    for (int i = 0; i < 3; ++i)
        held.push_back(Greeted());
    RawClient beyond{std::string(kServerName)};
    ASSERT_TRUE(beyond.Connected()) << beyond.Error();
    // The bus may have closed it before the hello is sent.
    beyond.Send(EncodeHello({kProtocolVersion, Role::Calls, ""}));
    // Closed with the hello unread, the connection is reset, and the reset is told first.
    std::optional<std::string> answer = beyond.Receive();
    // A first receive may report the reset only; the refusal is then read by the second.
    if (!answer)
        answer = beyond.Receive();
    std::uint32_t connections = 0;
    ASSERT_TRUE(answer && DecodeBusFull(*answer, connections));
    // The number tells the connections held, which are the 3 welcomed ones; the refused fourth is
    // not counted.
    EXPECT_EQ(connections, 3u);
    EXPECT_TRUE(beyond.WasClosed());
    for (const auto& raw : held)
        EXPECT_TRUE(Answers(*raw));

    held.pop_back();
    // The bus takes the hang-up before it answers the next call of a connection it still holds.
    EXPECT_TRUE(Answers(*held.front()));
    // With one gone the bus holds 2, so this connection is the third and fits again.
    const auto again = Greeted();
    EXPECT_TRUE(Answers(*again));
}

// A program that meets a full bus asks again for a while; when the bus stays full, it says so.
TEST_F(SimBusLimitsTest, AProgramThatFindsTheBusFullSaysSo)
{
    std::vector<std::unique_ptr<RawClient>> held;
    for (int i = 0; i < 3; ++i)
        held.push_back(Greeted());
    SimBusClient::Options options{"/nonexistent/TessaroSimBus", "units.json"};
    // With no patience the first refusal is final, so the test does not sit through repeated
    // tries.
    options.fullBusPatience = std::chrono::milliseconds(0);
    try {
        SimBusClient::Connect(options);
        FAIL() << "connected";
    } catch (const USB::DriverBackendError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "the simulated units' bus on " + SocketPath(std::string(kServerName)).string() +
                      " is full: it holds 3 connections, as many as it takes (end a program that uses the "
                      "simulated units, or one that holds connections to the bus open without using them)");
    }
    held.pop_back();
    ASSERT_TRUE(Answers(*held.front()));  // the bus has taken the hang-up
    // The options still allow no second try, so the place has to be free before this call. The 0
    // units are those of the fixture's welcome.
    EXPECT_EQ(SimBusClient::Connect(options)->Greeting().units, 0u);
}

TEST_F(SimBusTest, APeerOfAnotherUserIsClosedUnanswered)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "connecting under another user id needs root";
    auto keeper = Client();
    // The hello is a valid one, so the other user id is the only ground for closing the
    // connection.
    EXPECT_TRUE(IPC::Testing::OtherUserIsRefused(SocketPath(std::string(kServerName)),
                                                 EncodeHello({kProtocolVersion, Role::Calls, "units.json"})));
    EXPECT_EQ(keeper->EnumerateDevices(), Code::Success);
}

TEST_F(SimBusTest, ABusThatRefusedItsUnitsFileTellsEveryClient)
{
    // Replaces the welcome while the bus is already serving, before any client has connected. The
    // accepted flag stays true: the connection itself is taken, and the text is what makes the
    // client throw SimUnitsError.
    mServer.SetWelcome(
        {true, "invalid simulated units file units.json: units[0].model: missing", 0, "units.json"});
    try {
        Client();
        FAIL() << "connected";
    } catch (const SimUnitsError& error) {
        EXPECT_STREQ(error.what(), "invalid simulated units file units.json: units[0].model: missing");
    }
    ASSERT_TRUE(Ended());  // its one client has gone
}

// The bus program as the programs start it.
class SimBusProgramTest : public IPC::Testing::RuntimeFolderTest {
protected:
    SimBusClient::Options Options()
    {
        return {TESSARO_SIMBUS_PROGRAM,
                mTemporary.WriteFile("units.json", R"({"units": [{"model": "TSLoft", "serial": "L1"}]})")};
    }
    // Finds the process that listens on the bus's socket, with a bound of one second; 0 stands for
    // none, so callers check for a number above 0.
    pid_t BusProcess()
    {
        const auto listener =
            IPC::Platform::ListenerOf(SocketPath(std::string(kServerName)), std::chrono::milliseconds(1000));
        return listener ? listener->pid : 0;
    }
};

TEST_F(SimBusProgramTest, TheFirstProgramStartsTheBusTheOthersShareItAndItEndsWithTheLast)
{
    auto first = SimBusClient::Connect(Options());
    const pid_t bus = BusProcess();
    ASSERT_GT(bus, 0);
    EXPECT_EQ(first->Greeting().units, 1u);
    auto second = SimBusClient::Connect(Options());
    // The same process id shows that the second program joined the running bus instead of starting
    // another.
    EXPECT_EQ(BusProcess(), bus);
    const USB::DriverHandle one = Open(*first);
    ASSERT_EQ(first->SetSampleRate(one, 96000), Code::Success);
    EXPECT_EQ(CurrentRate(*second, Open(*second)), 96000u);

    // Opened while the bus still runs: the descriptor stands for this very process even if its
    // number is used again later, and becomes readable when the process ends.
    const int exited = static_cast<int>(::syscall(SYS_pidfd_open, bus, 0));
    ASSERT_GE(exited, 0);
    first.reset();
    second.reset();
    pollfd entry{exited, POLLIN, 0};
    // A result of 1 means that the process ended in time; 0 is the timeout and -1 an error.
    EXPECT_EQ(::poll(&entry, 1, static_cast<int>(std::chrono::milliseconds(kPatience).count())), 1)
        << "the bus process is still running";
    ::close(exited);
    EXPECT_FALSE(std::filesystem::exists(SocketPath(std::string(kServerName))));
}

TEST_F(SimBusProgramTest, AConnectionWaitsForTheBusStartedAheadInsteadOfStartingItsOwn)
{
    BusStartAhead ahead(Options());
    SimBusClient::Options options = Options();
    options.busProgram = "/nonexistent/TessaroSimBus";  // a start of its own fails
    // As these options cannot start a bus, a connection here can only come from the one started
    // ahead.
    auto client = SimBusClient::Connect(options, &ahead);
    EXPECT_GT(BusProcess(), 0);
    EXPECT_EQ(client->Greeting().units, 1u);
}

TEST_F(SimBusProgramTest, AConnectionStartsTheBusItselfWhenTheStartAheadFailed)
{
    // The reverse of the test before: the start ahead gets the missing program and the connection
    // gets the good one, so it succeeds only by starting the bus itself.
    SimBusClient::Options missing = Options();
    missing.busProgram = "/nonexistent/TessaroSimBus";
    BusStartAhead failed(missing);
    auto client = SimBusClient::Connect(Options(), &failed);
    EXPECT_GT(BusProcess(), 0);
    EXPECT_EQ(client->Greeting().units, 1u);
}

TEST_F(SimBusProgramTest, AMissingBusProgramOrABadUnitsFileIsTheBackEndsOwnError)
{
    SimBusClient::Options options = Options();
    options.busProgram = "/nonexistent/TessaroSimBus";
    try {
        SimBusClient::Connect(options);
        FAIL() << "connected";
    } catch (const USB::DriverBackendError& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("cannot start /nonexistent/TessaroSimBus"));
    }
    // Goes back to a program that can be started, so that what fails now is the units file. The
    // error then has to be a SimUnitsError that names the unknown model.
    options = Options();
    options.unitsFile = mTemporary.WriteFile("bad.json", R"({"units": [{"model": "TS4", "serial": "X"}]})");
    try {
        SimBusClient::Connect(options);
        FAIL() << "connected";
    } catch (const SimUnitsError& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("unknown model \"TS4\""));
    }
}

}  // namespace
}  // namespace Velmara::Simulator::Bus
