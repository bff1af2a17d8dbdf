/*
 * Runs the controller against a simulated unit and checks both directions: the register writes
 * that a parameter change sends, and the parameters that a register change posts. The base fixture
 * replaces the surroundings, so timers fire by hand, sleeps are recorded and the host stores what
 * it is given. A typical test initialises, changes a parameter or a panel register, runs the jobs
 * or polls, and compares the recorded requests or posts. Two derived fixtures put their own
 * simulator clock in place before the base set-up, one to watch the real job thread and one to act
 * while a request is being answered. Two tables feed the parameterised tests of the write rules
 * and the register decoding.
 */
#include "tscc/src/StateControllers/Tessaro4/Tessaro4StateController.h"

#include "simulator/models/Tessaro4Panel.h"
#include "simulator/testing/DeviceTestSupport.h"
#include "tscc/src/Controller/params/USBParameterSet.h"
#include "tscc/src/StateControllers/testing/ManualGuiTimers.h"
#include "tscc/src/StateControllers/testing/ModelTesting.h"
#include "tscc/src/StateControllers/testing/SteppedJobClock.h"
#include "velmarausblib/src/devices/LegacyModels.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <condition_variable>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

namespace Velmara::Tessaro::TS4 {
namespace {

using Bytes = std::vector<std::uint8_t>;
using ::testing::IsEmpty;
using Testing::StoringHost;
namespace Panel = Simulator::Tessaro4;

constexpr const char* kSerial = "L1";

class Tessaro4StateControllerTest : public TessaroLib::Testing::SimulatedUnits {
protected:
    // A derived fixture has to set sim and jobClock before it calls this, because the unit is
    // added to sim here and the controller takes its services by value when it is built.
    void SetUp() override
    {
        Testing::LoadShippedDescription(set, "TSLoft");
        AddUnit("TSLoft", kSerial, 48000);
        // The flags decide how the clock labels come out later: S/PDIF and Word Clock are off and
        // read as "(Invalid)", while Internal shows the 48000 given to AddUnit above.
        sim->EditUnit(kSerial, [](Simulator::SimUnit& unit) {
            unit.clockSources = {
                {u"Internal", true}, {u"S/PDIF", false}, {u"ADAT", true}, {u"Word Clock", false}};
        });
        audio = OpenInterface(0);
        device = std::make_shared<TessaroLib::TS4Device>(audio);
        services.pollTimers = pollTimers;
        services.holdTimers = holdTimers;
        services.startJobThread = jobClock != nullptr;
        services.jobClock = jobClock;
        // Records the waits without waiting, so the rate and clock tests can check 1000 ms and
        // 1500 ms without taking that long.
        services.sleep = [this](std::chrono::milliseconds duration) { sleeps.push_back(duration); };
        services.deviceRenamed = [this] { ++renamed; };
        services.showing = &showing;
        controller = std::make_unique<Tessaro4StateController>(host, device, set, services);
    }

    void TearDown() override
    {
        // The controller goes first, as its destructor still posts zero meters and detaches from
        // the device.
        controller.reset();
        device.reset();
        audio.reset();
    }

    std::int32_t Id(const std::string& name) { return set.GetParam(name).mId; }
    // Takes a value in the parameter's own unit, such as -10 dB for a level, and gives the
    // normalised one that Change and the host work with.
    float Normalised(const std::string& name, float value)
    {
        return set.GetParam(name).GetNormalisedValue(value);
    }

    // A periodic read as its timer runs it, then the jobs it queued.
    void Poll(int periodMs)
    {
        // A failed assertion leaves Poll alone, not the test that called it; the checks after the
        // call still run.
        ASSERT_TRUE(pollTimers->Fire(periodMs));
        controller->Jobs().RunAll();
    }

    // A change from the user: stored first, then handed to the controller (as the worker does).
    bool Change(const std::string& name, float normalised, const std::string& text = "")
    {
        const std::int32_t id = Id(name);
        // A change that carries text leaves the stored number as it is; the text goes to the
        // controller alone.
        if (text.empty())
            set.SetFloatValue(id, normalised, false);
        return controller->HandleParamChange(id, normalised, text);
    }

    // The MEM writes the unit received, in order.
    std::vector<Simulator::SimRequest> Writes() { return Testing::MemoryWrites(*sim); }

    // The image is read first, so that OnInitialised finds the unit's values in the set. What
    // start-up posted and requested is then dropped, which lets a test count posts and writes from
    // zero.
    void Initialise()
    {
        Poll(Tessaro4StateController::kImagePeriodMs);
        controller->OnInitialised();
        host.published.clear();
        sim->ClearRequests();
    }

    // Declared before the host and the controller, which both hold references to it: members are
    // destroyed in reverse order, so the set outlives them.
    USBParameterSet set;
    StoringHost host{set};
    std::shared_ptr<USB::TUSBAudioInterface> audio;
    std::shared_ptr<TessaroLib::TS4Device> device;
    std::shared_ptr<Testing::ManualGuiTimers> pollTimers = std::make_shared<Testing::ManualGuiTimers>();
    std::shared_ptr<Testing::ManualGuiTimers> holdTimers = std::make_shared<Testing::ManualGuiTimers>();
    Tessaro4Services services;
    ShowingComponents showing;
    std::unique_ptr<Tessaro4StateController> controller;
    std::vector<std::chrono::milliseconds> sleeps;
    int renamed = 0;
    // Set, the job thread runs on this clock; else the tests run the jobs themselves.
    std::shared_ptr<Testing::SteppedJobClock> jobClock;
};

// What a device preset holds and an import applies: an exported parameter is one the unit takes (a
// write the controller handles) or one the program keeps for the unit in its preferences.
TEST_F(Tessaro4StateControllerTest, EveryExportedParameterIsTakenByTheUnitOrKeptByTheProgram)
{
    Initialise();
    for (const auto& [id, parameter] : set.GetDeviceParams()) {
        if (!parameter.HasFlag(kFlagExportable))
            continue;
        if (!parameter.mSendToDevice) {
            EXPECT_TRUE(parameter.HasFlag(kFlagSavedInDevicePref)) << parameter.mName << " is kept nowhere";
            continue;
        }
        const float value = parameter.mValue.GetFloat();
        // Sends back the value already stored, since the question is whether the change is handled
        // at all. ApplyParamChange is asked just when HandleParamChange declines.
        EXPECT_TRUE(controller->HandleParamChange(id, value, "") ||
                    controller->ApplyParamChange(id, value, ""))
            << parameter.mName;
    }
}

// Once a level hold ends, output 1's level is read back from the unit unless the GUI shows the
// speakers' level, then only once.
TEST_F(Tessaro4StateControllerTest, OutputOneLevelIsReadBackOnceAfterAHoldWhileTheSpeakersLevelIsNotShowing)
{
    Initialise();
    const float level = Normalised("Analog Output 1 Level", -10.0f);
    Change("Analog Output 1 Level", level);
    // The unit now holds -10 dB while the hold still runs, so the next image differs from the last
    // one in output 1's level.
    controller->Jobs().RunAll();
    Poll(Tessaro4StateController::kImagePeriodMs);  // read back during the hold: not posted
    const std::optional<int> hold = holdTimers->IntervalOf(Tessaro4StateController::kAnalogOutputHold);
    ASSERT_TRUE(hold.has_value());
    // Running the timer to its end calls EndHold, which marks the read-back as pending.
    holdTimers->Advance(*hold);

    // With the speakers' level showing, the poll has to leave the level alone and keep the
    // read-back pending for later.
    showing.Publish({TS4::kSpeakersAOutputLevel});
    host.published.clear();
    Poll(Tessaro4StateController::kImagePeriodMs);
    EXPECT_FALSE(host.Last(Id("Analog Output 1 Level")).has_value());
    showing.Clear();
    Poll(Tessaro4StateController::kImagePeriodMs);
    // The level comes back as exactly the value sent, as -10 dB is a whole 8.8 word, 0xF600.
    EXPECT_EQ(host.ValuesOf(Id("Analog Output 1 Level")), std::vector<float>{level});
    Poll(Tessaro4StateController::kImagePeriodMs);
    // The read-back was used up by the poll before, so the count stays at one.
    EXPECT_EQ(host.ValuesOf(Id("Analog Output 1 Level")).size(), 1u);
}

TEST_F(Tessaro4StateControllerTest, PanAtCentreAndUnityGainSendsBothSidesAtMinusThreeDb)
{
    Initialise();
    Change("Mixer 1 Analog 1 Pan", 0.5f);
    Change("Mixer 1 Analog 1 Level", Normalised("Mixer 1 Analog 1 Level", 0.0f));
    controller->Jobs().RunAll();

    const auto writes = Writes();
    ASSERT_EQ(writes.size(), 1u);  // pan and level share the level's job
    // Entity 81 takes the gain pairs; the other register writes checked in these tests go to
    // entity 79.
    EXPECT_EQ(writes[0].Entity(), 81);
    EXPECT_EQ(writes[0].request, 3);
    // Register 16 holds the analog gains of mixer 1, and sub-address 0 is its first input. One
    // request carries both sides.
    EXPECT_EQ(writes[0].wValue, 0x0010);
    // Each side is 0xFCFE, low byte first. As a signed 8.8 word that is -770 / 256, about -3.01
    // dB, the level at which two equal sides add up to 0 dB.
    EXPECT_EQ(writes[0].data, (Bytes{0xFE, 0xFC, 0xFE, 0xFC}));
}

// Decodes pairs that the panel sets directly, without a write of the controller before them.
// 0xFA00 is -1536 / 256 = -6 dB, and 0x8000, the lowest word, counts as silence, so a pair with
// one silent side reads as fully panned at the level of the other.
TEST_F(Tessaro4StateControllerTest, GainPairReadsAsPanAndLevel)
{
    Initialise();
    struct Case {
        std::uint16_t left;
        std::uint16_t right;
        float pan;
        float levelDb;
    };
    const Case cases[] = {
        {0x8000, 0xFA00, 1.0f, -6.0f},  // left silent, right at -6 dB
        {0xFA00, 0x8000, 0.0f, -6.0f},
        {0xFCFE, 0xFCFE, 0.5f, 0.0f},
    };
    for (const Case& c : cases) {
        // Channel c has words 2c and 2c + 1, counted from 0, so words 2 and 3 belong to analog
        // input 2.
        ASSERT_TRUE(Panel::SetPanelRegister(*sim, kSerial, 16, 2, c.left));
        ASSERT_TRUE(Panel::SetPanelRegister(*sim, kSerial, 16, 3, c.right));
        Poll(Tessaro4StateController::kImagePeriodMs);
        const USBParameter& level = set.GetParam("Mixer 1 Analog 2 Level");
        EXPECT_NEAR(set.GetParam("Mixer 1 Analog 2 Pan").mValue.GetFloat(), c.pan, 1e-5);
        EXPECT_NEAR(level.GetScaledValue(level.mValue.GetFloat()), c.levelDb, 1e-3);
    }
}

// Guards against a decode that compares just the left word of a pair. The USB inputs start at
// channel 18, which makes USB 3 channel 20 and its right side word 41.
TEST_F(Tessaro4StateControllerTest, ChangeOfTheRightGainWordAloneIsPosted)
{
    Initialise();
    ASSERT_TRUE(Panel::SetPanelRegister(*sim, kSerial, 116, 2 * 20 + 1, 0xFA00));  // USB 3, right side
    Poll(Tessaro4StateController::kImagePeriodMs);
    EXPECT_TRUE(host.Last(Id("Mixer 1 USB 3 Pan")).has_value());
    EXPECT_TRUE(host.Last(Id("Mixer 1 USB 3 Level")).has_value());
}

// A pan and level the unit took stay as they were set: decoded from the words they would come back
// rounded, and sent again (an import of an exported file) they would move the unit a step.
TEST_F(Tessaro4StateControllerTest, APanAndLevelTheUnitTookAreNotReplacedByTheirReadBack)
{
    Initialise();
    constexpr int kUsb1Right = 2 * 18 + 1;
    const float pan = 0.3967675f;  // at +3 dB its decoded pan gives a right word one step higher
    Change("Mixer 1 USB 1 Pan", pan);
    Change("Mixer 1 USB 1 Level", Normalised("Mixer 1 USB 1 Level", 3.0f));
    controller->Jobs().RunAll();
    // Kept as the reference: sending the stored pan once more has to give this very word again.
    const std::optional<std::uint16_t> right = Panel::GetRegister(*sim, kSerial, 116, kUsb1Right);
    ASSERT_TRUE(right.has_value());
    // The written words come back in this image as a change against the one before, and still must
    // not be posted as a pan.
    Poll(Tessaro4StateController::kImagePeriodMs);
    EXPECT_FALSE(host.Last(Id("Mixer 1 USB 1 Pan")).has_value());
    EXPECT_EQ(set.GetParam("Mixer 1 USB 1 Pan").mValue.GetFloat(), pan);

    // Sends what the set holds now, as an import would. A pan replaced by its decoded value would
    // show up below as a different right word.
    Change("Mixer 1 USB 1 Pan", set.GetParam("Mixer 1 USB 1 Pan").mValue.GetFloat());
    controller->Jobs().RunAll();
    EXPECT_EQ(Panel::GetRegister(*sim, kSerial, 116, kUsb1Right), right);
}

TEST_F(Tessaro4StateControllerTest, QuickChangesOfOneParameterEndInOneWriteOfTheLastValue)
{
    Initialise();
    Change("Mixer 2 Output Level", Normalised("Mixer 2 Output Level", -20.0f));
    // Both changes queue under the same key before any job runs, so the second takes the place of
    // the first and -20 dB never reaches the unit.
    Change("Mixer 2 Output Level", Normalised("Mixer 2 Output Level", -6.0f));
    controller->Jobs().RunAll();

    const auto writes = Writes();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].Entity(), 79);
    // The register number fills the low 10 bits and the sub-address the bits above: register 284,
    // sub-address 1, is the output level of mixer 2.
    EXPECT_EQ(writes[0].wValue, 284 | (1 << 10));
    EXPECT_EQ(writes[0].data, (Bytes{0x00, 0xFA}));  // -6 dB
    EXPECT_EQ(Panel::GetRegister(*sim, kSerial, 284, 1), 0xFA00);
}

// A simulator clock that counts the requests the unit finished.
class CountingSimClock : public Simulator::SimClock {
public:
    // The simulator asks for the time once it has handled a request, which makes each call here a
    // finished request.
    std::chrono::milliseconds Now() override
    {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            ++mRequests;
        }
        // Notified after the lock is released, so the waiting test can take it at once.
        mFinished.notify_all();
        return mClock.Now();
    }

    int Requests()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mRequests;
    }

    // False when no request after the first `requests` ones finishes within the limit.
    bool AwaitRequestAfter(int requests)
    {
        // Compares with a count the caller took earlier, so a request that finished before the
        // wait began still ends it.
        std::unique_lock<std::mutex> lock(mMutex);
        return mFinished.wait_for(lock, Testing::SteppedJobClock::kAwaitLimit,
                                  [&] { return mRequests > requests; });
    }

private:
    std::mutex mMutex;
    std::condition_variable mFinished;
    int mRequests = 0;
    Simulator::SteadySimClock mClock;
};

// The controller's own job thread on a clock the test moves.
class Tessaro4WithJobThread : public Tessaro4StateControllerTest {
protected:
    // Both clocks are in place before the base set-up, which adds the unit to sim and starts the
    // job thread if there is a jobClock.
    void SetUp() override
    {
        sim = std::make_shared<Simulator::Simulator>(unitClock);
        jobClock = std::make_shared<Testing::SteppedJobClock>();
        Tessaro4StateControllerTest::SetUp();
    }

    std::shared_ptr<CountingSimClock> unitClock = std::make_shared<CountingSimClock>();
};

TEST_F(Tessaro4WithJobThread, ChangeOnAnIdleJobThreadIsWrittenWithoutWaitingAPass)
{
    Initialise();
    jobClock->Advance(std::chrono::milliseconds(10));  // the image read ended 10 ms ago
    // Waits until the thread has nothing left to do, so that the requests counted below include
    // none of start-up.
    ASSERT_TRUE(jobClock->AwaitIdle());
    ASSERT_EQ(Panel::GetRegister(*sim, kSerial, 84, 0), 0);
    // Read before the change: the job thread may finish the write before the test gets to its
    // wait.
    const int requests = unitClock->Requests();
    Change("Speakers Switch", 1.0f);
    ASSERT_TRUE(unitClock->AwaitRequestAfter(requests));  // the job thread's clock did not move
    EXPECT_EQ(Panel::GetRegister(*sim, kSerial, 84, 0), 1);
}

// The same merging as with jobs run by hand, but here 1000 changes race with a running thread. The
// spacing of 10 ms holds the thread back until the test moves its clock.
TEST_F(Tessaro4WithJobThread, BurstOfChangesEndsInOneWriteOfTheLastValue)
{
    Initialise();  // its image read just ended: the next job waits for the spacing
    const std::string name = "Mixer 2 Output Level";
    for (int step = 0; step < 1000; ++step)
        Change(name, Normalised(name, -60.0f + 54.0f * static_cast<float>(step) / 999.0f));
    // A deadline means the job thread has seen the queued job and is waiting out the spacing, so
    // the empty list of writes below is no accident of timing.
    ASSERT_TRUE(jobClock->AwaitDeadline().has_value());
    EXPECT_TRUE(Writes().empty());
    // Moves the clock by just the job spacing, which makes the one merged job due.
    jobClock->Advance(std::chrono::milliseconds(10));
    ASSERT_TRUE(jobClock->AwaitIdle());

    const auto writes = Writes();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].wValue, 284 | (1 << 10));
    EXPECT_EQ(writes[0].data, (Bytes{0x00, 0xFA}));  // -6 dB, the last value
}

TEST_F(Tessaro4StateControllerTest, HighSampleRateTakesAdatAway)
{
    Initialise();
    // The rate changes at the unit and not through "Sample Rate", so the controller has to notice
    // it by itself.
    sim->SetSampleRateFromPanel(kSerial, 176400);  // rate index 4
    Poll(Tessaro4StateController::kImagePeriodMs);
    EXPECT_EQ(host.Last(Id("ADAT Enabled")), 0.0f);
    EXPECT_EQ(host.Last(Id("Hide ADAT Channels 5-8")), 1.0f);
    EXPECT_EQ(host.Last(Id("Disable ADAT Buttons 5-8")), 0.0f);
    EXPECT_EQ(host.Last(Id("Sample Rate")), Normalised("Sample Rate", 176400.0f));
}

// Shows what mInitialised changes: the same unchanged image is posted in full before OnInitialised
// and not at all after it.
TEST_F(Tessaro4StateControllerTest, EveryBindingIsPostedUntilInitialisedThenOnlyChanges)
{
    Poll(Tessaro4StateController::kImagePeriodMs);
    Poll(Tessaro4StateController::kImagePeriodMs);
    // The two polls saw the same image, so each accounts for half of the posts.
    const std::size_t perPass = host.published.size() / 2;
    EXPECT_GT(perPass, 300u);
    controller->OnInitialised();
    EXPECT_EQ(host.Last(Id("IsInit")), 1.0f);
    host.published.clear();
    Poll(Tessaro4StateController::kImagePeriodMs);
    EXPECT_TRUE(host.published.empty());

    // Register 49 holds one bit per input from sub-address 0, so sub-address 2 is input 3. Exactly
    // one post may follow, which shows that the neighbouring bits are not posted along with it.
    ASSERT_TRUE(Panel::SetPanelRegister(*sim, kSerial, 49, 2, 1));  // phantom power of input 3
    Poll(Tessaro4StateController::kImagePeriodMs);
    ASSERT_EQ(host.published.size(), 1u);
    EXPECT_EQ(host.published[0].id, Id("Input 3 Phantom"));
    EXPECT_EQ(host.published[0].value, 1.0f);
}

TEST_F(Tessaro4StateControllerTest, OutdatedFirmwareStaysUninitialisedWithoutRepostingEverything)
{
    // Both texts must be there before OnInitialised compares them; with one empty the unit would
    // pass as current.
    set.SetTextValue(Id("Firmware Version"), "1.0.0", false);
    set.SetTextValue(Id("Minimum Firmware Version"), "1.1.0", false);
    Poll(Tessaro4StateController::kImagePeriodMs);
    controller->OnInitialised();
    EXPECT_EQ(host.Last(Id("Outdated Firmware")), 1.0f);
    EXPECT_EQ(host.Last(Id("SettingsTab")), 1.0f);
    // Holds for a posted 0 as well as for no post at all.
    EXPECT_NE(host.Last(Id("IsInit")), 1.0f);

    host.published.clear();
    Poll(Tessaro4StateController::kImagePeriodMs);
    EXPECT_TRUE(host.published.empty());
}

TEST_F(Tessaro4StateControllerTest, MixerLevelHoldKeepsTheFaderUntilTheTimerEnds)
{
    Initialise();
    Change("Mixer 1 Analog 1 Level", Normalised("Mixer 1 Analog 1 Level", -10.0f));
    // The hold starts with the change itself, before the job that writes the gains has run.
    EXPECT_TRUE(controller->IsHeld(Tessaro4StateController::kMixerHold));
    controller->Jobs().RunAll();  // the unit takes the new gains
    host.published.clear();
    // Its image now differs from the last one read, but the fader stays where the user put it.
    Poll(Tessaro4StateController::kImagePeriodMs);
    EXPECT_FALSE(host.Last(Id("Mixer 1 Analog 1 Level")).has_value());

    const std::optional<int> hold = holdTimers->IntervalOf(Tessaro4StateController::kMixerHold);
    ASSERT_TRUE(hold.has_value());
    // Moves the timer by the interval the controller chose. EndHold must then both clear the flag
    // and stop the timer, or the timer would go on firing.
    holdTimers->Advance(*hold);
    EXPECT_FALSE(controller->IsHeld(Tessaro4StateController::kMixerHold));
    EXPECT_FALSE(holdTimers->IsRunning(Tessaro4StateController::kMixerHold));
    // Sets the right side to 0xF000, -16 dB, so that the image has a new difference once the hold
    // is over. The difference from before was passed over during the hold.
    ASSERT_TRUE(Panel::SetPanelRegister(*sim, kSerial, 16, 1, 0xF000));
    Poll(Tessaro4StateController::kImagePeriodMs);
    EXPECT_TRUE(host.Last(Id("Mixer 1 Analog 1 Level")).has_value());
}

TEST_F(Tessaro4StateControllerTest, MicBoostWhilePadIsOnClearsThePadFirst)
{
    // Set before the first image is read, as the controller decides from the image it knows
    // whether the pad has to go first.
    ASSERT_TRUE(Panel::SetPanelRegister(*sim, kSerial, 4, 2, 1));
    Initialise();
    EXPECT_TRUE(Change("Input 3 Range Mic", 1.0f));  // boost

    // No job is run between the change and this line: both writes are sent from within the call,
    // which keeps their order.
    const auto writes = Writes();
    ASSERT_EQ(writes.size(), 2u);
    // Register 4 is the pad and register 6 the boost, both at sub-address 2 for input 3. The other
    // order would leave the unit with pad and boost on together for a moment.
    EXPECT_EQ(writes[0].wValue, 4 | (2 << 10));
    EXPECT_EQ(writes[0].data, (Bytes{0, 0}));
    EXPECT_EQ(writes[1].wValue, 6 | (2 << 10));
    EXPECT_EQ(writes[1].data, (Bytes{1, 0}));
    Poll(Tessaro4StateController::kImagePeriodMs);
    // A pad left on would read back as 0.5, so 1.0 shows that the unit ended on boost alone.
    EXPECT_EQ(set.GetParam("Input 3 Range Mic").mValue.GetFloat(), 1.0f);
}

TEST_F(Tessaro4StateControllerTest, AnalogOutputLevelFollowsOnSpeakersBWithTheTrim)
{
    Initialise();
    // The trim is written first and its requests cleared, so that the writes below come from the
    // level change alone.
    Change("Speakers Trim Level", Normalised("Speakers Trim Level", -6.0f));
    controller->Jobs().RunAll();
    sim->ClearRequests();

    Change("Analog Output 1 Level", Normalised("Analog Output 1 Level", -10.0f));
    controller->Jobs().RunAll();
    // Keyed by wValue, as the order of the two outputs does not matter here; a repeated write
    // would leave its last data.
    std::map<std::uint16_t, Bytes> written;
    for (const auto& request : Writes())
        written[request.wValue] = request.data;
    EXPECT_EQ(written[87], (Bytes{0x00, 0xF6}));              // -10 dB
    // The trim adds to the level in dB: -10 - 6 = -16 dB, and -16 * 256 is the word 0xF000.
    EXPECT_EQ(written[87 | (1 << 10)], (Bytes{0x00, 0xF0}));  // -16 dB on speakers B
    EXPECT_TRUE(controller->IsHeld(Tessaro4StateController::kAnalogOutputHold));

    sim->ClearRequests();
    // Normalised 0 is silence and goes out as 0x8000 on both outputs. The trim must not be added
    // to it: no lower signed 16-bit word exists, and the sum would wrap to a loud level.
    Change("Analog Output 1 Level", 0.0f);
    controller->Jobs().RunAll();
    for (const auto& request : Writes())
        written[request.wValue] = request.data;
    EXPECT_EQ(written[87], (Bytes{0x00, 0x80}));
    EXPECT_EQ(written[87 | (1 << 10)], (Bytes{0x00, 0x80}));
}

TEST_F(Tessaro4StateControllerTest, SingleWritesSendTheValueTwiceAndTheNameAtOnce)
{
    Initialise();
    Change("Speakers Switch", 1.0f);
    Change("Mixer 3 USB 6 Mute", 1.0f);
    controller->Jobs().RunAll();
    EXPECT_TRUE(Change("Device Name", 0.0f, "Studio"));
    EXPECT_EQ(renamed, 1);

    // Queued jobs run in the order of their parameter ids; the name goes at once, last here.
    const auto writes = Writes();
    ASSERT_EQ(writes.size(), 3u);
    std::map<std::uint16_t, Bytes> written;
    for (const auto& request : writes)
        written[request.wValue] = request.data;
    // A single write repeats the value byte, yet the register reads back as 1 further down and not
    // as 0x0101.
    EXPECT_EQ(written[84], (Bytes{1, 1}));
    // Register 276 holds the mutes of mixer 3, and USB 6 is channel 18 + 5 = 23.
    EXPECT_EQ(written[276 | (23 << 10)], (Bytes{1, 1}));
    EXPECT_EQ(writes[2].wValue, 342);
    // The text goes out as its six bytes, with no terminator and no padding.
    EXPECT_EQ(writes[2].data, (Bytes{'S', 't', 'u', 'd', 'i', 'o'}));
    EXPECT_EQ(Panel::GetRegister(*sim, kSerial, 84, 0), 1);
    EXPECT_EQ(Panel::GetRegister(*sim, kSerial, 276, 23), 1);
}

TEST_F(Tessaro4StateControllerTest, ClockSourceReadsBackAsItsListPositionWithRateLabels)
{
    // Selected before Initialise, so the first image already shows it. The driver counts sources
    // from 1 and the parameter's list from 0, so source 3 reads back as position 2.
    ASSERT_EQ(sim->SetCurrentClockSource(audio->Driver()->Handle(), 3), USB::DriverCode::Success);  // ADAT
    Initialise();
    const USBParameter& clock = set.GetParam("Clock Source");
    EXPECT_EQ(clock.GetScaledValue(clock.mValue.GetFloat()), 2.0f);
    EXPECT_EQ(set.GetParam("Clock Locked").mValue.GetFloat(), 1.0f);
    // The running source, ADAT, has no suffix, Internal carries the current rate, and the two
    // sources added as not valid are marked so.
    EXPECT_EQ(clock.mItems, (std::vector<std::string>{"Internal (48000)", "S/PDIF (Invalid)", "ADAT",
                                                      "Word Clock (Invalid)"}));
}

TEST_F(Tessaro4StateControllerTest, ClockAndRateChangesKeepTheLoadingScreenUp)
{
    Initialise();
    const std::int32_t loading = Id("BASE_Show_Loading_Screen");
    EXPECT_TRUE(Change("Sample Rate", Normalised("Sample Rate", 96000.0f)));
    EXPECT_TRUE(Change("Clock Source", set.GetParam("Clock Source").GetNormalisedValue(2.0f)));
    // The rate change waits 1000 ms and the clock change 1500 ms, in the order in which they were
    // made.
    EXPECT_EQ(sleeps, (std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(1000),
                                                              std::chrono::milliseconds(1500)}));
    // Checks the last post alone: after both changes the screen has to be hidden again.
    EXPECT_EQ(host.Last(loading), 0.0f);
    std::vector<std::string> driverCalls;
    for (const auto& request : sim->Requests())
        if (request.operation == "SetSampleRate" || request.operation == "SetCurrentClockSource")
            driverCalls.push_back(request.operation + " " + std::to_string(request.argument));
    // List position 2 goes to the driver as source 3, the reverse of the read-back.
    EXPECT_EQ(driverCalls, (std::vector<std::string>{"SetSampleRate 96000", "SetCurrentClockSource 3"}));
}

// The import shows the loading screen and hides it when it ends; its rate or clock change may reach
// the unit after that, and must not bring the screen back.
TEST_F(Tessaro4StateControllerTest, ClockAndRateChangesOfAnImportLeaveTheLoadingScreenToIt)
{
    Initialise();
    host.importRunning = true;
    EXPECT_TRUE(Change("Sample Rate", Normalised("Sample Rate", 96000.0f)));
    EXPECT_TRUE(Change("Clock Source", set.GetParam("Clock Source").GetNormalisedValue(2.0f)));
    // No post of either kind may appear. Hiding the screen would disturb a running import just as
    // showing it would.
    EXPECT_THAT(host.ValuesOf(Id("BASE_Show_Loading_Screen")), IsEmpty());
}

TEST_F(Tessaro4StateControllerTest, MetersArePostedWhenTheyMoveEnough)
{
    // There is no Initialise here: meters are posted without waiting for it.
    Panel::MeterWords meters{};
    // Full scale is 2^31, so 0x40000000 is 2^30 / 2^31 = 0.5.
    meters[0] = 0x40000000;  // analog input 1 at half scale
    ASSERT_TRUE(Panel::SetMeters(*sim, kSerial, meters));
    Poll(Tessaro4StateController::kMeterPeriodMs);
    EXPECT_NEAR(host.Last(Id("Input Analog 1 Vu")).value_or(-1), 0.5f, 1e-6);

    struct Case {
        float delta;
        bool posted;
    };
    // The step that posts a meter lies between these two moves. The first case posts nothing, so
    // the second still starts from the same stored level.
    for (const Case c : {Case{0.00005f, false}, Case{0.0002f, true}}) {
        host.published.clear();
        const float level = set.GetParam("Input Analog 1 Vu").mValue.GetFloat() + c.delta;
        // The factor is about 2^-23, which turns a level into a 24-bit count; times 256 moves that
        // into the upper three bytes. A level of 0.5 gives about 4194304 and so about 0x40000000.
        meters[0] = static_cast<std::int32_t>(level / 1.192093e-7f) * 256;
        ASSERT_TRUE(Panel::SetMeters(*sim, kSerial, meters));
        Poll(Tessaro4StateController::kMeterPeriodMs);
        EXPECT_EQ(host.Last(Id("Input Analog 1 Vu")).has_value(), c.posted) << c.delta;
    }
}

TEST_F(Tessaro4StateControllerTest, MeterPollPostsOneGuiCallWithEveryChangedMeter)
{
    Initialise();
    // The host now queues its GUI calls until RunGuiCalls, which lets the test count them: 48
    // changed meters must share one call.
    host.postsToGui = true;
    Panel::MeterWords meters{};
    for (std::size_t i = 0; i < meters.size(); ++i)
        meters[i] = static_cast<std::int32_t>((i + 1) << 24);  // meter i at (i + 1) / 128
    ASSERT_TRUE(Panel::SetMeters(*sim, kSerial, meters));
    Poll(Tessaro4StateController::kMeterPeriodMs);
    EXPECT_EQ(host.PendingGuiCalls(), 1u);

    host.RunGuiCalls();
    EXPECT_NEAR(set.GetParam("Input Analog 1 Vu").mValue.GetFloat(), 1.0f / 128, 1e-6);
    // Level 28 / 128 belongs to index 27, and 48 / 128 below to index 47, the last meter.
    EXPECT_NEAR(set.GetParam("Mixer 2 Output Main Vu R").mValue.GetFloat(), 28.0f / 128, 1e-6);
    EXPECT_NEAR(set.GetParam("ADAT Output 8 Vu").mValue.GetFloat(), 48.0f / 128, 1e-6);
    EXPECT_EQ(host.ValuesOf(Id("ADAT Output 8 Vu")).size(), 1u);

    // An unchanged block must queue no call at all, not an empty one.
    Poll(Tessaro4StateController::kMeterPeriodMs);  // nothing moved
    EXPECT_EQ(host.PendingGuiCalls(), 0u);
}

TEST_F(Tessaro4StateControllerTest, RunsOnTheGivenTimersAndStopsThemWhenItGoes)
{
    EXPECT_EQ(pollTimers->IntervalOf(Tessaro4StateController::kImagePeriodMs), 200);
    EXPECT_EQ(pollTimers->IntervalOf(Tessaro4StateController::kMeterPeriodMs), 100);
    Initialise();
    // Starts a level hold, so that the destructor has a running timer to stop.
    Change("Analog Output 1 Level", Normalised("Analog Output 1 Level", -10.0f));
    ASSERT_TRUE(holdTimers->IsRunning(Tessaro4StateController::kAnalogOutputHold));
    controller.reset();
    EXPECT_FALSE(pollTimers->IsRunning(Tessaro4StateController::kImagePeriodMs));
    EXPECT_FALSE(pollTimers->IsRunning(Tessaro4StateController::kMeterPeriodMs));
    EXPECT_FALSE(holdTimers->IsRunning(Tessaro4StateController::kAnalogOutputHold));

    // Each copy of the services lacks one of the two required timer sets. The other services are
    // optional and not tried here.
    for (const Tessaro4Services& missing :
         Testing::EachOneMissing(services, &Tessaro4Services::pollTimers, &Tessaro4Services::holdTimers))
        EXPECT_THROW((Tessaro4StateController{host, device, set, missing}), std::invalid_argument);
}

// A simulator clock that runs the test's action once, on the test's thread, when the simulator
// stamps the next request: the unit is answering it and the controller waits for the answer.
class ActingClock : public Simulator::SimClock {
public:
    std::chrono::milliseconds Now() override
    {
        std::function<void()> action;
        {
            // The action is taken out under the lock but run after its release, since it may lead
            // to further requests that ask this clock for the time. The exchange leaves it empty,
            // so it runs once.
            std::lock_guard<std::mutex> lock(mMutex);
            // Requests made by other threads pass without using up the action.
            if (std::this_thread::get_id() == mActor)
                action = std::exchange(mAction, nullptr);
        }
        if (action)
            action();
        return mClock.Now();
    }

    void ActOnNextRequest(std::function<void()> action)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mActor = std::this_thread::get_id();
        mAction = std::move(action);
    }

private:
    std::mutex mMutex;
    std::thread::id mActor;
    std::function<void()> mAction;
    Simulator::SteadySimClock mClock;
};

class Tessaro4WhileTheUnitAnswers : public Tessaro4StateControllerTest {
protected:
    // The simulator gets its clock when it is made, so it is created here and the base set-up then
    // adds the unit to it.
    void SetUp() override
    {
        sim = std::make_shared<Simulator::Simulator>(clock);
        Tessaro4StateControllerTest::SetUp();
    }

    std::shared_ptr<ActingClock> clock = std::make_shared<ActingClock>();
};

TEST_F(Tessaro4WhileTheUnitAnswers, MetersArriveWhileAWriteWaitsForTheUnit)
{
    ASSERT_TRUE(Panel::SetPanelRegister(*sim, kSerial, 4, 2, 1));  // pad on: the boost writes twice
    Initialise();
    // 48 meters of 4 bytes each. Byte 3 is the high byte of the first word, so 0x40 there makes
    // 0x40000000, half scale.
    Bytes meters(192, 0);
    meters[3] = 0x40;  // analog input 1 at half scale
    std::promise<void> delivered;
    bool deliveredDuringTheWrite = false;
    std::thread notifier;
    // The next request on this thread is the first of the two writes, the one that clears the pad.
    clock->ActOnNextRequest([&] {
        // Needs a second thread: the image lock is recursive, so a delivery from the writing
        // thread would get through even with the lock held.
        notifier = std::thread([&] {
            controller->OnVendorNotification({}, 0, 'K', 0, meters);
            delivered.set_value();
        });
        // Were the image lock held across the write, the meters would wait for the write to end.
        deliveredDuringTheWrite = delivered.get_future().wait_for(std::chrono::seconds(10)) ==
                                  std::future_status::ready;
    });
    EXPECT_TRUE(Change("Input 3 Range Mic", 1.0f));
    // Joined before the results are read and before delivered and meters, which the thread uses,
    // go out of scope. It is not joinable if no request came.
    if (notifier.joinable())
        notifier.join();
    EXPECT_TRUE(deliveredDuringTheWrite);
    EXPECT_NEAR(host.Last(Id("Input Analog 1 Vu")).value_or(-1), 0.5f, 1e-6);
    // The notification in the middle of the first write must not keep the second from being sent.
    EXPECT_EQ(Writes().size(), 2u);
}

TEST_F(Tessaro4StateControllerTest, EverySwitchWrittenReadsBackAsItselfAlone)
{
    Initialise();
    const std::vector<std::string> suffixes = {
        " Mute",       " Solo", " Show", " Phantom", " Phase Invert Mic", " Phase Invert Line",
        " Range Line", " Mono"};
    // Collected from the shipped description by suffix, so a switch added there with one of these
    // endings is covered without a change here.
    std::vector<std::string> switches;
    for (const auto& [id, parameter] : set.GetDeviceParams())
        for (const std::string& suffix : suffixes)
            if (parameter.mName.ends_with(suffix) && parameter.mName.find("Output") == std::string::npos)
                switches.push_back(parameter.mName);
    ASSERT_FALSE(switches.empty());
    for (const std::string& name : switches) {
        // Away from what the unit holds, then back.
        const float away = set.GetParam(name).mValue.GetFloat() > 0.5f ? 0.0f : 1.0f;
        for (const float value : {away, 1.0f - away}) {
            SCOPED_TRACE(name + " " + std::to_string(value));
            ASSERT_TRUE(Change(name, value));
            controller->Jobs().RunAll();
            // Stores the opposite value, so the right one can come from nowhere but the unit's
            // image.
            set.SetFloatValue(Id(name), 1.0f - value, false);
            host.published.clear();
            Poll(Tessaro4StateController::kImagePeriodMs);
            // A single post shows two things: the write changed this switch at the unit, and it
            // left the bits of all other bound parameters alone.
            ASSERT_EQ(host.published.size(), 1u);
            EXPECT_EQ(host.published[0].id, Id(name));
            EXPECT_EQ(host.published[0].value, value);
        }
    }
}

struct MemWriteCase {
    std::uint8_t entity;
    std::uint16_t wValue;
    Bytes data;
    bool operator==(const MemWriteCase&) const = default;
};

// Prints wValue as its two parts, which makes a failing case readable: 2052 appears as register 4,
// sub-address 2.
std::ostream& operator<<(std::ostream& out, const MemWriteCase& write)
{
    out << "{" << int(write.entity) << ", " << (write.wValue & 0x3FF) << " sub " << (write.wValue >> 10)
        << ", [";
    for (std::uint8_t byte : write.data)
        out << ' ' << int(byte);
    return out << " ]}";
}

// A register value the unit holds before a case starts.
struct PanelWord {
    std::uint16_t reg;
    std::uint16_t sub;
    std::uint16_t value;
};

// A parameter change on a unit that holds the given words, the writes it sends and the values it
// posts on the way.
struct WriteRuleCase {
    const char* name;
    float normalised;
    std::vector<MemWriteCase> writes;
    // Compared with the last value posted under each name; their order and posts of other
    // parameters are not checked.
    std::vector<std::pair<const char*, float>> posted;
    std::vector<PanelWord> panel = {};
};

// Without this operator GoogleTest would print a failing case as raw bytes.
std::ostream& operator<<(std::ostream& out, const WriteRuleCase& c)
{
    return out << c.name << " " << c.normalised;
}

class Tessaro4WriteRuleTest : public Tessaro4StateControllerTest,
                              public ::testing::WithParamInterface<WriteRuleCase> {};

TEST_P(Tessaro4WriteRuleTest, SendsTheRegisterWords)
{
    const WriteRuleCase& c = GetParam();
    // Done before Initialise, so the first image carries these words. The rules that keep other
    // bits, as those for routing and links do, take them from there.
    for (const PanelWord& word : c.panel)
        ASSERT_TRUE(Panel::SetPanelRegister(*sim, kSerial, word.reg, word.sub, word.value));
    Initialise();
    EXPECT_TRUE(Change(c.name, c.normalised));
    // Some rules write within the call and others queue a job; after this the list holds both
    // kinds.
    controller->Jobs().RunAll();
    std::vector<MemWriteCase> writes;
    for (const Simulator::SimRequest& request : Writes())
        writes.push_back({request.Entity(), request.wValue, request.data});
    EXPECT_EQ(writes, c.writes);
    // The fallback of -1 lies outside the normalised range, so a missing post fails for any
    // expected value.
    for (const auto& [name, value] : c.posted)
        EXPECT_NEAR(host.Last(Id(name)).value_or(-1.0f), value, 1e-6) << name;
}

// Puts the sub-address above the 10 bits of the register number: Sub(1) is 1024, so 7 | Sub(1) is
// 1031, register 7 of input 2.
constexpr std::uint16_t Sub(int sub)
{
    return static_cast<std::uint16_t>(sub << 10);
}

// Data is low byte first, and levels are signed 8.8 dB words. Reamp on sets the aux level to
// 0xE200, -30 dB. Talkback level 0.5 lies midway between -61 and 0 dB: -30.5 dB, 0xE180. Linking
// the speakers copies output 1's -20 dB to output 2, posted as (-20 + 76) / 76; a trim of -12 dB
// then gives -32 dB, 0xE000. A source of 1.0 is the last entry, 5 for the outputs and 3 for the
// loopback. A routing word keeps the bits it found: 0b1001 with phones 1 added becomes 0b1011.
INSTANTIATE_TEST_SUITE_P(
    Rules, Tessaro4WriteRuleTest,
    ::testing::Values(
        WriteRuleCase{"Input 2 Inst", 1.0f, {{79, 7 | Sub(1), {1, 0}}}, {{"Input 2 Type", 1.0f}}},
        WriteRuleCase{"Talkback Routing Phones 1", 1.0f, {{79, 61, {2, 0}}}, {}},
        WriteRuleCase{"Listen PFL Routing Phones 2", 1.0f, {{79, 333, {4, 0}}}, {}},
        // The routing words carry the other switches as the unit last showed them.
        WriteRuleCase{"Talkback Routing Phones 1", 1.0f, {{79, 61, {0b1011, 0}}}, {}, {{61, 0, 0b1001}}},
        WriteRuleCase{"Talkback Routing ADAT 1-2", 0.0f, {{79, 61, {0b0001, 0}}}, {}, {{61, 0, 0b1001}}},
        WriteRuleCase{"Listen PFL Routing SPK", 1.0f, {{79, 333, {0b111, 0}}}, {}, {{333, 0, 0b110}}},
        WriteRuleCase{
            "Input 5/6 Commutation State",
            1.0f,
            {{79, 301, {1, 0}}, {79, 62, {2, 0}}},
            {{"Input 5/6 Link", 1.0f}, {"Input 5 Gain State", 1.0f}, {"Input 5/6 Link State", 1.0f}}},
        // Inputs 5/6 link by bit 0 alone: with inputs 7/8 linked (bit 1) they still link first,
        // and inputs 7/8 stay linked.
        WriteRuleCase{"Input 5/6 Commutation State",
                      1.0f,
                      {{79, 301, {3, 0}}, {79, 62, {2, 0}}},
                      {{"Input 5/6 Link", 1.0f}, {"Input 5/6 Link State", 1.0f}},
                      {{301, 0, 2}}},
        WriteRuleCase{"Input 5/6 Commutation State",
                      1.0f,
                      {{79, 62, {2, 0}}},
                      {{"Input 5/6 Link State", 1.0f}, {"Input 6 Gain State", 1.0f}},
                      {{301, 0, 1}}},
        WriteRuleCase{"Input 5/6 Commutation State",
                      0.0f,
                      {{79, 62, {0, 0}}},
                      {{"Input 5 Gain State", 1.0f}, {"Input 6 Gain State", 0.0f}, {"Input 5/6 Link", 0.0f}},
                      {{62, 0, 1}, {74, 0, 1}}},
        WriteRuleCase{"Input 7/8 Commutation State",
                      0.0f,
                      {{79, 73, {0, 0}}},
                      {{"Input 7 Gain State", 1.0f},
                       {"Input 8 Gain State", 1.0f},
                       {"Input 7/8 PAD Visibility", 1.0f},
                       {"Input 7/8 Link State", 1.0f}},
                      {{73, 0, 1}, {74, 2, 1}, {74, 3, 1}}},
        WriteRuleCase{"Input 7/8 Commutation State",
                      1.0f,
                      {{79, 73, {1, 0}}},
                      {{"Input 7 Gain State", 0.0f}, {"Input 7/8 PAD Visibility", 0.0f}}},
        WriteRuleCase{"Analog Output 2 Source", 1.0f, {{79, 81 | Sub(1), {5, 0}}}, {}},
        WriteRuleCase{"Analog Output Aux 1 Source", 1.0f, {{79, 305, {5, 0}}}, {}},
        WriteRuleCase{"ADAT Output 3-4 Source", 1.0f, {{79, 316 | Sub(1), {5, 0}}}, {}},
        WriteRuleCase{"SPDIF Output Source", 1.0f, {{79, 321, {5, 0}}}, {}},
        WriteRuleCase{"Loopback Source", 1.0f, {{79, 334, {3, 0}}}, {}},
        WriteRuleCase{"Analog Output Aux 1 Reamp", 1.0f, {{79, 90, {1, 0}}, {79, 307, {0x00, 0xE2}}}, {}},
        WriteRuleCase{"Analog Output Aux 2 Reamp", 0.0f, {{79, 90 | Sub(1), {0, 0}}}, {}},
        WriteRuleCase{"Analog Output Aux 2 Reamp",
                      1.0f,
                      {{79, 90 | Sub(1), {1, 0}}, {79, 307 | Sub(1), {0x00, 0xE2}}},
                      {}},
        WriteRuleCase{"Output Ground Lift Pref", 1.0f, {{79, 91, {1, 0}}, {79, 91 | Sub(1), {1, 0}}}, {}},
        WriteRuleCase{"Output Ground Lift Pref",
                      0.0f,
                      {{79, 91, {0, 0}}, {79, 91 | Sub(1), {0, 0}}},
                      {},
                      {{91, 0, 1}, {91, 1, 1}}},
        WriteRuleCase{"Analog Output Aux 2 Level", 1.0f, {{79, 307 | Sub(1), {0x00, 0x0C}}}, {}},
        WriteRuleCase{"Input 6 Gain", 1.0f, {{79, 296 | Sub(1), {0x00, 0x18}}}, {}},
        WriteRuleCase{"Talkback Level", 0.5f, {{79, 302, {0x80, 0xE1}}}, {}},
        WriteRuleCase{"Input 7/8 Link", 1.0f, {{79, 301, {2, 0}}}, {}},
        WriteRuleCase{"SPDIF Type",
                      1.0f,
                      {{79, 322, {2, 0}}},
                      {{"Digital Coax Format", 1.0f}, {"SPDIF Enabled", 1.0f}}},
        WriteRuleCase{"Digital Coax Format", 0.0f, {{79, 322, {0, 0}}}, {{"SPDIF Enabled", 0.0f}}},
        WriteRuleCase{"Digital Coax Format", 1.0f, {{79, 322, {1, 0}}}, {{"SPDIF Enabled", 1.0f}}},
        WriteRuleCase{"Speakers A/B Link",
                      1.0f,
                      {{79, 328, {1, 0}}, {79, 87 | Sub(1), {0x00, 0xEC}}},
                      {{"Analog Output 2 Level", 56.0f / 76.0f}}},
        WriteRuleCase{
            "Speakers Trim Level", 0.0f, {{79, 329, {0x00, 0xF4}}, {79, 87 | Sub(1), {0x00, 0xE0}}}, {}},
        WriteRuleCase{"Speakers Dim Level", 1.0f, {{79, 330, {0x00, 0xEC}}}, {}},  // -20 dB
        WriteRuleCase{"Speakers Dim Level", 0.0f, {{79, 330, {0x00, 0xF6}}}, {}, {{330, 0, 0xEC00}}},
        WriteRuleCase{"Speakers Switch", 1.0f, {{79, 84, {1, 1}}}, {}},
        WriteRuleCase{"Listen Mode", 1.0f, {{79, 332, {1, 1}}}, {}}));

// A register the unit changes and the values the controller posts for it; kNotPosted for a
// parameter that must not be posted.
constexpr float kNotPosted = -1.0f;

// One register word and what has to follow from it. A row may expect several posts, since some
// registers set a whole group of parameters.
struct DecodeCase {
    const char* what;
    int reg;
    int sub;
    std::uint16_t value;
    std::vector<std::pair<const char*, float>> posted;
};

std::ostream& operator<<(std::ostream& out, const DecodeCase& c)
{
    return out << c.what;
}

class Tessaro4DecodeTest : public Tessaro4StateControllerTest,
                           public ::testing::WithParamInterface<DecodeCase> {};

TEST_P(Tessaro4DecodeTest, PostsTheParameters)
{
    const DecodeCase& c = GetParam();
    // Start-up posts are cleared before the word is set, so a parameter found below was posted for
    // this register.
    Initialise();
    ASSERT_TRUE(Panel::SetPanelRegister(*sim, kSerial, static_cast<std::uint16_t>(c.reg),
                                        static_cast<std::uint16_t>(c.sub), c.value));
    Poll(Tessaro4StateController::kImagePeriodMs);
    // A missing post becomes kNotPosted, so a row can also demand that a parameter stays unposted
    // by expecting that value.
    for (const auto& [name, value] : c.posted)
        EXPECT_NEAR(host.Last(Id(name)).value_or(kNotPosted), value, 1e-5) << name;
}

// The input type counts in thirds: 0 unplugged, 1/3 microphone, 2/3 jack, 1 instrument. 0xF600 is
// -10 dB, which reads as 66 / 76 on an output with its floor at -76 dB and as 51 / 61 for
// talkback. Source 2 of 0 to 5 gives 0.4, and "Current Mixer" follows output 1 but not output 2.
// Routing 0b1010 has bits 1 and 3 set, phones 1 and ADAT 1-2. An S/PDIF mode of 3, outside 0 to 2,
// must leave both format switches at 0.
INSTANTIATE_TEST_SUITE_P(
    Registers, Tessaro4DecodeTest,
    ::testing::Values(
        DecodeCase{"pad", 4, 0, 1, {{"Input 1 Range Mic", 0.5f}}},
        DecodeCase{"input kind mic",
                   50,
                   2,
                   2,
                   {{"Input 3 Mic", 1.0f},
                    {"Input 3 Jack", 0.0f},
                    {"Input 3 Type", 1.0f / 3.0f},
                    {"Input 3 Inst", 0.0f}}},
        DecodeCase{"input kind jack",
                   50,
                   1,
                   1,
                   {{"Input 2 Mic", 0.0f},
                    {"Input 2 Jack", 1.0f},
                    {"Input 2 Type", 2.0f / 3.0f},
                    {"Input 2 Inst", 0.0f}}},
        DecodeCase{
            "input unplugged",
            50,
            0,
            0,
            {{"Input 1 Mic", 0.0f}, {"Input 1 Jack", 0.0f}, {"Input 1 Type", 0.0f}, {"Input 1 Inst", 0.0f}}},
        DecodeCase{
            "instrument",
            7,
            2,
            1,
            {{"Input 3 Mic", 0.0f}, {"Input 3 Jack", 1.0f}, {"Input 3 Type", 1.0f}, {"Input 3 Inst", 1.0f}}},
        DecodeCase{"talkback routing",
                   61,
                   0,
                   0b1010,
                   {{"Talkback Routing SPK", 0.0f},
                    {"Talkback Routing Phones 1", 1.0f},
                    {"Talkback Routing Phones 2", 0.0f},
                    {"Talkback Routing ADAT 1-2", 1.0f}}},
        DecodeCase{"listen routing",
                   333,
                   0,
                   0b101,
                   {{"Listen PFL Routing SPK", 1.0f},
                    {"Listen PFL Routing Phones 1", 0.0f},
                    {"Listen PFL Routing Phones 2", 1.0f}}},
        DecodeCase{"links", 301, 0, 2, {{"Input 5/6 Link", 0.0f}, {"Input 7/8 Link", 1.0f}}},
        DecodeCase{"inputs 5/6 phono",
                   62,
                   0,
                   1,
                   {{"Input 5/6 Commutation State", 0.5f},
                    {"Input 5 Gain State", 1.0f},
                    {"Input 5/6 PAD Visibility", 0.0f},
                    {"Input 5/6 Link State", 1.0f}}},
        DecodeCase{"inputs 7/8 switched",
                   73,
                   0,
                   1,
                   {{"Input 7/8 Commutation State", 1.0f},
                    {"Input 8 Gain State", 0.0f},
                    {"Input 7/8 Link State", 0.0f}}},
        DecodeCase{"line input 6 gain stage",
                   74,
                   1,
                   1,
                   {{"Input 6 Type", 1.0f},
                    {"Input 6 Gain State", 1.0f},
                    {"Input 5/6 PAD Visibility", 1.0f},
                    {"Input 5/6 Link State", 0.0f},
                    {"Input 5/6 Link", 0.0f}}},
        DecodeCase{"output source", 81, 0, 2, {{"Analog Output 1 Source", 0.4f}, {"Current Mixer", 0.4f}}},
        DecodeCase{
            "phones source", 81, 1, 2, {{"Analog Output 2 Source", 0.4f}, {"Current Mixer", kNotPosted}}},
        DecodeCase{"output level", 87, 1, 0xF600, {{"Analog Output 2 Level", 66.0f / 76.0f}}},
        DecodeCase{"talkback level", 302, 0, 0xF600, {{"Talkback Level", 51.0f / 61.0f}}},
        DecodeCase{"S/PDIF optical",
                   322,
                   0,
                   2,
                   {{"SPDIF Enabled", 1.0f}, {"SPDIF Type", 1.0f}, {"Digital Coax Format", 1.0f}}},
        DecodeCase{"S/PDIF unknown mode", 322, 0, 3, {{"SPDIF Type", 0.0f}, {"Digital Coax Format", 0.0f}}},
        DecodeCase{"dim level", 330, 0, 0xEC00, {{"Speakers Dim Level", 1.0f}}}));

}  // namespace
}  // namespace Velmara::Tessaro::TS4
