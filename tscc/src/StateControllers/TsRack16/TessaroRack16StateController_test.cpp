/*
 * Drives the rack's state controller against a simulated unit and checks both directions of the
 * traffic. A user's change goes through the fixture into the controller, and the vendor requests
 * or field values that reach the simulator are compared with exact bytes. A change made on the
 * simulated panel is picked up by an explicit update cycle, and the values published to the host
 * are compared with the expected display. Request log and published list are shared state that is
 * emptied between steps, so a check sees just what the step before it caused. Time passes when a
 * test advances the manual timers, which makes hold times and loading screens exact to the
 * millisecond.
 */
#include "tscc/src/StateControllers/TsRack16/TessaroRack16StateController.h"

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"
#include "simulator/models/Rack16Layout.h"
#include "simulator/models/Rack16Panel.h"
#include "tscc/src/StateControllers/TsRack16/Ts16Tables.h"
#include "tscc/src/StateControllers/testing/ManualGuiTimers.h"
#include "tscc/src/StateControllers/testing/ModelTesting.h"
#include "tscc/src/StateControllers/testing/PollingSimClock.h"
#include "velmarausblib/src/devices/TSZeta8Device.h"
#include "velmarausblib/src/testing/SteppedPollClock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace Velmara::Tessaro::TsRack16 {
namespace {

using namespace Ts16Fw;
namespace Rack = Simulator::Rack16;
// SetUp gives the simulated unit this serial, and the simulator helpers find the unit by it, so
// the two must stay the same.
constexpr const char* Serial = "R1";

// A field write as the unit receives it: request, field index, sub index and bytes.
struct FieldWrite {
    // The request number goes with the record that holds the field: in the tests below 0x10 writes
    // fields of the volatiles state, 0x11 of the main state and 0x13 of the globals state.
    std::uint8_t request;
    std::uint16_t index;
    std::uint16_t sub;
    std::vector<std::uint8_t> data;
    // Memberwise equality, including the length and order of the bytes, so comparing two lists of
    // writes also checks how many there were and in which order they came.
    bool operator==(const FieldWrite&) const = default;
};

// Lets a failed comparison print its writes readably. A main mix level of -6 dB on channel 5
// prints as {0x11 index 36 sub 5 [ 0 250 ]}: the request is in hex, the rest in decimal.
std::ostream& operator<<(std::ostream& out, const FieldWrite& write)
{
    // The int conversion keeps the request from being printed as a character, and std::dec must
    // follow it because std::hex would otherwise stay in force for the index, the sub index and
    // the bytes.
    out << "{0x" << std::hex << int{write.request} << std::dec << " index " << write.index << " sub "
        << write.sub << " [";
    for (std::uint8_t byte : write.data)
        out << ' ' << int{byte};
    return out << " ]}";
}

// Lays a 16-bit value out as the unit receives it, low byte first: 0x0140 becomes {0x40, 0x01}. A
// negative level is passed as its two's complement word.
std::vector<std::uint8_t> Word(std::uint16_t value)
{
    return {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>(value >> 8)};
}

struct SavedScreenshot {
    std::filesystem::path path;
    StateScreenshot shot;
};

// A screenshot writer that records what it is given.
std::function<bool(const StateScreenshot&, const std::filesystem::path&)> SaveInto(
    std::vector<SavedScreenshot>& saved)
{
    // The list is captured by reference and must therefore outlive the controller that holds this
    // writer. The constant true tells the controller that the screenshot was saved.
    return [&saved](const StateScreenshot& shot, const std::filesystem::path& path) {
        saved.push_back({path, shot});
        return true;
    };
}

// The shipped description, a simulated rack behind its communication interface, and the rack's
// controller with fader timers on a clock the test moves. Nothing polls: the tests run the update
// cycle and the meter read themselves.
class TessaroRack16Test : public Testing::ModelFixture {
protected:
    // Builds the chain from the bottom up: simulator, unit, interface, device, controller. Each
    // stage is handed the one before it, so the order can't be changed.
    void SetUp() override
    {
        // The simulator runs on a wrapper around the same clock that the controller gets below, so
        // that stepping one clock moves both.
        sim = std::make_shared<Simulator::Simulator>(std::make_shared<Testing::PollingSimClock>(clock));
        LoadModel("TSRack16");
        Simulator::SimUnit unit;
        unit.model = "TSRack16";
        unit.serial = Serial;
        unit.sampleRates = {44100, 48000, 96000};
        unit.sampleRate = 48000;
        // The pixel bytes are RGB565 words with the low byte first: 0x00 0xF8 is 0xF800, the five
        // red bits, and 0xE0 0x07 is 0x07E0, the six green bits. The screenshot test relies on
        // exactly these two pixels.
        unit.screen = {2, 1, 0, {0x00, 0xF8, 0xE0, 0x07}};  // a red and a green pixel
        unit.clockSources = {
            {u"VELMARA Internal", true}, {u"VELMARA ADAT", true}, {u"VELMARA Word Clock", true}};
        AddUnit(unit);
        comm = OpenInterface(1);
        device = std::make_shared<TessaroLib::TSZeta8Device>(comm);
        // Fader holds and the loading screen get separate timers, so a test can let a hold run out
        // without also ending the loading screen, and the other way round.
        controller = std::make_unique<TessaroRack16StateController>(
            host, device, parameters,
            TessaroRack16Services{timers, SaveInto(saved), screenTimer, [this] { ++listRefreshes; }}, clock);
        // A full refresh brings the controller level with the unit first, so that later cycles
        // report differences. The two clears after it drop the traffic of the refresh, which would
        // otherwise be counted by the first check of a test.
        controller->RefreshAll();
        sim->ClearRequests();
        host.published.clear();
    }
    // The controller holds callbacks that point into this fixture, such as the screenshot list and
    // the refresh counter, so it is destroyed while they still exist. A test may already have
    // reset it; a second reset does nothing.
    void TearDown() override { controller.reset(); }

    // The user's change of a parameter, as the program hands it to the controller.
    bool Change(const std::string& name, float normalised)
    {
        // The parameter must hold the new value before the controller is told, since the
        // controller also reads parameters while it handles a change. The result says whether the
        // controller took the change, not whether anything was sent: a released store button gives
        // true without a request.
        Set(name, normalised);
        return controller->HandleParamChange(IdOf(name), normalised, "");
    }
    // Does the same conversion as the helper below; the name just tells the reader that the
    // argument is in decibels.
    float NormalisedDb(const std::string& name, float db) { return Param(name).GetNormalisedValue(db); }
    // The normalised value of the parameter's choice or mapped value.
    float Normalised(const std::string& name, float scaled) { return Param(name).GetNormalisedValue(scaled); }
    // The unit's clock source.
    std::size_t UnitClockSource()
    {
        // The callback copies the source out of the unit. The checks that use this helper expect 2
        // and 1, which the initial 0 can't satisfy by accident.
        std::size_t source = 0;
        sim->EditUnit(Serial, [&source](Simulator::SimUnit& unit) { source = unit.clockSource; });
        return source;
    }

    // The preset requests (wValue, wIndex) the unit received since the last call.
    std::vector<std::pair<std::uint16_t, std::uint16_t>> PresetRequests()
    {
        // Keeps the vendor requests numbered 0x48. Their wValue is 1 to store and 0 to recall, and
        // their wIndex is the slot, so storing slot 3 gives {1, 3}.
        std::vector<std::pair<std::uint16_t, std::uint16_t>> requests;
        for (const Simulator::SimRequest& request : sim->Requests())
            if (request.kind == USB::DriverRequestKind::Vendor && request.request == 0x48)
                requests.emplace_back(request.wValue, request.wIndex);
        // Empties the whole log, not just the preset requests, so field writes made before this
        // call can't be fetched afterwards.
        sim->ClearRequests();
        return requests;
    }
    // The field writes the unit received since the last call.
    std::vector<FieldWrite> FieldWrites()
    {
        // Picks the vendor requests 0x10 to 0x13 out of the log. wValue carries the field index
        // and wIndex the sub index, for example 36 and 5 for the level of main mix channel 5.
        std::vector<FieldWrite> writes;
        for (const Simulator::SimRequest& request : sim->Requests())
            if (request.kind == USB::DriverRequestKind::Vendor && request.request >= 0x10 &&
                request.request < 0x14)
                writes.push_back({request.request, request.wValue, request.wIndex, request.data});
        // Clearing here makes each call return just the writes since the previous one, which the
        // loops over cases depend on. Other kinds of request are dropped with them.
        sim->ClearRequests();
        return writes;
    }

    std::shared_ptr<USB::Testing::SteppedPollClock> clock =
        std::make_shared<USB::Testing::SteppedPollClock>();
    std::shared_ptr<Testing::ManualGuiTimers> timers = std::make_shared<Testing::ManualGuiTimers>();
    std::shared_ptr<Testing::ManualGuiTimers> screenTimer = std::make_shared<Testing::ManualGuiTimers>();
    std::vector<SavedScreenshot> saved;
    int listRefreshes = 0;
    Velmara::Testing::IsolatedHome home;
    std::shared_ptr<USB::TUSBAudioInterface> comm;
    std::shared_ptr<TessaroLib::GenericUsbDevice> device;
    // Declared last and so destroyed first, before the device, timers and lists above that it was
    // built with.
    std::unique_ptr<TessaroRack16StateController> controller;
};

TEST_F(TessaroRack16Test, AFaderIsWrittenAsAnEightEightWordOfItsField)
{
    // Levels are signed words with eight fraction bits: -6 * 256 = -1536 = 0xFA00, sent as 0x00,
    // 0xFA. The literal index 36 pins the number of the field on the wire, which the named
    // constant used in other tests would not.
    ASSERT_TRUE(Change("MainMixLevelChannel_5", NormalisedDb("MainMixLevelChannel_5", -6.0f)));
    EXPECT_EQ(FieldWrites(), (std::vector<FieldWrite>{{0x11, 36, 5, {0x00, 0xFA}}}));
    EXPECT_EQ(Rack::GetValue(*sim, Serial, Rack::MainState, iMAINMIXLEVELCHANNEL, 5), 0xFA00);
}

// The hold keeps a stale or competing device value from pulling the fader out of the user's hand.
// The two cases lie on either side of the 50 ms limit: at 20 ms the unit's value is withheld, at
// 60 ms it is shown.
TEST_F(TessaroRack16Test, TheDeviceValueOfAFaderIsHeldBackFiftyMillisecondsAfterTheUsersMove)
{
    struct Case {
        int afterMs;
        bool shown;
    };
    for (const Case c : {Case{20, false}, Case{60, true}}) {
        ASSERT_TRUE(Change("MainMixLevelChannel_5", NormalisedDb("MainMixLevelChannel_5", -6.0f)));
        // 0xF400 is -3072, and -3072 / 256 = -12, so the unit now disagrees with the user's -6 dB.
        ASSERT_TRUE(
            Rack::SetPanelValue(*sim, Serial, Rack::MainState, iMAINMIXLEVELCHANNEL, 5, 0xF400));  // -12 dB
        timers->Advance(c.afterMs);
        // Whatever the user's own move published must not be counted as a value shown by the cycle
        // below.
        host.published.clear();
        controller->RunUpdateCycle();
        const std::vector<float> shown = host.ValuesOf(IdOf("MainMixLevelChannel_5"));
        EXPECT_EQ(shown.size(), c.shown ? 1u : 0u) << c.afterMs;
        if (c.shown && !shown.empty()) {
            EXPECT_FLOAT_EQ(shown[0], NormalisedDb("MainMixLevelChannel_5", -12.0f));
        }
        // Runs out any hold still open, so the next case starts with a fader that doesn't count as
        // moved.
        timers->Advance(100);
    }
}

// A loaded preset's level lies between two words: the unit's echo of the word written, read after the
// hold ended, is no change, so the level stays as loaded.
TEST_F(TessaroRack16Test, TheUnitsLateEchoOfALevelBetweenTwoWordsShowsNothing)
{
    const std::string fader = "MainMixLevelChannel_5";
    // The small offset puts the level between two neighbouring words, so converting the written
    // word back gives a slightly different normalised value. A controller that compared the
    // normalised values would take the unit's echo for a change.
    const float loaded = NormalisedDb(fader, -6.0f) + 1e-4f;
    ASSERT_TRUE(Change(fader, loaded));
    ASSERT_EQ(FieldWrites().size(), 1u);
    // 60 ms is past the hold, so the silence checked below comes from comparing the level with the
    // word and not from holding the value back.
    timers->Advance(60);
    host.published.clear();
    controller->RunUpdateCycle();
    EXPECT_THAT(host.ValuesOf(IdOf(fader)), ::testing::IsEmpty());
    // Compared exactly: the parameter must still hold the loaded value, not one rounded to the
    // nearest word.
    EXPECT_EQ(Param(fader).mValue.GetFloat(), loaded);
}

TEST_F(TessaroRack16Test, LevelsAtTheirEndsAndSwitchesAreWrittenAsTheirFieldsTakeThem)
{
    struct Case {
        const char* name;
        float normalised;
        FieldWrite write;
    };
    // Each row covers another way of filling a field. Maximum levels are plain 8.8 words, 6 * 256
    // = 0x0600 and 18 * 256 = 0x1200; the front microphone's consumer mode is inverted, so an off
    // parameter writes 1; the rows also differ in their request number.
    const Case cases[] = {
        // A reference level at its minimum is silence.
        {"MonitorReferenceLevel", 0.0f, {0x11, iMONITORREFERENCELEVEL, 0, Word(0x8000)}},
        {"MainMixLevelChannel_0", 1.0f, {0x11, iMAINMIXLEVELCHANNEL, 0, Word(6 * 256)}},
        {"ConsumerModeFrontMic_1", 0.0f, {0x11, iCONSUMERMODEFRONTMIC, 1, Word(1)}},
        {"MainMixMuteChannel_17", 1.0f, {0x11, iMAINMIXMUTECHANNEL, 17, Word(1)}},
        {"TrimPhones", 1.0f, {0x10, iTRIMPHONES, 0, Word(18 * 256)}},
        {"DeviceOptions_3", 1.0f, {0x13, iDEVICEOPTIONS, 3, Word(1)}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Change(c.name, c.normalised)) << c.name;
        // One write per change is required: a second write, even of the same value, would fail the
        // comparison.
        EXPECT_EQ(FieldWrites(), std::vector<FieldWrite>{c.write}) << c.name;
    }
}

TEST_F(TessaroRack16Test, AMatrixButtonSelectsItsSourceAndReleasingItClearsTheOutput)
{
    // Analog output 1 is destination 2; USB 3 is source 130.
    ASSERT_TRUE(Change("Matrix_Analog1_USB3", 1.0f));
    // The buttons of one output stand for a single field, so pressing one writes the source number
    // 130 into destination 2 instead of a separate flag for the button.
    EXPECT_EQ(FieldWrites(), (std::vector<FieldWrite>{{0x11, iOUTPUTSOURCESELECTION, 2, Word(130)}}));
    EXPECT_EQ(host.Last(IdOf("OutputSourceSelection_2")), 130.0f);
    // The unit's report of 130 is taken in before the button is released, so it can't arrive later
    // and look like a new routing.
    controller->RunUpdateCycle();  // the unit's echo

    ASSERT_TRUE(Change("Matrix_Analog1_USB3", 0.0f));
    // Releasing the button must write an explicit value as well, 240, because the field would
    // otherwise keep source 130.
    EXPECT_EQ(FieldWrites(), (std::vector<FieldWrite>{{0x11, iOUTPUTSOURCESELECTION, 2, Word(240)}}));
    EXPECT_EQ(host.Last(IdOf("OutputSourceSelection_2")), 240.0f);
}

// These cells stand for a whole group of sources, of outputs or of both, for which the unit has no
// field. The controller therefore returns false for them, nothing is written, and they are kept
// out of presets.
TEST_F(TessaroRack16Test, TheMatrixGroupCellsStayInTheApplication)
{
    for (const char* name : {"Matrix_Analog1_USBIn", "Matrix_AnalogOut_USB3", "Matrix_AnalogOut_USBIn"}) {
        SCOPED_TRACE(name);
        const USBParameter& cell = Param(name);
        EXPECT_FALSE(cell.mSendToDevice);
        EXPECT_FALSE(cell.HasFlag(kFlagSavedInPreset));
        EXPECT_FALSE(Change(name, 1.0f));
        EXPECT_TRUE(FieldWrites().empty());
    }
}

TEST_F(TessaroRack16Test, TheDevicesRoutingSetsTheMatrixButtonsOfTheOutput)
{
    // The opposite direction of the matrix: source 64 reported for destination 2 must light the
    // one button that stands for that crossing and also update the plain selection value.
    ASSERT_TRUE(
        Rack::SetPanelValue(*sim, Serial, Rack::MainState, iOUTPUTSOURCESELECTION, 2, 64));  // Analog 1
    controller->RunUpdateCycle();
    EXPECT_EQ(host.Last(IdOf("Matrix_Analog1_Analog1")), 1.0f);
    EXPECT_EQ(host.Last(IdOf("OutputSourceSelection_2")), 64.0f);
    // With 240 no new button is pressed, so the button lit before has to be switched off
    // explicitly.
    ASSERT_TRUE(Rack::SetPanelValue(*sim, Serial, Rack::MainState, iOUTPUTSOURCESELECTION, 2, 240));
    controller->RunUpdateCycle();
    EXPECT_EQ(host.Last(IdOf("Matrix_Analog1_Analog1")), 0.0f);
}

TEST_F(TessaroRack16Test, ANameChangedOnTheUnitIsShownWhole)
{
    ASSERT_TRUE(Rack::SetPanelText(*sim, Serial, Rack::NamesState, iANALOGINNAME2, "Snare"));
    controller->RunUpdateCycle();
    // Stops the test here if nothing was published, because back() on an empty list is undefined.
    // The last text is the one compared, since it is what remains on display.
    ASSERT_FALSE(host.TextsOf(IdOf("AnalogInName2")).empty());
    EXPECT_EQ(host.TextsOf(IdOf("AnalogInName2")).back(), "Snare");
}

TEST_F(TessaroRack16Test, ClippingIsShownAtEveryReportAndMidiActivityBitByBit)
{
    // No timer is advanced between this move and the cycle, so a parameter treated like a fader
    // would still be held back. Clipping has to get through regardless, as a short overload would
    // otherwise be missed.
    ASSERT_TRUE(Change("ClippingStates_4", 0.0f));  // moved by the user: not held back
    ASSERT_TRUE(Rack::SetPanelValue(*sim, Serial, Rack::VolatilesState, iCLIPPINGSTATES, 4, 1));
    // 0x0104 has bits 2 and 8 set. One word carries the activity of several ports, so two
    // indicators must light while a third, whose bit is clear, must be published as off.
    ASSERT_TRUE(Rack::SetPanelValue(*sim, Serial, Rack::VolatilesState, iMIDIACTIVITY, 0, 0x0104));
    controller->RunUpdateCycle();
    // The echo of the user's 0 and the unit's 1, both while the parameter counts as moved.
    EXPECT_EQ(host.ValuesOf(IdOf("ClippingStates_4")), (std::vector<float>{0.0f, 1.0f}));
    EXPECT_EQ(host.Last(IdOf("MidiOutActivity_Din1")), 1.0f);
    EXPECT_EQ(host.Last(IdOf("MidiInActivity_UsbDevice")), 1.0f);
    EXPECT_EQ(host.Last(IdOf("MidiOutActivity_UsbDevice")), 0.0f);
}

TEST_F(TessaroRack16Test, AHighSampleRateHidesTheMixerChannelsTheUnitDoesNotRun)
{
    // The unit starts at 48 kHz, so 96 kHz moves it into another rate group. Channels from 24 up
    // disappear, and with them stereo pair 12, whose first channel is 12 * 2 = 24.
    ASSERT_TRUE(sim->SetSampleRateFromPanel(Serial, 96000));
    controller->ReadSampleRate();
    EXPECT_EQ(host.Last(IdOf("SampleRateGroup")), 0.5f);
    EXPECT_EQ(host.Last(IdOf("MainMixChanShow_24")), 0.0f);
    EXPECT_EQ(host.Last(IdOf("MainMixChanStereoShow_12")), 0.0f);
    // Channel 23 is the last one that still runs; its visibility doesn't change, so nothing may be
    // published for it.
    EXPECT_FALSE(host.Last(IdOf("MainMixChanShow_23")).has_value());
    host.published.clear();
    controller->ReadSampleRate();  // unchanged: nothing
    EXPECT_TRUE(host.published.empty());
}

TEST_F(TessaroRack16Test, TheFirstClockReadShowsTheUnitsSourceAndTheUsersChoiceIsSelectedUnlessTheUnitMoved)
{
    const std::string clockName = parameters.GetClockParam().mName;
    const std::int32_t clockId = IdOf(clockName);
    // The first read has nothing to compare with, so it must publish even though 0 is also what an
    // untouched parameter holds. The second read finds the same source and stays silent.
    controller->ReadClockSource();  // source 0: still shown
    EXPECT_EQ(host.ValuesOf(clockId), (std::vector<float>{0.0f}));
    host.published.clear();
    controller->ReadClockSource();
    EXPECT_TRUE(host.published.empty());

    // The parameter is changed without calling the controller: the next read itself has to notice
    // that the choice differs from the unit's source and send it. The user's value is already on
    // display, so nothing is published.
    SetScaled(clockName, 2.0f);
    controller->ReadClockSource();
    EXPECT_EQ(UnitClockSource(), 2u);
    EXPECT_TRUE(host.published.empty());

    // The unit changes its source within the second the user chose another: the unit wins.
    SetScaled(clockName, 0.0f);
    // The last source known from the unit is 2, the user now wants 0, and the unit has meanwhile
    // gone to 1. Because the unit's source moved by itself, the user's 0 is dropped and 1 is
    // shown.
    ASSERT_TRUE(sim->EditUnit(Serial, [](Simulator::SimUnit& unit) { unit.clockSource = 1; }));
    controller->ReadClockSource();
    EXPECT_EQ(host.Last(clockId), Normalised(clockName, 1.0f));
    EXPECT_EQ(UnitClockSource(), 1u);
}

// The names change with the rates; the clock's value is shown again with new names, so that its
// choice box names the source by its new name.
TEST_F(TessaroRack16Test, EachClockSourceIsNamedWithTheRateOfItsFrequencyParameter)
{
    const std::int32_t clockId = parameters.GetClockParam().mId;
    // The frequency parameters hold positions in a list of rates. By the labels expected here, 0
    // is 44.1 kHz, 1 is 48.0, 3 is 96.0 and 5 is 192.0.
    SetScaled("ClockFreqInternal", 1.0f);
    SetScaled("ClockFreqADAT", 0.0f);
    SetScaled("ClockFreqWCLK", 5.0f);
    controller->ReadClockLabels();
    EXPECT_EQ(parameters.GetClockParam().mItems,
              (std::vector<std::string>{"Internal (48.0 kHz)", "ADAT (44.1 kHz)", "Word Clock (192.0 kHz)"}));
    // The clock's value itself hasn't changed; the single publication is there just to make the
    // choice box redraw its text.
    EXPECT_EQ(host.ValuesOf(clockId).size(), 1u);
    controller->ReadClockLabels();
    EXPECT_EQ(host.ValuesOf(clockId).size(), 1u) << "the same names: nothing shown again";
    SetScaled("ClockFreqInternal", 3.0f);
    controller->ReadClockLabels();
    EXPECT_EQ(parameters.GetClockParam().mItems.front(), "Internal (96.0 kHz)");
    EXPECT_EQ(host.ValuesOf(clockId).size(), 2u);
    // Returns to the first rate so that the labels expected below differ from the earlier ones
    // only by the missing third source.
    SetScaled("ClockFreqInternal", 1.0f);

    // A unit with two sources: the third label is left out.
    ASSERT_TRUE(sim->EditUnit(Serial, [](Simulator::SimUnit& unit) { unit.clockSources.resize(2); }));
    controller->ReadClockLabels();
    EXPECT_EQ(parameters.GetClockParam().mItems,
              (std::vector<std::string>{"Internal (48.0 kHz)", "ADAT (44.1 kHz)"}));
}

TEST_F(TessaroRack16Test, TheDetectionWordShowsEachJack)
{
    // 0x0014 sets bits 2 and 4, and exactly two of the jacks checked below must read as plugged
    // in. The others must be published as 0, not left out.
    ASSERT_TRUE(Rack::SetPanelValue(*sim, Serial, Rack::VolatilesState, iDETECTSSTATUS, 0, 0x0014));
    controller->RunUpdateCycle();
    EXPECT_EQ(host.Last(IdOf("OutReamp0_Detect")), 1.0f);
    EXPECT_EQ(host.Last(IdOf("FrontInput23_Detect")), 1.0f);
    EXPECT_EQ(host.Last(IdOf("OutReamp1_Detect")), 0.0f);
    EXPECT_EQ(host.Last(IdOf("FrontInput0_Detect")), 0.0f);
    EXPECT_EQ(host.Last(IdOf("FrontInput1_Detect")), 0.0f);
    // A jack in input 3-4: that pair is of kind 0 whatever its force bit.
    EXPECT_EQ(host.Last(IdOf("CurrentInputType_23")), 0.0f);

    // 0x0041 sets bits 0 and 6. Front inputs 0 and 1 know more than plugged in or not: they show
    // different choices, 1 and 2, so the values are compared as list positions and not as a plain
    // on or off.
    ASSERT_TRUE(Rack::SetPanelValue(*sim, Serial, Rack::VolatilesState, iDETECTSSTATUS, 0, 0x0041));
    controller->RunUpdateCycle();
    EXPECT_EQ(host.Last(IdOf("FrontInput0_Detect")), Normalised("FrontInput0_Detect", 1.0f));
    EXPECT_EQ(host.Last(IdOf("FrontInput1_Detect")), Normalised("FrontInput1_Detect", 2.0f));
}

// A pair can be linked only when both inputs are of the same kind. The shown link is then that
// kind, 5 or 1 in the linked rows, and otherwise the extra choice 6. The first row shows this: the
// link flag is set, but phantom power on one input makes the kinds differ.
TEST_F(TessaroRack16Test, TheKindsOfTheFirstInputPairDecideItsLink)
{
    struct Case {
        const char* what;
        std::uint16_t detected;
        int forced0, forced1;  // the force bits of inputs 1 and 2
        int phantom0, phantom1;
        int micLink, backLink;
        float link;  // the shown link of the pair, as a choice
        float type0;
    };
    const float notLinkable = 6.0f;
    const Case cases[] = {
        {"microphones, phantom power on one", 0, 1, 1, 1, 0, 1, 0, notLinkable, 5.0f},
        {"microphones, phantom power on both, linked", 0, 1, 1, 1, 1, 1, 0, 5.0f, 5.0f},
        {"a jack in input 1 only", 0x0001, 1, 1, 0, 0, 0, 0, notLinkable, 0.0f},
        {"rear inputs, linked", 0, 0, 0, 0, 0, 0, 1, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        // Writes one word on the panel. An ASSERT inside the lambda leaves the lambda, not the
        // test, so a failed write is reported and the case still runs on.
        const auto set = [this](std::uint8_t state, std::uint16_t index, std::uint16_t sub, int value) {
            ASSERT_TRUE(
                Rack::SetPanelValue(*sim, Serial, state, index, sub, static_cast<std::uint16_t>(value)));
        };
        set(Rack::VolatilesState, iDETECTSSTATUS, 0, c.detected);
        set(Rack::MainState, iFORCEREARINPUT, 0, c.forced0);
        set(Rack::MainState, iFORCEREARINPUT, 1, c.forced1);
        set(Rack::VolatilesState, iACT48VFRONTMIC, 0, c.phantom0);
        set(Rack::VolatilesState, iACT48VFRONTMIC, 1, c.phantom1);
        set(Rack::MainState, iINPUTLINKFRONTMIC, 0, c.micLink);
        set(Rack::MainState, iINPUTLINKBACK, 0, c.backLink);
        set(Rack::MainState, iINPUTLINKBACK, 1, c.backLink);
        // All eight words are set for each case, as the unit keeps those of the case before, and
        // one cycle takes them in together. The result must therefore come from the final
        // combination, not from the order in which the words arrive.
        controller->RunUpdateCycle();
        EXPECT_EQ(host.Last(IdOf("CurrentInputLink_12")), Normalised("CurrentInputLink_12", c.link))
            << c.what;
        EXPECT_EQ(host.Last(IdOf("CurrentInputType_0")), Normalised("CurrentInputType_0", c.type0)) << c.what;
    }
}

// Headphones need both channels of the pair, so the phones mode shows the pair as linked. The link
// is shown and not written: the mode is the one field write that reaches the unit.
TEST_F(TessaroRack16Test, ThePhonesModeOfTheFrontOutputLinksItsPairBeforeTheModeIsWritten)
{
    struct Case {
        float mode;
        float linkShown;  // the line mode shows the unit's link: off
        FieldWrite write;
    };
    const Case cases[] = {{1.0f, 1.0f, {0x11, iFRONTOUTPUTMODE, 0, Word(1)}},
                          {0.0f, 0.0f, {0x11, iFRONTOUTPUTMODE, 0, Word(0)}}};
    for (const Case& c : cases) {
        ASSERT_TRUE(Change("FrontOutputMode", c.mode));
        EXPECT_EQ(host.Last(IdOf("OutputLink_0")), c.linkShown) << c.mode;
        EXPECT_EQ(FieldWrites(), std::vector<FieldWrite>{c.write}) << c.mode;
        // Lets the holds of this case expire, so that the line mode isn't tested on parameters
        // that still count as moved.
        timers->Advance(100);
    }
}

TEST_F(TessaroRack16Test, AnImmersiveDelayIsWrittenWithItsDistanceAndADistanceOnlyShowsItsDelay)
{
    // Distance and delay are two views of one field. At 343 metres per second, 3.43 m takes 10 ms,
    // which is the delay expected below. The move of the distance is taken by the controller but
    // writes nothing.
    ASSERT_TRUE(Change("ImmersiveChannelDelayMeters_2", Normalised("ImmersiveChannelDelayMeters_2", 3.43f)));
    EXPECT_TRUE(FieldWrites().empty());
    EXPECT_NEAR(Param("ImmersiveChannelDelay_2").GetScaledValue(*host.Last(IdOf("ImmersiveChannelDelay_2"))),
                10.0f, 1e-4f);

    // The delay is the view that owns the field: 20 ms is written as 20 * 256 = 5120, and the
    // distance follows as 343 * 0.020 = 6.86 m.
    ASSERT_TRUE(Change("ImmersiveChannelDelay_2", Normalised("ImmersiveChannelDelay_2", 20.0f)));
    EXPECT_EQ(FieldWrites(), (std::vector<FieldWrite>{{0x11, iIMMERSIVECHANNELDELAY, 2, Word(20 * 256)}}));
    EXPECT_NEAR(Param("ImmersiveChannelDelayMeters_2")
                    .GetScaledValue(*host.Last(IdOf("ImmersiveChannelDelayMeters_2"))),
                6.86f, 1e-4f);
    controller->RunUpdateCycle();  // the unit's echo

    // The unit's delay moves both once the user's moves are over.
    timers->Advance(100);
    // 10 * 256 is 10 ms on the unit, so both views must return to 10 ms and 3.43 m. Without the
    // timer advance above, the user's recent moves could still hold these values back.
    ASSERT_TRUE(Rack::SetPanelValue(*sim, Serial, Rack::MainState, iIMMERSIVECHANNELDELAY, 2, 10 * 256));
    controller->RunUpdateCycle();
    EXPECT_EQ(host.Last(IdOf("ImmersiveChannelDelay_2")), Normalised("ImmersiveChannelDelay_2", 10.0f));
    EXPECT_NEAR(Param("ImmersiveChannelDelayMeters_2")
                    .GetScaledValue(*host.Last(IdOf("ImmersiveChannelDelayMeters_2"))),
                3.43f, 1e-4f);
}

// Immersive channel 3 plays on analog output 1 (destination 2); the other channels stay on the
// left speaker (destination 0).
class TessaroRack16ImmersiveSourceTest : public TessaroRack16Test {
protected:
    void SetUp() override
    {
        // The base must come first, since it creates the simulator and the controller used on the
        // next lines.
        TessaroRack16Test::SetUp();
        ASSERT_TRUE(Rack::SetPanelValue(*sim, Serial, Rack::MainState, iIMMERSIVECHANNELDESTINATION, 3, 2));
        // The cycle lets the controller learn the channel's new destination; the clear after it
        // keeps that update from passing for the answer to a later routing change.
        controller->RunUpdateCycle();
        host.published.clear();
    }
    // The source the channel's source display shows, as a source id.
    std::optional<std::uint16_t> ShownSource(int channel)
    {
        // The display publishes a normalised position in the source list, not a source id. It is
        // scaled back, rounded because the float may fall just beside the whole number, and looked
        // up with at(), which throws if the position is outside the list.
        const std::string name = "ImSrc" + std::to_string(channel);
        const std::optional<float> shown = host.Last(IdOf(name));
        // No value published since the last clear is reported as nullopt, which lets a test tell
        // an untouched display from one that shows no source.
        if (!shown)
            return std::nullopt;
        const auto position = static_cast<std::size_t>(std::lround(Param(name).GetScaledValue(*shown)));
        return ImmersiveSourceList().at(position);
    }
};

TEST_F(TessaroRack16ImmersiveSourceTest, TheSourceDisplayFollowsARoutingChangeOnTheUnit)
{
    // Destination 2 is the output channel 3 plays on, so its display must change to 132, while
    // channel 0 plays on destination 0 and must get no message.
    ASSERT_TRUE(Rack::SetPanelValue(*sim, Serial, Rack::MainState, iOUTPUTSOURCESELECTION, 2, 132));  // USB 5
    controller->RunUpdateCycle();
    EXPECT_EQ(ShownSource(3), 132);
    EXPECT_EQ(ShownSource(0), std::nullopt) << "another output's channel";

    ASSERT_TRUE(Rack::SetPanelValue(*sim, Serial, Rack::MainState, iOUTPUTSOURCESELECTION, 2, kNoSource));
    controller->RunUpdateCycle();
    EXPECT_EQ(ShownSource(3), kNoSource);
}

TEST_F(TessaroRack16ImmersiveSourceTest, TheSourceDisplayFollowsTheUsersRoutingAtOnce)
{
    // No update cycle runs before the check: the display has to follow from handling the button
    // itself. The later cycle must leave 130 in place.
    ASSERT_TRUE(Change("Matrix_Analog1_USB3", 1.0f));
    EXPECT_EQ(ShownSource(3), 130);
    EXPECT_EQ(ShownSource(0), std::nullopt);
    controller->RunUpdateCycle();  // the unit's echo
    EXPECT_EQ(ShownSource(3), 130);
}

TEST_F(TessaroRack16ImmersiveSourceTest, AChannelMovedInTheSameUpdateAsTheRoutingShowsTheNewSource)
{
    // The GUI thread runs the posted values only after the update: the parameters still hold the
    // old routing while the update is applied, in either order of the two changes.
    for (const bool routingFirst : {true, false}) {
        SCOPED_TRACE(routingFirst);
        // The source differs between the passes, so output 4 really changes its routing both
        // times; with the same source the second pass would test the channel's move alone.
        const std::uint16_t source = routingFirst ? 133 : 134;
        const auto route = [&] {
            ASSERT_TRUE(
                Rack::SetPanelValue(*sim, Serial, Rack::MainState, iOUTPUTSOURCESELECTION, 4, source));
        };
        const auto move = [&] {
            ASSERT_TRUE(
                Rack::SetPanelValue(*sim, Serial, Rack::MainState, iIMMERSIVECHANNELDESTINATION, 5, 4));
        };
        if (routingFirst) {
            route();
            move();
        } else {
            move();
            route();
        }
        // From here published values are queued instead of stored, so during the cycle the
        // parameters are out of date. The new source must come from what the update itself
        // carries; a lookup in the parameters would give the old routing.
        host.postsToGui = true;
        controller->RunUpdateCycle();
        host.RunGuiCalls();
        host.postsToGui = false;
        EXPECT_EQ(ShownSource(5), source);
        // Channel 5 goes back to destination 0, so that the next pass moves it to output 4 again
        // instead of finding it already there.
        ASSERT_TRUE(Rack::SetPanelValue(*sim, Serial, Rack::MainState, iIMMERSIVECHANNELDESTINATION, 5, 0));
        controller->RunUpdateCycle();
    }
}

TEST_F(TessaroRack16Test, TheFirstImmersiveControlShowsTheLoadingScreenForHalfASecond)
{
    const std::int32_t screen = IdOf("BASE_Show_Loading_Screen");
    ASSERT_TRUE(Change("ImmersiveControls_0", 1.0f));
    EXPECT_EQ(FieldWrites(), (std::vector<FieldWrite>{{0x11, iIMMERSIVECONTROLS, 0, Word(1)}}));
    EXPECT_EQ(host.Last(screen), 1.0f);
    // The limit is 500 ms: at 499 the screen must still be up, and the single millisecond after it
    // must take it down.
    screenTimer->Advance(499);
    EXPECT_EQ(host.Last(screen), 1.0f);
    screenTimer->Advance(1);
    EXPECT_EQ(host.Last(screen), 0.0f);

    // Without this clear the 0 from the first control would still count as a value for the loading
    // screen, and the check that the second control doesn't show it would fail.
    host.published.clear();
    ASSERT_TRUE(Change("ImmersiveControls_1", 1.0f));
    EXPECT_FALSE(host.Last(screen).has_value());
}

TEST_F(TessaroRack16Test, ACueSelectionChangedItselfReachesTheUnit)
{
    // As in the program, what the controller shows reaches the parameters later, on the GUI thread.
    host.postsToGui = true;
    ASSERT_TRUE(Change("CueSelectionR_3", 1.0f));
    // Checked while the queued GUI calls are still waiting, so the write must not depend on them
    // having run.
    EXPECT_EQ(Rack::GetValue(*sim, Serial, Rack::MainState, iCUESELECTIONR, 3), 1);
    host.RunGuiCalls();
}

TEST_F(TessaroRack16Test, TheDeviceListIsRefreshedWhenTheUnitIsRenamedOnEitherSide)
{
    // The counter may already have moved while SetUp refreshed everything, so counting starts
    // anew.
    listRefreshes = 0;
    ASSERT_TRUE(Rack::SetPanelText(*sim, Serial, Rack::GlobalsState, iDEVICENAME, "Stage"));
    controller->RunUpdateCycle();
    EXPECT_EQ(listRefreshes, 1);

    // Ends any hold from the first half, so the rename by the user starts from a settled state.
    timers->Advance(100);
    parameters.SetTextValue(IdOf("DeviceName"), "Booth", false);
    // Text parameters carry their content in the last argument; the number is a mere placeholder.
    // The rename has to reach the unit and refresh the list at once, without an update cycle.
    ASSERT_TRUE(controller->HandleParamChange(IdOf("DeviceName"), 0.0f, "Booth"));
    EXPECT_EQ(Rack::GetText(*sim, Serial, Rack::GlobalsState, iDEVICENAME), "Booth");
    EXPECT_EQ(listRefreshes, 2);
}

// Every text the records hold reaches its parameter whole, and no parameter is given a value of
// another size than its own.
TEST_F(TessaroRack16Test, EveryTextOfTheRecordsIsShownWithoutAWrongSizedValue)
{
    // Opened before anything is shown, so that it catches what the refresh and the cycle log. The
    // test ends by requiring this log to be empty.
    Velmara::Testing::LogCapture log({"internal"});
    ASSERT_TRUE(Rack::SetPanelText(*sim, Serial, Rack::GlobalsState, iDEVICENAME, "Front Of House"));
    ASSERT_TRUE(Rack::SetPanelText(*sim, Serial, Rack::GlobalsState, iSERIALNUMBER, "R16-0001"));
    ASSERT_TRUE(Rack::SetPanelText(*sim, Serial, Rack::GlobalsState, iPRESETNAME1, "Live"));
    ASSERT_TRUE(Rack::SetPanelText(*sim, Serial, Rack::NamesState, iANALOGOUTNAME12, "Sub"));
    // Selecting slot 1 ties the name of that slot to the current preset's name, which is why
    // "Live" is expected there below.
    ASSERT_TRUE(Rack::SetPanelValue(*sim, Serial, Rack::GlobalsState, iCURRENTPRESET, 0, 1));
    controller->RefreshAll();
    controller->RunUpdateCycle();
    for (const auto& [name, text] :
         {std::pair{"DeviceName", "Front Of House"}, std::pair{"SerialNumber", "R16-0001"},
          std::pair{"CurrentPresetName", "Live"}, std::pair{"AnalogOutName12", "Sub"}})
        EXPECT_EQ(parameters.GetValueAsString(IdOf(name)), text) << name;
    EXPECT_EQ(log.Text(), "");
}

TEST_F(TessaroRack16Test, TheSerialNumberEditorWritesTheSerialNumber)
{
    parameters.SetTextValue(IdOf("SN Edit Text"), "R16-0042", false);
    // The editor is a parameter of its own, separate from the one that displays the serial number,
    // but its text goes into the same field of the unit.
    ASSERT_TRUE(controller->HandleParamChange(IdOf("SN Edit Text"), 0.0f, "R16-0042"));
    EXPECT_EQ(Rack::GetText(*sim, Serial, Rack::GlobalsState, iSERIALNUMBER), "R16-0042");
}

TEST_F(TessaroRack16Test, MetersPostOnlyTheWordsThatChanged)
{
    std::vector<std::uint16_t> words(TessaroRack16StateController::kMeterWords, 0);
    // 32767 is the largest positive 16-bit word and must appear as full scale, 1.0.
    words[0] = 32767;
    ASSERT_TRUE(Rack::SetMeters(*sim, Serial, words));
    controller->ReadMeters();
    // The first read publishes all words, including the zeros, because there is no earlier reading
    // to compare with.
    EXPECT_EQ(host.published.size(), TessaroRack16StateController::kMeterWords);
    EXPECT_EQ(host.Last(IdOf("Input 0 Vu")), 1.0f);
    host.published.clear();

    controller->ReadMeters();
    EXPECT_TRUE(host.published.empty());
    // The list still holds 32767 in word 0, so word 117 is the sole difference, and exactly one
    // value may be published for it.
    words[117] = 16384;
    ASSERT_TRUE(Rack::SetMeters(*sim, Serial, words));
    controller->ReadMeters();
    ASSERT_EQ(host.published.size(), 1u);
    EXPECT_EQ(host.published[0].id, IdOf("Immersive Channel 15 Vu"));
}

TEST_F(TessaroRack16Test, PollingPostsToTheGuiThreadAndStopsWhileThatThreadIsBusy)
{
    host.postsToGui = true;  // nothing runs the GUI calls: the GUI thread is busy
    // Starts the polling that the other tests do without. The two clock steps then run it while
    // the GUI thread is stuck, and each step must still complete.
    controller->OnInitialised();
    ASSERT_TRUE(Rack::SetPanelValue(*sim, Serial, Rack::MainState, iMAINMIXMUTECHANNEL, 3, 1));
    ASSERT_TRUE(clock->StepCycle());
    ASSERT_TRUE(clock->StepCycle());
    EXPECT_GT(host.PendingGuiCalls(), 0u);
    // Destruction has to stop the polling while calls are still queued. If a poll waited for the
    // GUI thread, this line would never return.
    controller.reset();  // returns: no notify waits for the GUI thread
    // The queued calls run after the controller is gone, so they must not reach back into it; the
    // mute value they carry still has to arrive at the host.
    host.RunGuiCalls();
    EXPECT_EQ(host.Last(IdOf("MainMixMuteChannel_3")), 1.0f);
}

TEST_F(TessaroRack16Test, StoreAndRecallButtonsSendTheirSlotAndShowTheLoadingScreenForASecond)
{
    using Requests = std::vector<std::pair<std::uint16_t, std::uint16_t>>;
    const std::int32_t screen = IdOf("BASE_Show_Loading_Screen");
    // A button reports its release as 0. The controller takes the change so that nobody else
    // handles it, but a slot may be stored only on the press.
    EXPECT_TRUE(Change("Save3", 0.0f));  // consumed, nothing sent
    EXPECT_TRUE(PresetRequests().empty());

    ASSERT_TRUE(Change("Save3", 1.0f));
    EXPECT_EQ(PresetRequests(), (Requests{{1, 3}}));
    EXPECT_EQ(host.Last(screen), 1.0f);
    // Stores keep the screen up for 1000 ms, twice as long as the first immersive control, and the
    // check again sits one millisecond on either side of the end.
    screenTimer->Advance(999);
    EXPECT_EQ(host.Last(screen), 1.0f);
    screenTimer->Advance(1);
    EXPECT_EQ(host.Last(screen), 0.0f);

    ASSERT_TRUE(Change("Load0", 1.0f));
    EXPECT_EQ(PresetRequests(), (Requests{{0, 0}}));
    ASSERT_TRUE(Change("Load8", 1.0f));
    EXPECT_EQ(PresetRequests(), (Requests{{0, 8}}));
    // This button has no slot in its name and takes it from the current preset parameter, which is
    // set here without telling the controller; hence {1, 5}.
    Set("CurrentPreset", 5.0f);
    ASSERT_TRUE(Change("SaveCurrent", 1.0f));
    EXPECT_EQ(PresetRequests(), (Requests{{1, 5}}));
}

TEST_F(TessaroRack16Test, TheCurrentSlotIsShownWithItsName)
{
    const std::int32_t name = IdOf("CurrentPresetName");
    ASSERT_TRUE(Rack::SetPanelText(*sim, Serial, Rack::GlobalsState, iPRESETNAME4, "Live"));
    // Name and slot number arrive in the same cycle, and the shown name must be the new one of
    // slot 4.
    ASSERT_TRUE(Rack::SetPanelValue(*sim, Serial, Rack::GlobalsState, iCURRENTPRESET, 0, 4));
    controller->RunUpdateCycle();
    EXPECT_EQ(host.Last(IdOf("CurrentPreset")), 4.0f);
    ASSERT_FALSE(host.TextsOf(name).empty());
    EXPECT_EQ(host.TextsOf(name).back(), "Live");

    // Slot 0 has no name field on the unit, so a fixed text is shown; the name of the slot before
    // must not remain.
    ASSERT_TRUE(Rack::SetPanelValue(*sim, Serial, Rack::GlobalsState, iCURRENTPRESET, 0, 0));
    controller->RunUpdateCycle();
    EXPECT_EQ(host.TextsOf(name).back(), "Factory");
}

TEST_F(TessaroRack16Test, RenamingTheCurrentSlotWritesItsNameButTheFactorySlotHasNone)
{
    parameters.SetTextValue(IdOf("CurrentPresetName"), "Stage", false);
    EXPECT_TRUE(controller->HandleParamChange(IdOf("CurrentPresetName"), 0.0f, "Stage"));
    // The change of name is taken but causes no request of any kind while the factory slot is
    // current. Once slot 2 is current, the same text lands in the name field of slot 2.
    EXPECT_TRUE(sim->Requests().empty());

    Set("CurrentPreset", 2.0f);
    EXPECT_TRUE(controller->HandleParamChange(IdOf("CurrentPresetName"), 0.0f, "Stage"));
    EXPECT_EQ(Rack::GetText(*sim, Serial, Rack::GlobalsState, iPRESETNAME2), "Stage");
}

TEST_F(TessaroRack16Test, ALearnButtonSendsItsControlAndTheUnitsLearnWordSelectsOneButton)
{
    ASSERT_TRUE(Change("MidiLearn_STRIP2_SOLO", 1.0f));
    EXPECT_EQ(FieldWrites(), (std::vector<FieldWrite>{{0x10, iMIDILEARN, 0, Word(0x123)}}));

    timers->Advance(100);
    // Both buttons are put in the wrong position behind the controller's back, so the unit's learn
    // word 0x123 must switch one off and the other on instead of finding them already right.
    Set("MidiLearn_STRIP2_SOLO", 0.0f);
    Set("MidiLearn_MASTER_FADER", 1.0f);
    ASSERT_TRUE(Rack::SetPanelValue(*sim, Serial, Rack::VolatilesState, iMIDILEARN, 0, 0x123));
    controller->RunUpdateCycle();
    EXPECT_EQ(host.Last(IdOf("MidiLearn_MASTER_FADER")), 0.0f);
    EXPECT_EQ(host.Last(IdOf("MidiLearn_STRIP2_SOLO")), 1.0f);
    EXPECT_EQ(host.Last(IdOf("MidiLearnEnable")), 1.0f);

    // Switching learning off writes 0, the word for no control.
    ASSERT_TRUE(Change("MidiLearnEnable", 0.0f));
    EXPECT_EQ(FieldWrites(), (std::vector<FieldWrite>{{0x10, iMIDILEARN, 0, Word(0)}}));
}

TEST_F(TessaroRack16Test, TheEditorsOfAnAssignmentPackItsMessage)
{
    SetScaled("MidiMixCtlChannel_STRIPFADER_2", 1.0f);
    SetScaled("MidiMixCtlType_STRIPFADER_2", 0.0f);
    SetScaled("MidiMixCtlValue_STRIPFADER_2", 64.0f);
    // Changing one editor sends the whole assignment, so channel and type are taken from their own
    // parameters: channel 1 in the upper byte and value 64 = 0x40 in the lower give 0x0140.
    ASSERT_TRUE(controller->HandleParamChange(IdOf("MidiMixCtlValue_STRIPFADER_2"), 0.5f, ""));
    EXPECT_EQ(FieldWrites(), (std::vector<FieldWrite>{{0x13, iMIDIMIXCTLSTRIPFADER, 2, Word(0x0140)}}));

    // The unit's assignment moves the editors; type 3 is never a duplicate.
    ASSERT_TRUE(Rack::SetPanelValue(*sim, Serial, Rack::GlobalsState, iMIDIMIXCTLSTRIPMUTE, 0, 0xC540));
    controller->RunUpdateCycle();
    EXPECT_FLOAT_EQ(Param("MidiMixCtlChannel_STRIPMUTE_0")
                        .GetScaledValue(*host.Last(IdOf("MidiMixCtlChannel_STRIPMUTE_0"))),
                    5.0f);
    EXPECT_FLOAT_EQ(
        Param("MidiMixCtlType_STRIPMUTE_0").GetScaledValue(*host.Last(IdOf("MidiMixCtlType_STRIPMUTE_0"))),
        3.0f);
    EXPECT_FLOAT_EQ(
        Param("MidiMixCtlValue_STRIPMUTE_0").GetScaledValue(*host.Last(IdOf("MidiMixCtlValue_STRIPMUTE_0"))),
        64.0f);
    EXPECT_EQ(host.Last(IdOf("ShowMidiMixCtlWarning")), 0.0f);
}

TEST_F(TessaroRack16Test, AMidiSourceChoiceWritesTheJackFlagsOfItsDestination)
{
    // The choice combines two flags: 1 is the DIN jack, 2 the USB host jack, and 3 both. Choice 3
    // therefore writes two fields, both at sub index 7 for this destination.
    ASSERT_TRUE(Change("MidiSource_2", SetScaled("MidiSource_2", 3.0f)));
    EXPECT_EQ(FieldWrites(), (std::vector<FieldWrite>{{0x11, iMIDISOURCEDINJACK1, 7, Word(1)},
                                                      {0x11, iMIDISOURCEUSBHOSTJACK1, 7, Word(1)}}));
    // A flag changed on the unit shows the combined choice: USB host only.
    ASSERT_TRUE(Rack::SetPanelValue(*sim, Serial, Rack::MainState, iMIDISOURCEUSBHOSTJACK1, 5, 1));
    controller->RunUpdateCycle();
    EXPECT_FLOAT_EQ(*host.Last(IdOf("MidiSource_0")), Param("MidiSource_0").GetNormalisedValue(2.0f));
}

TEST_F(TessaroRack16Test, BeforeFirmware191TheMixControlSourceIsTwoJackFlags)
{
    struct Case {
        const char* firmware;
        std::vector<FieldWrite> writes;
        bool enabledShown;
    };
    // With 1.8.0 the choice is split into two flags, and the cleared one is written too, so a flag
    // set earlier can't survive. From 1.9.1 the choice goes into a single field as it is.
    const Case cases[] = {
        {"1.8.0",
         {{0x11, iMIDISOURCEDINJACK1, 8, Word(1)}, {0x11, iMIDISOURCEUSBHOSTJACK1, 8, Word(0)}},
         true},
        {"1.9.1", {{0x11, iMIDISOURCETSSSMIXERCTRL, 0, Word(1)}}, false},
    };
    for (const Case& c : cases) {
        // The controller learns the firmware from this text parameter, so it must be set before
        // the change that depends on it.
        parameters.SetTextValue(IdOf("Firmware Version"), c.firmware, false);
        host.published.clear();
        ASSERT_TRUE(Change("MidiSource_4", SetScaled("MidiSource_4", 1.0f))) << c.firmware;
        EXPECT_EQ(FieldWrites(), c.writes) << c.firmware;
        EXPECT_EQ(host.Last(IdOf("MidiMixCtlEnabled")).has_value(), c.enabledShown) << c.firmware;
        timers->Advance(100);
    }
}

// Every assignment its own message of a type that is never a duplicate, eight strips per bank.
class TessaroRack16MixControlTest : public TessaroRack16Test {
protected:
    void SetUp() override
    {
        TessaroRack16Test::SetUp();
        // 0x8000 has 2 in its top two bits, the type. Counting up from it gives each field its own
        // word, so any warning in these tests comes from the assignments a test makes itself.
        std::uint16_t unique = 0x8000;
        // Fields up to the fourth aux have eight entries, one per strip; those after it have a
        // single one. The loop depends on the field indexes being consecutive.
        for (int index = iMIDIMIXCTLSTRIPFADER; index <= iMIDIMIXCTLCONFIGDECRBANK; ++index)
            for (int sub = 0; sub < (index <= iMIDIMIXCTLSTRIPAUX4 ? 8 : 1); ++sub)
                ASSERT_TRUE(Rack::SetPanelValue(*sim, Serial, Rack::GlobalsState,
                                                static_cast<std::uint16_t>(index),
                                                static_cast<std::uint16_t>(sub), unique++));
        ASSERT_TRUE(Rack::SetPanelValue(*sim, Serial, Rack::GlobalsState, iMIDIMIXCTLCHANNELSPERBANK, 0, 8));
        controller->RefreshAll();
    }
    // The unit reports the fader assignment of the strip.
    void ReportFader(int strip, std::uint16_t packed)
    {
        // Runs a cycle for each report, so two calls reach the controller as two separate updates
        // and the duplicate has to be found across them.
        ASSERT_TRUE(Rack::SetPanelValue(*sim, Serial, Rack::GlobalsState, iMIDIMIXCTLSTRIPFADER,
                                        static_cast<std::uint16_t>(strip), packed));
        controller->RunUpdateCycle();
    }
};

TEST_F(TessaroRack16MixControlTest, TwoStripsWithOneMessageWarnUntilOneOfThemChanges)
{
    ReportFader(0, 0x0140);
    // The word is the same as strip 0's: type 0, channel 1, value 64. Both partners must warn,
    // including strip 0, whose own assignment didn't change in this update.
    ReportFader(1, 0x0140);
    EXPECT_EQ(host.Last(IdOf("MidiMixCtlWarning_STRIPFADER_0")), 1.0f);
    EXPECT_EQ(host.Last(IdOf("MidiMixCtlWarning_STRIPFADER_1")), 1.0f);
    EXPECT_EQ(host.Last(IdOf("ShowMidiMixCtlWarning")), 1.0f);
    // Value 65 instead of 64 makes the messages differ. Strip 0 must lose its warning as well,
    // though only strip 1 was changed.
    ReportFader(1, 0x0141);
    EXPECT_EQ(host.Last(IdOf("MidiMixCtlWarning_STRIPFADER_0")), 0.0f);
    EXPECT_EQ(host.Last(IdOf("MidiMixCtlWarning_STRIPFADER_1")), 0.0f);
    EXPECT_EQ(host.Last(IdOf("ShowMidiMixCtlWarning")), 0.0f);
}

TEST_F(TessaroRack16MixControlTest, FewerStripsPerBankEndTheWarningsOfTheStripsLeftOut)
{
    ReportFader(0, 0x0140);
    ReportFader(5, 0x0140);
    ASSERT_EQ(host.Last(IdOf("MidiMixCtlWarning_STRIPFADER_5")), 1.0f);
    ASSERT_EQ(host.Last(IdOf("ShowMidiMixCtlWarning")), 1.0f);

    // Strip 5 leaves the bank: no duplicate is left.
    ASSERT_TRUE(Rack::SetPanelValue(*sim, Serial, Rack::GlobalsState, iMIDIMIXCTLCHANNELSPERBANK, 0, 4));
    controller->RunUpdateCycle();
    EXPECT_EQ(host.Last(IdOf("MidiMixCtlWarning_STRIPFADER_0")), 0.0f);
    EXPECT_EQ(host.Last(IdOf("MidiMixCtlWarning_STRIPFADER_5")), 0.0f);
    EXPECT_EQ(host.Last(IdOf("ShowMidiMixCtlWarning")), 0.0f);

    // The user gives the bank eight strips again: strip 5 and its partner warn again.
    sim->ClearRequests();
    // The choices start at one strip, so position 7 means 8, and 8 is what gets written. The
    // warnings must return from this change alone, with no update cycle in between.
    ASSERT_TRUE(
        Change("MidiMixCtlChannelsPerBankDiscrete", Normalised("MidiMixCtlChannelsPerBankDiscrete", 7.0f)));
    EXPECT_EQ(FieldWrites(), (std::vector<FieldWrite>{{0x13, iMIDIMIXCTLCHANNELSPERBANK, 0, Word(8)}}));
    EXPECT_EQ(host.Last(IdOf("MidiMixCtlWarning_STRIPFADER_0")), 1.0f);
    EXPECT_EQ(host.Last(IdOf("MidiMixCtlWarning_STRIPFADER_5")), 1.0f);
}

TEST_F(TessaroRack16MixControlTest, TheStripsPerBankShowTheNearestChoiceForACountOutsideThem)
{
    struct Case {
        std::uint16_t count;
        float choice;  // the position among the choices "1" .. "8"
    };
    // The position is the count minus one, kept within 0 to 7: 4 gives 3, 0 would give -1 and
    // stays at 0, and 12 would give 11 and stops at 7. The plain parameter still shows the count
    // as reported.
    for (const Case c : {Case{4, 3.0f}, Case{0, 0.0f}, Case{12, 7.0f}}) {
        ASSERT_TRUE(
            Rack::SetPanelValue(*sim, Serial, Rack::GlobalsState, iMIDIMIXCTLCHANNELSPERBANK, 0, c.count));
        controller->RunUpdateCycle();
        EXPECT_EQ(host.Last(IdOf("MidiMixCtlChannelsPerBank")), static_cast<float>(c.count)) << c.count;
        EXPECT_FLOAT_EQ(*host.Last(IdOf("MidiMixCtlChannelsPerBankDiscrete")),
                        Normalised("MidiMixCtlChannelsPerBankDiscrete", c.choice))
            << c.count;
    }
}

TEST_F(TessaroRack16Test, TakeScreenshotSavesTheScreenInTheDownloadsFolder)
{
    EXPECT_TRUE(Change("Take Screenshot", 0.5f));  // consumed, nothing read
    EXPECT_TRUE(saved.empty());
    ASSERT_TRUE(Change("Take Screenshot", 1.0f));
    ASSERT_EQ(saved.size(), 1u);
    // The name contains the moment the test runs, so just its form can be checked here; the exact
    // text is checked with a fixed time in the test below.
    EXPECT_TRUE(std::regex_match(saved[0].path.filename().string(),
                                 std::regex(R"(tscc_screenshot_\d{4}-\d{2}-\d{2}-\d{2}-\d{2}-\d{2}\.png)")));
    // rfind with position 0 tests whether the path starts with the isolated home folder, which
    // keeps the test from writing among the user's real files.
    EXPECT_EQ(saved[0].path.parent_path().string().rfind(home.Home(), 0), 0u);
    EXPECT_EQ(saved[0].shot.width, 2);
    EXPECT_EQ(saved[0].shot.height, 1);
    // Full five-bit red and six-bit green must widen to 0xFF and not stop at 0xF8 or 0xFC, and the
    // alpha byte must be opaque.
    EXPECT_EQ(saved[0].shot.argb, (std::vector<std::uint32_t>{0xFFFF0000u, 0xFF00FF00u}));
}

TEST(TessaroRack16ScreenshotName, IsTheLocalTimeToTheSecond)
{
    std::tm time{};
    // std::tm counts years from 1900 and months from 0, so 124 and 2 must come out as 2024 and 03.
    // Single digits are padded with a zero, which keeps the names in order of time when sorted.
    time.tm_year = 2024 - 1900;
    time.tm_mon = 2;
    time.tm_mday = 9;
    time.tm_hour = 17;
    time.tm_min = 5;
    time.tm_sec = 42;
    EXPECT_EQ(ScreenshotFileName(time), "tscc_screenshot_2024-03-09-17-05-42.png");
}

TEST(TessaroRack16ScreenPixel, RedOfTheScreenIsPureRed)
{
    const TessaroLib::GenericUsbDevice::PixelRgb565StreamConverter converter;
    // Pure red would show a swap of the red and blue channels at once, as the result would then be
    // 0xFF0000FF.
    EXPECT_EQ(ArgbOfScreenPixel(converter.Convert({0x00, 0xF8})[0]), 0xFFFF0000u);
}

TEST(TessaroRack16Description, AMissingParameterFailsTheConstruction)
{
    Velmara::Testing::TempFolder folder;
    USBParameterSet parameters;
    // The base description is empty and the device's has one parameter, so the controller's
    // lookups by name must fail. The files load successfully: the fault appears only when the
    // controller is built.
    ASSERT_TRUE(parameters.LoadBaseParametersFrom(folder.WriteFile("param_base.xml", "<rootnode/>")));
    ASSERT_TRUE(parameters.LoadDeviceParameters(folder.WriteFile("rack/param.xml", R"(<rootnode>
        <usb vendor-id="0x7E55" product-id="0xE520" sku="R" velmara-product-id="20"/>
        <internal><param name="IsInit" paramid="next" valtype="bitfield"/></internal></rootnode>)")));
    Testing::StoringHost host{parameters};
    std::vector<SavedScreenshot> saved;
    // The failure has to come out of the constructor as std::out_of_range, so a description that
    // doesn't match the controller stops it at the start and not at some later change.
    EXPECT_THROW(
        TessaroRack16StateController(host, {}, parameters,
                                     TessaroRack16Services{std::make_shared<Testing::ManualGuiTimers>(),
                                                           SaveInto(saved),
                                                           std::make_shared<Testing::ManualGuiTimers>(),
                                                           {}}),
        std::out_of_range);
}

}  // namespace
}  // namespace Velmara::Tessaro::TsRack16
