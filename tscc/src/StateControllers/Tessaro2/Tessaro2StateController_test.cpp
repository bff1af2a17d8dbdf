/*
 * Runs the controller against a simulated unit and checks both directions: the memory writes a
 * parameter change sends out, and the values the host receives when blocks, meters or status come
 * in. Change stores a value and hands it to the controller; Poll reads a block from the simulator
 * and delivers it on the test's own thread, so results are there at once. Reboot questions are
 * answered by ScriptedPrompt, and their timers move when a test advances them. Expected level
 * bytes are little-endian, in 1/256 dB.
 */
#include "tscc/src/StateControllers/Tessaro2/Tessaro2StateController.h"

#include "simulator/models/Tessaro2Behaviour.h"
#include "simulator/models/Tessaro2Panel.h"
#include "simulator/testing/SimModelTesting.h"
#include "tscc/src/StateControllers/Tessaro2/Tessaro2Enumeration.h"
#include "tscc/src/StateControllers/testing/ManualGuiTimers.h"
#include "tscc/src/StateControllers/testing/ModelTesting.h"
#include "velmarausblib/src/devices/LegacyModels.h"

#include <map>
#include <stdexcept>

namespace Velmara::Tessaro::TS2 {
namespace {

using Testing::MemWrite;
using Bytes = std::vector<std::uint8_t>;
namespace Sim = Simulator::Tessaro2;

constexpr const char* Serial = "T1";

// Answers with a value chosen beforehand and keeps the questions asked. whileOpen stands in for
// what a modal dialog lets happen before the user answers.
class ScriptedPrompt : public IRebootPrompt {
public:
    bool Ask(const std::string& title, const std::string& message, bool withCancel) override
    {
        asked.push_back({title, message, withCancel});
        if (whileOpen)
            whileOpen();
        return answer;
    }

    struct Question {
        std::string title;
        std::string message;
        bool withCancel;
    };
    std::vector<Question> asked;
    bool answer = true;
    std::function<void()> whileOpen;
};

class Tessaro2ControllerTest
    : public Testing::ControllerFixture<TessaroLib::TS2Device, Tessaro2StateController, Tessaro2Services> {
protected:
    void SetUp() override
    {
        OpenUnit("TS2", Serial);
        services.deviceRenamed = [this] { ++renamed; };
        // Reads firmware at the time of the call; a test changes the version by assigning it
        // before RefreshAll.
        services.readFirmwareVersion = [this] {
            parameters.SetTextValue(IdOf("Firmware Version"), firmware, false);
        };
        services.prompt = prompt;
        services.timers = timers;
        StartController();
    }

    // Reads a block from the unit as the poll thread would and hands it to the controller.
    void Poll(std::uint8_t entity, std::uint16_t wValue, std::uint16_t length)
    {
        Bytes data(length, 0);
        std::uint32_t transferred = 0;
        // On failure ASSERT_EQ leaves Poll, not the test, which goes on without the delivery.
        ASSERT_EQ(audio->ClassRequestIn(0, entity, wValue, length, data.data(), transferred, 500, 3),
                  USB::DeviceStatus::Success);
        data.resize(transferred);
        controller->OnVendorNotification({}, 0, entity, wValue, data);
    }

    bool Change(const std::string& name, float normalised, const std::string& text = "")
    {
        // The parameter is set first because some writes are built from the stored parameters
        // rather than the value passed, such as the masks and the gains that combine volume with
        // pan.
        Set(name, normalised);
        return controller->HandleParamChange(IdOf(name), normalised, text);
    }

    std::shared_ptr<ScriptedPrompt> prompt = std::make_shared<ScriptedPrompt>();
    std::shared_ptr<Testing::ManualGuiTimers> timers = std::make_shared<Testing::ManualGuiTimers>();
    std::string firmware = "1.2.0";
    int renamed = 0;
};

// Shows the range behind each level through its bytes, signed 8.8 fixed point: -64 dB is -16384 or
// 0xC000, sent as 0x00, 0xC0. 0.75 of -64..0 dB is -16 dB, 0xF000.
TEST_F(Tessaro2ControllerTest, LevelsAreWrittenInTheirRanges)
{
    struct Case {
        const char* name;
        float normalised;
        MemWrite expected;
    };
    const Case cases[] = {
        {"Master LEVEL A", 0.5f, {70, 0, 0, {0x00, 0xC0}}},        // -64 dB
        {"Master LEVEL B", 1.0f, {70, 0, 0, {0x00, 0x00}}},        // 0 dB
        {"Balance AB", 0.5f, {70, 15, 0, {0x00, 0x00}}},           // 0 dB
        {"Master DIM LEVEL", 0.0f, {70, 13, 0, {0x00, 0xE2}}},     // -30 dB
        {"Phono/Line PREGAIN2", 1.0f, {70, 6, 4, {0x00, 0x14}}},   // +20 dB
        {"Talkback Gain", 0.0f, {70, 0, 3, {0x00, 0xC0}}},         // -64 dB
        {"Level Mix Output", 0.75f, {76, 1, 0xFF, {0x00, 0xF0}}},  // -16 dB, sub-index -1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim->ClearRequests();
        EXPECT_TRUE(Change(c.name, c.normalised));
        EXPECT_EQ(MemWrites(), std::vector<MemWrite>{c.expected});
    }
    // Both master levels go to the same address, and the last of them sent 0 dB; the unit files it
    // under the speakers selected.
    EXPECT_EQ(Sim::GetStateField(*sim, Serial, 4), 0);  // "Master DEST" A: the level of speakers A
}

// The volume spans 76 dB from -64, so 0.75 is 57 - 64 = -7 dB or 0xF900. The four bytes are left
// then right; the silent side is 0x8000, -128 dB.
TEST_F(Tessaro2ControllerTest, VolumeIsLinearInDecibelsFromMinus64ToPlus12)
{
    // Gives the controller the unit's gains to compare with; the input 12 check below relies on
    // it.
    Refresh();
    struct Case {
        float volume;
        float pan;
        Bytes gains;
    };
    const Case cases[] = {
        {0.75f, 0.0f, {0x00, 0xF9, 0x00, 0x80}},  // -7 dB, hard left
        {0.0f, 0.0f, {0x00, 0xC0, 0x00, 0x80}},   // -64 dB
        {1.0f, 0.0f, {0x00, 0x0C, 0x00, 0x80}},   // +12 dB
        {1.0f, 1.0f, {0x00, 0x80, 0x00, 0x0C}},   // +12 dB, hard right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume);
        sim->ClearRequests();
        Set("In 1 Pan", c.pan);
        EXPECT_TRUE(Change("In 1 Volume", c.volume));
        EXPECT_EQ(MemWrites(), (std::vector<MemWrite>{{76, 0, 0, c.gains}}));
    }
    // The unit's block holds input 12 centred at 0 dB: nothing to send.
    sim->ClearRequests();
    Set("In 12 Pan", 0.5f);
    // 64 / 76 is 0 dB, which centred gives the same gain words the block holds.
    EXPECT_TRUE(Change("In 12 Volume", 64.0f / 76.0f));
    EXPECT_TRUE(Writes().empty());
}

// The copy of the block lags the writes until the unit reports again: gains sent since count as the
// unit's, until a block shows the input's gains anew.
TEST_F(Tessaro2ControllerTest, GainsAreComparedWithTheLastSentUntilTheUnitReportsAgain)
{
    Refresh();
    // -3.01 dB x 256 cut to -770 is 0xFCFE; +12 dB less the same 3.01 is 8.99 dB, 2301 or 0x08FD.
    const Bytes centred = {0xFE, 0xFC, 0xFE, 0xFC};  // 0 dB, -3 dB on each side: the unit's block
    const Bytes top = {0xFD, 0x08, 0xFD, 0x08};      // +12 dB
    Set("In 1 Pan", 0.5f);
    EXPECT_TRUE(Change("In 1 Volume", 1.0f));
    // Going back to the centred gains must be written although the stale copy still shows them:
    // the last sent are the top ones. The third change repeats the second and sends nothing.
    EXPECT_TRUE(Change("In 1 Volume", 64.0f / 76.0f));
    EXPECT_TRUE(Change("In 1 Volume", 64.0f / 76.0f));
    EXPECT_EQ(MemWrites(), (std::vector<MemWrite>{{76, 0, 0, top}, {76, 0, 0, centred}}));

    EXPECT_TRUE(Change("In 1 Volume", 1.0f));
    // The delivered block differs from the copy in this input, so it takes over from the gains
    // sent.
    Poll(71, 0, 178);
    sim->ClearRequests();
    EXPECT_TRUE(Change("In 1 Volume", 1.0f));
    EXPECT_TRUE(Writes().empty()) << "the block shows them";
    EXPECT_TRUE(Change("In 1 Volume", 64.0f / 76.0f));
    EXPECT_EQ(MemWrites(), (std::vector<MemWrite>{{76, 0, 0, centred}}));
}

// Switches and choices go out as a single byte, the index: the top of "Phone 2 SOURCE" is 2, the
// middle of "Digital Out Routing" is 1.
TEST_F(Tessaro2ControllerTest, DirectWritesAndTheRenameRule)
{
    struct Case {
        const char* name;
        float normalised;
        MemWrite expected;
    };
    const Case cases[] = {
        {"Channel 2 PHANTOM", 1.0f, {70, 5, 1, {1}}},  {"Channel 1 LINE PAD", 1.0f, {70, 2, 1, {1}}},
        {"Phone 2 SOURCE", 1.0f, {70, 8, 0, {2}}},     {"Master DEST", 1.0f, {70, 1, 0, {1}}},
        {"Phono/Line PAD2", 1.0f, {70, 7, 4, {1}}},    {"Digital Out Routing", 0.5f, {70, 11, 5, {1}}},
        {"Assign Mix to CUE2", 1.0f, {76, 5, 2, {1}}}, {"Phone 2 MONO", 1.0f, {70, 9, 0, {1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim->ClearRequests();
        EXPECT_TRUE(Change(c.name, c.normalised));
        EXPECT_EQ(MemWrites(), std::vector<MemWrite>{c.expected});
    }
    // This write shares selector 9 with the device name and differs in the sub-index, 0 against 5,
    // so the rename must not be tied to the selector alone.
    EXPECT_EQ(renamed, 0) << "\"Phone 2 MONO\" is not the name";
    EXPECT_TRUE(Change("Device Name", 0.0f, "Desk"));
    EXPECT_EQ(MemWrites().back(), (MemWrite{70, 9, 5, {'D', 'e', 's', 'k'}}));
    EXPECT_EQ(renamed, 1);
}

// Twelve inputs count when ADAT is the digital input and the ADAT channel value is 1; in the other
// two cases eight do, and the mask shrinks from two bytes to one.
TEST_F(Tessaro2ControllerTest, SoloAndMuteMasksCoverTheActiveInputs)
{
    struct Case {
        float digitalIn;
        float adatChannels;
        std::size_t bytes;
    };
    for (const Case& c : {Case{0.0f, 1.0f, 1}, Case{1.0f, 0.0f, 1}, Case{1.0f, 1.0f, 2}}) {
        SCOPED_TRACE(c.digitalIn + c.adatChannels);
        Set("Digital In", c.digitalIn);
        Set("Nb ADAT Channels", c.adatChannels);
        // Input 4 is bit 3, 0x08. Input 9 is bit 8, the first of the second byte, so it disappears
        // from a one-byte mask though its solo stays set.
        for (int i = 1; i <= 12; ++i)
            Set("In " + std::to_string(i) + " Solo", i == 4 || i == 9 ? 1.0f : 0.0f);
        sim->ClearRequests();
        EXPECT_TRUE(controller->HandleParamChange(IdOf("In 4 Solo"), 1.0f, ""));
        const auto writes = MemWrites();
        ASSERT_EQ(writes.size(), 1u);
        EXPECT_EQ(writes[0].selector, 3);
        ASSERT_EQ(writes[0].data.size(), c.bytes);
        EXPECT_EQ(writes[0].data[0], 0x08);
        if (c.bytes == 2) {
            EXPECT_EQ(writes[0].data[1], 0x01);  // input 9
        }
    }
    sim->ClearRequests();
    // 3/4 is the second pair, bit 1 or 0x02.
    Set("In 3/4 Link", 1.0f);
    EXPECT_TRUE(controller->HandleParamChange(IdOf("In 3/4 Link"), 1.0f, ""));
    EXPECT_EQ(MemWrites(), (std::vector<MemWrite>{{76, 4, 0, {0x02, 0x00}}}));
    sim->ClearRequests();
    Set("Talkback Phone2", 1.0f);
    EXPECT_TRUE(controller->HandleParamChange(IdOf("Talkback Phone2"), 1.0f, ""));
    EXPECT_EQ(MemWrites(), (std::vector<MemWrite>{{70, 1, 3, {0x04}}}));
}

// The cases set the two flag bits separately: bit 0 drives the lock, bit 1 decides whether the
// rate is shown, so a locked unit can still read "(not valid)".
TEST_F(Tessaro2ControllerTest, StatusShowsTheExternalRate)
{
    struct Case {
        std::uint32_t rate;
        std::uint8_t flags;
        const char* text;
        float locked;
    };
    const Case cases[] = {
        {44100, 0x03, "(44.1kHz)", 1.0f},
        {48000, 0x02, "(48kHz)", 0.0f},
        {44100, 0x01, "(not valid)", 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        host.published.clear();
        ASSERT_TRUE(Sim::SetStatus(*sim, Serial, c.rate, c.flags));
        Poll(78, 0x100, 7);
        EXPECT_EQ(host.TextsOf(IdOf("External Sample Rate")), std::vector<std::string>{c.text});
        EXPECT_EQ(host.ValuesOf(IdOf("PLL Locked")), std::vector<float>{c.locked});
    }
}

TEST_F(Tessaro2ControllerTest, LeavingAdatModeAsksFirstAndCancelPutsTheControlBack)
{
    ASSERT_TRUE(Sim::SetPanelField(*sim, Serial, 50, 0, 1));  // the unit runs with ADAT in
    Refresh();
    ASSERT_TRUE(controller->IsAdatMode());
    ASSERT_FLOAT_EQ(Param("Digital In").mValue.GetFloat(), 1.0f);
    ASSERT_FLOAT_EQ(Param("Digital Out").mValue.GetFloat(), 0.5f);

    prompt->answer = false;
    EXPECT_TRUE(Change("Digital In", 1.0f / 3.0f));  // S/PDIF coaxial
    EXPECT_TRUE(Writes().empty());
    // One millisecond short of kPromptDelayMs nothing is asked; the next one brings the question.
    timers->Advance(999);
    EXPECT_TRUE(prompt->asked.empty());
    timers->Advance(1);
    ASSERT_EQ(prompt->asked.size(), 1u);
    EXPECT_EQ(prompt->asked[0].title, "Reboot");
    EXPECT_EQ(prompt->asked[0].message,
              "The device will need to reboot to use this configuration, are you sure ?");
    EXPECT_TRUE(prompt->asked[0].withCancel);
    EXPECT_FLOAT_EQ(Param("Digital In").mValue.GetFloat(), 1.0f);
    EXPECT_TRUE(Writes().empty());
}

TEST_F(Tessaro2ControllerTest, ConfirmedLeaveOfAdatModeWritesTheModesAndSwitchesAdatOff)
{
    ASSERT_TRUE(Sim::SetPanelField(*sim, Serial, 50, 0, 1));
    Refresh();
    // Created before the change, so that it catches both the unit leaving and its return.
    Simulator::Testing::HotplugRecorder hotplug(*sim);
    EXPECT_TRUE(Change("Digital In", 1.0f / 3.0f));
    timers->Advance(1000);
    EXPECT_EQ(prompt->asked.size(), 1u);
    const auto writes = MemWrites();
    // The order counts: the first two mode writes go out before unit 80 turns ADAT off, and the
    // clock source, masks and digital output follow. The masks are sent again because the digital
    // input affects how many inputs they cover.
    ASSERT_EQ(writes.size(), 7u);
    EXPECT_EQ(writes[0], (MemWrite{70, 0, 5, {0}}));
    EXPECT_EQ(writes[1], (MemWrite{70, 3, 5, {0}}));
    EXPECT_EQ(writes[2], (MemWrite{80, 0, 0, {1, 0}}));
    EXPECT_EQ(writes[3], (MemWrite{70, 12, 5, {0}}));  // clock source
    EXPECT_EQ(writes[4].selector, 3);                  // solo mask
    EXPECT_EQ(writes[5].selector, 2);                  // mute mask
    EXPECT_EQ(writes[6], (MemWrite{70, 1, 5, {0}}));   // then the digital output
    EXPECT_FALSE(controller->IsAdatMode());
    EXPECT_EQ(hotplug.WaitFor(2), (std::vector<bool>{false, true})) << "the unit restarts";
}

// Just one reboot question can be open; a timer that fires in the meantime gives up its change
// instead of asking.
TEST_F(Tessaro2ControllerTest, APromptAlreadyOpenPutsTheSecondControlBack)
{
    ASSERT_TRUE(Sim::SetPanelField(*sim, Serial, 50, 0, 1));
    Refresh();
    prompt->answer = false;
    EXPECT_TRUE(Change("Digital In", 1.0f / 3.0f));
    // Set alone changes the parameter without starting the output's own timer, which the callback
    // below fires by hand.
    Set("Digital Out", 0.0f);
    // While the first question is open, the other timer fires (as a modal loop runs timers).
    prompt->whileOpen = [this] {
        prompt->whileOpen = nullptr;
        controller->OnPromptTimer(Tessaro2StateController::kDigitalOutTimer);
    };
    timers->Advance(1000);
    EXPECT_EQ(prompt->asked.size(), 1u);
    EXPECT_FLOAT_EQ(Param("Digital Out").mValue.GetFloat(), 0.5f) << "the held-back change is reverted";
    EXPECT_FLOAT_EQ(Param("Digital In").mValue.GetFloat(), 1.0f);
}

// At 192 kHz the rate has to come down to 96 kHz before the write to unit 80, with the two mode
// writes ahead of both.
TEST_F(Tessaro2ControllerTest, EnteringAdatModeAboveNinetySixKilohertzLowersTheRateFirst)
{
    Refresh();
    SetScaled("Sample Rate", 192000.0f);
    prompt->answer = true;
    EXPECT_TRUE(Change("Digital In", 1.0f));
    EXPECT_TRUE(Writes().empty());
    timers->Advance(1000);
    std::vector<std::string> operations;
    // Other requests, such as reads, are left out so that positions in the list show the order of
    // writes and rate change.
    for (const auto& request : sim->Requests())
        if (request.operation == "SetSampleRate" || request.operation == "AudioControlRequestSet")
            operations.push_back(request.operation == "SetSampleRate"
                                     ? "rate " + std::to_string(request.argument)
                                     : "write " + std::to_string(request.Entity()));
    ASSERT_GE(operations.size(), 4u);
    EXPECT_EQ(operations[0], "write 70");
    EXPECT_EQ(operations[1], "write 70");
    EXPECT_EQ(operations[2], "rate 96000");
    EXPECT_EQ(operations[3], "write 80");
    EXPECT_TRUE(controller->IsAdatMode());
}

TEST_F(Tessaro2ControllerTest, RateChangeSetsTheAdatChannelsAndRewritesTheMasksOnce)
{
    Set("Digital In", 1.0f);
    // The last value starts at 0 and 96 kHz gives 0 again, so neither a post nor a mask write
    // follows.
    controller->OnSampleRateChanged(0, 40, 96000);
    EXPECT_EQ(host.ValuesOf(IdOf("Nb ADAT Channels")), std::vector<float>{}) << "already 0";
    controller->OnSampleRateChanged(0, 40, 48000);
    EXPECT_EQ(host.ValuesOf(IdOf("Nb ADAT Channels")), std::vector<float>{1.0f});
    const auto writes = MemWrites();
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0].selector, 3);
    EXPECT_EQ(writes[0].data.size(), 2u) << "12 inputs";
    EXPECT_EQ(writes[1].selector, 2);

    sim->ClearRequests();
    controller->OnSampleRateChanged(0, 40, 96000);
    // The repeat must add nothing: the two writes are one solo and one mute mask from the first
    // call.
    controller->OnSampleRateChanged(0, 40, 96000);
    EXPECT_EQ(host.ValuesOf(IdOf("Nb ADAT Channels")), (std::vector<float>{1.0f, 0.0f}));
    EXPECT_EQ(MemWrites().size(), 2u);
    EXPECT_EQ(MemWrites()[0].data.size(), 1u) << "8 inputs";
}

TEST_F(Tessaro2ControllerTest, DeliveredBlocksUpdateFastBindingsOnly)
{
    Refresh();
    ASSERT_TRUE(Sim::SetPanelField(*sim, Serial, 43, 0, 1));  // "Phono/Line PHONO": a refresh binding
    // The copy takes over field 43 here though nothing is published. The refresh at the end has to
    // post it regardless, since a comparison with the copy would find no difference.
    Poll(71, 0, 178);
    EXPECT_TRUE(host.published.empty());
    ASSERT_TRUE(Sim::SetPanelField(*sim, Serial, 35, 1, 1));  // "Channel 2 PHANTOM": a fast one
    Poll(71, 0, 178);
    EXPECT_EQ(host.ValuesOf(IdOf("Channel 2 PHANTOM")), std::vector<float>{1.0f});
    EXPECT_TRUE(host.ValuesOf(IdOf("Phono/Line PHONO")).empty());
    controller->RefreshAll();
    EXPECT_EQ(host.ValuesOf(IdOf("Phono/Line PHONO")), std::vector<float>{1.0f});
}

TEST_F(Tessaro2ControllerTest, RefreshPublishesTheStateAndTheFirmwareFlag)
{
    ASSERT_TRUE(Sim::SetPanelField(*sim, Serial, 41, 0, 2));       // a jack in input 1
    ASSERT_TRUE(Sim::SetPanelField(*sim, Serial, 38, 0, 1));       // with an instrument
    ASSERT_TRUE(Sim::SetPanelField(*sim, Serial, 62, 0, 0x0801));  // inputs 1 and 12 muted
    firmware = "1.1.1";
    controller->RefreshAll();
    EXPECT_TRUE(controller->IsInitialised());
    EXPECT_FLOAT_EQ(Param("Detected Input 1").mValue.GetFloat(), 1.0f);
    EXPECT_FLOAT_EQ(Param("Channel 1 INST").mValue.GetFloat(), 1.0f);
    EXPECT_FLOAT_EQ(Param("Channel 1 LINE").mValue.GetFloat(), 0.0f);
    EXPECT_FLOAT_EQ(Param("In 1 Mute").mValue.GetFloat(), 1.0f);
    EXPECT_FLOAT_EQ(Param("In 12 Mute").mValue.GetFloat(), 1.0f);
    EXPECT_FLOAT_EQ(Param("In 2 Mute").mValue.GetFloat(), 0.0f);
    EXPECT_NEAR(Param("In 3 Pan").mValue.GetFloat(), 0.5f, 1e-3);
    EXPECT_NEAR(Param("In 3 Volume").mValue.GetFloat(), 64.0f / 76.0f, 1e-3);
    EXPECT_NEAR(Param("Master LEVEL A").mValue.GetFloat(), 108.0f / 128.0f, 1e-6);  // -20 dB
    EXPECT_FLOAT_EQ(Param("Digital In").mValue.GetFloat(), 1.0f / 3.0f);
    EXPECT_EQ(host.ValuesOf(IdOf("FW Version 1.1.1 or under")), std::vector<float>{1.0f});

    host.published.clear();
    firmware = "1.1.2";
    controller->RefreshAll();
    EXPECT_TRUE(host.ValuesOf(IdOf("FW Version 1.1.1 or under")).empty());
}

TEST_F(Tessaro2ControllerTest, FailedRefreshPublishesNothingAndKeepsPromptsOff)
{
    // Exactly as many failures as the refresh has attempts, so the first refresh runs out and the
    // second one succeeds.
    sim->FailNextRequests(Tessaro2StateController::kRefreshAttempts, USB::DriverCode::Timeout);
    controller->RefreshAll();
    EXPECT_FALSE(controller->IsInitialised());
    EXPECT_TRUE(host.published.empty());
    // Fired by hand: before a successful refresh the applied choices are unknown, so no question
    // may open.
    controller->OnPromptTimer(Tessaro2StateController::kDigitalInTimer);
    EXPECT_TRUE(prompt->asked.empty());
    controller->RefreshAll();
    EXPECT_TRUE(controller->IsInitialised());
}

TEST_F(Tessaro2ControllerTest, ButtonTestMarksPressedControlsAndTheCenterButtonOpensTheProgram)
{
    Refresh();
    EXPECT_TRUE(Change("Current Test", 1.5f / 8.0f));  // "Push Buttons"
    EXPECT_EQ(MemWrites(), (std::vector<MemWrite>{{72, 0, 0, {1}}}));
    // Bit 9 names no control, so three bits mark two.
    ASSERT_TRUE(Sim::SetTestStatus(*sim, Serial, (1u << 3) | (1u << 9) | (1u << 19)));
    host.published.clear();
    Poll(72, 0x100, 4);
    std::set<std::int32_t> marked;
    for (const auto& entry : host.published)
        marked.insert(entry.id);
    EXPECT_EQ(marked, (std::set<std::int32_t>{IdOf("PHONES_2_SRC"), IdOf("CH_2_48V")}));

    host.published.clear();
    ASSERT_TRUE(Sim::PressControlCenterButton(*sim, Serial));
    Poll(78, 0, 1);
    // The repeated byte adds nothing; putting it back to 0 counts as a change again, which makes
    // two posts in all.
    Poll(78, 0, 1);
    sim->EditUnit(Serial, [](Simulator::SimUnit& unit) { unit.memory[Simulator::BlockKey(78, 0)] = {0}; });
    Poll(78, 0, 1);
    EXPECT_EQ(host.ValuesOf(IdOf("OPEN_TSCC")), (std::vector<float>{1.0f, 1.0f}));
}

TEST_F(Tessaro2ControllerTest, PushButtonsNeedsAnOpenAudioInterface)
{
    Refresh();
    // With the interface closed the test can't be started on the unit, and the change reports
    // failure instead of passing silently.
    audio->Close();
    EXPECT_FALSE(Change("Current Test", 1.5f / 8.0f));
    EXPECT_TRUE(Writes().empty());
}

TEST_F(Tessaro2ControllerTest, PowerModeAsksTheUserToTurnTheSpeakersOff)
{
    Refresh();
    EXPECT_TRUE(Change("Power Mode", 1.0f));
    EXPECT_TRUE(Writes().empty());
    timers->Advance(0);
    ASSERT_EQ(prompt->asked.size(), 1u);
    EXPECT_EQ(prompt->asked[0].message, "Please turn off your speakers before continuing.");
    EXPECT_FALSE(prompt->asked[0].withCancel);
    EXPECT_EQ(host.ValuesOf(IdOf("BASE_Show_Loading_Screen")), std::vector<float>{1.0f});
    EXPECT_EQ(MemWrites(), (std::vector<MemWrite>{{70, 7, 5, {1}}}));
}

TEST_F(Tessaro2ControllerTest, NeedsItsPromptAndTimersAndStopsTheTimersWhenItGoes)
{
    for (const Tessaro2Services& missing :
         Testing::EachOneMissing(services, &Tessaro2Services::prompt, &Tessaro2Services::timers))
        EXPECT_THROW((Tessaro2StateController{host, device, parameters, missing}), std::invalid_argument);

    Refresh();
    EXPECT_TRUE(Change("Power Mode", 1.0f));
    ASSERT_TRUE(timers->IsRunning(Tessaro2StateController::kPowerModeTimer));
    controller.reset();
    // The test's timers outlive the controller, and a running one would call back into a destroyed
    // object.
    EXPECT_FALSE(timers->IsRunning(Tessaro2StateController::kPowerModeTimer));
    timers->Advance(1000);
    EXPECT_TRUE(prompt->asked.empty());
}

TEST_F(Tessaro2ControllerTest, MetersAreScaledAndSentWhenTheyMove)
{
    Sim::MeterWords words{};
    // 90 maps to level 0, which the parameter already shows, so input 1 posts nothing.
    words[0] = 90;      // silence
    words[4] = 200;     // talkback 1: (200 - 91) x 1.2784314 + 20
    words[20] = 16384;  // mix output left: half scale
    ASSERT_TRUE(Sim::SetMeters(*sim, Serial, words));
    Poll(77, 0, 44);
    EXPECT_TRUE(host.ValuesOf(IdOf("In 1 Vu")).empty());
    EXPECT_EQ(host.ValuesOf(IdOf("Talkback 1 Vu")), std::vector<float>{159.0f / 32768.0f});
    EXPECT_EQ(host.ValuesOf(IdOf("Mix Output Left Vu")), std::vector<float>{0.5f});
    host.published.clear();
    // The same words again: the levels equal the parameters the first delivery moved.
    Poll(77, 0, 44);
    EXPECT_TRUE(host.published.empty());
}

// The numbers matter as well as the names: lists such as solos and mutes are addressed by first
// number plus offset. 146 is the first beyond the end and gives an empty name.
TEST_F(Tessaro2ControllerTest, EnumerationNamesEveryNumber)
{
    EXPECT_EQ(ParamName(0), "In 1 Solo");
    EXPECT_EQ(ParamName(104), "Master LEVEL A");
    EXPECT_EQ(ParamName(145), "Diagnostic Finished");
    EXPECT_EQ(ParamName(146), "");
}

}  // namespace
}  // namespace Velmara::Tessaro::TS2
