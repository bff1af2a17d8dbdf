/*
 * Tests the audio interface's control requests and its poll thread without hardware. Requests
 * travel through a real LibusbInterface into a scripted libusb, which answers from a responder set
 * by the test and records each call, so the tests can check the setup fields byte by byte. The
 * poll thread runs on a stepped clock: it parks in each pause until the test releases it, which
 * makes cycle numbers exact and lets the test thread look at counters between cycles. Sample rates
 * take a shorter path, being answered by the test's own subclass and never reaching libusb.
 */
#include "velmarausblib/src/AudioInterface.h"

#include "velmarausblib/src/LibusbInterface.h"
#include "velmarausblib/src/libusb_wrapper/LibusbWrapper.h"
#include "velmarausblib/src/protocol/AudioControl.h"
#include "velmarausblib/src/testing/QuietAudioListener.h"
#include "velmarausblib/src/testing/ScriptedLibusb.h"
#include "velmarausblib/src/testing/SteppedPollClock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <future>
#include <ostream>
#include <set>
#include <vector>

namespace Velmara::USB {
namespace {

using Testing::ControlAnswer;
using Testing::ControlCall;
using Testing::ScriptedLibusb;
using Testing::SteppedPollClock;

// An audio interface over libusb whose driver-side reads are played by the test.
class ScriptedAudioInterface : public AudioInterface {
public:
    using AudioInterface::AudioInterface;
    // The poll thread calls this class's overrides and touches its counters, so it must be joined
    // before they are destroyed; the base destructor would run too late for that.
    ~ScriptedAudioInterface() override { StopPolling(); }

    DeviceStatus Open(const OpenParameters& parameters) override
    {
        // The real libusb layer is installed here, so class and vendor requests run through it and
        // end in the scripted library that SetUp put in place.
        SetGenericInterface(std::make_unique<LibusbInterface>(GetContext(), parameters.libusbDevice));
        return GetGenericInterface()->Open();
    }
    void Close() override { GetGenericInterface()->Close(); }

    DeviceStatus GetSampleRate(std::uint8_t, std::uint8_t, std::uint32_t& rate, unsigned int) override
    {
        // Counts each read whether or not a listener is present, which lets a test tell a watch
        // that is no longer read from a listener that is no longer called.
        ++sampleRateReads;
        rate = sampleRate;
        return DeviceStatus::Success;
    }

    DeviceStatus GetClockSources(std::uint8_t, std::uint8_t, std::vector<std::string>&) override
    {
        return No();
    }
    DeviceStatus GetClockSourceIndex(std::uint8_t, std::uint8_t, std::uint8_t&, unsigned int) override
    {
        return No();
    }
    DeviceStatus SetClockSource(std::uint8_t, std::uint8_t, std::uint8_t, unsigned int) override
    {
        return No();
    }
    DeviceStatus GetSampleRates(std::uint8_t, std::uint8_t, std::vector<std::uint32_t>&) override
    {
        return No();
    }
    DeviceStatus SetSampleRate(std::uint8_t, std::uint8_t, std::uint32_t, unsigned int) override
    {
        return No();
    }
    DeviceStatus GetStreamFormat(std::uint8_t, std::uint8_t, std::uint32_t&, std::uint32_t&,
                                 unsigned int) override
    {
        return No();
    }
    DeviceStatus SetStreamFormat(std::uint8_t, std::uint8_t, std::uint32_t&, std::uint32_t&,
                                 unsigned int) override
    {
        return No();
    }
    DeviceStatus GetStreamFormatSelectionMode(std::uint8_t, std::uint8_t, std::uint32_t&,
                                              unsigned int) override
    {
        return No();
    }
    DeviceStatus GetAsioMinBufferSize(std::uint8_t, std::uint8_t, std::uint32_t&, unsigned int) override
    {
        return No();
    }
    DeviceStatus GetAsioMaxBufferSize(std::uint8_t, std::uint8_t, std::uint32_t&, unsigned int) override
    {
        return No();
    }
    DeviceStatus GetAsioBufferSize(std::uint8_t, std::uint8_t, std::uint32_t&, unsigned int) override
    {
        return No();
    }
    DeviceStatus SetAsioBufferSize(std::uint8_t, std::uint8_t, std::uint32_t, unsigned int) override
    {
        return No();
    }
    DeviceStatus GetAsioSafeMode(std::uint8_t, std::uint8_t, std::uint32_t&, unsigned int) override
    {
        return No();
    }
    DeviceStatus SetAsioSafeMode(std::uint8_t, std::uint8_t, bool, unsigned int) override { return No(); }
    void SetMixerGain(int, int, int, int, double) override {}
    double GetMixerGain(int, int, int, int) override { return 0.0; }
    void SetOutputGain(int, int, double) override {}
    std::int32_t GetOutputLevel(int, int) override { return 0; }
    std::int32_t GetInputLevel(int, int) override { return 0; }
    void UpdateLevels() override {}

    // Runs inside AddWatch of a clock-source watch, with the watch mutex held; the watch is taken
    // over, so it is never polled.
    bool HandlesClockSourceWatch(std::uint8_t, std::uint8_t, std::uint32_t) override
    {
        if (whileTheWatchesAreLocked)
            whileTheWatchesAreLocked();
        return true;
    }

    // Holds the watch mutex while fn runs (on this thread).
    void WithTheWatchesLocked(std::function<void()> fn)
    {
        // The hook is set just for this one call and cleared afterwards, so a later clock-source
        // watch runs nothing.
        whileTheWatchesAreLocked = std::move(fn);
        // The period of 1 only has to get past the check for zero. HandlesClockSourceWatch returns
        // true, so AddWatch returns before it stores anything and the set of watches stays as it
        // was.
        AddWatch(WatchKind::ClockSource, 0, 40, 0, 0, 1);
        whileTheWatchesAreLocked = nullptr;
    }

    // Atomic because the poll thread uses both while the test thread may read or change them.
    std::atomic<std::uint32_t> sampleRate{48000};
    std::atomic<int> sampleRateReads{0};

private:
    // Answer for the driver operations no test plays. PollWatch reports only successful reads, so
    // a watch on one of these would stay silent.
    static DeviceStatus No() { return DeviceStatus::NotSupported; }

    std::function<void()> whileTheWatchesAreLocked;
};

// Records what the poll thread reports; an optional hook runs inside the sample-rate callback.
class RecordingListener : public Testing::QuietAudioListener {
public:
    void OnSampleRateChanged(std::uint8_t iface, std::uint8_t entity, std::uint32_t rate) override
    {
        lastEntity = entity;
        lastIface = iface;
        lastRate = rate;
        // Raised after the fields above, so a test that sees the new count also sees the values
        // that belong to it. It comes before the hook, which can therefore tell the first callback
        // from later ones.
        ++sampleRates;
        if (onSampleRate)
            onSampleRate();
    }
    void OnVendorNotification(const UniqueDeviceIdentifier& device, std::uint8_t, std::uint8_t entity,
                              std::uint16_t address, const std::vector<std::uint8_t>& data) override
    {
        memoryDevice = device;
        memoryEntity = entity;
        memoryAddress = address;
        memoryData = data;
        ++memoryReads;
    }

    std::atomic<int> sampleRates{0};
    std::atomic<int> memoryReads{0};
    std::atomic<std::uint32_t> lastRate{0};
    std::atomic<std::uint8_t> lastEntity{0};
    std::atomic<std::uint8_t> lastIface{0};
    // The memory fields are not atomic: the poll thread writes them, so a test should read them
    // only once StopPolling has joined that thread.
    UniqueDeviceIdentifier memoryDevice;
    std::uint8_t memoryEntity = 0;
    std::uint16_t memoryAddress = 0;
    std::vector<std::uint8_t> memoryData;
    // Runs on the poll thread with the watch mutex held, so a hook that blocks keeps the whole
    // cycle open. Set it before polling starts.
    std::function<void()> onSampleRate;
};

// Builds a fresh scripted libusb, one plugged device and an opened audio interface for each test.
// The context and the clock are shared with the interface, so a test can change the identifier or
// step the thread from outside.
class AudioInterfaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto scripted = std::make_unique<ScriptedLibusb>();
        // The raw pointer is taken before ownership moves to the wrapper. It stays usable until
        // TearDown resets the wrapper.
        libusb = scripted.get();
        LibusbWrapper::GetInstance()->Reset(std::move(scripted));
        device = libusb->Plug({});
        context->identifier = UniqueDeviceIdentifier(0x7E55, 0xE502, "0xabc", "", "1100000");
        audio = std::make_unique<ScriptedAudioInterface>(InterfaceDescriptor{}, context, clock);
        OpenParameters parameters;
        parameters.libusbDevice = device;
        ASSERT_EQ(audio->Open(parameters), DeviceStatus::Success);
        // Drops whatever opening the device recorded, so the call counts in the tests start at
        // zero.
        libusb->ClearCalls();
    }

    void TearDown() override
    {
        // Destroying the interface joins the poll thread and lets go of the device while the
        // scripted library still exists; the wrapper may drop that library only afterwards.
        audio.reset();
        LibusbWrapper::GetInstance()->Reset(nullptr);
    }

    void Answer(std::function<ControlAnswer(const ControlCall&)> responder)
    {
        // For polled reads the responder runs on the poll thread, so what it captures by reference
        // must live until polling has stopped.
        libusb->SetResponder(device, std::move(responder));
    }

    ScriptedLibusb* libusb = nullptr;
    libusb_device* device = nullptr;
    std::shared_ptr<DeviceContext> context = std::make_shared<DeviceContext>();
    std::shared_ptr<SteppedPollClock> clock = std::make_shared<SteppedPollClock>();
    std::unique_ptr<ScriptedAudioInterface> audio;
};

TEST_F(AudioInterfaceTest, MemoryRequestsAddressTheVendorUnit)
{
    // The first member is the result of the transfer, a byte count, and the second holds the bytes
    // delivered. The same answer serves the write below, where only the count of 2 matters.
    Answer([](const ControlCall&) { return ControlAnswer{2, {0x34, 0x12}}; });
    std::uint8_t value[2] = {};
    std::uint32_t transferred = 0;
    // Parameter 12, sub-index 3 of a unit whose vendor unit is 79.
    ASSERT_EQ(audio->ClassRequestIn(0, 79, 0x0C03, 2, value, transferred, 500, Protocol::AudioRequest::Mem),
              DeviceStatus::Success);
    EXPECT_EQ(transferred, 2u);
    EXPECT_EQ(value[0], 0x34);

    std::uint8_t data[2] = {0x01, 0x02};
    ASSERT_EQ(audio->ClassRequestOut(0, 79, 0x0C03, 2, data, transferred, 500, Protocol::AudioRequest::Mem),
              DeviceStatus::Success);

    const auto calls = libusb->ControlCalls();
    ASSERT_EQ(calls.size(), 2u);
    // 0xA1 is device-to-host (0x80), class request (0x20) and interface recipient (0x01). The
    // write further down lacks the direction bit and so has 0x21.
    EXPECT_EQ(calls[0].requestType, 0xA1);
    EXPECT_EQ(calls[0].request, 3);
    EXPECT_EQ(calls[0].value >> 8, 0x0C);    // control selector
    EXPECT_EQ(calls[0].value & 0xFF, 0x03);  // channel
    EXPECT_EQ(calls[0].index, 0x4F00);       // entity 79, interface 0
    EXPECT_EQ(calls[0].length, 2);
    EXPECT_EQ(calls[0].timeout, 500u);
    EXPECT_EQ(calls[1].requestType, 0x21);
    EXPECT_EQ(calls[1].value, 0x0C03);
    EXPECT_EQ(calls[1].outData, (std::vector<std::uint8_t>{0x01, 0x02}));
}

TEST_F(AudioInterfaceTest, VendorRequestsKeepTheirArgumentsAndMaskTheRecipient)
{
    Answer([](const ControlCall& call) {
        return ControlAnswer{call.length, std::vector<std::uint8_t>(call.length, 7)};
    });
    std::uint8_t buffer[4] = {};
    std::uint32_t transferred = 0;
    // The recipient argument 0xE5 carries bits that belong to the type and direction. Only its low
    // part may survive: 0x80 for in, 0x40 for vendor and 0x05 give 0xC5. Without the mask, bit
    // 0x20 would slip through and make it 0xE5.
    ASSERT_EQ(audio->VendorRequestIn(0xE5, 0x90, 12, 3, 2, buffer, transferred, 1000), DeviceStatus::Success);
    ASSERT_EQ(audio->VendorRequestOut(0, 0x13, 12, 3, 2, buffer, transferred, 1000), DeviceStatus::Success);
    const auto calls = libusb->ControlCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].requestType, 0xC5);
    EXPECT_EQ(calls[0].request, 0x90);
    EXPECT_EQ(calls[0].value, 12);
    EXPECT_EQ(calls[0].index, 3);
    EXPECT_EQ(calls[1].requestType, 0x40);
}

TEST_F(AudioInterfaceTest, CurrentValuesUseTheSizeOfTheControlWord)
{
    Answer([](const ControlCall& call) {
        // Bit 7 of the request type marks a read. Reads get two bytes whatever length they asked
        // for, which the wrong-size check below relies on; writes are accepted in full.
        if (call.requestType & 0x80)
            return ControlAnswer{2, {0xB8, 0x0B}};
        return ControlAnswer{call.length, {}};
    });
    std::uint32_t value = 0;
    // The high byte of the control word is the value size and the low byte the selector. 0x0201
    // therefore reads 2 bytes of selector 1, and with channel 1 the request value becomes 0x0101.
    // The bytes B8 0B are little-endian for 0x0BB8, which is 3000.
    ASSERT_EQ(audio->GetCurrent(0, 10, 0x0201, 1, value, 10), DeviceStatus::Success);
    EXPECT_EQ(value, 3000u);
    // Size 3 sends the low three bytes of the value, lowest first: 0x123456 goes out as 56 34 12.
    ASSERT_EQ(audio->SetCurrent(0, 10, 0x0301, 2, 0x123456, 10), DeviceStatus::Success);

    const auto calls = libusb->ControlCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].request, Protocol::AudioRequest::Cur);
    EXPECT_EQ(calls[0].value, 0x0101);
    EXPECT_EQ(calls[0].index, 0x0A00);
    EXPECT_EQ(calls[0].length, 2);
    EXPECT_EQ(calls[1].requestType, 0x21);
    EXPECT_EQ(calls[1].outData, (std::vector<std::uint8_t>{0x56, 0x34, 0x12}));

    // A reply of the wrong size, and a size byte the layer does not know.
    ASSERT_EQ(audio->GetCurrent(0, 10, 0x0401, 1, value, 10), DeviceStatus::BadDeviceResponse);
    // Clears the earlier calls, so the empty list at the end proves that sizes 5 and 0xFF are
    // turned down before anything is sent.
    libusb->ClearCalls();
    EXPECT_EQ(audio->GetCurrent(0, 10, 0x0501, 1, value, 10), DeviceStatus::NotSupported);
    EXPECT_EQ(audio->SetCurrent(0, 10, 0xFF01, 1, 1, 10), DeviceStatus::NotSupported);
    EXPECT_TRUE(libusb->ControlCalls().empty());
}

// One exchange with a device that answers a range query. The query has two steps: two bytes to
// learn the count, then the count together with its triplets of minimum, maximum and step.
struct RangeCase {
    const char* name;
    std::uint16_t controlWord;
    std::vector<std::uint8_t> countReply;
    std::vector<std::uint8_t> rangeReply;  // also the reply length the device gives
    DeviceStatus status;
    std::vector<RangeTriplet> ranges;
    // Control transfers expected; 1 means the count alone was enough to refuse the reply.
    int requests;
};

TEST_F(AudioInterfaceTest, RangeRepliesAreCheckedAgainstTheirCount)
{
    // A full reply is 2 + 3 * size * count bytes. Two subranges of 2-byte values need 2 + 3 * 2 *
    // 2 = 14, and so does one subrange of 4-byte values. In the first case 0xA000 must come back
    // as it is, without sign extension; in the second, 44 AC 00 00 is 44100 and 00 EE 02 00 is
    // 192000.
    const std::vector<RangeCase> cases = {
        {"two 2-byte subranges",
         0x0202,
         {2, 0},
         {2, 0, 0x00, 0xA0, 0x00, 0x00, 0x01, 0x00, 0x10, 0x00, 0x20, 0x00, 0x02, 0x00},
         DeviceStatus::Success,
         {{0xA000, 0, 1}, {0x10, 0x20, 2}},
         2},
        {"one 4-byte subrange",
         0x0402,
         {1, 0},
         {1, 0, 0x44, 0xAC, 0, 0, 0x00, 0xEE, 2, 0, 0, 0, 0, 0},
         DeviceStatus::Success,
         {{44100, 192000, 0}},
         2},
        {"no subrange", 0x0202, {0, 0}, {0, 0}, DeviceStatus::Success, {}, 2},
        {"count reply too short", 0x0202, {2}, {}, DeviceStatus::BadDeviceResponse, {}, 1},
        {"range reply shorter than its count",
         0x0202,
         {2, 0},
         {2, 0, 1, 0, 2, 0},
         DeviceStatus::BadDeviceResponse,
         {},
         2},
        // 2 + 3 * 4 * 0xFFFF bytes cannot be asked for: refused before a second request.
        {"hostile count", 0x0402, {0xFF, 0xFF}, {}, DeviceStatus::BadDeviceResponse, {}, 1},
        // 2 + 3 * 2 * 10923 = 65540: beyond a request in wide arithmetic, 4 in 16 bits.
        {"count that wraps 16 bits",
         0x0202,
         {0xAB, 0x2A},
         {0xAB, 0x2A, 1, 2},
         DeviceStatus::BadDeviceResponse,
         {},
         1},
    };
    for (const RangeCase& c : cases) {
        libusb->ClearCalls();
        Answer([&c](const ControlCall& call) {
            // The two steps are told apart by length alone. The case without subranges has the
            // same bytes in both replies, so there it does not matter which one is picked.
            const auto& reply = call.length == 2 ? c.countReply : c.rangeReply;
            return ControlAnswer{static_cast<int>(reply.size()), reply};
        });
        // Starts with a dummy triplet, so the comparison also shows that old contents are gone
        // after a failure, where an empty list is expected.
        std::vector<RangeTriplet> ranges{{9, 9, 9}};
        EXPECT_EQ(audio->GetRange(0, 40, c.controlWord, 0, ranges, 10), c.status) << c.name;
        EXPECT_EQ(ranges, c.ranges) << c.name;
        const auto calls = libusb->ControlCalls();
        ASSERT_EQ(static_cast<int>(calls.size()), c.requests) << c.name;
        EXPECT_EQ(calls[0].request, Protocol::AudioRequest::Range) << c.name;
        // The selector moves to the high byte and the channel, 0 here, fills the low one: control
        // word 0x0202 gives the value 0x0200.
        EXPECT_EQ(calls[0].value, (c.controlWord & 0xFF) << 8) << c.name;
    }
}

TEST_F(AudioInterfaceTest, SetRangePacksCountAndTripletsAndRefusesOversizedLists)
{
    Answer([](const ControlCall& call) { return ControlAnswer{call.length, {}}; });
    ASSERT_EQ(audio->SetRange(0, 40, 0x0202, 0, {{1, 2, 3}}, 10), DeviceStatus::Success);
    const auto calls = libusb->ControlCalls();
    ASSERT_EQ(calls.size(), 1u);
    // Two bytes of count, then minimum, maximum and step as 2-byte little-endian values: 2 + 6 = 8
    // bytes for the single triplet.
    EXPECT_EQ(calls[0].outData, (std::vector<std::uint8_t>{1, 0, 1, 0, 2, 0, 3, 0}));

    libusb->ClearCalls();
    // 5462 is the smallest count that does not fit: 5461 triplets take 2 + 12 * 5461 = 65534
    // bytes, while one more takes 65546, beyond a 16-bit length field.
    const std::vector<RangeTriplet> tooMany(5462, RangeTriplet{});  // 2 + 12 * 5462 > 65535
    EXPECT_EQ(audio->SetRange(0, 40, 0x0402, 0, tooMany, 10), DeviceStatus::InvalidParameter);
    EXPECT_TRUE(libusb->ControlCalls().empty());
}

TEST_F(AudioInterfaceTest, SampleRateWatchFiresEveryEighthCycle)
{
    RecordingListener listener;
    audio->AddListener(&listener);
    audio->AddWatch(WatchKind::SampleRate, 0, 40, 0, 0, 8);
    audio->StartPolling();

    for (int cycle = 0; cycle < 17; ++cycle) {
        clock->WaitForSleeps(static_cast<std::size_t>(cycle) + 1);  // cycle done, thread pausing
        // Reads happen in cycles 0, 8 and 16, so the total is 1 up to cycle 7, 2 from cycle 8 and
        // 3 at cycle 16. The thread is parked in its pause here, so the count cannot move during
        // the check.
        EXPECT_EQ(listener.sampleRates, cycle / 8 + 1) << "after cycle " << cycle;
        clock->Release();
    }
    clock->WaitForSleeps(18);
    // The listener is a local and dies before TearDown destroys the interface, so the thread has
    // to be joined before the test returns.
    audio->StopPolling();

    EXPECT_EQ(audio->sampleRateReads, 3);  // cycles 0, 8 and 16
    EXPECT_EQ(listener.lastRate, 48000u);
    EXPECT_EQ(listener.lastEntity, 40);
    // Nothing advances the stepped clock in this test, so a cycle takes no time and each pause is
    // the whole poll period.
    for (auto pause : clock->Sleeps())
        EXPECT_EQ(pause, std::chrono::milliseconds(50));
}

// Describes when a single watch is added, which cycles are disturbed and which cycles should read
// it. Cycles are numbered from 0, the one that runs as soon as polling starts.
struct WatchScheduleCase {
    const char* name;
    std::uint32_t period = 0;
    int addedAfterCycle = -1;       // -1: before polling starts
    std::set<int> busyCycles{};     // cycles in which another thread holds the watch mutex
    std::vector<int> readCycles{};  // the cycles that read the watch, up to cycle 40
};

// GoogleTest finds this through argument-dependent lookup and shows the case by name instead of
// dumping its bytes.
void PrintTo(const WatchScheduleCase& c, std::ostream* out)
{
    *out << c.name;
}

class WatchScheduleTest : public AudioInterfaceTest,
                          public ::testing::WithParamInterface<WatchScheduleCase> {};

// A watch is read in the cycles its period divides, a watch added while polling from the next of
// them on; a cycle in which another thread holds the watch mutex is skipped with its reads.
TEST_P(WatchScheduleTest, ReadsFollowThePeriod)
{
    const WatchScheduleCase& c = GetParam();
    std::vector<int> reads;  // written by the poll thread, read once it is joined
    Answer([&](const ControlCall& call) {
        reads.push_back(static_cast<int>(clock->Sleeps().size()));  // the pauses so far: the cycle
        return ControlAnswer{call.length, std::vector<std::uint8_t>(call.length, 0)};
    });
    // A memory watch of 2 bytes at 0x0905. Its reads go through libusb, so the responder sees each
    // one and can note the cycle.
    const auto addWatch = [&] { audio->AddWatch(WatchKind::Memory, 0, 70, 2, 0x0905, c.period); };
    if (c.addedAfterCycle < 0)
        addWatch();
    audio->StartPolling();
    // Cycle 0 is over once the first pause is recorded, so the loop below starts with cycle 1.
    clock->WaitForSleeps(1);
    for (int cycle = 1; cycle <= 40; ++cycle) {
        // The thread is still parked after cycle - 1 here, so with addedAfterCycle 3 the watch
        // goes in between cycles 3 and 4.
        if (cycle - 1 == c.addedAfterCycle)
            addWatch();
        bool stepped = false;
        if (c.busyCycles.contains(cycle))
            audio->WithTheWatchesLocked([&] { stepped = clock->StepCycle(); });
        else
            stepped = clock->StepCycle();
        EXPECT_TRUE(stepped) << "cycle " << cycle;
    }
    audio->StopPolling();
    EXPECT_EQ(reads, c.readCycles);
}

// BusyWhenDue loses cycle 8 and reads next in 16, not 9, because a missed read is not made up for.
// AddedWhilePolling waits from cycle 3 to 32, as periods count from the start of polling and not
// from the moment of adding. The closing lambda turns each name into the test's suffix, so names
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, WatchScheduleTest,
    ::testing::Values(
        WatchScheduleCase{.name = "FromTheStart", .period = 8, .readCycles = {0, 8, 16, 24, 32, 40}},
        WatchScheduleCase{.name = "BusyInCyclesItIsNotDue",
                          .period = 8,
                          .busyCycles = {7, 9},
                          .readCycles = {0, 8, 16, 24, 32, 40}},
        WatchScheduleCase{
            .name = "BusyWhenDue", .period = 8, .busyCycles = {8}, .readCycles = {0, 16, 24, 32, 40}},
        WatchScheduleCase{
            .name = "AddedWhilePolling", .period = 32, .addedAfterCycle = 3, .readCycles = {32}},
        WatchScheduleCase{.name = "AddedInTheCycleBeforeItIsDue",
                          .period = 8,
                          .addedAfterCycle = 7,
                          .readCycles = {8, 16, 24, 32, 40}}),
    [](const ::testing::TestParamInfo<WatchScheduleCase>& info) { return std::string(info.param.name); });

// The watches' first reads can come before the listener is added; the listener still hears every
// watched value at once, and each watch then keeps its period.
TEST_F(AudioInterfaceTest, AListenerAddedWhilePollingHearsEveryWatchInTheNextCycle)
{
    Answer([](const ControlCall& call) {
        return ControlAnswer{call.length, std::vector<std::uint8_t>(call.length, 0)};
    });
    audio->AddWatch(WatchKind::Memory, 0, 70, 2, 0x0905, 32);
    audio->AddWatch(WatchKind::SampleRate, 0, 40, 0, 0, 8);
    audio->StartPolling();
    clock->WaitForSleeps(1);
    // Cycle 1 is a multiple of neither 8 nor 32, so both watches were read only in cycle 0, with
    // nobody listening.
    EXPECT_TRUE(clock->StepCycle());

    RecordingListener listener;
    audio->AddListener(&listener);
    EXPECT_TRUE(clock->StepCycle());  // cycle 2
    EXPECT_EQ(listener.memoryReads, 1);
    EXPECT_EQ(listener.sampleRates, 1);
    for (int cycle = 3; cycle <= 8; ++cycle) {
        // Checked before each step: cycles 3 to 7 must add nothing, and only the last step, cycle
        // 8, brings the second sample rate. The memory watch would not be due again until cycle
        // 32.
        EXPECT_EQ(listener.sampleRates, 1) << "before cycle " << cycle;
        EXPECT_TRUE(clock->StepCycle());
    }
    audio->StopPolling();
    EXPECT_EQ(listener.sampleRates, 2);
    EXPECT_EQ(listener.memoryReads, 1);
}

TEST_F(AudioInterfaceTest, PollPauseIsThePeriodMinusTheCycleTime)
{
    RecordingListener listener;
    // Makes the cycle appear to take 20 ms, which leaves 50 - 20 = 30 ms of pause.
    listener.onSampleRate = [this] { clock->Advance(std::chrono::milliseconds(20)); };
    audio->AddListener(&listener);
    audio->AddWatch(WatchKind::SampleRate, 0, 40, 0, 0, 1);
    audio->StartPolling();
    clock->WaitForSleeps(1);
    audio->StopPolling();
    EXPECT_EQ(clock->Sleeps().front(), std::chrono::milliseconds(30));
}

TEST_F(AudioInterfaceTest, RemoveListenerWaitsForTheRunningCycle)
{
    RecordingListener listener;
    std::promise<void> inCallback;
    std::promise<void> finishCallback;
    std::shared_future<void> finish = finishCallback.get_future().share();
    listener.onSampleRate = [&] {
        // Only the first callback blocks. Setting a promise a second time would throw on the poll
        // thread.
        if (listener.sampleRates == 1) {
            inCallback.set_value();
            finish.wait();
        }
    };
    audio->AddListener(&listener);
    audio->AddWatch(WatchKind::SampleRate, 0, 40, 0, 0, 1);
    audio->StartPolling();
    inCallback.get_future().wait();

    // The async policy forces a thread of its own. A deferred call would never start by itself,
    // and wait_for would report deferred instead of timeout.
    auto removal = std::async(std::launch::async, [&] { audio->RemoveListener(&listener); });
    // The callback is still blocked and its cycle holds the watch mutex, so the removal cannot
    // finish yet.
    EXPECT_EQ(removal.wait_for(std::chrono::milliseconds(20)), std::future_status::timeout);
    finishCallback.set_value();
    removal.wait();

    clock->WaitForSleeps(1);
    // Three more cycles run after the removal. The watch itself stays, so reads go on to at least
    // 4 while the listener's count remains 1.
    clock->Release(3);
    clock->WaitForSleeps(4);
    audio->StopPolling();
    EXPECT_EQ(listener.sampleRates, 1);
    EXPECT_GE(audio->sampleRateReads, 4);
}

TEST_F(AudioInterfaceTest, MemoryWatchReadsWithAFiniteTimeoutAndReportsTheBytesReceived)
{
    // Delivers 3 bytes although the watch asks for 8, so the listener should get a vector cut down
    // to 3.
    Answer([](const ControlCall&) { return ControlAnswer{3, {1, 2, 3}}; });
    RecordingListener listener;
    audio->AddListener(&listener);
    audio->AddWatch(WatchKind::Memory, 0, 79, 8, 0x0C03, 1);  // 8 bytes at 0x0C03
    audio->StartPolling();
    clock->WaitForSleeps(1);
    audio->StopPolling();

    const auto calls = libusb->ControlCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].requestType, 0xA1);
    EXPECT_EQ(calls[0].request, Protocol::AudioRequest::Mem);
    EXPECT_EQ(calls[0].value, 0x0C03);
    EXPECT_EQ(calls[0].index, 0x4F00);
    EXPECT_EQ(calls[0].length, 8);
    // PollWatch passes a timeout of 0 for memory reads, and the libusb layer must replace it,
    // because libusb takes 0 as no time limit.
    EXPECT_EQ(calls[0].timeout, LibusbInterface::DefaultTimeoutMs);
    EXPECT_EQ(listener.memoryData, (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(listener.memoryEntity, 79);
    EXPECT_EQ(listener.memoryAddress, 0x0C03);
    EXPECT_EQ(listener.memoryDevice.uid, "0xabc");
}

TEST_F(AudioInterfaceTest, RemovingTheLastWatchesStopsPollingAndForgetsThem)
{
    RecordingListener listener;
    audio->AddListener(&listener);
    audio->AddWatch(WatchKind::SampleRate, 0, 40, 0, 0, 1);
    audio->AddWatch(WatchKind::SampleRate, 0, 41, 0, 0, 0);  // refused: no period
    audio->StartPolling();
    clock->WaitForSleeps(1);
    audio->RemoveWatches(nullptr);  // the watches added without an owner
    EXPECT_EQ(audio->sampleRateReads, 1);

    // Polling can start again with no watches left: the cycles run but read nothing, so the count
    // stays at 1.
    audio->StartPolling();
    clock->Release();
    // Pauses add up over both runs: one from the first and two from the second, the latter after
    // the single release.
    clock->WaitForSleeps(3);
    audio->StopPolling();
    EXPECT_EQ(audio->sampleRateReads, 1);
}

TEST_F(AudioInterfaceTest, RemoveWatchesForgetsOnlyTheOwnersAndStopsWithTheLastWatch)
{
    // The listeners serve only as owner keys here and are never added, so the test looks at the
    // reads and not at callbacks.
    RecordingListener first;
    RecordingListener second;
    audio->AddWatch(WatchKind::SampleRate, 0, 40, 0, 0, 1, &first);
    audio->AddWatch(WatchKind::SampleRate, 0, 41, 0, 0, 1, &first);
    audio->AddWatch(WatchKind::SampleRate, 0, 40, 0, 0, 1, &second);
    audio->StartPolling();
    clock->WaitForSleeps(1);
    // Three calls gave two watches, since entity 40 is shared by both owners and read once per
    // cycle.
    EXPECT_EQ(audio->sampleRateReads, 2);

    audio->RemoveWatches(&first);
    EXPECT_TRUE(clock->StepCycle());
    EXPECT_EQ(audio->sampleRateReads, 3);  // entity 40 is still watched for the second owner

    audio->RemoveWatches(&second);
    // Removing the last watch has joined the thread, so there is no cycle left to step.
    EXPECT_FALSE(clock->StepCycle());
    EXPECT_EQ(audio->sampleRateReads, 3);
}

TEST_F(AudioInterfaceTest, IsOpenNeedsAHandleAndAUid)
{
    EXPECT_TRUE(audio->IsOpen());
    // The context is shared, so the interface sees the cleared uid at once although its handle is
    // still open.
    context->identifier.uid.clear();
    EXPECT_FALSE(audio->IsOpen());
}

}  // namespace
}  // namespace Velmara::USB
