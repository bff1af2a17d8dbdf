/*
 * Runs the controller against a simulated unit and a host that records what is published. Tests
 * change the unit's words with SetPanelValue, bring them in through a refresh or Deliver, and
 * compare the recorded values. In the other direction they store a parameter, call
 * HandleParamChange and compare the memory writes the simulator received. Several checks depend on
 * the recordings being cleared between steps, since these otherwise pile up within a test.
 */
#include "tscc/src/StateControllers/TessaroEx/TessaroExStateController.h"

#include "simulator/models/SimWords.h"
#include "simulator/models/TessaroExPanel.h"
#include "tscc/src/StateControllers/testing/ModelTesting.h"
#include "velmarausblib/src/devices/LegacyModels.h"

#include <cmath>
#include <set>

namespace Velmara::Tessaro::TSEX {
namespace {

using Testing::MemWrite;
using Bytes = std::vector<std::uint8_t>;
namespace Sim = Simulator::TessaroEx;
namespace Code = USB::DriverCode;

// Opens the simulated unit and is also what currentSerial reports, so the controller sees its own
// unit as the current one.
constexpr const char* Serial = "X1";

class TessaroExControllerTest
    : public Testing::ControllerFixture<TessaroLib::TSEXDevice, TessaroExStateController, TessaroExServices> {
protected:
    void SetUp() override
    {
        OpenUnit("TSOctavo", Serial);
        // Filled before the controller starts, because its constructor takes the services by
        // value; a later change needs a new controller.
        services.deviceRenamed = [this] { ++renamed; };
        services.stopDevicePolling = [this] { ++pollingStopped; };
        services.currentSerial = [] { return std::string(Serial); };
        StartController();
    }

    // The unit's image as it would deliver it.
    Bytes UnitImage()
    {
        const auto image = Sim::GetImage(*sim, Serial);
        return Simulator::WordsToBytes(*image);
    }

    // Calls the listener directly on the test's thread, so the results can be checked as soon as
    // it returns.
    void Deliver(std::uint8_t entity, std::uint16_t part, const Bytes& data)
    {
        controller->OnVendorNotification({}, 0, entity, part, data);
    }

    // Low byte first: -32768 is 0x8000 and gives {0x00, 0x80}; -2306 is 0xF6FE and gives {0xFE,
    // 0xF6}.
    static Bytes Word(std::int16_t word)
    {
        return {static_cast<std::uint8_t>(word & 0xFF), static_cast<std::uint8_t>((word >> 8) & 0xFF)};
    }

    int renamed = 0;
    int pollingStopped = 0;
};

TEST_F(TessaroExControllerTest, RefreshReadsTheWholeImageAndPublishesEveryBinding)
{
    ASSERT_TRUE(Sim::SetPanelValue(*sim, Serial, 21, 0, 2));       // a jack in input 1
    ASSERT_TRUE(Sim::SetPanelValue(*sim, Serial, 13, 0, 1));       // an instrument
    ASSERT_TRUE(Sim::SetPanelValue(*sim, Serial, 19, 2, 1));       // phantom on input 3
    ASSERT_TRUE(Sim::SetPanelValue(*sim, Serial, 85, 0, 0xF600));  // mixer output at -10 dB
    controller->RefreshAll();

    const auto requests = sim->Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests[0].operation, "AudioControlRequestGet");
    EXPECT_EQ(requests[0].Entity(), 13);
    // Part 2 is the whole image, and its 133 words make the 266 bytes expected below.
    EXPECT_EQ(requests[0].wValue, 2);
    EXPECT_EQ(requests[0].data.size(), 266u);

    EXPECT_TRUE(controller->IsInitialised());
    // The 0 comes before the read and the 1 after the bindings are posted, so the order matters as
    // much as the values.
    EXPECT_EQ(host.ValuesOf(IdOf("IsInit")), (std::vector<float>{0.0f, 1.0f}));
    EXPECT_FLOAT_EQ(Param("Input 1 Type").mValue.GetFloat(), 1.0f);  // jack with instrument: type 3 of 3
    EXPECT_FLOAT_EQ(Param("Input 1 Inst").mValue.GetFloat(), 1.0f);
    // Not set by this test: the value comes from the state the simulated unit starts in.
    EXPECT_FLOAT_EQ(Param("Input 2 Mic").mValue.GetFloat(), 1.0f);
    EXPECT_FLOAT_EQ(Param("Input 3 Phantom").mValue.GetFloat(), 1.0f);
    EXPECT_NEAR(Param("Mixer Output Level").GetScaledValue(Param("Mixer Output Level").mValue.GetFloat()),
                -10.0f, 1e-4);
    EXPECT_EQ(host.TextsOf(IdOf("Device Name")), std::vector<std::string>{"TSOctavo"});
}

// What a device preset holds and an import sends: every exportable parameter the program sends
// to the unit has a write the unit takes.
TEST_F(TessaroExControllerTest, EveryExportedParameterSentToTheUnitIsWritten)
{
    Refresh();
    for (const auto& [id, parameter] : parameters.GetDeviceParams()) {
        if (!parameter.HasFlag(kFlagExportable) || !parameter.mSendToDevice)
            continue;
        const float value = parameter.mValue.GetFloat();
        // ApplyParamChange is tried only if HandleParamChange returned false, so a parameter
        // passes when either of the two takes it.
        EXPECT_TRUE(controller->HandleParamChange(id, value, "") ||
                    controller->ApplyParamChange(id, value, ""))
            << parameter.mName;
    }
}

TEST_F(TessaroExControllerTest, FailedRefreshKeepsTheImageAndStaysUninitialised)
{
    Refresh();
    ASSERT_TRUE(Sim::SetPanelValue(*sim, Serial, 19, 0, 1));
    // Uses up every attempt of one refresh; with one failure fewer the last attempt would succeed.
    sim->FailNextRequests(TessaroExStateController::kRefreshAttempts, Code::Timeout);
    controller->RefreshAll();
    // The refresh above had initialised it; a failure now must not publish zeros.
    EXPECT_TRUE(host.ValuesOf(IdOf("Input 1 Phantom")).empty());
    EXPECT_EQ(host.ValuesOf(IdOf("IsInit")), std::vector<float>{0.0f});

    controller->RefreshAll();  // the next one reads again
    // The failed refresh left image and shadow alone, so the phantom word still counts as changed
    // and is posted now.
    EXPECT_EQ(host.ValuesOf(IdOf("Input 1 Phantom")), std::vector<float>{1.0f});
    // The list covers both refreshes: the first 0 is from the failed one, then 0 and 1 from the
    // good one.
    EXPECT_EQ(host.ValuesOf(IdOf("IsInit")), (std::vector<float>{0.0f, 0.0f, 1.0f}));
}

TEST_F(TessaroExControllerTest, FirstRefreshThatFailsLeavesTheControllerUninitialised)
{
    // Here there is no earlier good read, so this covers the controller's state straight after
    // construction.
    sim->FailNextRequests(TessaroExStateController::kRefreshAttempts, Code::Timeout);
    controller->RefreshAll();
    EXPECT_FALSE(controller->IsInitialised());
    EXPECT_TRUE(host.ValuesOf(IdOf("Input 1 Phantom")).empty());
    controller->RefreshAll();
    EXPECT_TRUE(controller->IsInitialised());
}

TEST_F(TessaroExControllerTest, DeliveredPartsPublishOnlyWhatChanged)
{
    Refresh();
    Bytes image = UnitImage();
    // Bytes 6 to 61 are the inputs part, words 3 to 30. The refresh has just read the same words,
    // so nothing may be published.
    Deliver(13, 0, Bytes(image.begin() + 6, image.begin() + 62));
    EXPECT_TRUE(host.published.empty());

    ASSERT_TRUE(Sim::SetPanelValue(*sim, Serial, 14, 5, 1));  // phase of input 6
    image = UnitImage();
    Deliver(13, 0, Bytes(image.begin() + 6, image.begin() + 62));
    // Exactly one entry: neighbouring inputs in the same part must not be posted along with the
    // changed one.
    ASSERT_EQ(host.published.size(), 1u);
    EXPECT_EQ(host.published[0].id, IdOf("Input 6 Phase Invert"));
    EXPECT_EQ(host.published[0].value, 1.0f);

    host.published.clear();
    // 14 bytes, where the part has 56.
    Deliver(13, 0, Bytes(image.begin() + 6, image.begin() + 20));  // short: ignored
    EXPECT_TRUE(host.published.empty());
}

// The unit delivers its inputs part on its own, also before the controller read the whole image
// (a unit just opened again after it restarted in another device mode).
TEST_F(TessaroExControllerTest, APartDeliveredBeforeTheFirstReadPostsOnlyTheFieldsItHolds)
{
    // Word 102 lies beyond words 3 to 30, so the controller has not received it when the part
    // arrives.
    ASSERT_TRUE(Sim::SetPanelValue(*sim, Serial, 102, 0, 1));  // the device mode, outside the part
    ASSERT_TRUE(Sim::SetPanelValue(*sim, Serial, 19, 0, 1));   // phantom on input 1, inside it
    const Bytes image = UnitImage();
    Deliver(13, 0, Bytes(image.begin() + 6, image.begin() + 62));
    // Posting it now would send the 0 of an image never read, not the unit's mode.
    EXPECT_TRUE(host.ValuesOf(IdOf("Device Mode")).empty());
    EXPECT_EQ(host.ValuesOf(IdOf("Input 1 Phantom")), std::vector<float>{1.0f});

    controller->RefreshAll();
    // Mode 1 of 0 to 2 is 0.5 normalised.
    EXPECT_EQ(host.ValuesOf(IdOf("Device Mode")), std::vector<float>{0.5f});
}

TEST_F(TessaroExControllerTest, MixerGainsFollowThePanLawInTwoWrites)
{
    Refresh();  // the unit holds every input centred at 0 dB
    struct Case {
        const char* what;
        float pan;
        float levelDb;
        std::int16_t left;
        std::int16_t right;
    };
    // A hard pan puts one side at the full level and the other at the lowest word, -32768. In the
    // centre each side is 3.01 dB lower: -6 - 3.01 = -9.01 dB, times 256 is -2306.6, stored as
    // -2306. A level of -64 dB silences both sides whatever the pan.
    const Case cases[] = {
        {"hard left", 0.0f, 0.0f, 0, -32768},
        {"hard right", 1.0f, 0.0f, -32768, 0},
        {"centre at -6 dB", 0.5f, -6.0f, -2306, -2306},
        {"at the floor", 0.3f, -64.0f, -32768, -32768},
    };
    const std::string level = "Mixer ADAT 3 Level";  // mixer input 10
    const std::string pan = "Mixer ADAT 3 Pan";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sim->ClearRequests();
        // Both values are stored first: the pan change below writes gains that also depend on the
        // level, which the call does not carry.
        SetScaled(level, c.levelDb);
        Set(pan, c.pan);
        EXPECT_TRUE(controller->HandleParamChange(IdOf(pan), c.pan, ""));
        // The comparison fixes the order too: left at word 32, then right at word 56.
        EXPECT_EQ(MemWrites(),
                  (std::vector<MemWrite>{{10, 32, 10, Word(c.left)}, {10, 56, 10, Word(c.right)}}));
    }
    // The last case left both words at -32768, so the same level must succeed without sending
    // anything.
    sim->ClearRequests();
    EXPECT_TRUE(controller->HandleParamChange(IdOf(level), Param(level).mValue.GetFloat(), ""));
    EXPECT_TRUE(Writes().empty()) << "the unit already holds both words";
}

TEST_F(TessaroExControllerTest, FailedGainWriteIsSentAgain)
{
    Refresh();
    const std::string pan = "Mixer USB 1 Pan";  // mixer input 16
    Set(pan, 0.0f);
    // Fails the first of the two gain writes.
    sim->FailNextRequests(1, Code::Timeout);
    EXPECT_FALSE(controller->HandleParamChange(IdOf(pan), 0.0f, ""));
    sim->ClearRequests();
    // The same value goes in again and both words must be sent. Had the failed call noted them as
    // held by the unit, this one would find nothing to write.
    EXPECT_TRUE(controller->HandleParamChange(IdOf(pan), 0.0f, ""));
    EXPECT_EQ(MemWrites(), (std::vector<MemWrite>{{10, 32, 16, Word(0)}, {10, 56, 16, Word(-32768)}}));
    // Asks the simulated unit itself, where -32768 appears as the unsigned 0x8000.
    EXPECT_EQ(Sim::GetValue(*sim, Serial, 56, 16), 0x8000);
}

TEST_F(TessaroExControllerTest, ReadBackGainGivesPanAndLevel)
{
    Refresh();
    // Left at the floor and right at 0 dB is a hard right pan at full level. Index 3 is "Mixer
    // Analog 4".
    ASSERT_TRUE(Sim::SetPanelValue(*sim, Serial, 32, 3, static_cast<std::uint16_t>(-64 * 256)));
    ASSERT_TRUE(Sim::SetPanelValue(*sim, Serial, 56, 3, 0));
    const Bytes image = UnitImage();
    // The mixer part runs from byte 62, where the inputs part ends, to the end of the image.
    Deliver(13, 1, Bytes(image.begin() + 62, image.end()));
    EXPECT_NEAR(Param("Mixer Analog 4 Pan").mValue.GetFloat(), 1.0f, 1e-3);
    const USBParameter& level = Param("Mixer Analog 4 Level");
    EXPECT_NEAR(level.GetScaledValue(level.mValue.GetFloat()), 0.0f, 1e-4);
}

TEST_F(TessaroExControllerTest, WritesByTheTables)
{
    Refresh();
    struct Case {
        const char* name;
        float normalised;
        MemWrite expected;
    };
    // An expected write lists entity, word address, index and data. "Mixer ADAT 2 Mute" has index
    // 8 + 1 = 9. "Analog 1-2 Source" at 0.5 is 1.5 on a scale of 0 to 3, rounds to 2 and becomes
    // the bit 4. "Loopback Source" at 0.2 is 0.8 of 0 to 4, rounds to 1 and becomes word 1.
    const Case cases[] = {
        {"Input 4 Phantom", 1.0f, {10, 19, 3, {1, 0}}},
        {"Input 2 Inst", 1.0f, {10, 13, 1, {1, 0}}},
        {"Mixer ADAT 2 Mute", 1.0f, {10, 80, 9, {1, 0}}},
        {"Mixer USB 5 Solo", 1.0f, {10, 83, 4, {1, 0}}},
        {"Mixer USB 2 Stereo Show", 0.0f, {10, 88, 9, {0, 0}}},
        {"Phones Source", 1.0f, {10, 16, 0, {2, 0}}},
        {"SMUX Mode", 1.0f, {10, 131, 0, {1, 0}}},
        {"Analog 1-2 Source", 0.5f, {10, 122, 0, {4, 0}}},
        {"ADAT 7-8 Source", 1.0f, {10, 126, 3, {8, 0}}},
        {"Loopback Source", 0.0f, {10, 130, 0, {0, 0}}},
        {"Loopback Source", 0.2f, {10, 130, 0, {1, 0}}},
        {"Mixer Output Level", 0.0f, {10, 85, 0, Word(-32768)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim->ClearRequests();
        Set(c.name, c.normalised);
        EXPECT_TRUE(controller->HandleParamChange(IdOf(c.name), c.normalised, ""));
        // Compares the full list, so an extra write fails the case as well as a wrong one.
        EXPECT_EQ(MemWrites(), std::vector<MemWrite>{c.expected});
    }
}

TEST_F(TessaroExControllerTest, OutputLevelHasItsOwnFloor)
{
    const std::string name = "Mixer Output Level";
    // -60 dB is still written as it is, -60 * 256 = -15360, while -61 dB becomes the lowest word.
    // The parameter itself reaches down to -64.
    for (const auto& [db, word] :
         {std::pair{-61.0f, std::int16_t{-32768}}, std::pair{-60.0f, std::int16_t{-15360}}}) {
        sim->ClearRequests();
        const float value = Param(name).GetNormalisedValue(db);
        EXPECT_TRUE(controller->HandleParamChange(IdOf(name), value, ""));
        ASSERT_EQ(Writes().size(), 1u);
        // The level passes through a normalised float, which can shift the word slightly; 2 steps
        // are less than 0.01 dB.
        EXPECT_NEAR(static_cast<std::int16_t>(Simulator::ReadLittleEndian(Writes()[0].data, 0, 2)), word, 2);
    }
}

TEST_F(TessaroExControllerTest, RenameAndDeviceModeTellTheProgramOnlyWhenWritten)
{
    // One failure is enough, so the call must report it and leave the program untold.
    sim->FailNextRequests(1, Code::Timeout);
    EXPECT_FALSE(controller->HandleParamChange(IdOf("Device Name"), 0.0f, "Studio"));
    EXPECT_EQ(renamed, 0);
    EXPECT_TRUE(controller->HandleParamChange(IdOf("Device Name"), 0.0f, "Studio"));
    EXPECT_EQ(renamed, 1);
    // The name is sent as its 6 bytes, with no terminator or padding.
    EXPECT_EQ(MemWrites().back(), (MemWrite{10, 104, 0, {'S', 't', 'u', 'd', 'i', 'o'}}));

    sim->FailNextRequests(1, Code::Timeout);
    EXPECT_FALSE(controller->HandleParamChange(IdOf("Device Mode"), Set("Device Mode", 0.5f), ""));
    EXPECT_EQ(pollingStopped, 0);
    // The stored value is already 0.5 from the failed call, yet the write must still go out.
    EXPECT_TRUE(controller->HandleParamChange(IdOf("Device Mode"), 0.5f, ""));
    EXPECT_EQ(pollingStopped, 1);
    EXPECT_EQ(MemWrites().back(), (MemWrite{10, 102, 0, {1, 0}}));
}

TEST_F(TessaroExControllerTest, SampleRateNeedsACurrentDevice)
{
    const float rate = Param("Sample Rate").GetNormalisedValue(96000.0f);
    EXPECT_TRUE(controller->HandleParamChange(IdOf("Sample Rate"), rate, ""));
    // The screen is shown before the change and hidden after it, so one change leaves both values.
    EXPECT_EQ(host.ValuesOf(IdOf("BASE_Show_Loading_Screen")), (std::vector<float>{1.0f, 0.0f}));
    bool rateSet = false;
    for (const auto& request : sim->Requests())
        rateSet = rateSet || (request.operation == "SetSampleRate" && request.argument == 96000);
    EXPECT_TRUE(rateSet);

    services.currentSerial = [] { return std::string(); };
    // Destroyed first, because the assignment alone would build the new controller while the old
    // one is still attached to the device.
    controller.reset();
    controller = std::make_unique<TessaroExStateController>(host, device, parameters, services);
    // With an empty serial there is no current device, so the change is refused.
    EXPECT_FALSE(controller->HandleParamChange(IdOf("Sample Rate"), rate, ""));
}

// Meter distribution: one entry of the block at a level, the meters it reaches.
TEST_F(TessaroExControllerTest, MetersFollowTheRouting)
{
    struct Case {
        const char* what;
        float deviceMode;  // normalised: 0 mixer, 0.5 converter, 1 direct
        float speakers;    // 0 USB 1-2, 1 mixer
        float phones;      // 0 USB 1-2, 0.5 mixer, 1 as the speakers
        float analogPair;  // source of analog outputs 1-2: 0 mixer, 1/3 USB, 2/3 analog in, 1 ADAT in
        float adatPair;    // source of ADAT outputs 1-2
        float loopback;    // 0 off, 0.25 mixer, 0.5 USB
        std::size_t entry;
        std::set<std::string> meters;
    };
    // Entries 0, 8 and 16 are the first analog, ADAT and USB inputs; 36 and 37 are the mixer's
    // main left and right. Converter mode sends analog inputs to the ADAT outputs and the reverse,
    // whatever the pair sources say.
    const Case cases[] = {
        {"USB 1 in mixer mode",
         0,
         0,
         1,
         1.0f / 3,
         0,
         0,
         16,
         {"Input USB 1 Vu", "Speakers Left Vu", "Phones Left Vu", "Analog Output 1 Vu"}},
        {"USB 2 with monitors on the mix", 0, 1, 0.5f, 0, 0, 0, 17, {"Input USB 2 Vu"}},
        {"analog 2 to both outputs",
         0,
         1,
         1,
         2.0f / 3,
         2.0f / 3,
         0,
         1,
         {"Input Analog 2 Vu", "Analog Output 2 Vu", "ADAT Output 2 Vu"}},
        {"analog 1 in converter mode",
         0.5f,
         1,
         1,
         2.0f / 3,
         0,
         0,
         0,
         {"Input Analog 1 Vu", "ADAT Output 1 Vu"}},
        {"ADAT 1 in converter mode",
         0.5f,
         0,
         0,
         0,
         0,
         0,
         8,
         {"Input ADAT 1 Vu", "Analog Output 1 Vu", "Speakers Right Vu", "Phones Right Vu"}},
        {"ADAT 2 to analog outputs", 0, 1, 1, 1, 0, 0, 9, {"Input ADAT 2 Vu", "Analog Output 2 Vu"}},
        {"USB 9 to ADAT outputs", 0, 1, 1, 0, 1.0f / 3, 0, 24, {"ADAT Output 1 Vu"}},
        {"USB 9 in direct mode", 1, 1, 1, 0, 1.0f / 3, 0, 24, {}},
        {"loopback USB right", 0, 1, 1, 0, 0, 0.5f, 32, {"Loopback Right Vu"}},
        {"main left to every mix output",
         0,
         1,
         0.5f,
         0,
         0,
         0.25f,
         36,
         {"Mixer Output Main Vu L", "Speakers Left Vu", "Phones Left Vu", "Analog Output 1 Vu",
          "ADAT Output 1 Vu", "Analog Output 3 Vu", "ADAT Output 3 Vu", "Analog Output 5 Vu",
          "ADAT Output 5 Vu", "Analog Output 7 Vu", "ADAT Output 7 Vu", "Loopback Left Vu"}},
        {"main right in direct mode",
         1,
         1,
         0,
         0,
         0,
         0.25f,
         37,
         {"Mixer Output Main Vu R", "Speakers Right Vu"}},
    };
    // The host records ids; names make the sets and the failure messages readable.
    std::map<std::int32_t, std::string> names;
    for (const auto& [id, parameter] : parameters.GetDeviceParams())
        names[id] = parameter.mName;

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set("Device Mode", c.deviceMode);
        Set("Speakers Source", c.speakers);
        Set("Phones Source", c.phones);
        Set("Analog 1-2 Source", c.analogPair);
        Set("ADAT 1-2 Source", c.adatPair);
        // The remaining pairs follow the mixer only when both tested pairs do. That is why the
        // main left entry reaches outputs 1, 3, 5 and 7 in its case, while elsewhere these pairs
        // take the last source.
        for (const char* pair : {"Analog 3-4 Source", "Analog 5-6 Source", "Analog 7-8 Source",
                                 "ADAT 3-4 Source", "ADAT 5-6 Source", "ADAT 7-8 Source"})
            Set(pair, c.analogPair == 0 && c.adatPair == 0 ? 0.0f : 1.0f);
        Set("Loopback Source", c.loopback);
        Deliver(17, 0, Bytes(152, 0));  // silence: settles the routing
        // Drops the values sent by the silent block, so that what follows comes from the one entry
        // under test.
        host.published.clear();

        // 152 bytes are 38 entries of 4 bytes.
        Bytes block(152, 0);
        // Gives 0x40000000, which is half of the 32-bit signed full scale, 2^31.
        const std::int32_t half = 0x400000 << 8;  // 0.5
        // Low byte first, at four times the entry: entry 36 fills bytes 144 to 147.
        for (int b = 0; b < 4; ++b)
            block[4 * c.entry + b] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(half) >> (8 * b));
        Deliver(17, 0, block);
        std::set<std::string> reached;
        for (const auto& entry : host.published) {
            EXPECT_FLOAT_EQ(entry.value, 0.5f) << names[entry.id];
            reached.insert(names[entry.id]);
        }
        // Comparing whole sets catches a meter reached by mistake as well as one left out.
        EXPECT_EQ(reached, c.meters);

        host.published.clear();
        Deliver(17, 0, block);
        EXPECT_TRUE(host.published.empty()) << "an unchanged block sends nothing";
    }
}

TEST_F(TessaroExControllerTest, RoutingChangeResendsAndDestructionClearsTheMeters)
{
    Bytes block(152, 0);
    // The top byte of entry 3 makes it 0x20000000, a quarter of 2^31.
    block[4 * 3 + 3] = 0x20;  // analog input 4 at 0.25
    Deliver(17, 0, block);
    host.published.clear();
    Set("Speakers Source", 1.0f);
    // The block is the same as before, so without the routing change it would send nothing. After
    // one, silent meters are sent again too, hence the 0 for input 1.
    Deliver(17, 0, block);
    EXPECT_EQ(host.ValuesOf(IdOf("Input Analog 4 Vu")), std::vector<float>{0.25f});
    EXPECT_EQ(host.ValuesOf(IdOf("Input Analog 1 Vu")), std::vector<float>{0.0f});

    host.published.clear();
    // The destructor posts 0 to the meters that still show a level.
    controller.reset();
    EXPECT_EQ(host.ValuesOf(IdOf("Input Analog 4 Vu")), std::vector<float>{0.0f});
    EXPECT_TRUE(host.ValuesOf(IdOf("Input Analog 1 Vu")).empty()) << "already at 0";
}

// The import shows the loading screen and hides it when it ends; its rate or clock change may reach
// the unit after that, and must not bring the screen back.
TEST_F(TessaroExControllerTest, ClockAndRateChangesOfAnImportLeaveTheLoadingScreenToIt)
{
    // Stands for an import in progress, during which the controller must not touch the loading
    // screen in either direction.
    host.importRunning = true;
    EXPECT_TRUE(controller->HandleParamChange(IdOf("Sample Rate"),
                                              Param("Sample Rate").GetNormalisedValue(96000.0f), ""));
    EXPECT_TRUE(controller->HandleParamChange(IdOf("Clock Source"), Set("Clock Source", 1.0f), ""));
    EXPECT_TRUE(host.ValuesOf(IdOf("BASE_Show_Loading_Screen")).empty());
}

TEST_F(TessaroExControllerTest, ClockAndRateCallbacksPublishChanges)
{
    // Source 0 is already the parameter's value, so the report changes nothing.
    controller->OnClockSourceChanged(0, 40, 0);
    EXPECT_TRUE(host.published.empty());
    // Index 2 of 0 to 2 is 1 normalised.
    controller->OnClockSourceChanged(0, 40, 2);
    EXPECT_EQ(host.ValuesOf(IdOf("Clock Source")), std::vector<float>{1.0f});

    controller->OnSampleRateChanged(0, 40, 96000);
    EXPECT_EQ(host.ValuesOf(IdOf("Sample Rate")), std::vector<float>{0.6f});
    // This relies on the first report's 0.6 having reached the parameter, since the controller
    // compares with the stored value.
    controller->OnSampleRateChanged(0, 40, 96000);
    EXPECT_EQ(host.ValuesOf(IdOf("Sample Rate")).size(), 1u);

    std::vector<std::string> listed;
    // Refers to a local variable, so it must not be called after the test body ends, although the
    // controller that holds it lives on in the fixture.
    services.updateClockSources = [&](USBParameter&, const std::vector<std::string>& names) {
        listed = names;
    };
    controller.reset();
    controller = std::make_unique<TessaroExStateController>(host, device, parameters, services);
    controller->OnClockSourcesChanged(0, 40, {"Internal", "ADAT"});
    EXPECT_EQ(listed, (std::vector<std::string>{"Internal", "ADAT"}));
}

}  // namespace
}  // namespace Velmara::Tessaro::TSEX
