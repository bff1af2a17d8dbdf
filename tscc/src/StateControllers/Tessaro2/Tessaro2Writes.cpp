/*
 * Turns parameter changes into writes to the unit. HandleParamChange sends plain values straight
 * to their address and passes the others to RunAction, which scales levels, packs switches into
 * bit masks, computes mixer gains or starts a mode change. Nearly all of these end in
 * WriteDeviceValue; sample rate and clock source go through calls of the device itself. Changes
 * that enter or leave ADAT mode, and power mode changes, wait for a timer and a prompt, with
 * mAdat, mConfirmed and the mApplied values carrying the state between the steps. Gains already
 * sent are remembered under mBlockMutex so that they are not sent twice.
 */
#include "basictools/log/CLog.h"
#include "basictools/math/Fixed8_8.h"
#include "tscc/src/Controller/params/USBParameterController.h"
#include "tscc/src/Controller/params/USBParameterSet.h"
#include "tscc/src/StateControllers/PanLaw.h"
#include "tscc/src/StateControllers/Tessaro2/Tessaro2Enumeration.h"
#include "tscc/src/StateControllers/Tessaro2/Tessaro2StateController.h"
#include "velmarausblib/src/devices/LegacyDevice.h"
#include "velmarausblib/src/protocol/AudioControl.h"
#include "velmarausblib/src/protocol/Tessaro2Protocol.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Velmara::Tessaro::TS2 {

namespace {

using namespace USB::Protocol::Tessaro2;
constexpr unsigned int WriteTimeoutMs = 50;
constexpr std::uint32_t AdatMaximumRate = 96000;
constexpr const char* RebootTitle = "Reboot";
constexpr const char* RebootMessage =
    "The device will need to reboot to use this configuration, are you sure ?";
constexpr const char* SpeakersMessage = "Please turn off your speakers before continuing.";

// Keeps the low 8 bits, so -1 becomes 0xFF.
std::uint8_t Byte(int value)
{
    return static_cast<std::uint8_t>(value);
}

std::vector<std::uint8_t> LevelBytes(float db)
{
    // The low byte goes first: a word of 0xC000 is sent as 00 C0.
    const auto word = static_cast<std::uint16_t>(DbToFixed8_8(db, true));
    return {Byte(word & 0xFF), Byte(word >> 8)};
}

// The item index of a normalised value; for a parameter without items 1 for any value but 0.
int ListIndexOrSwitch(const USBParameter& parameter, float value)
{
    if (!parameter.mItems.empty())
        return DiscreteIndex(value, static_cast<int>(parameter.mItems.size()));
    return value != 0.0f ? 1 : 0;
}

// The factory tests by their item text.
int TestCode(std::string_view test)
{
    // The order is the code: position plus one, with 0 for a text not listed. RunTestMode relies
    // on "Push Buttons" being 1, so new entries belong at the end.
    static constexpr std::array<std::string_view, 7> Tests = {
        "Push Buttons", "White Backlights", "White LEDs",      "Vu Meters",
        "Blue LEDs",    "Red LEDs",         "Green Backlights"};
    const auto found = std::find(Tests.begin(), Tests.end(), test);
    return found == Tests.end() ? 0 : static_cast<int>(found - Tests.begin()) + 1;
}

}  // namespace

bool Tessaro2StateController::WriteDeviceValue(std::int32_t unit, std::int32_t index, std::int32_t sub,
                                               std::vector<std::uint8_t> data)
{
    const auto device = LockDevice();
    if (!device)
        return false;
    // A transfer shorter than the data counts as a failure even when the call itself succeeds.
    std::uint32_t transferred = 0;
    const auto size = static_cast<std::uint16_t>(data.size());
    // A sub-index of -1 goes out as 0xFF.
    return device->WriteMemory(Byte(unit), Byte(index), Byte(sub), size, data.data(), &transferred,
                               WriteTimeoutMs) &&
           transferred == size;
}

// Tries the direct table, then the grouped one, then the sample rate by name. False means either
// that the write failed or that nothing here handles the parameter.
bool Tessaro2StateController::HandleParamChange(std::int32_t id, float value, const std::string& text)
{
    const USBParameter& parameter = Parameters().GetParam(id);
    if (const auto direct = mTables.direct.find(id); direct != mTables.direct.end()) {
        const StateWrite& write = direct->second;
        // A text is sent as its bare characters without a terminator and takes precedence over
        // value; only an empty text makes the value go out, as a single byte.
        std::vector<std::uint8_t> data(text.begin(), text.end());
        if (text.empty())
            data = {Byte(ListIndexOrSwitch(parameter, value))};
        const bool written = WriteDeviceValue(write.unit, write.index, write.sub, data);
        // Only the name's own address: "Phone 2 MONO" shares its index with a different sub-index.
        if (written && write.unit == SettingsUnit && write.index == 9 && write.sub == 5 &&
            mServices.deviceRenamed)
            mServices.deviceRenamed();
        return written;
    }
    if (const auto grouped = mTables.grouped.find(id); grouped != mTables.grouped.end()) {
        // The first address that yields a result ends the loop, even if that result is false. An
        // empty result means that RunAction has no action for the address, and the next one is
        // tried.
        for (const StateWrite& write : grouped->second)
            if (const auto result = RunAction(write, value))
                return *result;
        return false;
    }
    if (parameter.mName == "Sample Rate")
        return WriteSampleRate(parameter, value);
    return false;
}

// Picks the action by address, since the parameter's id is no longer known here. Value is the
// normalised 0 to 1 setting; the mask, gain, digital and clock actions ignore it and read the
// current parameters instead.
std::optional<bool> Tessaro2StateController::RunAction(const StateWrite& write, float value)
{
    if (write.unit == TestUnit && write.index == 0)
        return RunTestMode(value);
    if (write.unit == MixerUnit) {
        switch (write.index) {
            case 0:
                return ApplyMixerGain(write.sub);
            case 1:
                return WriteLevel(write, -64.0f, 0.0f, value);
            case 2:
                return WriteMask(kMutes, ActiveInputCount(Normalised("Nb ADAT Channels")), write);
            case 3:
                return WriteMask(kSolos, ActiveInputCount(Normalised("Nb ADAT Channels")), write);
            case 4:
                // Six links fit in one byte, but the value is sent as two, hence the minimum size.
                return WriteMask(kLinks, kLinks.second, write, 2);
            default:
                return std::nullopt;
        }
    }
    if (write.unit != SettingsUnit)
        return std::nullopt;
    switch (write.sub) {
        // Each level has its own dB range over the same 0 to 1 setting: 0.5 gives -64 dB at index
        // 0, -20 dB at index 13 and 0 dB at index 15.
        case 0:
            if (write.index == 0)
                return WriteLevel(write, -128.0f, 0.0f, value);
            if (write.index == 13)
                return WriteLevel(write, -30.0f, -10.0f, value);
            if (write.index == 15)
                return WriteLevel(write, -12.0f, 12.0f, value);
            return std::nullopt;
        case 3:
            if (write.index == 0)
                return WriteLevel(write, -64.0f, 0.0f, value);
            if (write.index == 1)
                return WriteMask(kTalkbacks, kTalkbacks.second, write);
            return std::nullopt;
        // The index is not checked because the only grouped addresses with sub 4 are the two
        // pregains, which share the 0 to 20 dB range.
        case 4:
            return WriteLevel(write, 0.0f, 20.0f, value);
        // These return true once the change is taken up, which may mean only that a prompt has
        // been scheduled.
        case 5:
            switch (write.index) {
                case 0:
                    ApplyDigitalIn();
                    return true;
                case 1:
                    ApplyDigitalOut();
                    return true;
                case 7:
                    // The write is left to ShowPowerModePrompt, which runs when this timer fires.
                    mServices.timers->Start(kPowerModeTimer, 0);
                    return true;
                case 12:
                    ApplyClockSource();
                    return true;
                default:
                    return std::nullopt;
            }
        default:
            return std::nullopt;
    }
}

// Maps value linearly onto the range: 0.25 over -64 to 0 gives -48 dB.
bool Tessaro2StateController::WriteLevel(const StateWrite& write, float minimum, float maximum, float value)
{
    // Mixer levels go out with sub-index -1, whereas WriteMask uses 0 for the same unit.
    const std::int32_t sub = write.unit == MixerUnit ? -1 : write.sub;
    return WriteDeviceValue(write.unit, write.index, sub, LevelBytes(minimum + value * (maximum - minimum)));
}

// Rebuilds the whole mask from the current parameters, because one write carries every switch of
// the list and a single bit cannot be sent alone.
bool Tessaro2StateController::WriteMask(std::pair<int, int> list, int count, const StateWrite& target,
                                        std::size_t bytes)
{
    // Rounds up to whole bytes, then applies the minimum: 12 inputs need (12 + 7) / 8 = 2 bytes.
    std::vector<std::uint8_t> data(std::max<std::size_t>((static_cast<std::size_t>(count) + 7) / 8, bytes),
                                   0);
    // Bit k stands for the k-th parameter of the list, lowest bit first, so k = 9 sets bit 1 of
    // byte 1. The second bound keeps the number inside the list if count is larger.
    for (int k = 0; k < count && k < list.second; ++k)
        if (static_cast<int>(Normalised(ParamName(list.first + k))) != 0)
            data[static_cast<std::size_t>(k / 8)] |= Byte(1 << (k % 8));
    const std::int32_t sub = target.unit == MixerUnit ? 0 : target.sub;
    return WriteDeviceValue(target.unit, target.index, sub, data);
}

// The number of mixer inputs in use depends on the digital input, and with ADAT also on the
// channel setting. It sizes the solo and mute masks; an unknown position gives 0.
int Tessaro2StateController::ActiveInputCount(float adatChannels)
{
    switch (RoundedIndex("Digital In", 3.0f)) {
        case 0:
            return 4;
        case 1:
        case 2:
            return 6;
        case 3:
            return adatChannels == 0.0f ? 8 : 12;
        default:
            return 0;
    }
}

bool Tessaro2StateController::WriteSoloAndMuteMasks(float adatChannels)
{
    const int count = ActiveInputCount(adatChannels);
    // Both masks are written before the results are combined, so a failed solo write does not hold
    // back the mutes.
    const bool solos = WriteMask(kSolos, count, {0, 3, MixerUnit});
    const bool mutes = WriteMask(kMutes, count, {0, 2, MixerUnit});
    return solos && mutes;
}

bool Tessaro2StateController::ApplyMixerGain(int input)
{
    // Volume 0 to 1 spans -64 to +12 dB; 0.5 gives -26 dB.
    const float db = 76.0f * Normalised(ParamName(kVolumes.first + input)) - 64.0f;
    const GainWords words = PanLawWords(Normalised(ParamName(kPans.first + input)), DbToAmplitude(db));
    {
        // The lock covers only the comparison and, further down, the bookkeeping, not the USB
        // transfer between them. Gains the unit already has count as success without a write.
        std::lock_guard<std::mutex> lock(mBlockMutex);
        if (KnownGains(input) == words)
            return true;
    }
    const auto left = static_cast<std::uint16_t>(words.left);
    const auto right = static_cast<std::uint16_t>(words.right);
    const bool written = WriteDeviceValue(
        MixerUnit, 0, input, {Byte(left & 0xFF), Byte(left >> 8), Byte(right & 0xFF), Byte(right >> 8)});
    // Recorded only after a successful write, so a failed one is tried again at the next change.
    if (written) {
        std::lock_guard<std::mutex> lock(mBlockMutex);
        mSentGains[static_cast<std::size_t>(input)] = words;
    }
    return written;
}

// The last words sent outrank the block, which may still show older ones; a field that cannot be
// read counts as 0. Call it with mBlockMutex held, as ApplyMixerGain does.
GainWords Tessaro2StateController::KnownGains(int input) const
{
    if (const auto& sent = mSentGains[static_cast<std::size_t>(input)])
        return *sent;
    return {static_cast<std::int16_t>(ReadStateField(mBlock, 58, input).value_or(0)),
            static_cast<std::int16_t>(ReadStateField(mBlock, 59, input).value_or(0))};
}

// Has to run before mBlock is replaced by the new block, since it looks for differences between
// the two. If either gain word of an input differs, its sent words are dropped and KnownGains goes
// back to the block. It touches state that mBlockMutex guards elsewhere.
void Tessaro2StateController::ForgetSentGainsShownIn(const StateBlock& block)
{
    for (int input = 0; input < kVolumes.second; ++input)
        for (const int field : {58, 59})
            if (ReadStateField(block, field, input) != ReadStateField(mBlock, field, input))
                mSentGains[static_cast<std::size_t>(input)].reset();
}

void Tessaro2StateController::ApplyDigitalIn()
{
    const int in = RoundedIndex("Digital In", 3.0f);
    const int out = RoundedIndex("Digital Out", 2.0f);
    // Drops a prompt still pending from an earlier change, so only the latest setting is asked
    // about.
    mServices.timers->Stop(kDigitalInTimer);
    // One row per Digital In position: the first byte goes to index 0, the second to index 3.
    static constexpr std::array<std::array<std::uint8_t, 2>, 4> Codes = {{{2, 0}, {0, 0}, {0, 1}, {1, 1}}};
    if (in < 0 || in > 3)
        return;
    // ADAT mode stays on while either side uses it, so moving the input away from position 3 needs
    // no prompt when the output is at 2. Without confirmation nothing is written yet; the timer
    // leads to ShowDigitalPrompt, which calls back here.
    const bool leavesAdat = in < 3 && out != 2 && mAdat && !mConfirmed;
    const bool entersAdat = in == 3 && !mAdat && !mConfirmed;
    if (leavesAdat || entersAdat) {
        mServices.timers->Start(kDigitalInTimer, kPromptDelayMs);
        return;
    }
    WriteDeviceValue(SettingsUnit, 0, 5, {Codes[static_cast<std::size_t>(in)][0]});
    WriteDeviceValue(SettingsUnit, 3, 5, {Codes[static_cast<std::size_t>(in)][1]});
    // Kept as the value to return to if a later prompt is declined. The clock source and the masks
    // follow because both depend on the digital input.
    mAppliedDigitalIn = in;
    SetAdatMode(in == 3 || out == 2);
    ApplyClockSource();
    WriteSoloAndMuteMasks(Normalised("Nb ADAT Channels"));
}

void Tessaro2StateController::ApplyDigitalOut()
{
    const int out = RoundedIndex("Digital Out", 2.0f);
    const int in = RoundedIndex("Digital In", 3.0f);
    mServices.timers->Stop(kDigitalOutTimer);
    if (out == 0 || out == 1) {
        // No prompt is needed if the input keeps ADAT mode on, if it is off already, or if the
        // user has agreed.
        if (in == 3 || !mAdat || mConfirmed) {
            WriteDeviceValue(SettingsUnit, 1, 5, {Byte(out == 0 ? 2 : 0)});
            mAppliedDigitalOut = out;
            SetAdatMode(in == 3);
        } else {
            mServices.timers->Start(kDigitalOutTimer, kPromptDelayMs);
        }
    } else if (out == 2) {
        // Position 2 needs ADAT mode, so only switching it on has to be confirmed.
        if (!mAdat && !mConfirmed) {
            mServices.timers->Start(kDigitalOutTimer, kPromptDelayMs);
        } else {
            WriteDeviceValue(SettingsUnit, 1, 5, {1});
            mAppliedDigitalOut = 2;
            SetAdatMode(true);
        }
    }
}

void Tessaro2StateController::SetAdatMode(bool on)
{
    // Callers pass the wanted mode freely; the unit is written to only when it changes.
    if (on == mAdat)
        return;
    mAdat = on;
    const USBParameter& rate = Parameters().GetSampleRateParam(0, USB::Protocol::ClockEntity);
    // The rate is lowered before the mode is switched on: 192000 becomes 96000, while 96000 itself
    // is left alone.
    if (on && rate.GetScaledValue(rate.mValue.GetFloat()) > static_cast<float>(AdatMaximumRate))
        if (const auto device = LockDevice())
            device->SetSampleRate(AdatMaximumRate, 0);
    WriteDeviceValue(AdatUnit, 0, 0, {on ? AdatModeOn : AdatModeOff, 0});
}

void Tessaro2StateController::ApplyClockSource()
{
    const float normalised = Normalised("Clock Source");
    WriteDeviceValue(SettingsUnit, 12, 5, {Byte(static_cast<int>(normalised))});
    const auto device = LockDevice();
    if (!device)
        return;
    // Setting 0 selects clock 0 whatever the input. Otherwise the clock follows Digital In, which
    // is why ApplyDigitalIn calls this after each applied change.
    if (normalised == 0.0f) {
        device->SetClockSource(0, 0);
        return;
    }
    switch (RoundedIndex("Digital In", 3.0f)) {
        case 0:
            device->SetClockSource(3, 0);
            break;
        case 1:
        case 2:
            device->SetClockSource(1, 0);
            break;
        case 3:
            device->SetClockSource(2, 0);
            break;
        default:
            break;
    }
}

bool Tessaro2StateController::RunTestMode(float value)
{
    // Cleared first, so choosing another test or ending the run also ends the button test.
    mButtonTest = false;
    // Once a diagnostic has failed or finished, code 0 is sent whatever was selected, and the
    // selection is set back to match.
    if (Normalised("Diagnostic Failed") != 0.0f || Normalised("Diagnostic Finished") != 0.0f) {
        const bool written = WriteDeviceValue(TestUnit, 0, 0, {0});
        PostNamed("Current Test", 0.0f);
        return written;
    }
    const USBParameter& test = Named("Current Test");
    const std::string entry = test.mItems.empty()
                                  ? std::string()
                                  : test.mItems[static_cast<std::size_t>(ListIndexOrSwitch(test, value))];
    const int code = TestCode(entry);
    // The button test is refused before anything is written if the audio interface is not
    // available. The flag and the button parameters are set up before the unit receives the code.
    if (code == 1) {
        const auto device = LockDevice();
        if (!device || !TessaroLib::IsAudioInterfaceAvailable(device))
            return false;
        mButtonTest = true;
        ResetButtonParams();
    }
    return WriteDeviceValue(TestUnit, 0, 0, {Byte(code)});
}

bool Tessaro2StateController::WriteSampleRate(const USBParameter& parameter, float value)
{
    const auto device = LockDevice();
    if (!device)
        return false;
    const bool done = device->SetSampleRate(static_cast<std::uint32_t>(parameter.GetScaledValue(value)), 0);
    if (!done)
        LOG_ERROR("parameters", "Couldn't set sample rate param value");
    return done;
}

void Tessaro2StateController::OnPromptTimer(int id)
{
    // Stopped before the prompt opens, so the timer cannot fire again while Ask waits for an
    // answer.
    mServices.timers->Stop(id);
    if (id == kPowerModeTimer)
        ShowPowerModePrompt();
    else if (id == kDigitalInTimer || id == kDigitalOutTimer)
        ShowDigitalPrompt(id);
}

void Tessaro2StateController::ShowDigitalPrompt(int id)
{
    if (!mInitialised)
        return;
    const bool digitalIn = id == kDigitalInTimer;
    // Only tries the lock, so a second timer does not open a prompt on top of the first; unless
    // mConfirmed is already set, it is then handled like a refusal.
    std::unique_lock<std::mutex> prompt(mPromptMutex, std::try_to_lock);
    if (prompt.owns_lock() && mServices.prompt->Ask(RebootTitle, RebootMessage, true))
        mConfirmed = true;
    if (prompt.owns_lock())
        prompt.unlock();
    if (!mConfirmed) {
        // Cancelled, or another prompt is open: the control goes back to what the unit runs.
        const std::string_view name = digitalIn ? "Digital In" : "Digital Out";
        // Turns the applied position back into a normalised value: input 1 of 0 to 3 gives 0.333,
        // output 2 of 0 to 2 gives 1.0.
        const float value = digitalIn ? static_cast<float>(mAppliedDigitalIn) * (1.0f / 3.0f)
                                      : static_cast<float>(mAppliedDigitalOut) * 0.5f;
        Host().SetParameterValue(value, Named(name).mId, "", true);
        return;
    }
    // The control that changed goes first, then the other, since each one's outcome depends on the
    // ADAT mode. mConfirmed stays set through both so neither asks again, and is cleared
    // afterwards so the next mode change does.
    if (digitalIn) {
        ApplyDigitalIn();
        ApplyDigitalOut();
    } else {
        ApplyDigitalOut();
        ApplyDigitalIn();
    }
    mConfirmed = false;
}

void Tessaro2StateController::ShowPowerModePrompt()
{
    // The answer is not used, as this is a notice only. The setting is read after the prompt
    // closes, so a change made meanwhile is the one written.
    mServices.prompt->Ask(RebootTitle, SpeakersMessage, false);
    PostNamed("BASE_Show_Loading_Screen", 1.0f);
    const USBParameter& power = Named("Power Mode");
    WriteDeviceValue(SettingsUnit, 7, 5, {Byte(ListIndexOrSwitch(power, power.mValue.GetFloat()))});
}

}  // namespace Velmara::Tessaro::TS2
