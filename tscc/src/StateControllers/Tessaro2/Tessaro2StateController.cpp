/*
 * Turns what the unit reports into parameter values posted to the GUI thread. State arrives two
 * ways: RefreshAll reads the whole block itself, and the watches set up in RegisterPollingTasks
 * deliver blocks, meters, status and texts to OnVendorNotification. Both block paths run the
 * binding tables through UpdateBinding, which compares the new block with the copy in mBlock, so
 * they hold mBlockMutex and replace the copy last. Until a refresh has set mInitialised, bindings
 * are published whether changed or not. Rate changes arrive separately and can also rewrite the
 * solo and mute masks.
 */
#include "tscc/src/StateControllers/Tessaro2/Tessaro2StateController.h"

#include "basictools/log/CLog.h"
#include "basictools/version/VersionNumber.h"
#include "tscc/src/Controller/params/USBParameterSet.h"
#include "tscc/src/Controller/params/names/Tessaro2ParameterNames.h"
#include "tscc/src/StateControllers/MeterBatch.h"
#include "tscc/src/StateControllers/NormaliseInRange.h"
#include "tscc/src/StateControllers/PanLaw.h"
#include "tscc/src/StateControllers/RequiredService.h"
#include "tscc/src/StateControllers/Tessaro2/Tessaro2Enumeration.h"
#include "velmarausblib/src/devices/LegacyDevice.h"
#include "velmarausblib/src/protocol/AudioControl.h"
#include "velmarausblib/src/protocol/Tessaro2Protocol.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Velmara::Tessaro::TS2 {

namespace {

using namespace USB::Protocol::Tessaro2;
using USB::Protocol::ClockEntity;
constexpr unsigned int ReadTimeoutMs = 500;
// Smaller than one meter step, 1 / 32768 or about 3.05e-5, so a change of a single raw unit still
// counts as movement while float rounding does not.
constexpr float MeterTolerance = 1e-5f;
constexpr const char* FirstCompatibleFirmware = "1.1.2";

// The text ends at the first zero byte or, when the unit fills the whole field, at the end of the
// data; without the bound a full field would be read past its end.
std::string TextOf(const std::vector<std::uint8_t>& data)
{
    const auto* text = reinterpret_cast<const char*>(data.data());
    return std::string(text, strnlen(text, data.size()));
}

float InRange(float db, float minimum, float maximum)
{
    return NormaliseInRange(std::clamp(db, minimum, maximum), minimum, maximum);
}

}  // namespace

// Throws before it attaches when a required service is absent. The binding tables are filled
// before AttachToDevice because the notification handlers walk them, and the ids of plain bindings
// are looked up by name once here.
Tessaro2StateController::Tessaro2StateController(IStateControllerHost& host,
                                                 std::weak_ptr<TessaroLib::LegacyDevice> device,
                                                 USBParameterSet& parameters, Tessaro2Services services)
    : IDeviceStateController(parameters, host, std::move(device)), mServices(std::move(services))
{
    RequiredService(mServices.prompt, "reboot prompt");
    RequiredService(mServices.timers, "prompt timers").SetCallback([this](int id) { OnPromptTimer(id); });
    mTables = BuildBindingTables([this](std::string_view name) { return GetParam(std::string(name)).mId; });
    AttachToDevice();
}

Tessaro2StateController::~Tessaro2StateController()
{
    StopPolling();
    DetachFromDevice();
    mInitialised = false;
    // The timers are shared and can outlive the controller: the callback captures this, so it is
    // removed and a pending prompt stopped.
    mServices.timers->SetCallback(nullptr);
    for (int id : {kDigitalInTimer, kDigitalOutTimer, kPowerModeTimer})
        mServices.timers->Stop(id);
}

USBParameter& Tessaro2StateController::Named(std::string_view name)
{
    return GetParam(std::string(name));
}

float Tessaro2StateController::Normalised(std::string_view name)
{
    return Named(name).mValue.GetFloat();
}

int Tessaro2StateController::RoundedIndex(std::string_view name, float steps)
{
    return static_cast<int>(std::round(Normalised(name) * steps));
}

void Tessaro2StateController::Post(std::int32_t id, float value)
{
    Host().SetParameterInGuiThread(id, "", true, value);
}

void Tessaro2StateController::PostNamed(std::string_view name, float value)
{
    Post(Named(name).mId, value);
}

void Tessaro2StateController::PostText(std::string_view name, const std::string& text)
{
    Host().SetParameterInGuiThread(Named(name).mId, text, true, 0.0f);
}

// The entity and address pairs watched here are those OnVendorNotification tells deliveries apart
// by, so a new memory watch needs a branch there too. The controller itself is registered as the
// listener, which is why the destructor stops polling before anything else.
void Tessaro2StateController::RegisterPollingTasks(const std::shared_ptr<TessaroLib::LegacyDevice>& device)
{
    device->WithAudioInterface([this](const std::shared_ptr<USB::AudioInterface>& audio) {
        using USB::WatchKind;
        audio->AddWatch(WatchKind::Memory, 0, StateEntity, kStateBlockBytes, StateAddress, 4, this);
        audio->AddWatch(WatchKind::Memory, 0, MeterEntity, MeterCount * 2, MeterAddress, 1, this);
        audio->AddWatch(WatchKind::Memory, 0, SettingsUnit, DeviceNameBytes, DeviceNameAddress, 32, this);
        audio->AddWatch(WatchKind::Memory, 0, SettingsUnit, SerialBytes, SerialAddress, 32, this);
        audio->AddWatch(WatchKind::Memory, 0, StatusEntity, StatusBytes, StatusAddress, 8, this);
        audio->AddWatch(WatchKind::SampleRate, 0, ClockEntity, 0, 0, 8, this);
        audio->AddWatch(WatchKind::Memory, 0, TestUnit, 4, TestStatusAddress, 8, this);
        audio->AddWatch(WatchKind::Memory, 0, StatusEntity, 1, ButtonAddress, 8, this);
    });
}

void Tessaro2StateController::RefreshAll()
{
    StateBlock block{};
    bool read = false;
    const auto device = LockDevice();
    if (!device)
        return;
    // A transfer counts only if it succeeds and brings all 178 bytes; a short one is tried again,
    // as decoding it would take the unfilled zeros for settings.
    for (int attempt = 0; attempt < kRefreshAttempts && !read; ++attempt) {
        std::uint32_t transferred = 0;
        read = device->CallAudioInterface([&](const std::shared_ptr<USB::AudioInterface>& audio) {
            return audio->ClassRequestIn(0, StateEntity, StateAddress, kStateBlockBytes, block.data(),
                                         transferred, ReadTimeoutMs, USB::Protocol::AudioRequest::Mem);
        }) == USB::DeviceStatus::Success &&
               transferred == kStateBlockBytes;
    }
    if (!read) {
        // The copy keeps the last block and the controller stays uninitialised: the block the
        // unit delivers, and the next refresh, still bring its state.
        LOG_ERROR("param", "Couldn't read the state block; the controller stays uninitialised");
        return;
    }
    {
        // Covers the comparison and the replacement together, so a delivered block can't slip in
        // between. The mutex is not recursive: nothing called from here may lock it again.
        std::lock_guard<std::mutex> lock(mBlockMutex);
        // The delivered blocks move the copy on without evaluating these: compared with it, a
        // change the unit made since would never show.
        for (const StateBinding& binding : mTables.refresh)
            UpdateBinding(binding, block, true);
        for (const StateBinding& binding : mTables.fast)
            UpdateBinding(binding, block);
        // Has to run while mBlock still holds the old gains, because it looks for those the new
        // block shows anew.
        ForgetSentGainsShownIn(block);
        mBlock = block;
        mInitialised = true;
    }
    CheckFirmware();
    PostNamed("Current Test", 0.0f);
    ResetButtonParams();
}

void Tessaro2StateController::CheckFirmware()
{
    // Without a reader the version is unknown, which says nothing of its age.
    if (!mServices.readFirmwareVersion)
        return;
    mServices.readFirmwareVersion();
    const std::string firmware = Parameters().GetValueAsString(Named("Firmware Version").mId);
    if (!(VersionNumber(FirstCompatibleFirmware) <= VersionNumber(firmware)))
        PostNamed("FW Version 1.1.1 or under", 1.0f);
}

// The button test posts 1 for a control and no 0, so the marks of an earlier test last until this
// clears them.
void Tessaro2StateController::ResetButtonParams()
{
    for (std::string_view name : Names::kFrontPanelEvents)
        if (!name.starts_with("UNUSED_"))
            PostNamed(name, 0.0f);
    PostNamed("OPEN_TSCC", 0.0f);
}

// The caller holds mBlockMutex, as the copy is read here. A field missing from the block counts as
// 0 on both sides and so as unchanged.
void Tessaro2StateController::UpdateBinding(const StateBinding& binding, const StateBlock& block, bool always)
{
    const std::int32_t before = ReadStateField(mBlock, binding.field, binding.sub).value_or(0);
    const std::int32_t now = ReadStateField(block, binding.field, binding.sub).value_or(0);
    if (!always && mInitialised && before == now)
        return;
    // Called ahead of the branch though special bindings leave the result unused; for fields 50
    // and 51 the call also records the applied mode.
    const float normalised = StateToNormalised(binding.field, now, block);
    if (binding.id == -1)
        UpdateSpecial(binding, block);
    else
        Post(binding.id, normalised);
}

// Levels are signed 8.8 fixed point, so raw / 256 is decibels: -5120 is -20 dB, which fields 4 and
// 5 map from -128..0 to 108 / 128 = 0.84375. The other fields use raw itself as a switch or
// choice.
float Tessaro2StateController::StateToNormalised(int field, std::int32_t raw, const StateBlock& block)
{
    const float db = static_cast<float>(raw) / 256.0f;
    switch (field) {
        case 4:
        case 5:
            return InRange(db, -128.0f, 0.0f);
        case 6:
            return InRange(db, -12.0f, 12.0f);
        case 9:
        case 60:
            return InRange(db, -64.0f, 0.0f);
        case 10:
        case 11:
            return InRange(db, 0.0f, 20.0f);
        case 13:
            return InRange(db, -30.0f, -10.0f);
        case 58:
        case 59:
            return InRange(db, -64.0f, 12.0f);
        case 16:
        case 29:
        case 32:
        case 33:
        case 41:
        case 42:
        case 52:
        case 53:
            return static_cast<float>(raw) * 0.5f;
        // Four choices from two fields: 0 with field 44 clear gives index 1, 0 with field 44 set
        // gives index 2, and 1 gives index 3, ADAT. Other values give 0.
        case 50: {
            int index = 0;
            if (raw == 0) {
                index = ReadStateField(block, 44, -1).value_or(0) != 0 ? 2 : 1;
            } else if (raw == 1) {
                index = 3;
                // Raised here but not lowered: the digital output can hold ADAT mode on its own,
                // and clearing the flag would undo what field 51 found.
                mAdat = true;
            }
            // Remembers what the unit runs with; a cancelled reboot question puts the control back
            // to it.
            mAppliedDigitalIn = index;
            return static_cast<float>(index) * (1.0f / 3.0f);
        }
        case 51: {
            int index = 0;
            if (raw == 0) {
                index = 1;
            } else if (raw == 1) {
                index = 2;
                mAdat = true;
            }
            mAppliedDigitalOut = index;
            return static_cast<float>(index) * 0.5f;
        }
        case 7:
        case 8:
        case 12:
        case 15:
        case 20:
        case 22:
        case 26:
        case 31:
        case 40:
        case 47:
        case 57:
        case 61:
        case 64:
        case 67:
            LOG_ERROR("param", "Could not normalize param ", field);
            return 0.0f;
        default:
            if (field < 4 || field > 72) {
                LOG_ERROR("param", "Could not normalize param ", field);
                return 0.0f;
            }
            return static_cast<float>(raw);
    }
}

void Tessaro2StateController::UpdateSpecial(const StateBinding& binding, const StateBlock& block)
{
    switch (binding.field) {
        case 38:
            UpdateInputDetection(binding.sub, block);
            break;
        case 41:
            UpdateInputDetection(0, block);
            break;
        case 42:
            UpdateInputDetection(1, block);
            break;
        case 58:
        case 59:
            ReadMixerGain(binding.sub, block);
            break;
        case 62:
            UpdateSwitchList(kMutes, ReadStateField(block, 62, -1).value_or(0));
            break;
        case 63:
            UpdateSwitchList(kSolos, ReadStateField(block, 63, -1).value_or(0));
            break;
        case 65:
            UpdateSwitchList(kLinks, ReadStateField(block, 65, -1).value_or(0));
            break;
        default:
            break;
    }
}

void Tessaro2StateController::UpdateInputDetection(int channel, const StateBlock& block)
{
    const std::string prefix = "Channel " + std::to_string(channel + 1) + " ";
    const std::int32_t raw = ReadStateField(block, 41 + channel, -1).value_or(0);
    PostNamed(channel == 0 ? "Detected Input 1" : "Detected Input 2", static_cast<float>(raw) * 0.5f);
    float mic = 0.0f;
    float line = 0.0f;
    float inst = 0.0f;
    if (raw == 1) {
        mic = 1.0f;
    } else if (raw == 2) {
        const auto jack = static_cast<float>(ReadStateField(block, 38, channel).value_or(0));
        PostNamed(prefix + "LINE ON JACK", jack);
        (jack > 0.5f ? inst : line) = 1.0f;
    }
    PostNamed(prefix + "MIC", mic);
    PostNamed(prefix + "LINE", line);
    PostNamed(prefix + "INST", inst);
}

// Inverts the gain write: both sides go from 8.8 decibels to amplitude, the pan law turns them
// into a position and an overall amplitude, and the latter goes back to decibels. About -3 dB on
// each side is a centred 0 dB: pan 0.5, volume 64 / 76 = 0.842.
void Tessaro2StateController::ReadMixerGain(int input, const StateBlock& block)
{
    const auto left = static_cast<std::int16_t>(ReadStateField(block, 58, input).value_or(0));
    const auto right = static_cast<std::int16_t>(ReadStateField(block, 59, input).value_or(0));
    const PanAmplitude sides = PanLawFromSides(DbToAmplitude(Fixed8_8ToDb(left, -256.0f, 12.0f)),
                                               DbToAmplitude(Fixed8_8ToDb(right, -256.0f, 12.0f)));
    const float db = 20.0f * std::log10(sides.amplitude);
    PostNamed(ParamName(kPans.first + input), sides.pan);
    // The fader spans -64 to +12 dB. An amplitude of 0 would make db minus infinity, which the
    // clamp turns into 0.
    PostNamed(ParamName(kVolumes.first + input), std::clamp((db + 64.0f) / 76.0f, 0.0f, 1.0f));
}

// Bit k belongs to the parameter k places after the list's first number; 0x0801 in field 62 mutes
// inputs 1 and 12. The whole list is posted, changed or not.
void Tessaro2StateController::UpdateSwitchList(std::pair<int, int> list, std::int32_t bits)
{
    for (int k = 0; k < list.second; ++k)
        PostNamed(ParamName(list.first + k), ((bits >> k) & 1) != 0 ? 1.0f : 0.0f);
}

void Tessaro2StateController::OnVendorNotification(const USB::UniqueDeviceIdentifier&, std::uint8_t,
                                                   std::uint8_t entity, std::uint16_t address,
                                                   const std::vector<std::uint8_t>& data)
{
    switch (entity) {
        case SettingsUnit:
            if (address == DeviceNameAddress)
                PostText("Device Name", TextOf(data));
            else if (address == SerialAddress)
                PostText("Serial Number", TextOf(data));
            break;
        case StateEntity: {
            if (data.size() < kStateBlockBytes)
                break;
            StateBlock block{};
            std::copy_n(data.begin(), kStateBlockBytes, block.begin());
            std::lock_guard<std::mutex> lock(mBlockMutex);
            if (block == mBlock)
                break;
            for (const StateBinding& binding : mTables.fast)
                UpdateBinding(binding, block);
            ForgetSentGainsShownIn(block);
            mBlock = block;
            break;
        }
        case TestUnit:
            if (address == TestStatusAddress)
                UpdateTestStatus(data);
            break;
        case MeterEntity:
            if (address == MeterAddress)
                UpdateMeters(data);
            break;
        case StatusEntity:
            if (address == StatusAddress) {
                UpdateStatus(data);
            } else if (address == ButtonAddress && !data.empty() && data[0] != mLastButton) {
                // A change either way opens the program, so 0 to 1 and 1 back to 0 post once each,
                // while a repeated byte posts nothing.
                mLastButton = data[0];
                PostNamed("OPEN_TSCC", 1.0f);
            }
            break;
        default:
            break;
    }
}

void Tessaro2StateController::UpdateTestStatus(const std::vector<std::uint8_t>& data)
{
    if (data.size() < 3)
        return;
    const std::uint32_t word = data[0] | data[1] << 8 | data[2] << 16;
    if (!mButtonTest || word == mLastTestStatus)
        return;
    mLastTestStatus = word;
    // Bits 9 and 10 and 20-23 name no control.
    for (std::string_view name : Names::FrontPanelEventNames(word))
        PostNamed(name, 1.0f);
}

void Tessaro2StateController::UpdateMeters(const std::vector<std::uint8_t>& data)
{
    MeterBatch changed;
    for (const MeterBinding& meter : mTables.meters) {
        if (2 * meter.word + 1 >= data.size())
            continue;
        int raw = data[2 * meter.word] | data[2 * meter.word + 1] << 8;
        // Up to 90 is silence; 91 to 345 is stretched to 20 to 344, which meets the unscaled
        // values from 346 on. For 200 that is 109 x 1.2784314 + 20 = 159 after truncation.
        if (raw <= 90)
            raw = 0;
        else if (raw <= 345)
            raw = static_cast<int>(static_cast<float>(raw < 92 ? 0 : raw - 91) * 1.2784314f + 20.0f);
        const float level = std::clamp(static_cast<float>(raw) / 32768.0f, 0.0f, 1.0f);
        if (std::fabs(level - Parameters().GetParam(meter.id).mValue.GetFloat()) > MeterTolerance)
            changed.Set(meter.id, level);
    }
    std::move(changed).Post(Host());
}

void Tessaro2StateController::UpdateStatus(const std::vector<std::uint8_t>& data)
{
    if (data.size() <= StatusFlagsByte)
        return;
    const std::uint8_t flags = data[StatusFlagsByte];
    PostNamed("PLL Locked", (flags & PllLocked) != 0 ? 1.0f : 0.0f);
    std::string text = "(not valid)";
    if ((flags & ExternalRateValid) != 0) {
        const std::uint32_t rate = data[0] | data[1] << 8 | data[2] << 16 |
                                   static_cast<std::uint32_t>(data[3]) << 24;
        // 44100 gives 44 and a tenth of 1, "(44.1kHz)"; 48000 drops the zero tenth. Finer digits
        // are cut, not rounded.
        text = "(" + std::to_string(rate / 1000);
        if (const std::uint32_t tenths = (rate % 1000) / 100; tenths != 0)
            text += "." + std::to_string(tenths);
        text += "kHz)";
    }
    PostText("External Sample Rate", text);
}

void Tessaro2StateController::OnControlChanged(std::uint8_t iface, std::uint8_t entity, std::uint16_t control,
                                               std::uint8_t channel, std::int32_t value)
{
    ControlChanged(iface, entity, control, channel, value);
}

void Tessaro2StateController::OnClockSourceChanged(std::uint8_t, std::uint8_t, std::uint8_t index)
{
    const USBParameter& clock = Parameters().GetClockParam();
    if (clock.mId <= 0 || clock.mName.empty())
        return;
    if (static_cast<std::uint32_t>(clock.GetScaledValue(clock.mValue.GetFloat())) != index)
        Host().SetParameterValue(clock.GetNormalisedValue(static_cast<float>(index)), clock.mId, "", true);
}

void Tessaro2StateController::OnSampleRateChanged(std::uint8_t iface, std::uint8_t entity, std::uint32_t rate)
{
    USBParameter& parameter = Parameters().GetSampleRateParam(iface, entity);
    const auto device = LockDevice();
    if (!device) {
        LOG_WARNING("TSDevice", "TSDevice is expired");
        return;
    }
    std::vector<std::uint32_t> rates;
    if (!device->GetSampleRates(iface, entity, rates))
        return;
    // The number of rates decides whether the list is rebuilt, not the rates themselves. The items
    // are replaced before the value below is normalised, so both describe the same list.
    if (parameter.mItems.size() != rates.size() && parameter.mId > 0 && !parameter.mName.empty() &&
        !rates.empty()) {
        parameter.mItems.clear();
        for (std::uint32_t supported : rates)
            parameter.mItems.push_back(std::to_string(supported));
    }
    // With a rate of 0 the item list above is still renewed, but neither the value nor the ADAT
    // channels change.
    if (rate == 0)
        return;
    const float normalised = parameter.GetNormalisedValue(static_cast<float>(rate));
    if (!(parameter.mValue == normalised))
        Post(parameter.mId, normalised);

    const float adatChannels = rate > 88199 ? 0.0f : 1.0f;
    if (adatChannels != mLastAdatChannels) {
        mLastAdatChannels = adatChannels;
        PostNamed("Nb ADAT Channels", adatChannels);
        // The value is passed along because the posted parameter may still be waiting for the GUI
        // thread, and the mask length depends on it: with ADAT in, 12 inputs take two bytes and 8
        // take one.
        WriteSoloAndMuteMasks(adatChannels);
    }
}

}  // namespace Velmara::Tessaro::TS2
